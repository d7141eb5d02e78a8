// Fuzzes the whole save file through the game's loader. The input's first byte chooses how the rest
// becomes files: sealed as the payload of save.bin (so the text reaches the reader), with or without its
// checksum, as raw file bytes, and whether a backup is there too. A file that loads is saved and must
// load again to the same text.
#include "FuzzScratchFolder.h"
#include "engine/core/Log.h"
#include "state/EncryptedContainer.h"
#include "state/SaveDataJson.h"
#include "state/SaveFile.h"
#include "state/SaveKeys.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>

namespace {

enum Layout : std::uint8_t {
    kRawBytes = 1,     // the rest is the file itself, not sealed
    kNoChecksum = 2,   // sealed, reserved bytes zero as older builds wrote them
    kDamagedFirst = 4, // save.bin is unreadable, so the rest goes to the backup
    kCutLastBlock = 8, // the sealed file loses its last byte
};

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

crypto::Bytes Container(std::uint8_t layout, std::span<const std::uint8_t> rest) {
    if ((layout & kRawBytes) != 0) {
        return {rest.begin(), rest.end()};
    }
    crypto::Bytes sealed = EncryptedContainer::Seal(rest, SaveKeys::SaveFileKey());
    if ((layout & kNoChecksum) != 0) {
        std::fill(sealed.begin(), sealed.begin() + EncryptedContainer::kReservedSize, 0);
    }
    if ((layout & kCutLastBlock) != 0) {
        sealed.pop_back();
    }
    return sealed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratchFolder folder("save-file");
    if (size == 0) {
        return 0;
    }
    folder.Clear();
    const std::uint8_t layout = data[0];
    const crypto::Bytes container = Container(layout, {data + 1, size - 1});
    const SaveFile file(folder.path() / "save.bin", SaveKeys::SaveFileKey());
    if ((layout & kDamagedFirst) != 0) {
        WriteFile(file.path(), crypto::Bytes(7, 0xEE));
        WriteFile(file.backupPath(), container);
    } else {
        WriteFile(file.path(), container);
    }

    SaveData save;
    if (!file.Load(save)) {
        return 0;
    }
    if (!file.Save(save)) {
        std::fprintf(stderr, "a loaded save could not be written\n");
        std::abort();
    }
    SaveData again;
    if (!file.Load(again) || SaveDataJson::Write(again) != SaveDataJson::Write(save)) {
        std::fprintf(stderr, "a written save did not load back the same\n");
        std::abort();
    }
    return 0;
}
