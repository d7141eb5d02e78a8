// An RGBA8 picture in memory: four bytes per pixel, rows from the top down, no padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    PixelImage() = default;
    /// A picture of the given size filled with transparent black.
    PixelImage(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

    bool empty() const { return width <= 0 || height <= 0; }
    /// True when the pixel buffer matches the size (what the encoders require).
    bool isValid() const {
        return !empty() &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * 4; }
    std::uint8_t* pixel(int x, int y) {
        return pixels.data() + static_cast<std::size_t>(y) * rowBytes() + static_cast<std::size_t>(x) * 4;
    }
    const std::uint8_t* pixel(int x, int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * rowBytes() + static_cast<std::size_t>(x) * 4;
    }
    /// Turns the rows upside down (OpenGL reads frames bottom row first).
    void FlipRows();
};
