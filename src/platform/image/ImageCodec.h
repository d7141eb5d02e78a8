// Reads JPEG and PNG pictures into RGBA8 and writes PNG and JPEG, from and to files or memory.
// No call throws: each returns an ImageStatus that carries the reason when it failed.
#pragma once

#include "platform/image/PixelImage.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

/// The outcome of a codec call: ok, or the reason it failed.
struct ImageStatus {
    std::string error;

    static ImageStatus Ok() { return {}; }
    static ImageStatus Fail(std::string reason) {
        return {reason.empty() ? std::string("unknown error") : std::move(reason)};
    }
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

/// The picture sizes a decode accepts. The size is read from the picture's header, and a picture
/// outside the limit is refused before any pixel is decoded, so a small file that claims a giant
/// picture costs no memory.
struct ImageSizeLimit {
    /// Per side, unless told otherwise: 256 MB of pixels at most.
    static constexpr int kDefaultMaxSide = 8192;

    int width = kDefaultMaxSide;
    int height = kDefaultMaxSide;
    /// Only exactly width x height is accepted; otherwise anything up to it.
    bool exact = false;

    static ImageSizeLimit Exactly(int width, int height) { return {width, height, true}; }
    static ImageSizeLimit AtMost(int width, int height) { return {width, height, false}; }
    /// Empty when a picture of this size is accepted, otherwise why not.
    std::string Refusal(int pictureWidth, int pictureHeight) const;
};

class ImageCodec {
public:
    static constexpr int kDefaultJpegQuality = 90;

    /// The size a PNG or JPEG's header gives, without decoding it.
    static ImageStatus ReadSize(std::span<const std::uint8_t> data, int& width, int& height);
    /// Decodes a PNG or JPEG held in memory whose size the limit accepts; out is left empty on failure.
    static ImageStatus Decode(std::span<const std::uint8_t> data, PixelImage& out,
                              const ImageSizeLimit& limit = {});
    /// Reads and decodes a PNG or JPEG file whose size the limit accepts.
    static ImageStatus Load(const std::filesystem::path& file, PixelImage& out,
                            const ImageSizeLimit& limit = {});

    static ImageStatus EncodePng(const PixelImage& image, std::vector<std::uint8_t>& out);
    /// Quality runs from 1 (smallest) to 100 (best); values outside are clamped.
    static ImageStatus EncodeJpeg(const PixelImage& image, int quality, std::vector<std::uint8_t>& out);
    static ImageStatus SavePng(const PixelImage& image, const std::filesystem::path& file);
    static ImageStatus SaveJpeg(const PixelImage& image, const std::filesystem::path& file,
                                int quality = kDefaultJpegQuality);

    /// Reads a whole file; false (with the reason) when it cannot be read.
    static ImageStatus ReadFile(const std::filesystem::path& file, std::vector<std::uint8_t>& out);
    /// Writes bytes to a file, replacing it; false (with the reason) when it cannot be written.
    static ImageStatus WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
};
