// CPU pixels, sampling settings and the version backends watch.
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
// Ids start at 1 and are handed out by an atomic increment, so two textures never share one, even
// when they are built on different threads.
std::atomic<std::uint64_t> g_nextTextureId{1};

// Out-of-range channels are clamped before scaling: 0.2 becomes 51 and 1.7 becomes 255, so the
// cast to a byte cannot wrap.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
}
// Each side is widened before multiplying. 32768 x 32768 x 4 is 4294967296, which an int product
// could not hold.
std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U;
}
} // namespace

// Sizes below 1 are raised to 1, so width_ - 1 and height_ - 1 are valid upper bounds in GetPixel.
// With withPixels false the buffer stays empty, which the pixel methods treat as "no CPU pixels"
// unless a source fills it.
Texture::Texture(int width, int height, bool withPixels)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(g_nextTextureId++) {
    if (withPixels) {
        pixels_.assign(ByteCount(width_, height_), 0);
    }
}

Texture::Texture(int width, int height, Color fill) : Texture(width, height, true) {
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        std::memcpy(&pixels_[i], rgba, 4);
    }
}

// The size check comes first because the constructor would quietly raise a zero or negative size
// to 1, and the buffer would then no longer match.
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != ByteCount(width, height)) {
        Log::Error("Texture pixels do not match the size " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(width, height);
    texture->pixels_ = std::move(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::FromTopDownPixels(int width, int height,
                                                    const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != ByteCount(width, height)) {
        Log::Error("Texture pixels do not match the size " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4U;
    std::vector<std::uint8_t> flipped(rgba.size());
    // Destination row y takes source row height - 1 - y: with height 3, rows 0, 1, 2 come from
    // rows 2, 1, 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &rgba[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    return FromPixels(width, height, std::move(flipped));
}

const std::shared_ptr<Texture>& Texture::white() {
    static const std::shared_ptr<Texture> texture = [] {
        auto t = std::make_shared<Texture>(1, 1, Color::white());
        t->SetName("White");
        return t;
    }();
    return texture;
}

// Apply runs only on a real change, since every version move makes a backend send the texture
// again.
void Texture::SetFilterMode(FilterMode mode) {
    if (filterMode_ != mode) {
        filterMode_ = mode;
        Apply();
    }
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (wrapMode_ != mode) {
        wrapMode_ = mode;
        Apply();
    }
}

// The constructor that leaves out the pixels is protected, so make_shared cannot reach it and a
// plain new is used.
std::shared_ptr<Texture> Texture::Deferred(int width, int height, PixelSource source) {
    std::shared_ptr<Texture> texture(new Texture(width, height, false));
    texture->source_ = std::move(source);
    return texture;
}

void Texture::LoadPixels() const {
    if (!source_) {
        return;
    }
    // The source is moved out and cleared before it runs, so it runs at most once, and a read of
    // this texture from inside it returns at once instead of recursing.
    PixelSource source = std::move(source_);
    source_ = nullptr;
    std::vector<std::uint8_t> made = source();
    if (made.size() == ByteCount(width_, height_)) {
        pixels_ = std::move(made);
    } else {
        // A wrong byte count gives every channel 128, alpha included, so later reads still find a
        // buffer of the full size.
        pixels_.assign(ByteCount(width_, height_), 128);
    }
}

// Coordinates outside the picture read the nearest edge pixel, whereas SetPixel ignores them.
Color Texture::GetPixel(int x, int y) const {
    LoadPixels();
    if (pixels_.empty()) {
        return Color::clear();
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4U;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    LoadPixels();
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4U;
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

bool Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (isRenderTexture() || rgba.size() != ByteCount(width_, height_)) {
        Log::Error("Texture pixels do not match the size of " +
                   (name_.empty() ? std::string("a texture") : name_));
        return false;
    }
    source_ = nullptr; // replaced before it was ever needed
    pixels_ = std::move(rgba);
    Apply();
    return true;
}

// A texture without CPU pixels gives an empty vector.
std::vector<std::uint8_t> Texture::TopDownPixels() const {
    LoadPixels();
    std::vector<std::uint8_t> out(pixels_.size());
    if (pixels_.empty()) {
        return out;
    }
    const std::size_t row = static_cast<std::size_t>(width_) * 4U;
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&out[static_cast<std::size_t>(y) * row],
                    &pixels_[static_cast<std::size_t>(height_ - 1 - y) * row], row);
    }
    return out;
}
