// Placement on the running scene, through drags only: how close a piece must lie to lock, inner pieces
// locking only beside a locked neighbour, how close neighbours must lie to join, and turned pieces.
#include "puzzle/scene/PuzzlePlayFixture.h"

// Checks locking and joining by laying pieces down at offsets measured in cells and reading
// isInPlace and IsInGroup afterwards. Positions are compared by a piece's corner, so an offset of
// zero means exactly on its cell. The limits are tried with one value just outside and one just
// inside, each on a freshly started board. Joins are tried away from the pieces' own cells, where
// a lock cannot interfere.
TEST_F(PuzzlePlayTest, ABorderPieceLocksWithinHalfACellOfItsCorner) {
    struct Case {
        float offset;
        bool locks;
    };
    for (const Case c : {Case{0.6f, false}, Case{0.4f, true}}) {
        Start(4, 4);
        PuzzlePiece& piece = Piece(1, 0);
        DropNear(piece, {c.offset, 0.0f}, {2, 2});
        EXPECT_EQ(piece.isInPlace, c.locks) << c.offset << " cells right";
        // At 0.6 the piece is still free, so this drop tries the vertical distance as well; at 0.4
        // it has already locked and must stay so.
        DropNear(piece, {0.0f, -c.offset}, {2, 2});
        EXPECT_EQ(piece.isInPlace, c.locks) << c.offset << " cells below";
        if (c.locks) {
            // Exact equality holds because locking moves the piece onto its corner: the 0.4 cell
            // offset is gone.
            EXPECT_EQ(piece.GetPosition().x, CellCorner(1, 0).x) << "a locked piece sits on its cell";
            EXPECT_EQ(
                std::count(pm().puzzlePiecesNotInPlace.begin(), pm().puzzlePiecesNotInPlace.end(), &piece),
                0);
        }
    }
}

TEST_F(PuzzlePlayTest, AnInnerPieceLocksOnlyBesideALockedNeighbour) {
    Start(4, 4);
    PuzzlePiece& inner = Piece(1, 1);
    DropNear(inner, {0.0f, 0.0f}, {3, 3});
    EXPECT_FALSE(inner.isInPlace) << "exactly on its cell, but no neighbour is locked";
    // This is the left neighbour of the inner piece and lies on the border, so it can lock with
    // nothing locked beside it.
    Solve(Piece(0, 1), {3, 2});
    ASSERT_TRUE(Piece(0, 1).isInPlace);
    // Picked up and laid down on its cell again.
    DropNear(inner, {0.05f, 0.05f}, {3, 3});
    EXPECT_TRUE(inner.isInPlace);
    EXPECT_EQ(pm().piecesPlacedCorrectly, 2);
}

TEST_F(PuzzlePlayTest, NeighboursJoinWithinOnePointTwoCells) {
    struct Case {
        float apart;
        bool joins;
    };
    for (const Case c : {Case{1.3f, false}, Case{1.1f, true}}) {
        Start(4, 4);
        PuzzlePiece& left = Piece(1, 1);
        PuzzlePiece& right = Piece(2, 1);
        // Inner pieces away from their cells, so nothing locks.
        DropNear(left, {0.0f, 1.0f}, {0, 3});
        FromTray(right, CellScreen(3, 3));
        // The gap is measured from where the left piece really lies, and at the same height, so
        // only the horizontal distance differs between the cases.
        MoveCornerTo(right, {left.GetPosition().x + c.apart * CellWidth(), left.GetPosition().y});
        EXPECT_EQ(right.IsInGroup(), c.joins) << c.apart << " cells apart";
        if (c.joins) {
            // Joined pieces share one group, so both must refer to the same main entry.
            EXPECT_EQ(left.connectedPiecesMain, right.connectedPiecesMain);
            EXPECT_NEAR(right.GetPosition().x - left.GetPosition().x, CellWidth(), 1e-3f)
                << "joined pieces close up to one cell apart";
        }
    }
}

TEST_F(PuzzlePlayTest, PiecesJoinOnlyAtTheSameTurnAndATurnedPieceNeverLocks) {
    Start(4, 4, PuzzlePieceConnectorType::Rect, true);
    // Turn every piece used here to a known turn by taps on the board.
    const auto turnTo = [this](PuzzlePiece& piece, PuzzlePieceRotationType turn) {
        // The turns are quarter steps, so four taps are enough to reach any of them and the loop
        // cannot run on if taps have no effect.
        for (int i = 0; i < 4 && piece.currentRotation != turn; ++i) {
            input().Tap(ScreenOf(piece));
        }
        ASSERT_EQ(piece.currentRotation, turn);
    };
    PuzzlePiece& border = Piece(1, 0);
    FromTray(border, CellScreen(2, 2));
    turnTo(border, PuzzlePieceRotationType::Rotate90);
    MoveCornerTo(border, CellCorner(1, 0));
    EXPECT_FALSE(border.isInPlace) << "turned, on its cell";

    PuzzlePiece& left = Piece(1, 2);
    PuzzlePiece& right = Piece(2, 2);
    FromTray(left, CellScreen(0, 3));
    turnTo(left, PuzzlePieceRotationType::Rotate0);
    // One row away from its own cell, since an unturned piece laid on its own cell might lock.
    MoveCornerTo(left, CellCorner(1, 1));
    FromTray(right, CellScreen(3, 3));
    turnTo(right, PuzzlePieceRotationType::Rotate180);
    MoveCornerTo(right, {left.GetPosition().x + CellWidth(), left.GetPosition().y});
    EXPECT_FALSE(right.IsInGroup()) << "next to each other at different turns";
    turnTo(right, PuzzlePieceRotationType::Rotate0);
    // 1.05 cells is inside the joining limit and the turns now match, so the turn alone had kept
    // the pair apart.
    MoveCornerTo(right, {left.GetPosition().x + 1.05f * CellWidth(), left.GetPosition().y});
    EXPECT_TRUE(right.IsInGroup());
}
