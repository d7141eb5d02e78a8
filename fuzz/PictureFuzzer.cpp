// Fuzzes the picture decoders: the size from the header, the size limit checked before decoding, and a
// decoded picture that has exactly the header's size.
#include "platform/image/ImageCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    int width = 0;
    int height = 0;
    const bool sized = ImageCodec::ReadSize(bytes, width, height).ok();

    // Small enough that a fuzzed header cannot make one input cost more than a few megabytes.
    const ImageSizeLimit limit = ImageSizeLimit::AtMost(1024, 1024);
    PixelImage image;
    if (!ImageCodec::Decode(bytes, image, limit)) {
        if (!image.empty()) {
            std::fprintf(stderr, "a failed decode left pixels behind\n");
            std::abort();
        }
        return 0;
    }
    if (!sized || image.width != width || image.height != height || width > 1024 || height > 1024 ||
        !image.isValid()) {
        std::fprintf(stderr, "decoded %d x %d, header said %d x %d\n", image.width, image.height, width,
                     height);
        std::abort();
    }
    return 0;
}
