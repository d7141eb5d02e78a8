// PuzzleSettings and PuzzlePieceSerialized: new-record values, copies and the piece count.
#include "puzzle/PuzzleSettings.h"

#include "puzzle/PuzzlePieceSerialized.h"

#include <gtest/gtest.h>

// Pins down the plain data records behind a puzzle: what a freshly made one holds, that a copied
// settings record shares nothing with its source, and how the piece count follows from the size.
// The records are filled and read directly, with no scene or engine. The quarter-turn order of a
// piece is checked here too.
TEST(PuzzleSettings, NewRecordIsFourByFourRectWithoutTurns) {
    const PuzzleSettings settings;
    EXPECT_EQ(settings.connectorType, PuzzlePieceConnectorType::Rect);
    EXPECT_EQ(settings.puzzleSize, Vector2(4.0f, 4.0f));
    EXPECT_TRUE(settings.puzzleImageName.empty());
    EXPECT_FALSE(settings.isRotatablePieces);
    EXPECT_EQ(settings.GetPiecesAmount(), 16);
}

TEST(PuzzleSettings, PiecesAmountIsColumnsTimesRows) {
    PuzzleSettings settings;
    settings.puzzleSize = Vector2(9.0f, 12.0f);
    EXPECT_EQ(settings.GetPiecesAmount(), 108);
    settings.puzzleSize = Vector2(100.0f, 100.0f);
    EXPECT_EQ(settings.GetPiecesAmount(), 10000);
}

// The string and the size are changed in the copy and then read back from the source, so sharing
// either one would show. The other two fields are checked in the copy, to prove they were carried
// over.
TEST(PuzzleSettings, CopyIsIndependent) {
    PuzzleSettings source;
    source.connectorType = PuzzlePieceConnectorType::Circle;
    source.puzzleSize = Vector2(6.0f, 4.0f);
    source.puzzleImageName = "Lake";
    source.isRotatablePieces = true;
    PuzzleSettings copy(source);
    copy.puzzleImageName += "2";
    copy.puzzleSize.x = 3.0f;
    EXPECT_EQ(copy.connectorType, PuzzlePieceConnectorType::Circle);
    EXPECT_TRUE(copy.isRotatablePieces);
    EXPECT_EQ(source.puzzleImageName, "Lake");
    EXPECT_EQ(source.puzzleSize.x, 6.0f);
}

TEST(PuzzlePieceSerialized, NewRecordBelongsToNoGroup) {
    const PuzzlePieceSerialized piece;
    EXPECT_EQ(piece.connectors, Bool4{});
    EXPECT_FALSE(piece.isInPlace);
    EXPECT_FALSE(piece.isInsideBoard);
    EXPECT_EQ(piece.position, Vector3::zero());
    // Here -1 stands for no group; a default of 0 could be taken for a real index.
    EXPECT_EQ(piece.connectedMainPieceIndex, -1);
    EXPECT_EQ(piece.currentRotation, PuzzlePieceRotationType::Rotate0);
}

TEST(PuzzlePieceRotationType, NextRotationWrapsAfterThreeQuarters) {
    using R = PuzzlePieceRotationType;
    EXPECT_EQ(NextRotation(R::Rotate0), R::Rotate90);
    EXPECT_EQ(NextRotation(R::Rotate90), R::Rotate180);
    EXPECT_EQ(NextRotation(R::Rotate180), R::Rotate270);
    // The last turn leads back to the first, so four calls from any rotation return to it.
    EXPECT_EQ(NextRotation(R::Rotate270), R::Rotate0);
}
