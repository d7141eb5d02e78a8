// Rounded rectangles and circles drawn by coverage, cached per radius for the run.
#include "engine/ui/UISprites.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
/// White with alpha from the signed distance to a rounded box of half size (h, h) and corner radius r.
std::shared_ptr<Texture> RoundedTexture(int size, float radius) {
    auto texture = std::make_shared<Texture>(size, size, Color::clear());
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = std::fabs(static_cast<float>(x) + 0.5f - half);
            const float py = std::fabs(static_cast<float>(y) + 0.5f - half);
            const float qx = std::max(px - (half - radius), 0.0f);
            const float qy = std::max(py - (half - radius), 0.0f);
            const float outside = std::sqrt(qx * qx + qy * qy) - radius;
            const float inside = std::min(std::max(px - half, py - half), 0.0f);
            const float distance = (qx > 0.0f || qy > 0.0f) ? outside : inside;
            const float alpha = Mathf::Clamp01(0.5f - distance);
            texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, alpha});
        }
    }
    texture->Apply();
    return texture;
}
} // namespace

const std::shared_ptr<Sprite>& UISprites::RoundedRect(int radius) {
    static std::map<int, std::shared_ptr<Sprite>> cache;
    radius = std::clamp(radius, 1, 256);
    auto& sprite = cache[radius];
    if (sprite == nullptr) {
        // Two corners and a few pixels of straight edge between them to stretch.
        const int size = radius * 2 + 4;
        auto texture = RoundedTexture(size, static_cast<float>(radius));
        texture->SetName("UI Rounded " + std::to_string(radius));
        const auto b = static_cast<float>(radius + 1);
        sprite = Sprite::Create(texture, Rect{0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)},
                                {0.5f, 0.5f}, 100.0f, {b, b, b, b});
        sprite->SetName(texture->name());
    }
    return sprite;
}

const std::shared_ptr<Sprite>& UISprites::Circle() {
    static const std::shared_ptr<Sprite> sprite = [] {
        auto texture = RoundedTexture(96, 48.0f);
        texture->SetName("UI Circle");
        auto s = Sprite::Create(texture);
        s->SetName("UI Circle");
        return s;
    }();
    return sprite;
}
