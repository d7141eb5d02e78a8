// AES-256 in CBC mode with PKCS#7 padding: one-shot encryption and a streaming decryptor.
// The game sees only these types; the cipher library stays behind this header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace crypto {

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

using AesKey = std::array<std::uint8_t, kAesKeySize>;
using AesIv = std::array<std::uint8_t, kAesBlockSize>;
using Bytes = std::vector<std::uint8_t>;

/// Encrypts and pads the whole plain text. The result starts with `headroom` zero bytes that the caller
/// may fill (a file header), then the cipher text. Throws CryptoError when the cipher fails.
Bytes EncryptAes256Cbc(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> plain,
                       std::size_t headroom = 0);

/// Decrypts the whole cipher text and checks the padding. Throws CryptoError on a bad length or padding.
Bytes DecryptAes256Cbc(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> cipher);

/// Decrypts a cipher text that arrives in pieces, so a large file never has to sit in memory twice.
class Aes256CbcDecryptor {
public:
    Aes256CbcDecryptor(const AesKey& key, const AesIv& iv);
    ~Aes256CbcDecryptor();
    Aes256CbcDecryptor(const Aes256CbcDecryptor&) = delete;
    Aes256CbcDecryptor& operator=(const Aes256CbcDecryptor&) = delete;

    /// Appends the plain text of every complete block seen so far to `out`; the last block is held back
    /// until Finish, which checks its padding.
    void Update(std::span<const std::uint8_t> cipher, Bytes& out);
    /// Appends the unpadded last block. Throws CryptoError when the length or the padding is wrong
    /// (an altered file or another key).
    void Finish(Bytes& out);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace crypto
