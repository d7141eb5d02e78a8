// Puzzle size presets from the config asset.
#include "puzzle/PuzzlePresetsData.h"

#include "support/AssetFixture.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(PuzzlePresetsData, DropsNonSquaresMovesCustomLastAndRejectsABadRange) {
    TempAssetFolder folder;
    // One file with several faults: 20 is no square, "36" is text, 1 is dropped although it is a
    // square, and the range runs backwards.
    const auto file = folder.Write("presets.json", R"({
        "piecesAmounts": [-1, 16, 20, 1, "36", 49],
        "customSize": {"min": 50, "max": 10, "defaultColumns": 500, "defaultRows": 0}})");
    // Has to exist before the load, or the warnings would not be captured.
    LogCapture log;
    PuzzlePresetsData data;
    ASSERT_TRUE(data.LoadFromFile(file));
    EXPECT_EQ(data.piecesAmounts, (std::vector<int>{16, 49, PuzzlePresetsData::kCustomSize}));
    // The range 50 to 10 is replaced as a whole by 2 to 100, and the default sides are then
    // brought into it: 500 becomes 100 and 0 becomes 2.
    EXPECT_EQ(data.customSizeMin, 2);
    EXPECT_EQ(data.customSizeMax, 100);
    EXPECT_EQ(data.defaultCustomColumns, 100);
    EXPECT_EQ(data.defaultCustomRows, 2);
    // Each message must name the file and the offending value, the text entry with its quotes.
    for (const char* fragment : {"20", "\"36\"", "50..10"}) {
        EXPECT_TRUE(log.Contains({"presets.json", fragment})) << fragment;
    }
}

TEST(PuzzlePresetsData, NoUsablePresetOrUnreadableFileKeepsTheDefaults) {
    TempAssetFolder folder;
    LogCapture log;
    PuzzlePresetsData data;
    const auto defaults = data.piecesAmounts;
    // The file can be read, so the load succeeds even though 3 and 5 are both refused.
    EXPECT_TRUE(data.LoadFromFile(folder.Write("a.json", R"({"piecesAmounts": [3, 5]})")));
    EXPECT_EQ(data.piecesAmounts, defaults);
    // Broken JSON makes the load fail, and the list must survive that too.
    EXPECT_FALSE(data.LoadFromFile(folder.Write("b.json", "{")));
    EXPECT_EQ(data.piecesAmounts, defaults);
    EXPECT_TRUE(log.Contains({"a.json"}));
    EXPECT_TRUE(log.Contains({"b.json"}));
}

TEST(PuzzlePresetsDataShipped, SquaresFrom16To900AndCustomSidesFrom2To100) {
    PuzzlePresetsData data;
    ASSERT_TRUE(
        data.LoadFromFile(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "config" / "puzzle_presets.json"));
    // Stops the test on a short list, as the entry before the last is read below.
    ASSERT_GE(data.piecesAmounts.size(), 3u);
    EXPECT_EQ(data.piecesAmounts.front(), 16);
    EXPECT_EQ(data.piecesAmounts.back(), PuzzlePresetsData::kCustomSize);
    EXPECT_EQ(data.piecesAmounts[data.piecesAmounts.size() - 2], 900);
    // The last entry marks the custom size and is no piece count, so it is left out of the order
    // check.
    EXPECT_TRUE(std::is_sorted(data.piecesAmounts.begin(), data.piecesAmounts.end() - 1));
    EXPECT_EQ(data.customSizeMin, 2);
    EXPECT_EQ(data.customSizeMax, 100);
    EXPECT_EQ(data.defaultCustomColumns, 4);
    EXPECT_EQ(data.defaultCustomRows, 4);
}

TEST(PuzzlePresetsData, HugePieceCountsAreCheckedWithoutOverflow) {
    TempAssetFolder folder;
    // 46340 squared fits an int; the root of the largest int rounds to 46341, whose square does not.
    const auto file = folder.Write("presets.json", R"({"piecesAmounts": [16, 2147395600, 2147483647]})");
    LogCapture log;
    PuzzlePresetsData data;
    ASSERT_TRUE(data.LoadFromFile(file));
    // No custom entry appears, since the file lists none.
    EXPECT_EQ(data.piecesAmounts, (std::vector<int>{16, 2147395600}));
}
