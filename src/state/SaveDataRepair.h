// Values of a loaded save that no rule allows: what has a plain range is brought into it, and a puzzle
// that cannot be played is dropped, so the scenes never build a board from them. The rest of the save
// stays as it was read.
#pragma once

#include <string>

class PuzzleSave;
class SaveData;

class SaveDataRepair {
public:
    /// Clamps currencies and hints (0 and up) and the volume and quality factors (0..1), replaces an
    /// unknown board background by white and an unknown gift by an empty one, drops owned items of an
    /// unknown category and unplayable puzzles, and resets an unplayable custom size to 4 x 4. Logs one
    /// line per change.
    static void Apply(SaveData& saveData);
    /// Why the puzzle cannot be played: its size, connector shape or picture kind, and for an unfinished
    /// puzzle a piece list that does not match its size (count, turns, group links). Empty when it can.
    static std::string WhyUnplayable(const PuzzleSave& puzzle);
};
