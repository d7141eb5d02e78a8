// The tray in the running scene: its window of slots and the clamps on it, pieces going back into it,
// scrolling by drag, flick and wheel, and the tablet's sixth slot.
#include "puzzle/scene/PuzzleSceneFixture.h"

#include <cmath>

namespace {
float TrayCameraX(PuzzleManager& pm) {
    return pm.piecesCam->transform().position().x;
}
} // namespace

TEST_F(PuzzleSceneTest, FirstSlotsOfAPhoneTrayLieTenUnitsApartFromEighteenLeft) {
    PuzzleManager& board = Start(4, 4);
    ASSERT_EQ(board.puzzlePiecesOutsideBoard.size(), 16u);
    EXPECT_EQ(board.piecesShownOutsideBoard, 5);
    EXPECT_FLOAT_EQ(board.scrollPos, 0.0f);
    const float offsets[5] = {-18.0f, -8.0f, 2.0f, 12.0f, 22.0f};
    for (int s = 0; s < 5; ++s) {
        EXPECT_NEAR(TrayPiece(s)->GetPosition().x - TrayCameraX(board), offsets[s], 1e-4f) << "slot " << s;
    }
    // Entries past the window are parked out of sight.
    EXPECT_TRUE(IsParked(*board.puzzlePiecesOutsideBoard[5]));
}

TEST_F(PuzzleSceneTest, DraggingTheTrayMovesFourSlotsPerScreenWidthAndShiftsByTheFraction) {
    PuzzleManager& board = Start(4, 4);
    const float y = TrayGapY();
    // A slow drag (no flick) of 5/8 of the screen width to the left: 2.5 slots on.
    input().Drag({{400.0f, y}, {400.0f - 540.0f * 0.625f, y}}, 30);
    EXPECT_NEAR(board.scrollPos, 2.5f, 1e-4f);
    EXPECT_NEAR(board.scrollSpeed, 0.0f, 1e-6f);
    EXPECT_NEAR(board.puzzlePiecesOutsideBoard[2]->GetPosition().x - TrayCameraX(board), -18.0f - 5.0f,
                1e-3f);
    EXPECT_NEAR(board.puzzlePiecesOutsideBoard[6]->GetPosition().x - TrayCameraX(board), 22.0f - 5.0f, 1e-3f);
    EXPECT_TRUE(IsParked(*board.puzzlePiecesOutsideBoard[1]));
    EXPECT_TRUE(IsParked(*board.puzzlePiecesOutsideBoard[7]));
    // Far past the end the window stops with the last slot on the last entry.
    for (int i = 0; i < 4; ++i) {
        input().Drag({{500.0f, y}, {20.0f, y}}, 30);
    }
    EXPECT_NEAR(board.scrollPos, 16.0f - 5.0f + 1.0f, 1e-4f);
}

TEST_F(PuzzleSceneTest, ATrayOfThreeShowsThemAllFromTheFirstSlot) {
    PuzzleManager& board = Start(2, 2);
    DragFromTray(0, CellScreen(0, 0));
    ASSERT_EQ(board.puzzlePiecesOutsideBoard.size(), 3u);
    const float y = TrayGapY();
    input().Drag({{400.0f, y}, {100.0f, y}}, 30);
    EXPECT_FLOAT_EQ(board.scrollPos, 0.0f);
    for (int s = 0; s < 3; ++s) {
        EXPECT_NEAR(board.puzzlePiecesOutsideBoard[static_cast<std::size_t>(s)]->GetPosition().x -
                        TrayCameraX(board),
                    -18.0f + 10.0f * static_cast<float>(s), 1e-4f);
    }
}

TEST_F(PuzzleSceneTest, APieceDroppedBackGoesToTheSlotNearestWhereItWasLetGo) {
    PuzzleManager& board = Start(2, 2);
    PuzzlePiece* moved = DragFromTray(0, CellScreen(1, 1));
    ASSERT_TRUE(moved->isInsideBoard);
    const std::vector<PuzzlePiece*> before = board.puzzlePiecesOutsideBoard; // [A, B, C]
    // Let go over the tray at corner x 12 from the tray camera: slot 3, clamped to the list's end.
    const Rect core = moved->GetRect();
    const Vector3 target{TrayCameraX(board) + 12.0f + core.width * 0.5f,
                         board.piecesCam->transform().position().y, 0};
    const Vector2 at = ScreenOf(*board.piecesCam, target);
    const Vector2 from = ScreenOf(*moved);
    const Vector3 grabbed = moved->GetPosition();
    input().Drag({from, at}, 20);
    ASSERT_FALSE(moved->isInsideBoard);
    ASSERT_EQ(board.puzzlePiecesOutsideBoard.size(), 4u);
    EXPECT_EQ(board.puzzlePiecesOutsideBoard[0], before[0]);
    EXPECT_EQ(board.puzzlePiecesOutsideBoard[1], before[1]);
    EXPECT_EQ(board.puzzlePiecesOutsideBoard[2], moved);
    EXPECT_EQ(board.puzzlePiecesOutsideBoard[3], before[2]);
    EXPECT_NE(moved->GetPosition(), grabbed);
    EXPECT_EQ(moved->transform().localScale(), board.outsideBoardPieceScale);
}

TEST_F(PuzzleSceneTest, AFlickGlidesSlowingFivePercentAFrameAndStopsAtTheEnd) {
    PuzzleManager& board = Start(4, 4);
    const float y = TrayGapY();
    // Half a screen width to the left within the flick time.
    input().Drag({{400.0f, y}, {130.0f, y}}, 6);
    // The release frame already took the first inertia step.
    EXPECT_NEAR(board.scrollSpeed, 0.6f * 0.95f, 1e-3f);
    // Dragging half a screen width moved the tray 2 slots; the first glide step adds the speed.
    EXPECT_NEAR(board.scrollPos, 2.0f + 0.6f, 1e-3f);
    const float speed = board.scrollSpeed;
    const float pos = board.scrollPos;
    harness->Step();
    EXPECT_NEAR(board.scrollPos, pos + speed, 1e-3f);
    EXPECT_NEAR(board.scrollSpeed, speed * 0.95f, 1e-4f);
    harness->StepFor(3.0f);
    // 16 entries: the glide reaches the end (count - 1 at most) or dies out under the floor.
    EXPECT_TRUE(board.scrollSpeed == 0.0f || std::fabs(board.scrollSpeed) <= PuzzleManager::kInertiaFloor);
    EXPECT_LE(board.scrollPos, 12.0f);

    // A strong flick runs into the far end of the window and stops there at once, so a flick back is
    // not eaten by speed left over.
    for (int i = 0; i < 4; ++i) {
        input().Drag({{530.0f, y}, {10.0f, y}}, 4);
    }
    harness->StepFor(2.0f);
    EXPECT_FLOAT_EQ(board.scrollSpeed, 0.0f);
    EXPECT_NEAR(board.scrollPos, 12.0f, 1e-4f);
    input().Drag({{130.0f, y}, {400.0f, y}}, 6);
    EXPECT_NEAR(board.scrollSpeed, -0.6f * 0.95f, 1e-3f);
}

TEST_F(PuzzleSceneTest, AFlickOnAnEmptyTrayOrWithAPieceHeldChangesNothing) {
    PuzzleManager& board = Start(2, 2);
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            DragFromTray(0, CellScreen(c, r));
        }
    }
    ASSERT_TRUE(board.puzzlePiecesOutsideBoard.empty());
    const float y = TrayGapY();
    input().Drag({{400.0f, y}, {130.0f, y}}, 6);
    EXPECT_FLOAT_EQ(board.scrollSpeed, 0.0f);
    EXPECT_FLOAT_EQ(board.scrollPos, 0.0f);
}

TEST_F(PuzzleSceneTest, TheWheelOverTheTrayScrollsOneSlotANotch) {
    PuzzleManager& board = Start(4, 4);
    input().Wheel(-1.0f, false, {270.0f, TrayY()});
    EXPECT_FLOAT_EQ(board.scrollPos, 1.0f);
    input().Wheel(-3.0f, false, {270.0f, TrayY()});
    EXPECT_FLOAT_EQ(board.scrollPos, 4.0f);
    input().Wheel(10.0f, false, {270.0f, TrayY()});
    EXPECT_FLOAT_EQ(board.scrollPos, 0.0f);
    // Over the board the plain wheel does not scroll the tray.
    input().Wheel(-1.0f, false, CellScreen(1, 1));
    EXPECT_FLOAT_EQ(board.scrollPos, 0.0f);
}

namespace {
class PuzzleSceneTabletTest : public PuzzleSceneTest {
protected:
    PuzzleSceneTabletTest() { UseScreen(768, 1024); }
};
} // namespace

TEST_F(PuzzleSceneTabletTest, ATabletTrayShowsSixSlotsFromTwentyFourLeft) {
    PuzzleManager& board = Start(4, 4);
    EXPECT_EQ(board.piecesShownOutsideBoard, 6);
    for (int s = 0; s < 6; ++s) {
        EXPECT_NEAR(TrayPiece(s)->GetPosition().x - TrayCameraX(board),
                    -24.0f + 10.0f * static_cast<float>(s), 1e-3f);
    }
    EXPECT_TRUE(IsParked(*board.puzzlePiecesOutsideBoard[6]));
}
