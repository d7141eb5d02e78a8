// Zoom and pan in the running scene: pinches and their limits, the desktop's Ctrl + wheel, tap-to-zoom,
// and panning only while zoomed, inside the view the board had at start.
#include "puzzle/scene/PuzzleSceneFixture.h"

#include <cmath>

namespace {
Vector3 CameraAt(PuzzleManager& pm) {
    return pm.mainCamera->transform().position();
}
} // namespace

// In these tests the smallest camera size is 4/n of the start size for an n x n board: 4/6 at 6 x
// 6 and 4/10 at 10 x 10. At 4 x 4 that is 4/4, so neither the widening pinch nor the wheel has any
// room to zoom.
TEST_F(PuzzleSceneTest, SmallPuzzlesNeverZoom) {
    PuzzleManager& board = Start(4, 4);
    const Vector2 centre = CellScreen(2, 2);
    input().Pinch(centre, 80.0f, 300.0f, 12);
    input().Wheel(5.0f, true, centre);
    EXPECT_FLOAT_EQ(board.mainCamera->orthographicSize(), board.camOrigSize);
    EXPECT_EQ(CameraAt(board), board.camOrigPos);
    // The control that arms tap-to-zoom is not offered.
    EXPECT_FALSE(StateFileHasButton("ZoomButton"));
}

TEST_F(PuzzleSceneTest, PinchingInStopsAtTheClosestZoomAndPinchingOutReturnsToTheStartView) {
    PuzzleManager& board = Start(6, 6);
    const Vector2 centre = CellScreen(3, 3);
    input().SetSource(ScriptedInput::Source::Finger);
    input().Pinch(centre, 60.0f, 120.0f, 10);
    const float afterOne = board.mainCamera->orthographicSize();
    EXPECT_LT(afterOne, board.camOrigSize);
    // Eight pinches in a row push well past the limit, so the check below is on the clamp and not
    // on the gain of one pinch.
    for (int i = 0; i < 8; ++i) {
        input().Pinch(centre, 60.0f, 400.0f, 10);
    }
    EXPECT_NEAR(board.mainCamera->orthographicSize(), board.camOrigSize * 2.0f / 3.0f, 1e-4f);
    for (int i = 0; i < 8; ++i) {
        input().Pinch(centre, 400.0f, 60.0f, 10);
    }
    EXPECT_FLOAT_EQ(board.mainCamera->orthographicSize(), board.camOrigSize);
    // Cell (3, 3) lies off the middle of a 6 x 6 board, so zooming there can shift the camera.
    // Zooming out fully has to undo that shift as well as the size.
    EXPECT_NEAR(CameraAt(board).x, board.camOrigPos.x, 1e-4f);
    EXPECT_NEAR(CameraAt(board).y, board.camOrigPos.y, 1e-4f);
    EXPECT_TRUE(gm->saveData.profile.firstTimeUserExperience.firstZoom);
}

TEST_F(PuzzleSceneTest, CtrlWheelZoomsTowardsThePointerLikeAPinch) {
    PuzzleManager& board = Start(10, 10);
    const Vector2 at = CellScreen(7, 7);
    input().Wheel(1.0f, true, at);
    EXPECT_LT(board.mainCamera->orthographicSize(), board.camOrigSize);
    EXPECT_GT(CameraAt(board).x, board.camOrigPos.x) << "moved towards the pointer";
    // One notch in is followed by two out. The second runs into the start size, so the exact
    // comparison holds even if one notch out does not quite cancel one notch in.
    input().Wheel(-1.0f, true, at);
    input().Wheel(-1.0f, true, at);
    EXPECT_FLOAT_EQ(board.mainCamera->orthographicSize(), board.camOrigSize);
}

TEST_F(PuzzleSceneTest, TapToZoomDoublesTheZoomWhereTappedUpToTheLimit) {
    PuzzleManager& board = Start(10, 10);
    input().Tap(ButtonScreen("ZoomButton"));
    input().Tap(CellScreen(6, 4));
    EXPECT_NEAR(board.mainCamera->orthographicSize(), board.camOrigSize / 2.0f, 1e-4f);
    // The first tap gave 1/2 of the start size. Another doubling would give 1/4, which is below
    // the 4/10 limit for ten cells, so the size stops at 0.4.
    for (int i = 0; i < 3; ++i) {
        input().Tap(ButtonScreen("ZoomButton"));
        input().Tap(CellScreen(6, 4));
    }
    EXPECT_NEAR(board.mainCamera->orthographicSize(), board.camOrigSize / 10.0f * 4.0f, 1e-4f);
    // Without arming it first a tap does not zoom.
    board.ResetZoomOrthoCamera();
    // The reset comes first because at the limit an unwanted zoom would leave the size unchanged
    // and go unnoticed.
    input().Tap(CellScreen(6, 4));
    EXPECT_FLOAT_EQ(board.mainCamera->orthographicSize(), board.camOrigSize);
}

TEST_F(PuzzleSceneTest, TheBoardPansOnlyWhileZoomedAndNeverPastTheStartView) {
    PuzzleManager& board = Start(10, 10);
    // No piece has been placed on the board, so a drag from this cell grabs nothing and can only
    // pan.
    const Vector2 from = CellScreen(5, 1);
    input().Drag({from, from + Vector2{120.0f, 80.0f}}, 10);
    EXPECT_EQ(CameraAt(board), board.camOrigPos) << "not zoomed: no pan";

    input().Tap(ButtonScreen("ZoomButton"));
    input().Tap(CellScreen(5, 5));
    const Vector3 zoomed = CameraAt(board);
    const float size = board.mainCamera->orthographicSize();
    input().Drag({from, from + Vector2{-60.0f, 0.0f}}, 10);
    // The camera moves against the drag, so 60 pixels to the left raise its x. The factor size /
    // camOrigSize is 0.5 after one zoom tap, which halves the pan for the same drag.
    const float expected =
        60.0f / static_cast<float>(Screen::width()) * PuzzleManager::kPanGain * size / board.camOrigSize;
    EXPECT_NEAR(CameraAt(board).x, zoomed.x + expected, 1e-3f);
    EXPECT_NEAR(CameraAt(board).y, zoomed.y, 1e-3f);

    // A long drag stops at the edge of the start view.
    for (int i = 0; i < 6; ++i) {
        input().Drag({from, from + Vector2{-400.0f, -400.0f}}, 10);
    }
    // orthographicSize is half the view's height, and the aspect turns it into half the width.
    // Dragging down and left drives the camera up and right, so the top and right edges of the
    // view must meet those of the start view.
    const float halfWidth = board.mainCamera->aspect() * size;
    const float startHalfWidth = board.mainCamera->aspect() * board.camOrigSize;
    EXPECT_NEAR(CameraAt(board).x + halfWidth, board.camOrigPos.x + startHalfWidth, 1e-3f);
    EXPECT_NEAR(CameraAt(board).y + size, board.camOrigPos.y + board.camOrigSize, 1e-3f);
    EXPECT_TRUE(gm->saveData.profile.firstTimeUserExperience.firstZoomScroll);
}
