// The window's remembered size and full-screen state: a round trip, and files that must not be trusted.
#include "app/WindowSettings.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

// Saves settings to a temporary folder and loads them back, then overwrites the file with unusable
// contents and expects an empty result each time.
TEST(WindowSettingsTest, SavedSettingsComeBackAndBadFilesGiveTheDefaultWindow) {
    TempDir dir;
    const auto file = WindowSettings::FileIn(dir.path());
    EXPECT_FALSE(WindowSettings::Load(file)) << "no file yet";

    ASSERT_TRUE((WindowSettings{1280, 720, true}.Save(file)));
    const auto loaded = WindowSettings::Load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 1280);
    EXPECT_EQ(loaded->height, 720);
    EXPECT_TRUE(loaded->fullScreen);

    for (const char* text : {"not json", R"({"width": 1280})", R"({"width": "wide", "height": 720})",
                             R"({"width": 0, "height": 720})", R"({"width": 1280, "height": 99999})", "[]"}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before Load opens it.
        std::ofstream(file) << text;
        EXPECT_FALSE(WindowSettings::Load(file)) << text;
    }
}
