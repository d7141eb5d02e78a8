// The set-up of one puzzle.
#include "puzzle/PuzzleSettings.h"

#include "engine/core/Mathf.h"

#include <cmath>

// Derives a puzzle's piece count from its size and tests whether a size is playable; 2.5 columns
// fail because truncation gives 2, and NaN fails too.
int PuzzleSettings::GetPiecesAmount() const {
    return Mathf::RoundToInt(puzzleSize.x * puzzleSize.y);
}

bool PuzzleSettings::IsPlayableSize(Vector2 size) {
    const auto playable = [](float side) {
        return std::isfinite(side) && side == std::trunc(side) && side >= static_cast<float>(kMinSide) &&
               side <= static_cast<float>(kMaxSide);
    };
    return playable(size.x) && playable(size.y);
}
