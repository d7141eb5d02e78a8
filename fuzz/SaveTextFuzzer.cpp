// Fuzzes the save text reader: any text it accepts goes through the after-load step, is written, and must
// read back to exactly the same text.
#include "engine/core/Log.h"
#include "state/SaveDataJson.h"
#include "state/SaveFormatError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveData save;
    try {
        save = SaveDataJson::Read({reinterpret_cast<const char*>(data), size});
        save.AfterLoad();
    } catch (const SaveFormatError&) {
        return 0; // refused: the game starts from its backup or afresh
    }
    const std::string written = SaveDataJson::Write(save);
    const std::string again = SaveDataJson::Write(SaveDataJson::Read(written));
    if (again != written) {
        std::fprintf(stderr, "written: %s\nread back and written again: %s\n", written.c_str(),
                     again.c_str());
        std::abort();
    }
    return 0;
}
