// Size and density of the screen (the window's drawable area), set by the backend.
#pragma once

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    /// Called by backends when the window changes, and by tests.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};
