// The encrypted container of the save file and of generated pictures: 4 reserved bytes, a 16-byte random
// vector, then the AES-256-CBC cipher text of the payload. The reserved bytes hold the CRC-32 of the
// payload (little-endian), checked when they are not all zero: older files hold zeros and still load,
// and readers that skip the reserved bytes read our files unchanged.
#pragma once

#include "platform/crypto/Aes256Cbc.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

class EncryptedContainer {
public:
    static constexpr std::size_t kReservedSize = 4;
    static constexpr std::size_t kHeaderSize = kReservedSize + crypto::kAesBlockSize;

    /// A new container of `payload` under `key`, with a fresh random vector. Throws crypto::CryptoError.
    static crypto::Bytes Seal(std::span<const std::uint8_t> payload, const crypto::AesKey& key);
    /// The payload of a container in memory. Throws std::runtime_error when the container is short,
    /// altered (its checksum or padding does not match) or made with another key.
    static crypto::Bytes Open(std::span<const std::uint8_t> container, const crypto::AesKey& key);
    /// The payload of a container file, decrypted as it is read. With `maxPayload`, only that many bytes
    /// of payload are kept (the whole file is still checked, checksum included). Throws std::runtime_error as
    /// Open does, and when the file cannot be read.
    static crypto::Bytes ReadFile(const std::filesystem::path& path, const crypto::AesKey& key,
                                  std::optional<std::size_t> maxPayload = std::nullopt);
};
