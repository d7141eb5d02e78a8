// Every JSON file the game ships parses.
#include "tools/AssetJson.h"

#include "support/AssetFixture.h"

#include <gtest/gtest.h>

// Checks JSON reading from two sides: a walk over the whole assets folder, where each .json file
// must parse without a log line, and a small handwritten object whose fields have mismatched
// types.
TEST(AssetJsonShipped, EveryShippedJsonFileParses) {
    LogCapture log;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TESSELLUNE_ASSETS_DIR)) {
        if (entry.path().extension() == ".json") {
            ++files;
            EXPECT_TRUE(AssetJson::Read(entry.path()).has_value()) << entry.path();
        }
    }
    // Without this, a wrong or empty assets folder would pass.
    EXPECT_GT(files, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AssetJson, FieldsOfTheWrongTypeFallBackWithAWarning) {
    TempAssetFolder folder;
    const auto file = folder.Write("c.json", R"({"n": "7", "f": true, "b": 1, "s": 2, "ok": 3})");
    LogCapture log;
    const auto json = AssetJson::ReadObject(file);
    ASSERT_TRUE(json);
    EXPECT_EQ(AssetJson::GetInt(*json, "n", -1, file), -1);
    EXPECT_EQ(AssetJson::GetFloat(*json, "f", 0.5f, file), 0.5f);
    EXPECT_EQ(AssetJson::GetBool(*json, "b", false, file), false);
    EXPECT_EQ(AssetJson::GetString(*json, "s", "x", file), "x");
    EXPECT_EQ(AssetJson::GetInt(*json, "ok", -1, file), 3);
    EXPECT_EQ(AssetJson::GetInt(*json, "absent", -1, file), -1);
    // One line each for "n", "f", "b" and "s". "ok" has the right type, and "absent" falls back
    // silently.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.Contains({"c.json", "\"n\""}));
    EXPECT_FALSE(AssetJson::ReadObject(folder.Write("list.json", "[1]")));
}
