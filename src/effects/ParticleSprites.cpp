// Drawing the particle pictures: each pixel's alpha from a distance to the shape, smoothed over a pixel.
#include "effects/ParticleSprites.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {
constexpr int kSize = 64;

/// A white square texture whose alpha is coverage(x, y) for x, y in [-1, 1].
std::shared_ptr<Sprite> Draw(const char* name, int width, int height,
                             const std::function<float(float, float)>& coverage) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
            texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, Mathf::Clamp01(coverage(u, v))});
        }
    }
    texture->Apply();
    texture->SetName(name);
    auto sprite = Sprite::Create(texture, static_cast<float>(width));
    sprite->SetName(name);
    return sprite;
}

/// Coverage of a shape with signed distance d (negative inside), in units of the half size.
float Edge(float d, int pixels) {
    const float pixel = 2.0f / static_cast<float>(pixels);
    return Mathf::Clamp01(0.5f - d / pixel);
}
} // namespace

const std::shared_ptr<Sprite>& ParticleSprites::SoftDot() {
    static const auto sprite = Draw("Particle dot", kSize, kSize, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float falloff = std::max(0.0f, 1.0f - r);
        return falloff * falloff * (3.0f - 2.0f * falloff);
    });
    return sprite;
}

const std::shared_ptr<Sprite>& ParticleSprites::Star() {
    static const auto sprite = Draw("Particle star", kSize, kSize, [](float x, float y) {
        // A five-pointed star: the radius swings between the inner and outer one with the angle.
        constexpr float pi = std::numbers::pi_v<float>;
        const float angle = std::atan2(x, y);
        const float sector = std::fmod(angle + pi * 2.0f + pi / 5.0f, pi * 2.0f / 5.0f) - pi / 5.0f;
        const float t = std::fabs(sector) / (pi / 5.0f);
        const float radius = 0.42f + (0.95f - 0.42f) * (1.0f - t) * (1.0f - t * 0.35f);
        const float r = std::sqrt(x * x + y * y);
        const float glow = std::max(0.0f, 1.0f - r) * 0.25f;
        return std::max(Edge(r - radius, kSize), glow);
    });
    return sprite;
}

const std::shared_ptr<Sprite>& ParticleSprites::Confetti() {
    static const auto sprite = Draw("Particle confetti", 32, 16, [](float x, float y) {
        // A strip with slightly rounded ends.
        const float dx = std::fabs(x) - 0.8f;
        const float dy = std::fabs(y) - 0.6f;
        const float outside =
            std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dy, 0.0f) * std::max(dy, 0.0f));
        return Edge(outside + std::min(std::max(dx, dy), 0.0f) - 0.15f, 16);
    });
    return sprite;
}

const std::shared_ptr<Sprite>& ParticleSprites::Bubble() {
    static const auto sprite = Draw("Particle bubble", kSize, kSize, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float ring = Edge(std::fabs(r - 0.86f) - 0.06f, kSize) * 0.9f;
        const float inside = r < 0.86f ? 0.12f + 0.25f * r * r : 0.0f;
        // A highlight towards the upper left.
        const float hx = x + 0.35f;
        const float hy = y - 0.4f;
        const float highlight = Edge(std::sqrt(hx * hx * 1.6f + hy * hy) - 0.16f, kSize) * 0.85f;
        return std::max({ring, inside * Edge(r - 0.9f, kSize), highlight});
    });
    return sprite;
}
