// stb_image reads sizes and decodes, libpng's simplified API writes PNG and TurboJPEG writes JPEG. The libpng
// simplified API reports errors through return values, so no setjmp crosses C++ frames here.
#include "platform/image/ImageCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <png.h>
#include <turbojpeg.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {
ImageStatus CheckEncodable(const PixelImage& image) {
    if (!image.isValid()) {
        return ImageStatus::Fail("image is empty or its pixel buffer does not match its size");
    }
    if (image.width > std::numeric_limits<int>::max() / 4) {
        return ImageStatus::Fail("image is too wide");
    }
    return ImageStatus::Ok();
}

std::string PngError(const png_image& png) {
    return std::string("PNG: ") + (png.message[0] != '\0' ? png.message : "unknown error");
}

std::string JpegError(tjhandle handle) {
    const char* message = tjGetErrorStr2(handle);
    return std::string("JPEG: ") + (message != nullptr ? message : "unknown error");
}
} // namespace

std::string ImageSizeLimit::Refusal(int pictureWidth, int pictureHeight) const {
    const std::string size = std::to_string(pictureWidth) + " x " + std::to_string(pictureHeight);
    const std::string allowed = std::to_string(width) + " x " + std::to_string(height);
    if (exact && (pictureWidth != width || pictureHeight != height)) {
        return "picture is " + size + ", not " + allowed;
    }
    if (pictureWidth > width || pictureHeight > height) {
        return "picture is " + size + ", larger than " + allowed;
    }
    return {};
}

ImageStatus ImageCodec::ReadSize(std::span<const std::uint8_t> data, int& width, int& height) {
    width = 0;
    height = 0;
    if (data.empty()) {
        return ImageStatus::Fail("no image data");
    }
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return ImageStatus::Fail("image data too large");
    }
    int channels = 0;
    if (stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels) == 0) {
        const char* reason = stbi_failure_reason();
        return ImageStatus::Fail(std::string("cannot decode image: ") +
                                 (reason != nullptr ? reason : "unknown"));
    }
    return ImageStatus::Ok();
}

ImageStatus ImageCodec::Decode(std::span<const std::uint8_t> data, PixelImage& out,
                               const ImageSizeLimit& limit) {
    out = PixelImage{};
    int width = 0;
    int height = 0;
    if (ImageStatus size = ReadSize(data, width, height); !size) {
        return size;
    }
    if (std::string refusal = limit.Refusal(width, height); !refusal.empty()) {
        return ImageStatus::Fail(refusal);
    }
    int channels = 0;
    int decodedWidth = 0;
    int decodedHeight = 0;
    stbi_uc* decoded = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &decodedWidth,
                                             &decodedHeight, &channels, 4);
    if (decoded == nullptr) {
        const char* reason = stbi_failure_reason();
        return ImageStatus::Fail(std::string("cannot decode image: ") +
                                 (reason != nullptr ? reason : "unknown"));
    }
    if (decodedWidth != width || decodedHeight != height) {
        stbi_image_free(decoded);
        return ImageStatus::Fail("cannot decode image: its size differs from its header's");
    }
    out.width = width;
    out.height = height;
    out.pixels.assign(decoded,
                      decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return ImageStatus::Ok();
}

ImageStatus ImageCodec::Load(const std::filesystem::path& file, PixelImage& out,
                             const ImageSizeLimit& limit) {
    out = PixelImage{};
    std::vector<std::uint8_t> bytes;
    if (ImageStatus read = ReadFile(file, bytes); !read) {
        return read;
    }
    ImageStatus decoded = Decode(bytes, out, limit);
    if (!decoded) {
        decoded.error += " (" + file.string() + ")";
    }
    return decoded;
}

ImageStatus ImageCodec::EncodePng(const PixelImage& image, std::vector<std::uint8_t>& out) {
    out.clear();
    if (ImageStatus check = CheckEncodable(image); !check) {
        return check;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const auto stride = static_cast<png_int_32>(image.rowBytes());
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), stride, nullptr) == 0) {
        std::string reason = PngError(png);
        png_image_free(&png);
        return ImageStatus::Fail(reason);
    }
    out.resize(size);
    if (png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), stride, nullptr) == 0) {
        std::string reason = PngError(png);
        png_image_free(&png);
        out.clear();
        return ImageStatus::Fail(reason);
    }
    out.resize(size);
    png_image_free(&png);
    return ImageStatus::Ok();
}

ImageStatus ImageCodec::EncodeJpeg(const PixelImage& image, int quality, std::vector<std::uint8_t>& out) {
    out.clear();
    if (ImageStatus check = CheckEncodable(image); !check) {
        return check;
    }
    tjhandle handle = tjInitCompress();
    if (handle == nullptr) {
        return ImageStatus::Fail(JpegError(nullptr));
    }
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int result = tjCompress2(handle, image.pixels.data(), image.width,
                                   static_cast<int>(image.rowBytes()), image.height, TJPF_RGBA, &jpeg,
                                   &jpegSize, TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
    ImageStatus status = ImageStatus::Ok();
    if (result != 0) {
        status = ImageStatus::Fail(JpegError(handle));
    } else {
        out.assign(jpeg, jpeg + jpegSize);
    }
    tjFree(jpeg);
    tjDestroy(handle);
    return status;
}

ImageStatus ImageCodec::SavePng(const PixelImage& image, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    if (ImageStatus encoded = EncodePng(image, bytes); !encoded) {
        return encoded;
    }
    return WriteFile(file, bytes);
}

ImageStatus ImageCodec::SaveJpeg(const PixelImage& image, const std::filesystem::path& file, int quality) {
    std::vector<std::uint8_t> bytes;
    if (ImageStatus encoded = EncodeJpeg(image, quality, bytes); !encoded) {
        return encoded;
    }
    return WriteFile(file, bytes);
}

ImageStatus ImageCodec::ReadFile(const std::filesystem::path& file, std::vector<std::uint8_t>& out) {
    out.clear();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        return ImageStatus::Fail("cannot read " + file.string() + ": is a folder");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return ImageStatus::Fail("cannot read " + file.string() + ": " + std::strerror(errno));
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        out.clear();
        return ImageStatus::Fail("cannot read " + file.string());
    }
    return ImageStatus::Ok();
}

ImageStatus ImageCodec::WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream outFile(file, std::ios::binary | std::ios::trunc);
    if (!outFile) {
        return ImageStatus::Fail("cannot write " + file.string() + ": " + std::strerror(errno));
    }
    outFile.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    outFile.flush();
    if (!outFile) {
        return ImageStatus::Fail("cannot write " + file.string());
    }
    return ImageStatus::Ok();
}
