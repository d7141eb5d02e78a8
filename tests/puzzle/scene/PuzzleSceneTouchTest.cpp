// Touch in the running scene: which piece a press picks, where a dragged piece sits under the pointer,
// the turn tap and its limits, and the tap that zooms while it picked a piece.
#include "engine/input/Input.h"
#include "puzzle/scene/PuzzleSceneFixture.h"

#include <cmath>

namespace {
// Reads the point at the near plane and drops the depth. With the orthographic board camera x and
// y are the same at any depth, so the result can be compared with piece positions.
Vector2 World(const Camera& camera, Vector2 screen) {
    const Vector3 w = camera.ScreenToWorldPoint({screen.x, screen.y, camera.nearClipPlane()});
    return {w.x, w.y};
}
} // namespace

// Both pieces come from slot 0, because the tray closes up once the first has left. They are
// dropped on the same point, so only their depth can decide which one a press picks.
TEST_F(PuzzleSceneTest, APressPicksTheFrontMostOfOverlappingBoardPieces) {
    PuzzleManager& board = Start(3, 3);
    const Vector2 spot = CellScreen(1, 1);
    PuzzlePiece* first = DragFromTray(0, spot);
    PuzzlePiece* second = DragFromTray(0, spot);
    ASSERT_TRUE(first->isInsideBoard && second->isInsideBoard);
    EXPECT_LT(second->transform().position().z, first->transform().position().z)
        << "dropped later, lies in front";
    input().Press(spot);
    EXPECT_EQ(board.selectedPiece, second);
    EXPECT_EQ(board.lastSelectedPiece, second);
    input().Release(spot);
    EXPECT_EQ(board.selectedPiece, nullptr);
    // Nothing under the pointer: nothing is picked.
    input().Press(CellScreen(2, 2));
    EXPECT_EQ(board.selectedPiece, nullptr);
    input().Release(CellScreen(2, 2));
}

// The grab is 20 and 10 pixels off the centre, yet that offset appears nowhere in the expected
// position: a piece coming from the tray is centred anew on the pointer.
TEST_F(PuzzleSceneTest, APieceFromTheTrayIsCentredUnderThePointer) {
    PuzzleManager& board = Start(3, 3);
    PuzzlePiece* piece = TrayPiece(1);
    const Vector2 from = ScreenOf(*piece);
    // Grabbed off its centre, then carried over the board.
    input().Press({from.x + 20.0f, from.y + 10.0f});
    ASSERT_EQ(board.selectedPiece, piece);
    const Vector2 over = CellScreen(0, 2);
    input().Move({from.x + 20.0f, from.y + 120.0f});
    input().Move(over);
    // The piece counts as on the board while it is still held. All checks run before the release,
    // because letting go may lock the piece to its cell and move it.
    ASSERT_TRUE(piece->isInsideBoard);
    // The hit area's size is centred on the pointer from the core's corner (tabs included in the size).
    const Rect r = piece->GetRect();
    const Vector2 pointer = World(*board.mainCamera, over);
    EXPECT_NEAR(piece->GetPosition().x, pointer.x - r.width * 0.5f, 1e-3f);
    EXPECT_NEAR(piece->GetPosition().y, pointer.y - r.height * 0.5f, 1e-3f);
    // The piece has changed from its tray scale to the scale that fills a board cell.
    EXPECT_EQ(piece->transform().localScale(), board.puzzlePieceScale);
    input().Release(over);
}

// Unlike a piece from the tray, one already on the board keeps its distance to the pointer. It
// must move by exactly the pointer's way in world units, so the end point has to be one where no
// cell pulls the piece in.
TEST_F(PuzzleSceneTest, APieceTakenFromTheBoardKeepsWhereItWasGrabbed) {
    PuzzleManager& board = Start(3, 3);
    PuzzlePiece* piece = DragFromTray(0, CellScreen(1, 1));
    const Vector3 before = piece->GetPosition();
    const Vector2 grab = ScreenOf(*piece) + Vector2{15.0f, -12.0f};
    const Vector2 to = grab + Vector2{-80.0f, 60.0f};
    input().Drag({grab, to}, 10);
    const Vector2 moved = World(*board.mainCamera, to) - World(*board.mainCamera, grab);
    EXPECT_NEAR(piece->GetPosition().x, before.x + moved.x, 1e-3f);
    EXPECT_NEAR(piece->GetPosition().y, before.y + moved.y, 1e-3f);
    EXPECT_LT(piece->GetPosition().z, 0.0f);
    // A fresh board begins with the counter at one kZIncrease, and the two times the piece is let
    // go here add one each, which makes three.
    EXPECT_NEAR(board.nextZ, 3.0f * PuzzleManager::kZIncrease, 1e-9f)
        << "two drops from the tray and this one";
}

// The four cases close in on both limits: 0.3 s still turns and 0.5 s does not, 4 pixels still
// turns and 6 does not. Slot 0 is read again in each round, and every case must leave its piece in
// the tray for the next one.
TEST_F(PuzzleSceneTest, AQuickStillTapTurnsAPieceAndASlowOrMovingOneDoesNot) {
    PuzzleManager& board = Start(3, 3, PuzzlePieceConnectorType::Rect, true);
    struct TapCase {
        const char* what;
        float hold;
        float move;
        bool turns;
    };
    const TapCase cases[] = {{"quick and still", 0.0f, 0.0f, true},
                             {"held 0.5 s", 0.5f, 0.0f, false},
                             {"moved 6 pixels", 0.0f, 6.0f, false},
                             {"just under both limits", 0.3f, 4.0f, true}};
    for (const TapCase& c : cases) {
        PuzzlePiece* piece = TrayPiece(0);
        const auto before = static_cast<int>(piece->currentRotation);
        const Vector2 at = ScreenOf(*piece);
        input().Press(at);
        if (c.hold > 0.0f) {
            harness->StepFor(c.hold);
        }
        // The movement is seen only at the release, as no move event comes before it. The distance
        // must therefore be measured from the press to the release point.
        input().Release({at.x + c.move, at.y});
        // The remainder wraps the last turn round: from 3 the next is (3 + 1) % 4 = 0.
        EXPECT_EQ(static_cast<int>(piece->currentRotation), c.turns ? (before + 1) % 4 : before) << c.what;
        EXPECT_FALSE(piece->isInsideBoard) << c.what << ": back in the tray";
        EXPECT_EQ(board.selectedPiece, nullptr) << c.what;
    }
    // Without turned pieces a tap never turns.
    PuzzleManager& plain = Start(3, 3);
    PuzzlePiece* piece = TrayPiece(0);
    const PuzzlePieceRotationType rotation = piece->currentRotation;
    input().Tap(ScreenOf(*piece));
    EXPECT_EQ(piece->currentRotation, rotation);
    EXPECT_EQ(&plain, PuzzleManager::Instance);
}

// The first tap on the button only arms the zoom, and the next tap on the board carries it out.
// That second tap lands on a piece, which is picked at the press and has to be let go without
// turning or moving.
TEST_F(PuzzleSceneTest, TheTapThatZoomsLetsGoOfThePieceItPicked) {
    PuzzleManager& board = Start(10, 10, PuzzlePieceConnectorType::Circle, true);
    PuzzlePiece* piece = DragFromTray(0, CellScreen(2, 3));
    const Vector3 where = piece->GetPosition();
    const PuzzlePieceRotationType rotation = piece->currentRotation;
    input().Tap(ButtonScreen("ZoomButton"));
    ASSERT_EQ(board.zoomInStarted, 2);
    EXPECT_FALSE(board.IsZoomed()) << "tapping the control itself does not zoom";

    input().Tap(ScreenOf(*piece));
    EXPECT_EQ(board.selectedPiece, nullptr);
    EXPECT_FALSE(piece->selected);
    EXPECT_EQ(piece->currentRotation, rotation) << "the tap meant the zoom, not a turn";
    EXPECT_EQ(piece->GetPosition().x, where.x);
    // Half the orthographic size shows half the height of the world, so everything appears twice
    // as large.
    EXPECT_NEAR(board.mainCamera->orthographicSize(), board.camOrigSize / 2.0f, 1e-4f);
    EXPECT_EQ(board.zoomInStarted, 0);
    // The next touch on an empty spot drags nothing along.
    const Vector3 after = piece->GetPosition();
    const Vector2 empty = BoardScreen({board.puzzleBasePos.x + 0.5f, board.puzzleBasePos.y + 0.5f});
    // If the zooming tap had left the piece selected, this drag from an empty spot would carry it
    // along.
    input().Drag({empty, empty + Vector2{40.0f, 40.0f}}, 6);
    EXPECT_EQ(piece->GetPosition(), after);
}

TEST_F(PuzzleSceneTest, APressOnAButtonPicksNothingUnderIt) {
    PuzzleManager& board = Start(6, 6);
    const Vector2 button = ButtonScreen("ZoomButton");
    // Carry a piece under the button, then press the button.
    PuzzlePiece* piece = DragFromTray(0, button);
    // Without this the press below would prove nothing, as no piece would be lying under the
    // button.
    ASSERT_TRUE(piece->isInsideBoard);
    input().Press(button);
    EXPECT_EQ(board.selectedPiece, nullptr);
    input().Release(button);
    // The press was not lost: it went to the button, and the release armed the zoom.
    EXPECT_EQ(board.zoomInStarted, 2);
}

// The events go straight into Input with no Step between them, so press and release reach the
// scene in the same frame. Code that looked only at whether the button is down at the end of a
// frame would miss the click.
TEST_F(PuzzleSceneTest, AClickQuickerThanAFrameIsAPressAndARelease) {
    PuzzleManager& board = Start(10, 10, PuzzlePieceConnectorType::Rect, true);
    // The mouse goes down and up between two frames.
    const Vector2 zoom = ButtonScreen("ZoomButton");
    Input::MouseMove(zoom);
    Input::MouseDown(zoom);
    Input::MouseUp(zoom);
    harness->Step();
    EXPECT_EQ(board.zoomInStarted, 2);
    const Vector2 spot = CellScreen(5, 5);
    Input::MouseMove(spot);
    Input::MouseDown(spot);
    Input::MouseUp(spot);
    harness->Step();
    // The release must be handled in that same frame too; otherwise the touch would stay open with
    // no later event to end it.
    EXPECT_FALSE(board.inMiddleOfTouch);
    EXPECT_NEAR(board.mainCamera->orthographicSize(), board.camOrigSize / 2.0f, 1e-4f);
    // And a quick click on a tray piece turns it.
    board.ResetZoomOrthoCamera();
    // Read after the zoom has been reset, so that the tap starts from the normal view.
    PuzzlePiece* piece = TrayPiece(0);
    const int before = static_cast<int>(piece->currentRotation);
    const Vector2 at = ScreenOf(*piece);
    Input::MouseMove(at);
    Input::MouseDown(at);
    Input::MouseUp(at);
    harness->Step();
    EXPECT_EQ(static_cast<int>(piece->currentRotation), (before + 1) % 4);
    EXPECT_EQ(board.selectedPiece, nullptr);
}

// Leaves work behind that has to die down, a gliding tray and a dropped piece, and then checks
// that frames stop counting as changed.
TEST_F(PuzzleSceneTest, AStillBoardLetsTheLoopSleep) {
    Start(10, 10);
    const float y = TrayGapY();
    // The drag runs along the gap above the tray pieces, so it picks none of them and scrolls the
    // tray instead.
    input().Drag({{400.0f, y}, {130.0f, y}}, 6); // a flick: the tray glides, then stops
    DragFromTray(0, CellScreen(3, 3));
    harness->StepFor(3.0f);
    // Taken after three seconds, when the glide has ended. The 30 frames that follow must leave
    // the count exactly as it is, since a single changed frame would keep the loop awake.
    const long changed = harness->engine().framesChanged();
    harness->Step(30);
    EXPECT_EQ(harness->engine().framesChanged(), changed) << "nothing moves, so no frame changes";
    EXPECT_TRUE(harness->engine().IsIdle());
}
