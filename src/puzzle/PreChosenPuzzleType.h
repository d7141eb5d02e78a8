// Where a puzzle's picture was chosen; stored as its integer value.
#pragma once

enum class PreChosenPuzzleType : int {
    /// The settings screen's random choice.
    NotPrechosen = 0,
    BoughtImage = 1,
    Gallery = 2,
    CreatedPuzzle = 3,
    /// Defined but never set by the game; checks treating the picked-picture kinds alike include it.
    MysteryPuzzle = 4,
    GeneratedPuzzle = 5,
};
