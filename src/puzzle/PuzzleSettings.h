// The set-up of one puzzle: connector shape, columns and rows, picture and whether pieces arrive turned.
#pragma once

#include "engine/core/Vector2.h"
#include "puzzle/PuzzlePieceConnectorType.h"

#include <string>

class PuzzleSettings {
public:
    PuzzleSettings() = default;
    PuzzleSettings(const PuzzleSettings& puzzleSettings) = default;
    PuzzleSettings& operator=(const PuzzleSettings& puzzleSettings) = default;

    /// Columns × rows, rounded to the nearest integer.
    int GetPiecesAmount() const;

    PuzzlePieceConnectorType connectorType = PuzzlePieceConnectorType::Rect;
    /// x = columns, y = rows; whole numbers.
    Vector2 puzzleSize{4.0f, 4.0f};
    /// Key of the picture in the image catalogue.
    std::string puzzleImageName;
    bool isRotatablePieces = false;
};
