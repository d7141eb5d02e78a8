// Shop offers from the config asset: checks of bad entries and of the shipped offers.
#include "menu/ShopItemsData.h"

#include "platform/localization/LocalLocalization.h"
#include "support/AssetFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

// Offers written as JSON to a temporary folder, and then the shipped config, go through
// LoadFromFile into data.items, which the tests read directly or by category with ItemsOf. A bad
// entry costs only itself, or only its bad field, while a file that does not parse or has no item
// list makes the whole load fail. The shipped offers are then compared with the locale tables and
// the icon font, so a text or an icon name changed in just one place fails here.
TEST(ShopItemsData, BadOffersAreLoggedWithTheFileNameAndSkipped) {
    TempAssetFolder folder;
    const auto file = folder.Write("shop.json", R"({"items": [
        {"type": "", "category": 3, "name": "Default", "price": 0},
        {"type": "finishEffect_shiny", "category": 3, "name": "Shine", "price": 150, "prices": [1, "x"]},
        {"type": "finishEffect_shiny", "category": 3, "name": "Shine again", "price": 90},
        {"type": "someImage", "category": 0, "name": "Picture", "price": 50},
        {"type": "shareSpray_x", "category": 4, "name": "Free money", "price": -5},
        "not an offer",
        {"type": "", "category": 4, "name": "No stamp", "price": 0, "days": 1.5, "isPermanent": false}]})");
    LogCapture log;
    ShopItemsData data;
    ASSERT_TRUE(data.LoadFromFile(file));
    // Seven entries go in and three stay: Default, Shine and No stamp. The repeated type, category
    // 0, the negative price and the bare string each drop their entry.
    ASSERT_EQ(data.items.size(), 3u);
    EXPECT_EQ(data.items[1].name, "Shine");
    // The list [1, "x"] is refused as a whole, its good first number included, and these four
    // default prices stand in, while the offer itself is kept.
    EXPECT_EQ(data.items[1].prices, (std::vector<int>{10, 28, 60, 250}));
    EXPECT_EQ(data.items[2].days, 1.5f);
    EXPECT_FALSE(data.items[2].isPermanent);
    // The empty type occurs in categories 3 and 4 and neither entry counts as a repeat of the
    // other, so each category keeps its own default offer.
    EXPECT_EQ(data.ItemsOf(GameItemCategory::ShareSprayImage).size(), 1u);
    EXPECT_TRUE(data.items[0].isPermanent) << "an offer that does not say is permanent";
    for (const char* fragment : {"Shine again", "Picture", "Free money", "not an offer", "prices"}) {
        EXPECT_TRUE(log.Contains({"shop.json", fragment})) << fragment;
    }
}

TEST(ShopItemsData, UnreadableFileOrMissingListFails) {
    TempAssetFolder folder;
    LogCapture log;
    ShopItemsData data;
    EXPECT_FALSE(data.LoadFromFile(folder.Write("a.json", "[1, 2")));
    EXPECT_FALSE(data.LoadFromFile(folder.Write("b.json", R"({"offers": []})")));
    EXPECT_TRUE(log.Contains({"a.json"}));
    EXPECT_TRUE(log.Contains({"b.json", "items"}));
}

TEST(ShopItemsDataShipped, FourOrMoreOffersPerCategoryWithTheDefaultsAndTranslatedTexts) {
    ShopItemsData data;
    ASSERT_TRUE(
        data.LoadFromFile(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "config" / "shop_items.json"));
    LocalLocalization localization(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "locales");
    ASSERT_TRUE(localization.Initialize());
    ASSERT_TRUE(localization.SelectDefaultLocale());
    const StringTable* table = localization.GetTable(Localization::kMainTable);
    ASSERT_NE(table, nullptr);

    for (GameItemCategory category :
         {GameItemCategory::PuzzleFinishEffect, GameItemCategory::ShareSprayImage}) {
        const auto offers = data.ItemsOf(category);
        EXPECT_GE(offers.size(), 4u) << static_cast<int>(category);
        // The first offer equips nothing and costs nothing: the default look.
        ASSERT_FALSE(offers.empty());
        EXPECT_EQ(offers.front().type, "");
        EXPECT_EQ(offers.front().price, 0);
        for (const auto& offer : offers) {
            EXPECT_FALSE(offer.name.empty());
            EXPECT_FALSE(offer.description.empty()) << offer.name;
            EXPECT_TRUE(offer.isPermanent) << offer.name;
            // The config carries its own copy of the texts, which has to equal the default
            // locale's entries; the description's key is the name's key with /Description added.
            EXPECT_EQ(table->GetEntry(offer.localizationKey), offer.name);
            EXPECT_EQ(table->GetEntry(offer.localizationKey + "/Description"), offer.description);
            if (!offer.type.empty()) {
                EXPECT_GT(offer.price, 0) << offer.name;
            }
        }
    }
    // Each offer's picture is a glyph of the shipped icon font.
    std::ifstream codepoints(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "fonts" /
                             "MaterialIcons-Regular.codepoints");
    std::set<std::string> icons;
    // Each line holds an icon name and its code. A file that cannot be opened leaves the set
    // empty, so the offers below then fail their check.
    for (std::string icon, code; codepoints >> icon >> code;) {
        icons.insert(icon);
    }
    for (const auto& offer : data.items) {
        EXPECT_TRUE(icons.count(offer.itemIconName)) << offer.name << ": " << offer.itemIconName;
    }
    // The shop's records carry the offer, named in the selected language.
    const auto shinyIn = [](const std::vector<ShopItem>& offers) {
        const auto found = std::find_if(offers.begin(), offers.end(), [](const ShopItem& offer) {
            return offer.type == "finishEffect_shiny";
        });
        // ASSERT macros need a void function and this lambda returns an item, so a missing offer
        // is recorded here and an empty item is returned below instead of dereferencing end().
        EXPECT_NE(found, offers.end());
        return found != offers.end() ? *found : ShopItem{};
    };
    const ShopItem english = shinyIn(data.ItemsOf(GameItemCategory::PuzzleFinishEffect));
    // The table is fetched again after this switch, as the earlier pointer was taken under the
    // default locale. Price and icon have to stay the same while the texts change.
    ASSERT_TRUE(localization.SelectLocaleByEnglishName("German"));
    const ShopItem german = shinyIn(
        data.ItemsOf(GameItemCategory::PuzzleFinishEffect, localization.GetTable(Localization::kMainTable)));
    EXPECT_EQ(german.category, GameItemCategory::PuzzleFinishEffect);
    EXPECT_TRUE(german.isPermanent);
    EXPECT_EQ(german.price, english.price);
    EXPECT_EQ(german.itemIconName, english.itemIconName);
    EXPECT_EQ(german.name, "Glanz");
    EXPECT_NE(german.description, english.description);
    EXPECT_EQ(english.name, "Shine");
}
