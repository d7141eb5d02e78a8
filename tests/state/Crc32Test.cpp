// The container's checksum is the common CRC-32, so other tools can recompute it.
#include "state/Crc32.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

TEST(Crc32, GivesTheStandardCheckValuesWholeOrInPieces) {
    EXPECT_EQ(Crc32::Of(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32::Of(Bytes("")), 0u);
    EXPECT_EQ(Crc32::Of(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);

    Crc32 pieces;
    pieces.Update(Bytes("1234"));
    pieces.Update(Bytes(""));
    pieces.Update(Bytes("56789"));
    EXPECT_EQ(pieces.Value(), 0xCBF43926u);
}
