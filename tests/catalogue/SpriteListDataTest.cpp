// SpriteListData: look-up order, counting and indexing across lists, and the random draws.
#include "catalogue/SpriteListData.h"

#include "engine/core/Random.h"
#include "support/AssetFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The white texture is a filler: these tests tell pictures apart by name or by pointer, not by
// pixels.
SpriteListData::SpritePtr Picture(const std::string& name) {
    auto sprite = Sprite::Create(Texture::white(), 100.0f);
    sprite->SetName(name);
    return sprite;
}

// Names run from prefix0 to prefix(count - 1), so a picture's number is also its index within its
// own list.
std::vector<SpriteListData::SpritePtr> Pictures(const std::string& prefix, int count) {
    std::vector<SpriteListData::SpritePtr> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(Picture(prefix + std::to_string(i)));
    }
    return out;
}

/// 10 built-in, 5 bundle and 2 search-only pictures.
SpriteListData Catalogue() {
    SpriteListData catalogue;
    catalogue.spriteList = Pictures("builtin", 10);
    // Init builds the name index from spriteList, so it comes after the list is filled. The
    // pictures added below are found by name without another Init.
    catalogue.Init();
    catalogue.AddSprites(Pictures("bundle", 5));
    catalogue.AddSpriteSearchOnly(Picture("/CreatedPuzzles/CreatedPuzzle_0.jpg"));
    catalogue.AddSpriteSearchOnly(Picture("/CreatedPuzzles/GeneratedPuzzle_1.bin"));
    return catalogue;
}

std::vector<std::string> Names(const std::vector<SpriteListData::SpritePtr>& sprites) {
    std::vector<std::string> names;
    for (const auto& sprite : sprites) {
        names.push_back(sprite ? sprite->name() : "<none>");
    }
    return names;
}

} // namespace

TEST(SpriteListData, CountsAndIndexesBuiltInThenBundleThenChainedLists) {
    SpriteListData catalogue = Catalogue();
    EXPECT_EQ(catalogue.GetAmount(), 15);
    EXPECT_EQ(catalogue.GetSprite(9)->name(), "builtin9");
    EXPECT_EQ(catalogue.GetSprite(10)->name(), "bundle0");
    EXPECT_EQ(catalogue.GetSprite(14)->name(), "bundle4");
    // Indexes run from 0 to GetAmount() - 1, so 15 is the first one past the end and gives null,
    // not an error.
    EXPECT_EQ(catalogue.GetSprite(15), nullptr);

    auto chained = std::make_shared<SpriteListData>();
    // The chained list is never given an Init here: counting and access by index do not need the
    // name index.
    chained->spriteList = Pictures("chained", 2);
    chained->AddSprites(Pictures("chainedBundle", 1));
    catalogue.otherLists.push_back(chained);
    // 15 own pictures plus 2 built-in and 1 bundle picture of the chained list. Index 15 therefore
    // falls on chained0, and 17, which is 15 + 2, on chainedBundle0.
    EXPECT_EQ(catalogue.GetAmount(), 18);
    EXPECT_EQ(catalogue.GetSprite(15)->name(), "chained0");
    EXPECT_EQ(catalogue.GetSprite(17)->name(), "chainedBundle0");
    EXPECT_EQ(catalogue.GetSprite(18), nullptr);
    EXPECT_EQ(catalogue.GetSprite(-1), nullptr);

    // The full list is the same sequence, without the search-only pictures.
    std::vector<SpriteListData::SpritePtr> byIndex;
    for (int i = 0; i < catalogue.GetAmount(); ++i) {
        byIndex.push_back(catalogue.GetSprite(i));
    }
    // Keeps the two ways of walking the catalogue in step; a change to the order in one must be
    // made in the other.
    EXPECT_EQ(Names(catalogue.GetFullSpriteList()), Names(byIndex));
}

TEST(SpriteListData, NameLookUpOrder) {
    SpriteListData catalogue = Catalogue();
    const auto builtIn = catalogue.GetSprite("builtin3");
    ASSERT_NE(builtIn, nullptr);
    // A search-only picture with a built-in name never shadows the built-in one.
    catalogue.AddSpriteSearchOnly(Picture("builtin3"));
    // Compares pointers, since both pictures carry the same name and a name check could not tell
    // which was returned.
    EXPECT_EQ(catalogue.GetSprite("builtin3"), builtIn);

    auto chained = std::make_shared<SpriteListData>();
    // The second picture repeats the name of a search-only one from Catalogue(), so the look-up
    // has to choose between the two.
    chained->spriteList = {Picture("chained"), Picture("/CreatedPuzzles/CreatedPuzzle_0.jpg")};
    // Needed for the look-ups below: a chained list is searched by name through its own index.
    chained->Init();
    catalogue.otherLists.push_back(chained);
    // Chained catalogues come before this one's search-only pictures.
    EXPECT_EQ(catalogue.GetSprite("/CreatedPuzzles/CreatedPuzzle_0.jpg"), chained->spriteList[1]);
    EXPECT_EQ(catalogue.GetSprite("chained"), chained->spriteList[0]);
    EXPECT_EQ(catalogue.GetSprite("bundle2"), catalogue.addedSpriteList[2]);
    EXPECT_EQ(catalogue.GetSprite("/CreatedPuzzles/GeneratedPuzzle_1.bin"),
              catalogue.addedSpriteListSearchOnly[1]);
    EXPECT_EQ(catalogue.GetSprite("missing"), nullptr);
}

TEST(SpriteListData, InitIndexesOnlyBuiltInPicturesAndTheLaterOfTwoNamesWins) {
    SpriteListData catalogue;
    const auto first = Picture("same");
    const auto second = Picture("same");
    catalogue.spriteList = {first, second};
    // Filling spriteList directly does not index it, so the name is unknown until Init runs.
    EXPECT_EQ(catalogue.GetSprite("same"), nullptr);
    catalogue.Init();
    EXPECT_EQ(catalogue.GetSprite("same"), second);

    auto chained = std::make_shared<SpriteListData>();
    chained->spriteList = {Picture("notIndexed")};
    catalogue.otherLists.push_back(chained);
    // Chaining a list does not index it either; its owner has to call Init on it.
    EXPECT_EQ(catalogue.GetSprite("notIndexed"), nullptr);

    // A second Init (after a cloud load) keeps the bundle pictures found.
    catalogue.AddSprites({Picture("bundle")});
    // Init must not simply clear the index and refill it from spriteList, or names that came in
    // through AddSprites would be lost.
    catalogue.Init();
    EXPECT_NE(catalogue.GetSprite("bundle"), nullptr);
}

TEST(SpriteListData, RemoveSearchOnlyDropsEveryPictureOfThatName) {
    SpriteListData catalogue = Catalogue();
    // Now two search-only pictures share this name. Removing just the first would leave the other
    // to be found.
    catalogue.AddSpriteSearchOnly(Picture("/CreatedPuzzles/CreatedPuzzle_0.jpg"));
    catalogue.RemoveSpriteSearchOnly("/CreatedPuzzles/CreatedPuzzle_0.jpg");
    EXPECT_EQ(catalogue.GetSprite("/CreatedPuzzles/CreatedPuzzle_0.jpg"), nullptr);
    // The list itself is compared as well, to show that the picture with a different name is left
    // in place.
    EXPECT_EQ(Names(catalogue.addedSpriteListSearchOnly),
              std::vector<std::string>{"/CreatedPuzzles/GeneratedPuzzle_1.bin"});
    EXPECT_EQ(catalogue.GetAmount(), 15);
}

TEST(SpriteListDataRandom, DrawsBundlePicturesButNeverSearchOnlyOnes) {
    const SpriteListData catalogue = Catalogue();
    // A fixed seed makes the draws repeatable. With 600 draws over 15 pictures each is expected
    // about 40 times, so a picture that never turns up points to a real fault in the range.
    Random::InitState(11);
    std::set<std::string> drawn;
    for (int i = 0; i < 600; ++i) {
        const auto sprite = catalogue.GetRandomSprite();
        ASSERT_NE(sprite, nullptr);
        drawn.insert(sprite->name());
    }
    EXPECT_EQ(drawn.size(), 15u);
    EXPECT_TRUE(drawn.count("bundle4"));
    EXPECT_FALSE(drawn.count("/CreatedPuzzles/CreatedPuzzle_0.jpg"));
    // An empty catalogue has nothing to draw and gives null.
    EXPECT_EQ(SpriteListData().GetRandomSprite(), nullptr);
}

TEST(SpriteListDataRandom, DifferentDrawSkipsExcludedNamesUniformly) {
    const SpriteListData catalogue = Catalogue();
    std::vector<std::string> excluded;
    for (int i = 0; i < 10; ++i) {
        excluded.push_back("builtin" + std::to_string(i));
    }
    // Eleven of the 15 pictures are now excluded, leaving bundle1 to bundle4, so 4000 draws should
    // give about 1000 each.
    excluded.push_back("bundle0");
    Random::InitState(3);
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) {
        counts[catalogue.GetRandomSpriteDifferent(excluded)->name()]++;
    }
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [name, count] : counts) {
        EXPECT_TRUE(name == "bundle1" || name == "bundle2" || name == "bundle3" || name == "bundle4") << name;
        // The spread to expect from chance is about 27, so 150 is generous for a fair draw but
        // catches a biased one. Moving on from an excluded picture to the next allowed one, for
        // example, would give bundle1 12 of 15 chances, about 3200 draws.
        EXPECT_NEAR(count, 1000, 150) << name;
    }
}

TEST(SpriteListDataRandom, EverythingExcludedStillOffersAPictureAndSaysSo) {
    const SpriteListData catalogue = Catalogue();
    // Taken from the full list, which leaves out the search-only pictures. These are thus the only
    // ones not excluded, and the fallback must still not offer them.
    std::vector<std::string> excluded = Names(catalogue.GetFullSpriteList());
    LogCapture log;
    Random::InitState(5);
    const auto sprite = catalogue.GetRandomSpriteDifferent(excluded);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->name().starts_with("/CreatedPuzzles"));
    EXPECT_TRUE(log.Contains({"excluded"}));
    // The fallback needs at least one picture; with an empty catalogue the result stays null.
    EXPECT_EQ(SpriteListData().GetRandomSpriteDifferent({}), nullptr);
}
