// The shape of the tabs and notches on a puzzle's inner sides; stored as its integer value.
#pragma once

enum class PuzzlePieceConnectorType : int {
    NoConnector = 0,
    Rect = 1,
    Trapezoid = 2,
    Triangle = 3,
    Circle = 4,
    Puzzley = 5,
};
