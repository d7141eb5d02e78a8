// The saved state of one piece: its side flags, where it lies, its group and its quarter turns.
#pragma once

#include "engine/core/Vector3.h"
#include "puzzle/Bool4.h"
#include "puzzle/PuzzlePieceRotationType.h"

class PuzzlePieceSerialized {
public:
    PuzzlePieceSerialized() = default;
    PuzzlePieceSerialized(const PuzzlePieceSerialized& puzzlePiece) = default;
    PuzzlePieceSerialized& operator=(const PuzzlePieceSerialized& puzzlePiece) = default;

    /// Left, bottom, right, top: true = an outward tab, false = a notch; border sides hold false.
    Bool4 connectors;
    bool isInPlace = false;
    /// False while the piece waits in the tray.
    bool isInsideBoard = false;
    /// World position of the piece's centre when saved; z is its depth.
    Vector3 position;
    /// Piece index of the group's main piece (the main piece holds its own); -1 outside any group.
    int connectedMainPieceIndex = -1;
    PuzzlePieceRotationType currentRotation = PuzzlePieceRotationType::Rotate0;
};
