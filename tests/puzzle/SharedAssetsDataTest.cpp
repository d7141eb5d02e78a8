// SharedAssetsData: reward look-ups, reading the config file and the shipped asset's rules.
#include "puzzle/SharedAssetsData.h"

#include "engine/audio/AudioClip.h"
#include "support/AssetFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Checks SharedAssetsData on reward tables built in memory, on small JSON files written to a
// temporary folder, and on the shipped config. WithTable assigns the table field directly, so the
// look-up tests depend on no file and skip the sorting that LoadFromFile does; their tables must
// already be in ascending order. The file tests read both the fields and the captured log, since a
// bad entry has to be reported as well as dropped. The shipped test loads the config first and
// calls LoadSounds afterwards, so that the clips follow the loaded names.
SharedAssetsData WithTable(std::vector<KeyValuePairSerializable<int, int>> table) {
    SharedAssetsData data;
    data.puzzleSizeCoinsWorth = std::move(table);
    return data;
}

} // namespace

TEST(SharedAssetsDataReward, WalksTheTableUpToTheFirstLargerKey) {
    // A key is the smallest piece count its reward applies to: 35 still earns 5, 36 earns 10, and
    // 900 runs past the last key and keeps 25.
    const SharedAssetsData data = WithTable({{0, 5}, {36, 10}, {100, 25}});
    struct Case {
        int pieces;
        bool turned;
        int coins;
    };
    // Turned pieces double the reward after the look-up: 49 pieces stop at key 36 for 10 coins,
    // which become 20.
    const Case cases[] = {
        {16, false, 5},   {35, false, 5}, {36, false, 10}, {49, false, 10}, {100, false, 25},
        {900, false, 25}, {16, true, 10}, {49, true, 20},  {100, true, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data.GetPuzzleCoinsWorth(c.pieces, c.turned), c.coins)
            << c.pieces << " pieces, turned " << c.turned;
    }
}

TEST(SharedAssetsDataReward, NothingBelowTheFirstKeyOrWithAnEmptyTable) {
    EXPECT_EQ(WithTable({{20, 5}, {36, 10}}).GetPuzzleSizeCoinsWorth(16), 0);
    // With no entries the look-up ends at 0, and doubling for turned pieces leaves it there.
    EXPECT_EQ(WithTable({}).GetPuzzleCoinsWorth(100, true), 0);
}

TEST(SharedAssetsDataReward, CustomSizeCountsColumnsTimesRowsBeforeDoubling) {
    // Key 49 sits exactly on 7 x 7, so a product that came out at 48 would fall back to 10 coins
    // and show up here.
    const SharedAssetsData data = WithTable({{0, 5}, {36, 10}, {49, 13}, {100, 25}});
    // A count of -1 makes the call use the custom size: 49 pieces earn 13, doubled to 26.
    EXPECT_EQ(data.GetPuzzleCoinsWorth(-1, true, Vector2(7, 7)), 26);
    EXPECT_EQ(data.GetPuzzleCoinsWorth(-1, false, Vector2(7, 7)), 13);
    // 6.9 x 7.1 = 48.99 rounds to 49 pieces.
    EXPECT_EQ(data.GetPuzzleCoinsWorth(-1, false, Vector2(6.9f, 7.1f)), 13);
    // A preset count ignores the custom size.
    EXPECT_EQ(data.GetPuzzleCoinsWorth(36, false, Vector2(10, 10)), 10);
}

TEST(SharedAssetsDataFile, ReadsEveryFieldAndSortsAnOutOfOrderTable) {
    TempAssetFolder folder;
    LogCapture log;
    const auto file = folder.Write("shared.json", R"({
        "puzzleImageCost": 70, "menuButtonClickSound": "tick", "shareSound": "snap",
        "puzzleSizeCoinsWorth": [{"Key": 100, "Value": 25}, {"Key": 16, "Value": 5}],
        "jsonCustomAssetPacksData": "{\"Entries\":[]}"})");
    SharedAssetsData data;
    ASSERT_TRUE(data.LoadFromFile(file));
    EXPECT_EQ(data.puzzleImageCost, 70);
    EXPECT_EQ(data.menuButtonClickSoundName, "tick");
    EXPECT_EQ(data.shareSoundName, "snap");
    // The pack list is JSON held inside a JSON string: the first parse removes the escapes and the
    // inner text stays unparsed.
    EXPECT_EQ(data.jsonCustomAssetPacksData, R"({"Entries":[]})");
    // The look-up stops at the first larger key, so order matters: with 100 still in front, 36
    // pieces would stop at once and earn 0 instead of 5.
    const std::vector<KeyValuePairSerializable<int, int>> sorted{{16, 5}, {100, 25}};
    EXPECT_EQ(data.puzzleSizeCoinsWorth, sorted);
    EXPECT_TRUE(log.Contains({"shared.json", "ascending"}));
}

TEST(SharedAssetsDataFile, BadDataIsLoggedWithTheFileNameAndSkipped) {
    TempAssetFolder folder;
    LogCapture log;
    const auto file = folder.Write("shared.json", R"({
        "puzzleImageCost": "fifty",
        "puzzleSizeCoinsWorth": [{"Key": 16, "Value": 5}, {"Key": "a lot"}, 7, {"Key": 64, "Value": 16}]})");
    SharedAssetsData data;
    // Well-formed JSON with bad values still counts as loaded: a bad value is dropped by itself
    // and its good neighbours stay.
    ASSERT_TRUE(data.LoadFromFile(file));
    EXPECT_EQ(data.puzzleImageCost, 50);
    const std::vector<KeyValuePairSerializable<int, int>> kept{{16, 5}, {64, 16}};
    EXPECT_EQ(data.puzzleSizeCoinsWorth, kept);
    EXPECT_TRUE(log.Contains({"shared.json", "puzzleImageCost"}));
    EXPECT_TRUE(log.Contains({"shared.json", "a lot", "skipped"}));
}

TEST(SharedAssetsDataFile, NumbersThatDoNotFitAnIntAreSkippedNotWrapped) {
    TempAssetFolder folder;
    LogCapture log;
    // Cutting these to 32 bits would give believable values: 4294967312 is 2^32 + 16 and would
    // turn into key 16, and -4294967296 into key 0. 2.5 would lose its fraction and pass as 2.
    const auto file = folder.Write("rewards.json", R"({
        "puzzleImageCost": 18446744073709551615,
        "puzzleSizeCoinsWorth": [{"Key": 4294967312, "Value": 5}, {"Key": 16, "Value": 3000000000},
                                 {"Key": 18446744073709551615, "Value": 1}, {"Key": -4294967296, "Value": 2},
                                 {"Key": 36, "Value": 2.5},
                                 {"Key": 2147483647, "Value": -2147483648}, {"Key": 64, "Value": 16}]})");
    SharedAssetsData data;
    ASSERT_TRUE(data.LoadFromFile(file));
    EXPECT_EQ(data.puzzleImageCost, 50);
    // The two limits of int are valid and stay. Key 64 comes first because the kept entries are
    // sorted.
    const std::vector<KeyValuePairSerializable<int, int>> kept{{64, 16}, {2147483647, -2147483648}};
    EXPECT_EQ(data.puzzleSizeCoinsWorth, kept);
    for (const char* entry : {"4294967312", "3000000000", "18446744073709551615", "-4294967296", "2.5"}) {
        EXPECT_TRUE(log.Contains({"rewards.json", entry, "skipped"})) << entry;
    }
}

TEST(SharedAssetsDataFile, MalformedOrMissingFileKeepsTheDefaults) {
    TempAssetFolder folder;
    LogCapture log;
    const auto broken = folder.Write("broken.json", R"({"puzzleImageCost": 70,)");
    SharedAssetsData data;
    EXPECT_FALSE(data.LoadFromFile(broken));
    EXPECT_FALSE(data.LoadFromFile(folder.path() / "absent.json"));
    // The 70 stands before the point where the text breaks off, so 50 shows that nothing from a
    // half-read file is applied.
    EXPECT_EQ(data.puzzleImageCost, 50);
    EXPECT_TRUE(data.puzzleSizeCoinsWorth.empty());
    EXPECT_TRUE(log.Contains({"broken.json"}));
    EXPECT_TRUE(log.Contains({"absent.json"}));
}

TEST(SharedAssetsDataShipped, PriceSoundsAndARewardTableThatGrowsWithSize) {
    SharedAssetsData data;
    ASSERT_TRUE(
        data.LoadFromFile(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "config" / "shared_assets.json"));
    EXPECT_EQ(data.puzzleImageCost, 50);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "sounds" /
                                        (data.menuButtonClickSoundName + ".ogg")));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "sounds" /
                                        (data.shareSoundName + ".ogg")));
    // An ASSERT, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(data.puzzleSizeCoinsWorth.empty());
    EXPECT_EQ(data.puzzleSizeCoinsWorth.front().Key, 16);
    EXPECT_EQ(data.puzzleSizeCoinsWorth.back().Key, 10000);
    // Strictly greater also rules out duplicate keys, and a bigger puzzle that pays no more than a
    // smaller one.
    for (std::size_t i = 1; i < data.puzzleSizeCoinsWorth.size(); ++i) {
        EXPECT_GT(data.puzzleSizeCoinsWorth[i].Key, data.puzzleSizeCoinsWorth[i - 1].Key);
        EXPECT_GT(data.puzzleSizeCoinsWorth[i].Value, data.puzzleSizeCoinsWorth[i - 1].Value);
    }
    // The finish screen offers doubling above 9 coins: the smallest preset shows the extra-coins offer.
    EXPECT_LE(data.GetPuzzleSizeCoinsWorth(16), 9);
    EXPECT_GT(data.GetPuzzleSizeCoinsWorth(100), 9);
    data.LoadSounds();
    ASSERT_NE(data.menuButtonClickSound, nullptr);
    ASSERT_NE(data.shareSound, nullptr);
    EXPECT_EQ(data.menuButtonClickSound->name(), "click");
    EXPECT_EQ(data.shareSound->name(), "share");
    // The loader keeps this text unparsed, so its syntax is checked here; a parse error throws and
    // fails the test.
    const auto packs = nlohmann::json::parse(data.jsonCustomAssetPacksData);
    ASSERT_TRUE(packs.contains("Entries"));
    EXPECT_FALSE(packs["Entries"].empty());
}
