// AES-256-CBC with PKCS#7 padding against the published test vectors, streaming, and damaged input.
#include "platform/crypto/Aes256Cbc.h"

#include "platform/crypto/CryptoError.h"
#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// Reads two digits at a time, so "6bc1" gives 0x6b and 0xc1. A single digit left at the end is
// dropped, and empty text gives no bytes. A pair that does not start with a hex digit makes
// std::stoi throw.
crypto::Bytes FromHex(std::string_view hex) {
    crypto::Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The text may hold at most N bytes, as the copy does not check the length. A shorter text leaves
// the rest of the array zero.
template <std::size_t N> std::array<std::uint8_t, N> ArrayFromHex(std::string_view hex) {
    std::array<std::uint8_t, N> out{};
    const crypto::Bytes bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt), followed by the padding block that PKCS#7 adds.
const crypto::AesKey kKey =
    ArrayFromHex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const crypto::AesIv kIv = ArrayFromHex<16>("000102030405060708090a0b0c0d0e0f");
const crypto::Bytes kPlain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
// 80 bytes for 64 bytes of plain text: four blocks of data and a fifth that encrypts sixteen
// padding bytes of 0x10.
const crypto::Bytes kCipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                      "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
                                      "3f461796d6b0d6b2e0c2a72b4d80e644");

} // namespace

TEST(Aes256Cbc, MatchesThePublishedVectorsWithPkcs7Padding) {
    EXPECT_EQ(crypto::EncryptAes256Cbc(kKey, kIv, kPlain), kCipher);
    EXPECT_EQ(crypto::DecryptAes256Cbc(kKey, kIv, kCipher), kPlain);
}

TEST(Aes256Cbc, PaddingFillsToTheNextWholeBlock) {
    // The lengths sit on both sides of a block edge. 15 bytes fit into 16 with one byte of
    // padding, but 16 bytes grow to 32, because a full last block still needs a padding block to
    // mark where the text ends. 100 bytes give (6 + 1) * 16 = 112.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const crypto::Bytes plain(length, 0x5A);
        const crypto::Bytes cipher = crypto::EncryptAes256Cbc(kKey, kIv, plain);
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(crypto::DecryptAes256Cbc(kKey, kIv, cipher), plain) << length;
    }
}

TEST(Aes256Cbc, StreamingDecryptionInOddPiecesGivesTheSameText) {
    crypto::Bytes plain(1000);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The pattern repeats only after 256 bytes, so neighbouring blocks differ and a lost or
        // swapped block shows up.
        plain[i] = static_cast<std::uint8_t>(i * 7);
    }
    const crypto::Bytes cipher = crypto::EncryptAes256Cbc(kKey, kIv, plain);
    crypto::Aes256CbcDecryptor decryptor(kKey, kIv);
    crypto::Bytes out;
    // 1 and 15 together complete a block, 17 runs one byte into the third, 3 stays inside that
    // block and 500 spans many. That is 536 of the 1008 cipher bytes; the last Update takes the
    // other 472.
    const std::size_t pieces[] = {1, 15, 17, 3, 500};
    std::size_t at = 0;
    for (std::size_t size : pieces) {
        decryptor.Update(std::span(cipher).subspan(at, size), out);
        at += size;
    }
    decryptor.Update(std::span(cipher).subspan(at), out);
    // Finish must come after the last Update: the padding can be removed only once it is known
    // that no more input follows. Until then out gathers the pieces.
    decryptor.Finish(out);
    EXPECT_EQ(out, plain);
}

TEST(Aes256Cbc, DamagedOrTruncatedCipherTextIsRefused) {
    crypto::Bytes lastByteChanged = kCipher;
    // One changed bit in the last cipher block scrambles that whole block on decryption, so the
    // padding bytes do not come back. Key and initialization vector are fixed, so the outcome is
    // the same in each run.
    lastByteChanged.back() ^= 0x01;
    const crypto::Bytes cases[] = {
        {},                                                // empty
        crypto::Bytes(kCipher.begin(), kCipher.end() - 1), // not whole blocks
        lastByteChanged,                                   // padding no longer valid
    };
    for (const crypto::Bytes& cipher : cases) {
        EXPECT_THROW(crypto::DecryptAes256Cbc(kKey, kIv, cipher), crypto::CryptoError) << cipher.size();
    }
}

TEST(SecureRandom, FillsWithFreshBytes) {
    std::array<std::uint8_t, 16> a{};
    std::array<std::uint8_t, 16> b{};
    crypto::SecureRandom::Fill(a);
    crypto::SecureRandom::Fill(b);
    EXPECT_NE(a, b) << "two 128-bit draws are equal with probability 2^-128";
    // Catches a Fill that leaves its buffer as it was, all zeros.
    EXPECT_NE(a, (std::array<std::uint8_t, 16>{}));
}
