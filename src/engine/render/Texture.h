// A picture in CPU memory (RGBA8, rows bottom-up) whose device copy backends refresh when its version moves.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
public:
    /// A texture of the given size filled with one colour.
    Texture(int width, int height, Color fill = Color::clear());
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Wraps RGBA8 pixels (width * height * 4 bytes, first row at the bottom). Wrong sizes give null.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    /// RGBA8 pixels whose first row is the top of the picture (as image files store them).
    static std::shared_ptr<Texture> FromTopDownPixels(int width, int height,
                                                      const std::vector<std::uint8_t>& rgba);
    /// Makes the pixels (bottom-up RGBA8, width * height * 4 bytes) when first asked for; anything else
    /// is a failure, logged by the source, and the texture shows mid grey.
    using PixelSource = std::function<std::vector<std::uint8_t>()>;
    /// A texture whose pixels are made only when something first reads them (drawing included), so a
    /// catalogue of pictures costs no decoding or memory until a screen shows one. Main thread only.
    static std::shared_ptr<Texture> Deferred(int width, int height, PixelSource source);
    /// False while a deferred texture has not made its pixels yet.
    bool isLoaded() const { return !source_; }
    /// A shared 1x1 opaque white texture, used where no texture is given.
    static const std::shared_ptr<Texture>& white();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    virtual bool isRenderTexture() const { return false; }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode);

    /// RGBA8, width * height * 4 bytes, rows bottom-up. Empty for render textures.
    const std::vector<std::uint8_t>& pixels() const {
        LoadPixels();
        return pixels_;
    }
    Color GetPixel(int x, int y) const;
    /// Changes one pixel; call Apply() once the changes are done so backends upload them.
    void SetPixel(int x, int y, Color c);
    /// Replaces every pixel (same size as before) and applies. Returns false on a wrong size.
    bool SetPixels(std::vector<std::uint8_t> rgba);
    void Apply() { ++version_; }
    /// Top-down copy of the pixels, ready for an image encoder.
    std::vector<std::uint8_t> TopDownPixels() const;

    /// Moves whenever the pixels or the sampling settings change.
    std::uint64_t version() const { return version_; }
    /// A unique number for this texture (never reused in a run).
    std::uint64_t id() const { return id_; }

    GpuResource* gpuResource() const { return gpu_.get(); }
    void SetGpuResource(std::unique_ptr<GpuResource> resource) const { gpu_ = std::move(resource); }

protected:
    /// For render textures: no CPU pixels.
    Texture(int width, int height, bool withPixels);

private:
    /// Runs a deferred texture's source once.
    void LoadPixels() const;

    int width_;
    int height_;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    mutable std::vector<std::uint8_t> pixels_;
    mutable PixelSource source_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
    mutable std::unique_ptr<GpuResource> gpu_;
};
