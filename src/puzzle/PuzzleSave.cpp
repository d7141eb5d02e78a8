// One puzzle in progress or finished.
#include "puzzle/PuzzleSave.h"

#include "engine/core/Mathf.h"

#include <algorithm>

int PuzzleSave::GetCompletedPercent() const {
    if (puzzlePiecesArr.empty()) {
        return 0; // nothing to divide by; a save without pieces has nothing in place
    }
    const auto inPlace = std::count_if(puzzlePiecesArr.begin(), puzzlePiecesArr.end(),
                                       [](const PuzzlePieceSerialized& piece) { return piece.isInPlace; });
    return Mathf::RoundToInt(static_cast<float>(inPlace * 100) / static_cast<float>(puzzlePiecesArr.size()));
}
