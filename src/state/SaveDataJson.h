// The save data's text form: one compact JSON object, every record's keys in their stored order.
#pragma once

#include "state/SaveData.h"

#include <string>
#include <string_view>

class SaveDataJson {
public:
    /// The whole tree as compact JSON (no line feed; the save file adds it).
    static std::string Write(const SaveData& saveData);
    /// A new save data read from the text. Unknown keys are skipped, missing ones keep the values of a
    /// new record. No after-load step. Throws SaveFormatError when the text is not JSON, not an object,
    /// or holds a value of the wrong kind for a known key.
    static SaveData Read(std::string_view text);
};
