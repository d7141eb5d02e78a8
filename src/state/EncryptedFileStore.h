// Files of arbitrary bytes kept in the encrypted container (the generated pictures), with the log lines
// the game expects. Failures are logged and never thrown.
#pragma once

#include "engine/core/AtomicFileWriter.h"
#include "platform/crypto/Aes256Cbc.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

class EncryptedFileStore {
public:
    /// The most payload a load returns; a longer payload comes back cut to this length.
    static constexpr std::size_t kMaxPayloadBytes = 10 * 1024 * 1024;

    explicit EncryptedFileStore(AtomicFileWriter writer = {}) : writer_(std::move(writer)) {}

    /// Writes `data` as a container at `path`, replacing any file there. False (and logged) on failure.
    bool SaveEncryptedFile(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                           const crypto::AesKey& key) const;
    /// The payload of the container at `path`, at most kMaxPayloadBytes of it; none (and logged) when
    /// the file is missing, short, altered or made with another key.
    std::optional<crypto::Bytes> LoadEncryptedFile(const std::filesystem::path& path,
                                                   const crypto::AesKey& key) const;

private:
    AtomicFileWriter writer_;
};
