// The sizes the puzzle-settings screen offers: square presets and the custom columns/rows range.
#pragma once

#include <filesystem>
#include <vector>

class PuzzlePresetsData {
public:
    /// Marks the custom-size button; it is always the last entry.
    static constexpr int kCustomSize = -1;

    /// Piece count of each size button, in order; kCustomSize last.
    std::vector<int> piecesAmounts{16, 36, 64, 100, 144, 256, 400, 576, 900, kCustomSize};
    /// Range of the custom columns and rows sliders (each).
    int customSizeMin = 2;
    int customSizeMax = 100;
    /// The custom size a new save starts with.
    int defaultCustomColumns = 4;
    int defaultCustomRows = 4;

    /// Reads assets/config/puzzle_presets.json. Presets that are not squares of at least 2 x 2 are logged
    /// with the file name and dropped, the custom button is moved to the end, and a bad slider range
    /// keeps the defaults. False (defaults kept) when the file cannot be read.
    bool LoadFromFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};
