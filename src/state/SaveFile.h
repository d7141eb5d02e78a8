// The player's save file "save.bin": the save data's JSON in the encrypted container, written safely
// (temporary file, flush, rename) with the previous good file kept as "save.bin.bak".
#pragma once

#include "engine/core/AtomicFileWriter.h"
#include "platform/crypto/Aes256Cbc.h"
#include "state/SaveData.h"

#include <filesystem>
#include <string>

class SaveFile {
public:
    /// "save.bin" in the persistent data folder under the build's save key.
    SaveFile();
    SaveFile(std::filesystem::path path, const crypto::AesKey& key, AtomicFileWriter writer = {});

    /// Reads the save into `saveData`. The file is parsed into a new record and run through its
    /// after-load step, and only then replaces `saveData`. When "save.bin" cannot be read the backup is
    /// tried; when neither can, the unreadable files are moved aside ("save.bin.unreadable-<time>") and
    /// `saveData.Init()` gives a fresh start. A file of another format version is read (and reset by the
    /// after-load step) after a copy of it is kept as "save.bin.version<N>-<time>". True when a file was
    /// read.
    bool Load(SaveData& saveData) const;
    /// Refreshes the save moment (SaveData::Update) and writes the whole tree. On failure the error is
    /// logged and `saveData` is left as it was. True when written.
    bool Save(SaveData& saveData) const;

    /// The payload written for `saveData` as it stands: its JSON text and one line feed.
    static std::string PayloadText(const SaveData& saveData);
    /// The save data in a container's payload text, before the after-load step. Throws SaveFormatError.
    static SaveData ParsePayload(std::string_view text);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backupPath() const;

private:
    std::optional<SaveData> TryRead(const std::filesystem::path& file) const;
    void MoveAside(const std::filesystem::path& file) const;
    void CopyAside(const std::filesystem::path& file, int version) const;
    static std::filesystem::path AsidePath(const std::filesystem::path& file, const std::string& tag);

    std::filesystem::path path_;
    crypto::AesKey key_;
    AtomicFileWriter writer_;
};
