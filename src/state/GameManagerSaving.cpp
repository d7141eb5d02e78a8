// The save file and the encrypted files of generated pictures.
#include "engine/core/Log.h"
#include "state/EncryptedFileStore.h"
#include "state/GameManager.h"
#include "state/SaveFile.h"

// Hands the save data and the encrypted files to a SaveFile or EncryptedFileStore made for each
// call, so the manager keeps no file object between calls.
bool GameManager::Save() {
    return SaveFile().Save(saveData);
}

// isLoaded becomes true once the load returns, whatever it found.
void GameManager::Load() {
    SaveFile().Load(saveData);
    isLoaded = true;
}

void GameManager::SaveEncryptedFile(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                                    const crypto::AesKey& key) {
    EncryptedFileStore().SaveEncryptedFile(path, data, key);
}

std::optional<crypto::Bytes> GameManager::LoadEncryptedFile(const std::filesystem::path& path,
                                                            const crypto::AesKey& key) {
    return EncryptedFileStore().LoadEncryptedFile(path, key);
}
