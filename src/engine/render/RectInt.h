// An integer rectangle in pixels (lower-left corner and size): viewports, texture regions.
#pragma once

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool operator==(const RectInt&) const = default;
};
