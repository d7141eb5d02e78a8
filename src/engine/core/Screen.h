// Size and density of the screen (the game's area of the window's drawable), set by the backend,
// and whether the window fills the display.
#pragma once

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    /// Called by backends when the window changes, and by tests.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    /// Whether the game fills the whole display; a desktop backend follows changes at the next frame
    /// (a phone is always full screen and ignores it).
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
};
