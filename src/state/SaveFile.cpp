// Loading with fallback to the backup, saving through a temporary file, and keeping unreadable files.
#include "state/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "state/DateTime.h"
#include "state/EncryptedContainer.h"
#include "state/SaveDataJson.h"
#include "state/SaveKeys.h"

#include <exception>

namespace fs = std::filesystem;

namespace {

// Moves the save between memory and disk, with a backup to fall back on. Loading tries the main
// file, then the backup; each attempt decrypts, parses and runs the after-load step on a separate
// record, so a failure halfway never reaches the caller's data. Files that could not be read are
// renamed with a time stamp, and the caller gets a fresh start if neither file was usable. Saving
// refreshes the times, turns the tree into text, seals it and hands it to the atomic writer.
// Exceptions from these steps end here as a log line and a false or empty result.
std::string FileStamp(const DateTime& moment) {
    std::string text = moment.ToText(); // "yyyy-MM-dd HH:mm:ss" -> "yyyyMMdd-HHmmss"
    std::string stamp;
    for (const char c : text) {
        if (c == ' ') {
            stamp += '-';
        } else if (c != '-' && c != ':') {
            stamp += c;
        }
    }
    return stamp;
}

} // namespace

SaveFile::SaveFile() : SaveFile(Paths::PersistentDataPath() / "save.bin", SaveKeys::SaveFileKey()) {}

SaveFile::SaveFile(fs::path path, const crypto::AesKey& key, AtomicFileWriter writer)
    : path_(std::move(path)), key_(key), writer_(std::move(writer)) {}

fs::path SaveFile::backupPath() const {
    fs::path backup = path_;
    // Appends to the whole name, so "save.bin" becomes "save.bin.bak"; replace_extension would
    // give "save.bak".
    backup += ".bak";
    return backup;
}

std::string SaveFile::PayloadText(const SaveData& saveData) {
    std::string text = SaveDataJson::Write(saveData);
    text += '\n';
    return text;
}

SaveData SaveFile::ParsePayload(std::string_view text) {
    return SaveDataJson::Read(text);
}

bool SaveFile::Load(SaveData& saveData) const {
    Log::Info("Load");
    if (auto loaded = TryRead(path_)) {
        saveData = std::move(*loaded);
        Log::Info("Loaded successfully");
        return true;
    }
    const fs::path backup = backupPath();
    std::error_code error;
    if (fs::exists(backup, error)) {
        Log::Warning("Loading the backup " + backup.string());
        if (auto loaded = TryRead(backup)) {
            // The bad main file leaves its place only after the backup has been read. If it
            // stayed, the next save could keep it as the backup in place of the good one.
            MoveAside(path_);
            saveData = std::move(*loaded);
            Log::Info("Loaded successfully");
            return true;
        }
        MoveAside(backup);
    }
    // Does nothing when there is no such file, as on a first start.
    MoveAside(path_);
    saveData.Init();
    return false;
}

std::optional<SaveData> SaveFile::TryRead(const fs::path& file) const {
    try {
        const crypto::Bytes payload = EncryptedContainer::ReadFile(file, key_);
        // A view into payload's bytes, not a copy, so payload must outlive every use of text.
        const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
        // Checked first so that a large save is not copied into a message nobody logs.
        if (Log::IsEnabled()) {
            Log::Info(std::string("The decrypted message: ").append(text));
        }
        SaveData loaded = ParsePayload(text);
        // Must come before AfterLoad, which resets a record of another version. A failed copy is
        // only logged, and loading goes on.
        if (loaded.version != SaveData::currentVersion) {
            CopyAside(file, loaded.version);
        }
        loaded.AfterLoad();
        return loaded;
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to load. ") + error.what());
        return std::nullopt;
    }
}

// A free name beside `file` for a copy kept for the player: "<name>.<tag>-<time>", numbered if taken.
fs::path SaveFile::AsidePath(const fs::path& file, const std::string& tag) {
    const std::string stem = file.filename().string() + "." + tag + "-" + FileStamp(DateTime::Now());
    fs::path target = file.parent_path() / stem;
    std::error_code error;
    // The first name taken leads to "-1", then "-2" and so on. If exists fails, it returns false,
    // which ends the loop.
    for (int n = 1; fs::exists(target, error); ++n) {
        target = file.parent_path() / (stem + "-" + std::to_string(n));
    }
    return target;
}

// Keeps an unreadable file for the player's sake instead of letting the next save replace it.
void SaveFile::MoveAside(const fs::path& file) const {
    std::error_code error;
    if (!fs::exists(file, error)) {
        return;
    }
    const fs::path target = AsidePath(file, "unreadable");
    fs::rename(file, target, error);
    if (error) {
        Log::Error("Could not move the unreadable " + file.string() + " aside: " + error.message());
    } else {
        Log::Warning("Moved the unreadable " + file.string() + " to " + target.string());
    }
}

// A save of another format version loads as a fresh start; the file itself is copied aside first, so
// the saves that follow cannot push it out (a newer build can still read it).
void SaveFile::CopyAside(const fs::path& file, int version) const {
    const fs::path target = AsidePath(file, "version" + std::to_string(version));
    std::error_code error;
    fs::copy_file(file, target, error);
    if (error) {
        Log::Error("Could not keep the save of version " + std::to_string(version) +
                   " aside: " + error.message());
    } else {
        Log::Warning("The save is of version " + std::to_string(version) + ", not " +
                     std::to_string(SaveData::currentVersion) + "; kept it as " + target.string());
    }
}

bool SaveFile::Save(SaveData& saveData) const {
    Log::Info("Save");
    // Kept so that the catch block can undo Update. A further field changed by Update needs a copy
    // here and a restore there, or a failed save would leave it altered.
    const DateTime previousTime = saveData.time;
    std::string previousTimeStr = saveData.timeStr;
    std::string previousPrizeStartStr = saveData.profile.prizeStartStr;
    try {
        saveData.Update();
        const std::string text = PayloadText(saveData);
        if (Log::IsEnabled()) {
            // Leaves off the last character, the line feed added by PayloadText.
            Log::Info(std::string("Saving: ").append(text, 0, text.size() - 1));
        }
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                  text.size());
        // A named variable because the writer takes its address.
        const fs::path backup = backupPath();
        writer_.Write(path_, EncryptedContainer::Seal(bytes, key_), &backup);
        Log::Info("Saved successfully");
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to save. ") + error.what());
        saveData.time = previousTime;
        saveData.timeStr = std::move(previousTimeStr);
        saveData.profile.prizeStartStr = std::move(previousPrizeStartStr);
        return false;
    }
}
