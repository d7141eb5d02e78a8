// Quarter turns of a piece; stored as its integer value.
#pragma once

enum class PuzzlePieceRotationType : int {
    Rotate0 = 0,
    Rotate90 = 1,
    Rotate180 = 2,
    Rotate270 = 3,
    /// The number of real turns; never held by a piece.
    Count = 4,
};

/// The next quarter turn counter-clockwise; Rotate270 wraps round to Rotate0.
constexpr PuzzlePieceRotationType NextRotation(PuzzlePieceRotationType rotation) {
    const int count = static_cast<int>(PuzzlePieceRotationType::Count);
    return static_cast<PuzzlePieceRotationType>((static_cast<int>(rotation) + 1) % count);
}
