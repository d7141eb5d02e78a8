// The save data's text form: one compact JSON object, every record's keys in their stored order.
//
// Why the save has its own JSON reader and writer (JsonPullReader, JsonTextWriter) beside nlohmann/json,
// which every other file of the game goes through: the save is by far the largest file the game reads
// and writes (megabytes with a few big unfinished puzzles), and bench/SaveFileBench.cpp shows that the
// pull reader fills the records about five times faster than nlohmann only parses the same text into
// its document, and the writer produces the text in about half the time nlohmann takes to dump a
// finished document. They also keep floats exact both ways (shortest round-trip text out, the float
// nearest to the text in, never rounded through double) and never write NaN or infinity, where
// nlohmann would write 0.1f as 0.10000000149011612 and NaN as null. Retire them if that benchmark stops
// showing the gap.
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
