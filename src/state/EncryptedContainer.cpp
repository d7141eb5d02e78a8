// Building and opening encrypted containers, in memory and from files.
#include "state/EncryptedContainer.h"

#include "platform/crypto/SecureRandom.h"
#include "state/Crc32.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Builds the exception and leaves the throw to Open and ReadFile, so both word the failure alike.
// With 7 bytes the message reads "The file is 7 bytes, shorter than the 20-byte header".
std::runtime_error ShortContainer(std::size_t size) {
    return std::runtime_error("The file is " + std::to_string(size) + " bytes, shorter than the " +
                              std::to_string(EncryptedContainer::kHeaderSize) + "-byte header");
}

// Shifts fix the byte order whatever the processor's own order: 0x11223344 is stored as 44 33 22
// 11. reserved must hold at least 4 bytes.
void StoreChecksum(std::uint32_t checksum, std::span<std::uint8_t> reserved) {
    for (std::size_t i = 0; i < EncryptedContainer::kReservedSize; ++i) {
        reserved[i] = static_cast<std::uint8_t>(checksum >> (8 * i));
    }
}

std::uint32_t StoredChecksum(std::span<const std::uint8_t> reserved) {
    std::uint32_t checksum = 0;
    for (std::size_t i = 0; i < EncryptedContainer::kReservedSize; ++i) {
        // The byte is widened before the shift; as a promoted signed int, a top byte of 0x80 or
        // more would not fit once shifted by 24.
        checksum |= static_cast<std::uint32_t>(reserved[i]) << (8 * i);
    }
    return checksum;
}

// Zero means no checksum: a file written before the check existed (or, once in 2^32, a payload whose
// CRC is zero).
void CheckChecksum(std::uint32_t stored, std::uint32_t computed) {
    if (stored != 0 && stored != computed) {
        throw std::runtime_error("The file is damaged: its checksum does not match its content");
    }
}

} // namespace

crypto::Bytes EncryptedContainer::Seal(std::span<const std::uint8_t> payload, const crypto::AesKey& key) {
    crypto::AesIv iv{};
    crypto::SecureRandom::Fill(iv);
    // The last argument leaves 20 bytes free ahead of the cipher text, which the next two
    // statements fill: bytes 0-3 with the checksum, 4-19 with the vector.
    crypto::Bytes container = crypto::EncryptAes256Cbc(key, iv, payload, kHeaderSize);
    StoreChecksum(Crc32::Of(payload), std::span(container).first(kReservedSize));
    std::copy(iv.begin(), iv.end(), container.begin() + kReservedSize);
    return container;
}

crypto::Bytes EncryptedContainer::Open(std::span<const std::uint8_t> container, const crypto::AesKey& key) {
    // This must come before the copy and the subspan below, which would otherwise reach past the
    // end. Exactly 20 bytes pass, leaving empty cipher text for the decryptor.
    if (container.size() < kHeaderSize) {
        throw ShortContainer(container.size());
    }
    crypto::AesIv iv{};
    std::memcpy(iv.data(), container.data() + kReservedSize, iv.size());
    crypto::Bytes payload = crypto::DecryptAes256Cbc(key, iv, container.subspan(kHeaderSize));
    // The checksum covers the plain payload, so it can only be compared after decryption.
    CheckChecksum(StoredChecksum(container.first(kReservedSize)), Crc32::Of(payload));
    return payload;
}

crypto::Bytes EncryptedContainer::ReadFile(const std::filesystem::path& path, const crypto::AesKey& key,
                                           std::optional<std::size_t> maxPayload) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot open " + path.string() + ": " + std::strerror(errno));
    }
    std::array<char, kHeaderSize> header{};
    file.read(header.data(), header.size());
    if (static_cast<std::size_t>(file.gcount()) < header.size()) {
        throw ShortContainer(static_cast<std::size_t>(file.gcount()));
    }
    crypto::AesIv iv{};
    std::memcpy(iv.data(), header.data() + kReservedSize, iv.size());

    crypto::Aes256CbcDecryptor decryptor(key, iv);
    crypto::Bytes payload;
    std::error_code sizeError;
    // The size only guides the reservation; if it cannot be had, reading goes on and the buffer
    // grows as needed. Requiring more than the header keeps the subtraction from wrapping.
    const auto fileSize = std::filesystem::file_size(path, sizeError);
    if (!sizeError && fileSize > kHeaderSize) {
        payload.reserve(std::min<std::size_t>(fileSize - kHeaderSize, maxPayload.value_or(fileSize)) +
                        crypto::kAesBlockSize);
    }
    // Every decrypted byte counts in the checksum, also those beyond the cut.
    Crc32 crc;
    // Call this after each append, with the payload's length before it. Counting comes before
    // cutting: with a limit of 100 and 100 bytes kept, a further 65536 are all added to the
    // checksum, then dropped. The next call starts at 100 again, so no byte counts twice.
    const auto keep = [&](std::size_t before) {
        crc.Update(std::span(payload).subspan(before));
        if (maxPayload && payload.size() > *maxPayload) {
            payload.resize(*maxPayload);
        }
    };
    std::vector<char> chunk(std::size_t{1} << 16);
    // The last, short read sets the end-of-file state but still delivers bytes, so the count
    // decides whether there is work, not the stream state.
    while (file) {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got == 0) {
            break;
        }
        const std::size_t before = payload.size();
        decryptor.Update({reinterpret_cast<const std::uint8_t*>(chunk.data()), got}, payload);
        keep(before);
    }
    // Reaching the end is normal and does not set bad(). Testing here, before Finish, reports a
    // read error as such and not as damaged content.
    if (file.bad()) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    const std::size_t before = payload.size();
    // Finish can still append payload, so its output goes through keep before the checksum is
    // compared.
    decryptor.Finish(payload);
    keep(before);
    CheckChecksum(StoredChecksum({reinterpret_cast<const std::uint8_t*>(header.data()), kReservedSize}),
                  crc.Value());
    return payload;
}
