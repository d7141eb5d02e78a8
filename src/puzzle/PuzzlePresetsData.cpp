// Reading and checking the puzzle size presets.
#include "puzzle/PuzzlePresetsData.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "puzzle/PuzzleSettings.h"
#include "tools/AssetJson.h"

#include <cmath>

namespace {

// Takes the nearest whole root and squares it again, so a floating-point root that is slightly off
// cannot spoil the test: 36 gives side 6 and passes, while 20 gives side 4, and 16 is not 20.
bool IsSquarePreset(int pieces) {
    // Keeps negative counts away from the square root and rejects 1, which would otherwise pass as
    // a square.
    if (pieces < 4) {
        return false;
    }
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(pieces))));
    // Widened before multiplying because a count near the int limit rounds to side 46341, whose
    // square no longer fits an int.
    return static_cast<long long>(side) * side == pieces;
}

} // namespace

bool PuzzlePresetsData::LoadFromFile(const std::filesystem::path& file) {
    const auto json = AssetJson::ReadObject(file);
    if (!json) {
        return false;
    }
    if (auto list = json->find("piecesAmounts"); list != json->end() && list->is_array()) {
        std::vector<int> presets;
        bool hasCustom = false;
        for (const auto& item : *list) {
            // Anything but an integer becomes 0, which fails the square test and so ends in the
            // warning below.
            const int pieces = item.is_number_integer() ? item.get<int>() : 0;
            if (pieces == kCustomSize) {
                hasCustom = true;
            } else if (IsSquarePreset(pieces)) {
                presets.push_back(pieces);
            } else {
                Log::Warning("Config file " + file.string() + ": preset " + item.dump() +
                             " is not a square piece count; skipped");
            }
        }
        if (presets.empty()) {
            Log::Warning("Config file " + file.string() + ": no usable preset; kept the default sizes");
        } else {
            // Added after the loop, so the marker comes last and appears once even if the file
            // repeats it. A list holding nothing but the marker counts as empty above and keeps
            // the old sizes.
            if (hasCustom) {
                presets.push_back(kCustomSize);
            }
            piecesAmounts = std::move(presets);
        }
    }
    if (auto custom = json->find("customSize"); custom != json->end() && custom->is_object()) {
        const int low = AssetJson::GetInt(*custom, "min", customSizeMin, file);
        const int high = AssetJson::GetInt(*custom, "max", customSizeMax, file);
        // The two limits are taken or refused as a pair, so the minimum never passes the maximum
        // that clampSide relies on.
        if (low >= PuzzleSettings::kMinSide && high <= PuzzleSettings::kMaxSide && low <= high) {
            customSizeMin = low;
            customSizeMax = high;
        } else {
            Log::Warning("Config file " + file.string() + ": custom size range " + std::to_string(low) +
                         ".." + std::to_string(high) + " is not valid; kept " +
                         std::to_string(customSizeMin) + ".." + std::to_string(customSizeMax));
        }
        auto clampSide = [this](int side) {
            return side < customSizeMin ? customSizeMin : side > customSizeMax ? customSizeMax : side;
        };
        // Clamped only once the range is settled: with a range of 5..50, a default of 4 columns
        // becomes 5.
        defaultCustomColumns =
            clampSide(AssetJson::GetInt(*custom, "defaultColumns", defaultCustomColumns, file));
        defaultCustomRows = clampSide(AssetJson::GetInt(*custom, "defaultRows", defaultCustomRows, file));
    }
    return true;
}

std::filesystem::path PuzzlePresetsData::DefaultFile() {
    return Paths::AssetsPath() / "config" / "puzzle_presets.json";
}
