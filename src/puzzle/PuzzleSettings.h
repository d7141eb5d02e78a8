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

    /// The fewest and most columns (and rows) a puzzle can have: the piece shapes need two of each, and
    /// the custom-size sliders stop at 100.
    static constexpr int kMinSide = 2;
    static constexpr int kMaxSide = 100;

    /// Columns × rows, rounded to the nearest integer.
    int GetPiecesAmount() const;
    /// True when columns and rows are whole numbers from kMinSide to kMaxSide.
    static bool IsPlayableSize(Vector2 size);

    PuzzlePieceConnectorType connectorType = PuzzlePieceConnectorType::Rect;
    /// x = columns, y = rows; whole numbers.
    Vector2 puzzleSize{4.0f, 4.0f};
    /// Key of the picture in the image catalogue.
    std::string puzzleImageName;
    bool isRotatablePieces = false;
};
