// Table-driven CRC-32, reflected, polynomial 0xEDB88320.
#include "state/Crc32.h"

#include <array>

namespace {

// Entry n is what the byte n becomes after eight single-bit steps, lowest bit first, so Update can
// take a whole byte per lookup.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

} // namespace

// state_ stays uninverted between calls; only Value inverts it, so reading midway does not disturb
// later pieces.
void Crc32::Update(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = state_;
    for (const std::uint8_t byte : bytes) {
        c = kTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
    }
    state_ = c;
}
