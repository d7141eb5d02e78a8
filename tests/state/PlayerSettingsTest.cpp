// Volumes and quality clamped to 0..1, volumes scaling what the caller passes, and the render factor.
#include "state/PlayerSettings.h"

#include <gtest/gtest.h>

// Checks that PlayerSettings writes clamped values into the Settings it was given and works out
// volumes and render scale from them.
TEST(PlayerSettings, ValuesAreClampedAndVolumesScaleTheCallersVolume) {
    Settings settings;
    PlayerSettings player(settings);
    player.SetBgmVolume(1.5f);
    player.SetSfxVolume(-0.2f);
    player.SetQuality(2.0f);
    EXPECT_EQ(settings.bgmVolume, 1.0f);
    EXPECT_EQ(settings.sfxVolume, 0.0f);
    EXPECT_EQ(player.GetQuality(), 1.0f);
    player.SetBgmVolume(0.5f);
    EXPECT_FLOAT_EQ(player.GetBgmVolume(0.6f), 0.3f);
    EXPECT_EQ(player.GetSfxVolume(0.6f), 0.0f);
}

TEST(PlayerSettings, RenderScaleFollowsQualityAndScreenDensity) {
    struct Case {
        float quality, dpi, scale;
    };
    // Scale is quality times density share times 0.85, plus 0.15. Density is full at 480 DPI: 240
    // halves it to 0.575 and 560 is capped. Quality 0 still leaves 0.15.
    for (const Case c : {Case{1.0f, 240.0f, 0.5f * 0.85f + 0.15f}, Case{1.0f, 560.0f, 1.0f},
                         Case{0.0f, 560.0f, 0.15f}, Case{0.5f, 480.0f, 0.5f * 0.85f + 0.15f}}) {
        Settings settings;
        PlayerSettings player(settings);
        player.SetQuality(c.quality);
        EXPECT_FLOAT_EQ(player.RenderScale(c.dpi), c.scale) << c.quality << " at " << c.dpi << " DPI";
    }
}
