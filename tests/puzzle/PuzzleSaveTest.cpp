// PuzzleSave: deep copies and the completed share.
#include "puzzle/PuzzleSave.h"

#include <gtest/gtest.h>

namespace {

// Makes a record with count pieces, the first inPlace of them locked. Neither number is checked,
// so inPlace must not be greater than count.
PuzzleSave SaveWithPieces(int count, int inPlace) {
    PuzzleSave save;
    save.puzzlePiecesArr.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < inPlace; ++i) {
        save.puzzlePiecesArr[static_cast<std::size_t>(i)].isInPlace = true;
    }
    return save;
}

} // namespace

TEST(PuzzleSave, NewRecordHoldsTheDocumentedDefaults) {
    const PuzzleSave save;
    // A fresh record counts as completed, so code that starts a puzzle has to clear this itself.
    EXPECT_TRUE(save.isPuzzleCompleted);
    EXPECT_TRUE(save.puzzlePiecesArr.empty());
    EXPECT_EQ(save.nextZ, 0.0f);
    EXPECT_EQ(save.puzzleSolveTime, 0.0f);
    EXPECT_EQ(save.hintsUsed, 0);
    EXPECT_EQ(save.puzzleBGType, PuzzleBGType::White);
    EXPECT_FALSE(save.imageBgHintActivated);
    EXPECT_EQ(save.preChosenPuzzleType, PreChosenPuzzleType::NotPrechosen);
    EXPECT_EQ(save.progressSaveIndex, -1);
    EXPECT_EQ(save.puzzleSettings.connectorType, PuzzlePieceConnectorType::Rect);
    EXPECT_EQ(save.puzzleSettings.puzzleSize, Vector2(4.0f, 4.0f));
}

TEST(PuzzleSave, CopySharesNothingWithItsSource) {
    // The values set below cover text, numbers, nested structs and an array element, since each
    // could be shared or missed in its own way.
    PuzzleSave source = SaveWithPieces(4, 0);
    source.puzzleSettings.puzzleImageName = "Lake";
    source.puzzlePiecesArr[2].position = Vector3(1.0f, 2.0f, -0.5f);
    source.puzzlePiecesArr[2].connectors = Bool4{true, false, true, false};
    source.puzzlePiecesArr[2].connectedMainPieceIndex = 2;
    source.puzzlePiecesArr[2].currentRotation = PuzzlePieceRotationType::Rotate180;
    source.hintsUsed = 3;

    PuzzleSave copy(source);
    ASSERT_EQ(copy.puzzlePiecesArr.size(), 4u);
    EXPECT_EQ(copy.puzzlePiecesArr[2].position, Vector3(1.0f, 2.0f, -0.5f));
    EXPECT_EQ(copy.puzzlePiecesArr[2].connectors, (Bool4{true, false, true, false}));
    EXPECT_EQ(copy.puzzlePiecesArr[2].connectedMainPieceIndex, 2);
    EXPECT_EQ(copy.puzzlePiecesArr[2].currentRotation, PuzzlePieceRotationType::Rotate180);
    EXPECT_EQ(copy.hintsUsed, 3);

    // First the copy is changed, in an element, in the text and in the array's length, and the
    // source must keep all its values.
    copy.puzzlePiecesArr[2].isInPlace = true;
    copy.puzzlePiecesArr[2].position.x = 9.0f;
    copy.puzzleSettings.puzzleImageName = "Hill";
    copy.puzzlePiecesArr.pop_back();
    EXPECT_FALSE(source.puzzlePiecesArr[2].isInPlace);
    EXPECT_EQ(source.puzzlePiecesArr[2].position.x, 1.0f);
    EXPECT_EQ(source.puzzleSettings.puzzleImageName, "Lake");
    EXPECT_EQ(source.puzzlePiecesArr.size(), 4u);

    // Then the other way round: a change to the source must not reach a copy made earlier.
    source.puzzlePiecesArr[0].connectors.w = true;
    EXPECT_FALSE(copy.puzzlePiecesArr[0].connectors.w);
}

TEST(PuzzleSave, CompletedPercentRoundsToNearest) {
    struct Case {
        int pieces;
        int inPlace;
        int percent;
    };
    // 3 of 16 is 18.75 and becomes 19. The two halves tell the rounding modes apart: 12.5 goes
    // down to 12 and 37.5 up to 38, where rounding halves up would give 13 and 38.
    const Case cases[] = {
        {16, 3, 19},   // 18.75
        {16, 0, 0},    //
        {16, 16, 100}, //
        {3, 1, 33},    // 33.33
        {3, 2, 67},    // 66.67
        {8, 1, 12},    // 12.5: halves go to the even neighbour
        {8, 3, 38},    // 37.5
        {0, 0, 0},     // no pieces: no division by zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveWithPieces(c.pieces, c.inPlace).GetCompletedPercent(), c.percent)
            << c.inPlace << " of " << c.pieces;
    }
}
