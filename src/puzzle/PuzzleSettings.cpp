// The set-up of one puzzle.
#include "puzzle/PuzzleSettings.h"

#include "engine/core/Mathf.h"

int PuzzleSettings::GetPiecesAmount() const {
    return Mathf::RoundToInt(puzzleSize.x * puzzleSize.y);
}
