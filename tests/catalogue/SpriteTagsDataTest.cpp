// SpriteTagsData: the tag table's order, sharing, missing pictures and malformed entries.
#include "catalogue/SpriteTagsData.h"

#include "support/AssetFixture.h"

#include <gtest/gtest.h>

namespace {

SpriteListData::SpritePtr Picture(const std::string& name) {
    auto sprite = Sprite::Create(Texture::white(), 100.0f);
    sprite->SetName(name);
    return sprite;
}

// Returns the tags in the table's own iteration order, which the tests compare exactly.
std::vector<std::string> Tags(const SpriteTagsData& data) {
    std::vector<std::string> tags;
    for (const auto& [tag, sprites] : data.tagSpriteDict) {
        tags.push_back(tag);
    }
    return tags;
}

// An unknown tag and a tag without pictures both come out as an empty list here. Tests that need
// the difference call GetTagSprites directly.
std::vector<std::string> NamesOf(const SpriteTagsData& data, const std::string& tag) {
    std::vector<std::string> names;
    const auto* sprites = data.GetTagSprites(tag);
    for (const auto& sprite : sprites ? *sprites : std::vector<SpriteListData::SpritePtr>{}) {
        names.push_back(sprite->name());
    }
    return names;
}

struct TagsFixture {
    std::shared_ptr<SpriteListData> catalogue = std::make_shared<SpriteListData>();
    SpriteTagsData tags;

    TagsFixture() {
        catalogue->spriteList = {Picture("beach"), Picture("owl"), Picture("city")};
        // The tag table finds its pictures by name, so the catalogue has to be indexed before the
        // first Reload.
        catalogue->Init();
        tags.spriteListData = catalogue;
        // This name appears in the messages about malformed entries.
        tags.sourceName = "catalogue.json";
    }
};

} // namespace

TEST(SpriteTagsData, TagsKeepFirstAppearanceOrderAndSharedPicturesAppearOncePerTag) {
    TagsFixture f;
    f.tags.spriteTagsList = {"beach:sea,summer", "owl:birds,nature,birds", "city:summer,Sea",
                             "lost:sea,lost"};
    LogCapture log;
    f.tags.Reload();
    EXPECT_TRUE(log.Contains({"Reloading filter tags"}));
    // "birds" is listed once though the owl entry repeats it, and "Sea" is separate from "sea"
    // because case counts.
    EXPECT_EQ(Tags(f.tags), (std::vector<std::string>{"sea", "summer", "birds", "nature", "Sea", "lost"}));
    EXPECT_EQ(NamesOf(f.tags, "sea"), std::vector<std::string>{"beach"});
    EXPECT_EQ(NamesOf(f.tags, "summer"), (std::vector<std::string>{"beach", "city"}));
    EXPECT_EQ(NamesOf(f.tags, "birds"), std::vector<std::string>{"owl"});
    // A picture missing from the catalogue leaves its tag listed, here with no picture at all.
    ASSERT_NE(f.tags.GetTagSprites("lost"), nullptr);
    EXPECT_TRUE(f.tags.GetTagSprites("lost")->empty());
    EXPECT_EQ(f.tags.GetTagSprites("unknown"), nullptr);
}

TEST(SpriteTagsData, TagsAreTakenExactlyAsWritten) {
    TagsFixture f;
    f.tags.spriteTagsList = {"beach: sea,sea ", "owl:sea"};
    f.tags.Reload();
    // Spaces are not trimmed, so " sea", "sea " and "sea" are three tags, and the owl is alone in
    // the last one.
    EXPECT_EQ(Tags(f.tags), (std::vector<std::string>{" sea", "sea ", "sea"}));
    EXPECT_EQ(NamesOf(f.tags, "sea"), std::vector<std::string>{"owl"});
}

TEST(SpriteTagsData, EntriesWithoutAColonOrWithEmptyTagsAreLoggedAndSkipped) {
    TagsFixture f;
    f.tags.spriteTagsList = {"beach sea", "owl:birds,,nature", "city:"};
    LogCapture log;
    f.tags.Reload();
    // The empty tag between the two commas is dropped while its neighbours stay; "beach sea" and
    // "city:" add no tag at all.
    EXPECT_EQ(Tags(f.tags), (std::vector<std::string>{"birds", "nature"}));
    EXPECT_TRUE(log.Contains({"catalogue.json", "beach sea", "colon"}));
    EXPECT_TRUE(log.Contains({"catalogue.json", "city:"}));
}

TEST(SpriteTagsData, ReloadAfterTheBundleArrivesAddsItsPicturesToTheirTags) {
    TagsFixture f;
    // "reef" is tagged before it exists in the catalogue, as bundle pictures are until their
    // bundle arrives.
    f.tags.spriteTagsList = {"beach:sea", "reef:sea"};
    f.tags.Reload();
    EXPECT_EQ(NamesOf(f.tags, "sea"), std::vector<std::string>{"beach"});
    f.catalogue->AddSprites({Picture("reef")});
    f.tags.Reload();
    // A second Reload rebuilds the lists: "beach" would be listed twice if the new result were
    // appended to the old one.
    EXPECT_EQ(NamesOf(f.tags, "sea"), (std::vector<std::string>{"beach", "reef"}));
    EXPECT_EQ(f.tags.tagSpriteDict.size(), 1u);
}
