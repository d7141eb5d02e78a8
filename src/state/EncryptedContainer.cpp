// Building and opening encrypted containers, in memory and from files.
#include "state/EncryptedContainer.h"

#include "platform/crypto/SecureRandom.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Shared by Open and ReadFile, so both report a short container in the same words.
std::runtime_error ShortContainer(std::size_t size) {
    return std::runtime_error("The file is " + std::to_string(size) + " bytes, shorter than the " +
                              std::to_string(EncryptedContainer::kHeaderSize) + "-byte header");
}

} // namespace

crypto::Bytes EncryptedContainer::Seal(std::span<const std::uint8_t> payload, const crypto::AesKey& key) {
    crypto::AesIv iv{};
    crypto::SecureRandom::Fill(iv);
    crypto::Bytes container = crypto::EncryptAes256Cbc(key, iv, payload, kHeaderSize);
    // The vector goes into bytes 4 to 19, within the kHeaderSize bytes requested in the encryption
    // call, just ahead of the cipher text.
    std::copy(iv.begin(), iv.end(), container.begin() + kReservedSize);
    return container;
}

crypto::Bytes EncryptedContainer::Open(std::span<const std::uint8_t> container, const crypto::AesKey& key) {
    // Must come before the copy and the subspan, which both rely on a full header being there.
    if (container.size() < kHeaderSize) {
        throw ShortContainer(container.size());
    }
    crypto::AesIv iv{};
    std::memcpy(iv.data(), container.data() + kReservedSize, iv.size());
    return crypto::DecryptAes256Cbc(key, iv, container.subspan(kHeaderSize));
}

crypto::Bytes EncryptedContainer::ReadFile(const std::filesystem::path& path, const crypto::AesKey& key,
                                           std::optional<std::size_t> maxPayload) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot open " + path.string() + ": " + std::strerror(errno));
    }
    std::array<char, kHeaderSize> header{};
    file.read(header.data(), header.size());
    // gcount tells how many bytes were really read, which the error message then reports.
    if (static_cast<std::size_t>(file.gcount()) < header.size()) {
        throw ShortContainer(static_cast<std::size_t>(file.gcount()));
    }
    crypto::AesIv iv{};
    std::memcpy(iv.data(), header.data() + kReservedSize, iv.size());

    crypto::Aes256CbcDecryptor decryptor(key, iv);
    crypto::Bytes payload;
    // The size serves only to reserve memory, so a failure to get it is ignored and the payload
    // grows as needed. Without a limit, a file of 1044 bytes reserves 1024 + 16 = 1040.
    std::error_code sizeError;
    const auto fileSize = std::filesystem::file_size(path, sizeError);
    if (!sizeError && fileSize > kHeaderSize) {
        payload.reserve(std::min<std::size_t>(fileSize - kHeaderSize, maxPayload.value_or(fileSize)) +
                        crypto::kAesBlockSize);
    }
    std::vector<char> chunk(std::size_t{1} << 16);
    // The last read usually comes up short and ends the loop, but its bytes are still decrypted
    // first. A file ending exactly on a chunk boundary gives one more read of zero bytes.
    while (file) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got == 0) {
            break;
        }
        decryptor.Update({reinterpret_cast<const std::uint8_t*>(chunk.data()), got}, payload);
        // Trimming after each chunk bounds the memory used, while the decryptor still receives the
        // rest of the file, which the final check depends on.
        if (maxPayload && payload.size() > *maxPayload) {
            payload.resize(*maxPayload);
        }
    }
    // Reaching the end of the file does not set bad(). Testing it before Finish keeps a read error
    // from being reported as a damaged container.
    if (file.bad()) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    decryptor.Finish(payload);
    // Finish can add the last decrypted bytes, so the limit is applied once more.
    if (maxPayload && payload.size() > *maxPayload) {
        payload.resize(*maxPayload);
    }
    return payload;
}
