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

class ImageCodec {
public:
    static constexpr int kDefaultJpegQuality = 90;

    /// Decodes a PNG or JPEG held in memory; out is left empty on failure.
    static ImageStatus Decode(std::span<const std::uint8_t> data, PixelImage& out);
    /// Reads and decodes a PNG or JPEG file.
    static ImageStatus Load(const std::filesystem::path& file, PixelImage& out);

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
