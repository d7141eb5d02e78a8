// PNG through libpng's simplified API, JPEG through TurboJPEG, both ways. Both report errors through return
// values, so no setjmp crosses C++ frames here. Pictures the game did not make arrive here too (catalogue
// bundles, the player's photos), so a picture's size is read from its header and checked before any
// pixel memory is taken.
#include "platform/image/ImageCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <png.h>
#include <turbojpeg.h>

namespace {
// Converts between PNG or JPEG bytes and RGBA8 pixels, in memory or through files. Decoding picks
// the format from the leading bytes, builds the matching reader, and lets DecodeWith take the
// header, the size limit and the pixels in that order. PngReader and JpegReader offer the same
// Header and Finish pair and own their library's state until destruction. Encoding checks the
// image first and fills a byte vector, which the save calls then write out. Failures travel back
// as an ImageStatus with the library's own message where there is one.
ImageStatus CheckEncodable(const PixelImage& image) {
    if (!image.isValid()) {
        return ImageStatus::Fail("image is empty or its pixel buffer does not match its size");
    }
    // A row takes 4 bytes per pixel and its length is passed to the libraries as a signed 32-bit
    // number. The widest accepted image, 536870911 pixels, gives 2147483644 bytes, which still
    // fits.
    if (image.width > std::numeric_limits<int>::max() / 4) {
        return ImageStatus::Fail("image is too wide");
    }
    return ImageStatus::Ok();
}

std::string PngError(const png_image& png) {
    return std::string("PNG: ") + (png.message[0] != '\0' ? png.message : "unknown error");
}

// A null handle is allowed: TurboJPEG then returns its last global error, which is how a failed
// tjInitCompress or tjInitDecompress gets its message.
std::string JpegError(tjhandle handle) {
    const char* message = tjGetErrorStr2(handle);
    return std::string("JPEG: ") + (message != nullptr ? message : "unknown error");
}
} // namespace

// With an exact limit of 512 x 512, a 512 x 256 picture gives "picture is 512 x 256, not 512 x
// 512". With the default limit, 9000 x 100 is refused, as one side over is enough.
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

namespace {

enum class Format { Png, Jpeg, Unknown };

// Looks only at the signature, so a file's extension plays no part. The size is tested before each
// comparison so that short data is not read past its end.
Format FormatOf(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), data.begin())) {
        return Format::Png;
    }
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return Format::Jpeg;
    }
    return Format::Unknown;
}

/// A PNG being read: its header is read at construction, the pixels only by Finish.
class PngReader {
public:
    // libpng keeps a pointer to the bytes rather than a copy, so the data must outlive the reader.
    // The version field has to be set before the read begins, or libpng rejects the struct.
    explicit PngReader(std::span<const std::uint8_t> data) {
        png_.version = PNG_IMAGE_VERSION;
        ok_ = png_image_begin_read_from_memory(&png_, data.data(), data.size()) != 0;
    }
    // Needed when the pixels are never read, as in ReadSize or after a refused size, because
    // libpng still holds its read state then.
    ~PngReader() { png_image_free(&png_); }
    // A copy would share the libpng state, and both destructors would free it.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    ImageStatus Header(int& width, int& height) const {
        if (!ok_) {
            return ImageStatus::Fail("cannot decode image: " + PngError(png_));
        }
        // The size is unsigned 32-bit here, so it is compared before the casts to int. The width
        // is held to a quarter of the int range for the sake of the row length in bytes.
        if (png_.width > static_cast<png_uint_32>(std::numeric_limits<int>::max() / 4) ||
            png_.height > static_cast<png_uint_32>(std::numeric_limits<int>::max())) {
            return ImageStatus::Fail("cannot decode image: PNG is too large");
        }
        width = static_cast<int>(png_.width);
        height = static_cast<int>(png_.height);
        return ImageStatus::Ok();
    }

    // Call only after Header has succeeded, and once, since libpng's read ends here. out is
    // assigned only on success.
    ImageStatus Finish(PixelImage& out) {
        // Choosing the format between the two libpng steps makes it convert every kind of PNG,
        // such as palette, grey or 16-bit, to 8-bit RGBA.
        png_.format = PNG_FORMAT_RGBA;
        PixelImage image(static_cast<int>(png_.width), static_cast<int>(png_.height));
        const auto stride = static_cast<png_int_32>(image.rowBytes());
        // No background colour is needed because alpha is kept, and no colour map because the
        // output is not indexed.
        if (png_image_finish_read(&png_, nullptr, image.pixels.data(), stride, nullptr) == 0) {
            return ImageStatus::Fail("cannot decode image: " + PngError(png_));
        }
        out = std::move(image);
        return ImageStatus::Ok();
    }

private:
    png_image png_{};
    bool ok_ = false;
};

/// A JPEG being read: its header is read at construction, the pixels only by Finish.
class JpegReader {
public:
    // Keeps a view of the bytes, not a copy; they must stay alive until Finish, which parses them
    // again from the start.
    explicit JpegReader(std::span<const std::uint8_t> data) : data_(data), handle_(tjInitDecompress()) {
        int subsampling = 0;
        int colourspace = 0;
        // The handle is tested first, so a failed init leaves ok_ false and Header reports it. The
        // cast to unsigned long fits on platforms where that type is 32 bits, because CheckData
        // has capped the size at the int maximum.
        ok_ = handle_ != nullptr &&
              tjDecompressHeader3(handle_, data_.data(), static_cast<unsigned long>(data_.size()), &width_,
                                  &height_, &subsampling, &colourspace) == 0;
    }
    ~JpegReader() {
        if (handle_ != nullptr) {
            tjDestroy(handle_);
        }
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    ImageStatus Header(int& width, int& height) const {
        if (!ok_) {
            return ImageStatus::Fail("cannot decode image: " + JpegError(handle_));
        }
        if (width_ <= 0 || height_ <= 0 || width_ > std::numeric_limits<int>::max() / 4) {
            return ImageStatus::Fail("cannot decode image: JPEG is too large");
        }
        width = width_;
        height = height_;
        return ImageStatus::Ok();
    }

    // Relies on Header having succeeded, as the buffer is made from width_ and height_. Pixels go
    // to a local image first, so an error leaves out as it was.
    ImageStatus Finish(PixelImage& out) {
        PixelImage image(width_, height_);
        // A progressive picture with an absurd number of scans is refused rather than decoded for minutes.
        const int result = tjDecompress2(handle_, data_.data(), static_cast<unsigned long>(data_.size()),
                                         image.pixels.data(), width_, static_cast<int>(image.rowBytes()),
                                         height_, TJPF_RGBA, TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS);
        // A warning (a cut-off file, say) still leaves a whole picture, as other viewers show it.
        if (result != 0 && tjGetErrorCode(handle_) != TJERR_WARNING) {
            return ImageStatus::Fail("cannot decode image: " + JpegError(handle_));
        }
        out = std::move(image);
        return ImageStatus::Ok();
    }

private:
    std::span<const std::uint8_t> data_;
    tjhandle handle_;
    int width_ = 0;
    int height_ = 0;
    bool ok_ = false;
};

// Every decode passes through this before a reader is built. Because unknown formats are refused
// here, callers can treat whatever is not PNG as JPEG.
ImageStatus CheckData(std::span<const std::uint8_t> data) {
    if (data.empty()) {
        return ImageStatus::Fail("no image data");
    }
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return ImageStatus::Fail("image data too large");
    }
    if (FormatOf(data) == Format::Unknown) {
        return ImageStatus::Fail("cannot decode image: neither PNG nor JPEG");
    }
    return ImageStatus::Ok();
}

// Works with either reader through their matching Header and Finish. The order matters: Finish
// allocates the pixels, so the limit has to be applied before it. A header claiming 20000 x 20000
// would need about 1.6 GB and is refused under the default limit from the header alone.
template <typename Reader>
ImageStatus DecodeWith(Reader& reader, PixelImage& out, const ImageSizeLimit& limit) {
    int width = 0;
    int height = 0;
    if (ImageStatus header = reader.Header(width, height); !header) {
        return header;
    }
    if (std::string refusal = limit.Refusal(width, height); !refusal.empty()) {
        return ImageStatus::Fail(refusal);
    }
    return reader.Finish(out);
}

} // namespace

ImageStatus ImageCodec::ReadSize(std::span<const std::uint8_t> data, int& width, int& height) {
    // Cleared first so that a failed call leaves 0 x 0 instead of the caller's old values. No size
    // limit applies here, as no pixels are allocated.
    width = 0;
    height = 0;
    if (ImageStatus check = CheckData(data); !check) {
        return check;
    }
    if (FormatOf(data) == Format::Png) {
        return PngReader(data).Header(width, height);
    }
    return JpegReader(data).Header(width, height);
}

ImageStatus ImageCodec::Decode(std::span<const std::uint8_t> data, PixelImage& out,
                               const ImageSizeLimit& limit) {
    // Emptied before any check, so no early return can leave an older picture in out.
    out = PixelImage{};
    if (ImageStatus check = CheckData(data); !check) {
        return check;
    }
    if (FormatOf(data) == Format::Png) {
        PngReader reader(data);
        return DecodeWith(reader, out, limit);
    }
    JpegReader reader(data);
    return DecodeWith(reader, out, limit);
}

ImageStatus ImageCodec::Load(const std::filesystem::path& file, PixelImage& out,
                             const ImageSizeLimit& limit) {
    out = PixelImage{};
    std::vector<std::uint8_t> bytes;
    if (ImageStatus read = ReadFile(file, bytes); !read) {
        return read;
    }
    // Only decode errors get the file name added, because the messages from ReadFile already
    // contain it.
    ImageStatus decoded = Decode(bytes, out, limit);
    if (!decoded) {
        decoded.error += " (" + file.string() + ")";
    }
    return decoded;
}

// Encodes in two passes: the first has no buffer and only finds the size, the second writes into a
// vector of that size. out is empty on every failure.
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
    // The second call stores the number of bytes it wrote in size, so the vector is set to exactly
    // that length.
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
    // Starting from null and 0 makes TurboJPEG allocate the output buffer itself, which is why it
    // is released with tjFree below.
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    // JPEG has no alpha, so that channel is dropped. 4:2:0 stores colour at half resolution in
    // both directions, for smaller files. A quality of 0 becomes 1 and 150 becomes 100.
    const int result = tjCompress2(handle, image.pixels.data(), image.width,
                                   static_cast<int>(image.rowBytes()), image.height, TJPF_RGBA, &jpeg,
                                   &jpegSize, TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
    ImageStatus status = ImageStatus::Ok();
    if (result != 0) {
        // The message is copied into the status before tjDestroy, since it belongs to the handle.
        status = ImageStatus::Fail(JpegError(handle));
    } else {
        out.assign(jpeg, jpeg + jpegSize);
    }
    tjFree(jpeg);
    tjDestroy(handle);
    return status;
}

// Encoding finishes before WriteFile opens the target, so an image that cannot be encoded leaves
// an existing file untouched. SaveJpeg works the same way.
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
    // Some platforms let a stream open a folder and fail only on reading, so this gives a clear
    // reason early. The error code overload does not throw; a missing path returns false and is
    // reported by the open below.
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
    // Pushes buffered bytes out while the stream can still be checked. Left to the destructor, a
    // failure such as a full disk would go unnoticed.
    outFile.flush();
    if (!outFile) {
        return ImageStatus::Fail("cannot write " + file.string());
    }
    return ImageStatus::Ok();
}
