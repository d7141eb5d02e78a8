// Small PNG and JPEG files whose headers claim another size than their pixels have, as a damaged or
// hostile picture would: decoding them in full would cost what the header claims.
#pragma once

#include "state/Crc32.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace claimed_size {

inline void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    }
}

/// The JPEG with its frame header (baseline or progressive) rewritten to width x height.
inline std::vector<std::uint8_t> Jpeg(std::vector<std::uint8_t> jpeg, std::uint16_t width,
                                      std::uint16_t height) {
    for (std::size_t at = 2; at + 9 < jpeg.size();) {
        if (jpeg[at] != 0xFF) {
            break;
        }
        const std::uint8_t marker = jpeg[at + 1];
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            // FF Cx, length (2), precision (1), height (2), width (2)
            PutBigEndian(jpeg, at + 5, height, 2);
            PutBigEndian(jpeg, at + 7, width, 2);
            return jpeg;
        }
        at += 2 + ((std::size_t{jpeg[at + 2]} << 8) | jpeg[at + 3]);
    }
    throw std::invalid_argument("no JPEG frame header");
}

/// The PNG with its image header rewritten to width x height, its checksum made right again.
inline std::vector<std::uint8_t> Png(std::vector<std::uint8_t> png, std::uint32_t width,
                                     std::uint32_t height) {
    // 8-byte signature, then the IHDR chunk: length (4), "IHDR", width (4), height (4), 5 more, CRC (4)
    constexpr std::size_t kType = 12;
    constexpr std::size_t kDataSize = 13;
    if (png.size() < kType + 4 + kDataSize + 4 || png[kType] != 'I' || png[kType + 3] != 'R') {
        throw std::invalid_argument("no PNG image header");
    }
    PutBigEndian(png, kType + 4, width, 4);
    PutBigEndian(png, kType + 8, height, 4);
    const std::uint32_t crc = Crc32::Of({png.data() + kType, 4 + kDataSize});
    PutBigEndian(png, kType + 4 + kDataSize, crc, 4);
    return png;
}

} // namespace claimed_size
