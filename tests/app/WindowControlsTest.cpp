// F11 switches the requested full-screen state on and off, in whatever scene is loaded.
#include "app/WindowControls.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

// Presses F11 and reads the flag back from Screen, with the controls created once in the first
// scene and still expected to respond after the second has loaded.
TEST(WindowControlsTest, F11TogglesFullScreenAcrossSceneLoads) {
    GameHarness harness;
    Screen::SetFullScreen(false);
    SceneManager::Register("First", [](Scene&) {});
    SceneManager::Register("Second", [](Scene&) {});
    harness.LoadScene("First");
    WindowControls::Create();
    harness.Step();

    harness.input().Key(Key::F11);
    EXPECT_TRUE(Screen::fullScreen());
    harness.Step(3);
    EXPECT_TRUE(Screen::fullScreen()) << "one press, one switch";

    harness.LoadScene("Second");
    harness.input().Key(Key::F11);
    EXPECT_FALSE(Screen::fullScreen());
    // Full screen is already off here, so this shows that Escape does not switch it on.
    harness.input().Key(Key::Escape);
    EXPECT_FALSE(Screen::fullScreen());
}
