// The scene's plain pictures, drawn once per run.
#include "puzzle/scene/PuzzleSceneStyle.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {
using Shade = std::function<Color(float u, float v)>;

// Calls shade once per pixel and packs the result as RGBA bytes, row by row. Passing side as the
// sprite's scale keeps the picture one world unit wide at any resolution, so a new size changes
// only its sharpness.
std::shared_ptr<Sprite> Draw(int side, const Shade& shade, FilterMode filter = FilterMode::Bilinear) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples at pixel centres, so the picture stays symmetric: with side 4, u takes
            // 0.125, 0.375, 0.625 and 0.875.
            const Color c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(side),
                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(side));
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * side + x) * 4)];
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < 4; ++k) {
                // Clamping comes first because a value outside 0 to 255 would not fit the byte;
                // 0.4 becomes 102.
                p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[k], 0.0f, 1.0f) * 255.0f));
            }
        }
    }
    auto texture = Texture::FromPixels(side, side, std::move(rgba));
    texture->SetFilterMode(filter);
    return Sprite::Create(texture, static_cast<float>(side));
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Distance from a point of the unit square to the edge of a rounded square inset by inset, negative
/// inside.
float RoundedSquareDistance(float u, float v, float inset, float radius) {
    const float half = 0.5f - inset;
    const float qx = std::fabs(u - 0.5f) - (half - radius);
    const float qy = std::fabs(v - 0.5f) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // At most one of the first two terms is non-zero: the hypotenuse outside the inner square, the
    // negative one within it. With inset 0 the centre gives -0.5 for any radius.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}
} // namespace

namespace PuzzleSceneStyle {
std::shared_ptr<Sprite> WhiteBackground() {
    // The static is initialised on the first call; later calls share that sprite.
    static auto sprite = Draw(64, [](float, float v) {
        return Mix(Color(0.905f, 0.898f, 0.882f, 1.0f), Color(0.957f, 0.953f, 0.945f, 1.0f), v);
    });
    return sprite;
}

std::shared_ptr<Sprite> BlackBackground() {
    static auto sprite = Draw(64, [](float, float v) {
        return Mix(Color(0.055f, 0.063f, 0.086f, 1.0f), Color(0.102f, 0.114f, 0.149f, 1.0f), v);
    });
    return sprite;
}

std::shared_ptr<Sprite> BoardSurface() {
    static auto sprite = Draw(256, [](float u, float v) {
        const float d = RoundedSquareDistance(u, v, 0.0f, 0.012f);
        // Times 256 turns the distance into pixels. Pixels along the straight sides have their
        // centres half a pixel inside and stay opaque, so only the corners are softened.
        const float alpha = std::clamp(0.5f - d * 256.0f, 0.0f, 1.0f);
        return Color(0.992f, 0.990f, 0.984f, alpha);
    });
    return sprite;
}

std::shared_ptr<Sprite> BoardOutline() {
    static auto sprite = Draw(512, [](float u, float v) {
        // A line about two pixels wide just inside the square, fading softly on both sides.
        const float d = std::fabs(RoundedSquareDistance(u, v, 0.004f, 0.014f)) * 512.0f;
        // Full strength up to 0.6 pixels from the line's centre, gone at 1.6. The inset of 0.004
        // is about 2 pixels, which leaves room for the outer fade.
        return Color(1.0f, 1.0f, 1.0f, 0.4f * std::clamp(1.6f - d, 0.0f, 1.0f));
    });
    return sprite;
}

std::shared_ptr<Sprite> Plain() {
    static auto sprite = Draw(
        4, [](float, float) { return Color::white(); }, FilterMode::Point);
    return sprite;
}
} // namespace PuzzleSceneStyle
