// The demo scene on the headless backend: its tiles batch into few draws, a tray tile dragged onto
// its cell snaps in with a sound, and a pinch zooms the board within its limits.
#include "app/demo/DemoScene.h"

#include "app/demo/DemoHud.h"
#include "app/demo/DemoLayout.h"
#include "app/demo/DemoPuzzle.h"
#include "app/demo/DemoStyle.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {
// Loads the real demo scene into a 540 by 960 harness before a test runs, drives it with scripted
// drags, pinches, wheel turns and taps, and then compares tile state, cameras, recorded draws and
// recorded audio calls. SetUp fills raw pointers into the scene and the audio device, so the test
// bodies depend on it having finished. ScreenOf turns world points into the pixels where a gesture
// starts or ends, which lets the drags follow the layout instead of fixed coordinates. The layout
// test checks computed rectangles and uses no scene object.
class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness_.input().SetSource(ScriptedInput::Source::Finger);
        // Ownership moves into Audio with the unique_ptr, and sounds_ only observes the device.
        // The static_cast is unchecked, so the type created here and the type cast to must change
        // together.
        sounds_ = static_cast<NullAudioDevice*>(&Audio::SetDevice(std::make_unique<NullAudioDevice>()));
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        // The builder has to be registered before LoadScene, which looks it up by this name.
        SceneManager::Register(DemoScene::kName, &DemoScene::Build);
        harness_.LoadScene(DemoScene::kName);
        puzzle_ = SceneManager::ActiveScene().Find("Demo")->GetComponent<DemoPuzzle>();
        board_ = SceneManager::ActiveScene().Find("Board Camera")->GetComponent<Camera>();
        tray_ = SceneManager::ActiveScene().Find("Tray Camera")->GetComponent<Camera>();
        ASSERT_NE(puzzle_, nullptr);
    }
    // The camera must be the one that shows the point: tray tiles go through the tray camera and
    // board cells through the board camera.
    static Vector2 ScreenOf(const Camera& camera, Vector2 world) {
        return camera.WorldToScreenPoint({world.x, world.y, 0.0f}).xy();
    }
    /// A finger going down at a, moving to b in a few frames and lifting there.
    void DragFinger(Vector2 a, Vector2 b) { harness_.input().Drag({a, b}, 4); }

    GameHarness harness_{540, 960};
    NullAudioDevice* sounds_ = nullptr;
    DemoPuzzle* puzzle_ = nullptr;
    Camera* board_ = nullptr;
    Camera* tray_ = nullptr;
};
} // namespace

TEST_F(DemoSceneTest, HundredsOfTilesShareOneTextureAndBatch) {
    EXPECT_EQ(puzzle_->tileCount(), DemoStyle::kGrid * DemoStyle::kGrid);
    EXPECT_EQ(puzzle_->placedCount(), puzzle_->tileCount() - DemoStyle::kMissing);
    // Clearing first and stepping once leaves the draws of a single frame to count.
    harness_.backend().renderer().ClearRecords();
    harness_.Step();
    // The board camera draws its backdrop, then every placed tile in one call.
    std::vector<const HeadlessRenderer::RecordedDraw*> boardDraws;
    for (const auto& draw : harness_.backend().renderer().draws()) {
        if (draw.camera == board_) {
            boardDraws.push_back(&draw);
        }
    }
    ASSERT_EQ(boardDraws.size(), 2u);
    // Tray tiles must not appear in the board camera's batch, so the count is the placed tiles and
    // not tileCount().
    EXPECT_EQ(boardDraws[1]->batch.itemCount, static_cast<std::uint32_t>(puzzle_->placedCount()));
    EXPECT_EQ(boardDraws[1]->batch.texture->name(), DemoScene::kPicture);

    // Each camera draws only its own viewport, and the viewports do not overlap.
    const RectInt b = board_->pixelRect();
    const RectInt t = tray_->pixelRect();
    EXPECT_EQ(b.width, b.height) << "the board is square";
    // Screen y grows upwards, so this puts the whole tray viewport below the board.
    EXPECT_LT(t.yMax(), b.y);
}

TEST_F(DemoSceneTest, TrayTileDraggedOntoItsCellSnapsWithASound) {
    const DemoPuzzle::Tile* waiting = nullptr;
    for (const auto& tile : puzzle_->tiles()) {
        if (tile.inTray) {
            // The pointer is kept across the drag, so the later checks read the tile's new state
            // through it. That needs tiles() to keep its elements in place.
            waiting = &tile;
            break;
        }
    }
    ASSERT_NE(waiting, nullptr);
    const int placedBefore = puzzle_->placedCount();
    const Vector2 from = ScreenOf(*tray_, waiting->object->transform().position().xy());
    const Vector2 to = ScreenOf(*board_, waiting->home + Vector2{0.03f, -0.02f}); // near enough
    // Drops anything recorded earlier, so that front() below is the first call the drag caused.
    sounds_->ClearCalls();
    DragFinger(from, to);

    EXPECT_TRUE(waiting->placed);
    EXPECT_FALSE(waiting->inTray);
    EXPECT_EQ(waiting->object->layer(), DemoStyle::kBoardLayer);
    // The drop was 0.03 and 0.02 units off, so equality with home holds only if snapping rewrites
    // the position.
    EXPECT_EQ(waiting->object->transform().position().xy(), waiting->home);
    EXPECT_EQ(puzzle_->placedCount(), placedBefore + 1);
    ASSERT_FALSE(sounds_->calls().empty());
    const NullAudioDevice::Call& played = sounds_->calls().front();
    EXPECT_EQ(played.op, "play");
    // Guards the at() on the next line, which throws for an unknown clip.
    ASSERT_TRUE(sounds_->clips().contains(played.clip));
    EXPECT_NE(sounds_->clips().at(played.clip).first.find("piece_placed"), std::string::npos);

    // A placed tile stays put: dragging on it pans nothing at full view and moves no tile.
    DragFinger(to, to + Vector2{80.0f, 80.0f});
    EXPECT_EQ(waiting->object->transform().position().xy(), waiting->home);
}

TEST_F(DemoSceneTest, TileDroppedAwayFromItsCellStaysLooseAndCanGoBackToTheTray) {
    const DemoPuzzle::Tile* waiting = nullptr;
    for (const auto& tile : puzzle_->tiles()) {
        if (tile.inTray) {
            // There is no break, so this takes the last tray tile, where the snapping test takes
            // the first.
            waiting = &tile;
        }
    }
    ASSERT_NE(waiting, nullptr);
    const Vector2 from = ScreenOf(*tray_, waiting->object->transform().position().xy());
    // The drop goes 1.5 units towards the opposite side: a home at x = 1.0 gives -0.5, and one at
    // -1.0 gives 0.5.
    const Vector2 far = ScreenOf(*board_, waiting->home + Vector2{waiting->home.x > 0 ? -1.5f : 1.5f, 0.0f});
    DragFinger(from, far);
    EXPECT_FALSE(waiting->placed);
    EXPECT_FALSE(waiting->inTray);

    const RectInt t = tray_->pixelRect();
    // The second drag starts where the first ended, so it picks the tile up only if the loose tile
    // stayed where it was dropped.
    DragFinger(far, {static_cast<float>(t.x + t.width / 2), static_cast<float>(t.y + t.height / 2)});
    EXPECT_TRUE(waiting->inTray);
    EXPECT_EQ(waiting->object->layer(), DemoStyle::kTrayLayer);
}

TEST_F(DemoSceneTest, PinchZoomsTheBoardWithinItsLimits) {
    const float full = board_->orthographicSize();
    harness_.input().TouchpadPinch(2.0f);
    // The orthographic size is half the height of the view, so a pinch by 2 halves it.
    EXPECT_NEAR(board_->orthographicSize(), full / 2.0f, 1e-4f);

    // Panning while zoomed stays inside the picture.
    const RectInt b = board_->pixelRect();
    const Vector2 centre{static_cast<float>(b.x + b.width / 2), static_cast<float>(b.y + b.height / 2)};
    // 2000 pixels is far more than the 540 pixel window, so the pan must run into its limit.
    DragFinger(centre, centre + Vector2{-2000.0f, 0.0f});
    const float halfView = board_->orthographicSize() * board_->aspect();
    // Camera x plus half the view's width is the view's right edge, which must stop at the edge of
    // the full view. At double zoom the camera therefore halts at half of full * aspect.
    EXPECT_NEAR(board_->transform().position().x + halfView, full * board_->aspect(), 1e-3f);

    harness_.input().Wheel(100.0f, true, centre);
    EXPECT_FLOAT_EQ(board_->orthographicSize(), DemoPuzzle::kMinZoomSize);
    harness_.input().Wheel(-100.0f, true, centre);
    EXPECT_FLOAT_EQ(board_->orthographicSize(), full);
    // The camera was panned to the right before. At full size only the centred position fits, so
    // zooming out must also bring x back to 0.
    EXPECT_NEAR(board_->transform().position().x, 0.0f, 1e-4f);
}

TEST_F(DemoSceneTest, LayoutFitsPortraitAndTabletScreens) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{768, 1024}, std::pair{1024, 768}}) {
        const DemoLayoutRects r = DemoLayoutRects::For(w, h);
        EXPECT_FLOAT_EQ(r.board.width, r.board.height) << w << "x" << h;
        EXPECT_GE(r.board.x, 0.0f);
        EXPECT_LE(r.board.xMax(), static_cast<float>(w));
        // From the bottom up the order is controls, tray, board, title. Bands may touch, except
        // that the tray must end strictly below the board.
        EXPECT_LE(r.board.yMax(), r.title.y);
        EXPECT_LT(r.tray.yMax(), r.board.y);
        EXPECT_LE(r.controls.yMax(), r.tray.y);
        EXPECT_GE(r.controls.y, 0.0f);
    }
}

TEST_F(DemoSceneTest, ButtonTapPlaysTheClickAndShufflesTheTray) {
    auto* hud = SceneManager::ActiveScene().Find("Canvas")->GetComponent<DemoHud>();
    ASSERT_NE(hud, nullptr);
    // The status starts at 0 while placedCount() already starts at tileCount() - kMissing, so the
    // two are different counts.
    EXPECT_EQ(hud->status()->text(), "0 of 16 tiles placed");
    auto trayPositions = [this] {
        std::vector<Vector2> positions;
        // Positions are gathered in tiles() order, so a tile that swaps places with another
        // changes the list even though the set of places stays the same.
        for (const auto& tile : puzzle_->tiles()) {
            if (tile.inTray) {
                positions.push_back(tile.object->transform().position().xy());
            }
        }
        return positions;
    };
    const auto before = trayPositions();
    const Vector2 centre = RectTransform::Of(hud->button()->gameObject())->worldRect().center();
    sounds_->ClearCalls();
    harness_.input().Tap(centre);

    // Exactly one call is expected, so a shuffle with a sound of its own would fail here.
    ASSERT_EQ(sounds_->calls().size(), 1u);
    EXPECT_NE(sounds_->clips().at(sounds_->calls()[0].clip).first.find("click.ogg"), std::string::npos);
    EXPECT_NE(trayPositions(), before);
    EXPECT_EQ(puzzle_->placedCount(), puzzle_->tileCount() - DemoStyle::kMissing);
}
