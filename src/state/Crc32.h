// CRC-32 (the polynomial and bit order of zlib and PNG), computed in pieces: the check value kept in a
// container's four reserved bytes.
#pragma once

#include <cstdint>
#include <span>

class Crc32 {
public:
    /// Adds bytes to the checksum; the same result whether given at once or in pieces.
    void Update(std::span<const std::uint8_t> bytes);
    std::uint32_t Value() const { return ~state_; }

    static std::uint32_t Of(std::span<const std::uint8_t> bytes) {
        Crc32 crc;
        crc.Update(bytes);
        return crc.Value();
    }

private:
    std::uint32_t state_ = 0xFFFFFFFFu;
};
