// The colour scheme of the board background; stored as its integer value.
#pragma once

enum class PuzzleBGType : int {
    White = 0,
    Black = 1,
};
