// One puzzle in progress or finished: its settings, every piece's state, time, hints and background.
#pragma once

#include "puzzle/PreChosenPuzzleType.h"
#include "puzzle/PuzzleBGType.h"
#include "puzzle/PuzzlePieceSerialized.h"
#include "puzzle/PuzzleSettings.h"

#include <vector>

class PuzzleSave {
public:
    PuzzleSave() = default;
    /// A deep copy: the copy shares nothing that can change with its source.
    PuzzleSave(const PuzzleSave& puzzleSave) = default;
    PuzzleSave& operator=(const PuzzleSave& puzzleSave) = default;

    /// Share of pieces in place, in percent, rounded to the nearest integer (halves to even);
    /// 0 for a save without pieces.
    int GetCompletedPercent() const;

    PuzzleSettings puzzleSettings;
    /// One entry per piece; the piece of column c and row r has index c × rows + r.
    std::vector<PuzzlePieceSerialized> puzzlePiecesArr;
    /// True when no puzzle is in progress under this record (finished, or never started).
    bool isPuzzleCompleted = true;
    /// Depth the next piece dropped on the board will take.
    float nextZ = 0.0f;
    /// Seconds of play so far, pauses excluded.
    float puzzleSolveTime = 0.0f;
    int hintsUsed = 0;
    PuzzleBGType puzzleBGType = PuzzleBGType::White;
    bool imageBgHintActivated = false;
    PreChosenPuzzleType preChosenPuzzleType = PreChosenPuzzleType::NotPrechosen;
    /// Tells this unfinished puzzle apart from the other saved ones.
    int progressSaveIndex = -1;
};
