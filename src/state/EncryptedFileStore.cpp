// Saving and loading encrypted files, each failure caught and logged.
#include "state/EncryptedFileStore.h"

#include "engine/core/Log.h"
#include "state/EncryptedContainer.h"

#include <exception>
#include <string>

// Seals bytes into an encrypted container and opens them again, turning exceptions into plain
// results. A save seals the data in memory before the writer gets it, so a failed sealing never
// reaches the file. The caller passes the key each time, and a load needs the one used for the
// save.
bool EncryptedFileStore::SaveEncryptedFile(const std::filesystem::path& path,
                                           std::span<const std::uint8_t> data,
                                           const crypto::AesKey& key) const {
    try {
        writer_.Write(path, EncryptedContainer::Seal(data, key));
        Log::Info("Saved file successfully");
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to save file. ") + error.what());
        return false;
    }
}

std::optional<crypto::Bytes> EncryptedFileStore::LoadEncryptedFile(const std::filesystem::path& path,
                                                                   const crypto::AesKey& key) const {
    try {
        // The limit is 10 * 1024 * 1024 = 10485760 bytes.
        crypto::Bytes payload = EncryptedContainer::ReadFile(path, key, kMaxPayloadBytes);
        Log::Info("Loaded file " + path.string() + " successfully");
        return payload;
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to load file. ") + error.what());
        return std::nullopt;
    }
}
