// Demo puzzle input: one press, hold and release per frame from Input, plus the pinch scale.
#include "app/demo/DemoPuzzle.h"

#include "app/demo/DemoStyle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tools/Tools.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns pointer input into one of two drags: moving a tile, or panning the board when the press
// finds no tile there. A press picks the tile and stores its offset from the pointer, each held
// frame moves it between the two cameras' worlds, and the release snaps it home, leaves it loose
// or returns it to the tray. The tiles are owned by one vector, while the tray order holds
// pointers into it, so that vector must not grow or be reordered. A tray tile being dragged is out
// of the tray order until it is dropped there again.
constexpr float kSnapDistance = DemoStyle::kTileSize * 0.45f;
// Smaller z is nearer to the cameras. Placed tiles lie at 0 and loose ones start at -0.01, so a
// dragged tile shows in front of them.
constexpr float kDraggedZ = -0.9f;
// Half the visible height, so 2.2 pitches are seen and two rows fit before the camera has to back
// off.
constexpr float kTrayCameraBaseSize = DemoStyle::kTrayPitch * 1.1f;

// The right and top edges are excluded, so a point on the border of two adjoining rectangles
// belongs to just one.
bool Contains(const RectInt& r, Vector2 p) {
    return p.x >= static_cast<float>(r.x) && p.x < static_cast<float>(r.xMax()) &&
           p.y >= static_cast<float>(r.y) && p.y < static_cast<float>(r.yMax());
}

// The camera stands at negative z, so its negated z is the distance to the plane z = 0 where the
// tiles lie.
Vector2 WorldAt(const Camera& camera, Vector2 screen) {
    const float depth = -camera.transform().position().z;
    return camera.ScreenToWorldPoint({screen.x, screen.y, depth}).xy();
}
} // namespace

DemoPuzzle::DemoPuzzle(Camera* board, Camera* tray, AudioSource* sounds, std::vector<Tile> tiles)
    : board_(board), tray_(tray), sounds_(sounds), tiles_(std::move(tiles)) {
    for (Tile& tile : tiles_) {
        if (tile.inTray) {
            trayOrder_.push_back(&tile);
        }
    }
}

// Half the picture plus 4%; an orthographic size is half the visible height.
float DemoPuzzle::FullViewSize() {
    return DemoStyle::kPictureSize * 0.5f * 1.04f;
}

int DemoPuzzle::placedCount() const {
    return static_cast<int>(
        std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.placed; }));
}

// The first report goes out here, so a listener set before Start gets the initial count without
// any tile being moved.
void DemoPuzzle::Start() {
    placedSound_ = AudioClip::Load("sounds/piece_placed.ogg");
    dropSound_ = AudioClip::Load("sounds/piece_drop.ogg");
    LayoutTray();
    ReportProgress();
}

void DemoPuzzle::Update() {
    const Vector2 pointer = Input::PointerPosition();
    // A frame with a press starts a drag but does not also move it.
    if (Input::PointerPressed()) {
        BeginPress(pointer);
    } else if (Input::PointerHeld() && drag_ != Drag::None) {
        MoveDrag(pointer);
    }
    // Kept apart from the branches above so that a press and release within the same frame still
    // end the drag.
    if (Input::PointerReleased() && drag_ != Drag::None) {
        EndPress(pointer);
    }
    if (Input::PinchScale() != 1.0f) {
        ApplyZoom(Input::PinchScale());
    }
    // Stored last, since panning needs the previous frame's pointer while MoveDrag runs.
    lastPointer_ = pointer;
}

DemoPuzzle::Tile* DemoPuzzle::TileAt(Camera& camera, Vector2 screen, bool inTray) {
    const Vector2 world = WorldAt(camera, screen);
    Tile* best = nullptr;
    float bestZ = 0.0f;
    for (Tile& tile : tiles_) {
        if (tile.inTray != inTray || tile.placed) {
            continue;
        }
        const Vector3 p = tile.object->transform().position();
        // The hit area follows the tile's scale, so the differently scaled tray tiles are tested
        // at the size they are shown.
        const float half = DemoStyle::kTileSize * 0.5f * tile.object->transform().localScale().x;
        // Where tiles overlap, the one with the smallest z wins, which is the one seen on top.
        // Placed tiles were skipped above and cannot be lifted again.
        if (std::fabs(world.x - p.x) <= half && std::fabs(world.y - p.y) <= half &&
            (best == nullptr || p.z < bestZ)) {
            best = &tile;
            bestZ = p.z;
        }
    }
    return best;
}

void DemoPuzzle::BeginPress(Vector2 screen) {
    drag_ = Drag::None;
    dragged_ = nullptr;
    if (EventSystem::IsPointerOverUI()) {
        return; // the button's press, not the board's
    }
    if (Contains(tray_->pixelRect(), screen)) {
        if (Tile* tile = TileAt(*tray_, screen, true)) {
            dragged_ = tile;
            // Taking the tile out first lets the remaining ones close up without moving it. The
            // layout may also change the tray camera's size, so the grab offset has to be measured
            // afterwards.
            std::erase(trayOrder_, tile);
            LayoutTray();
        }
    } else if (Contains(board_->pixelRect(), screen)) {
        dragged_ = TileAt(*board_, screen, false);
        if (dragged_ == nullptr) {
            drag_ = Drag::Pan;
            return;
        }
    }
    if (dragged_ != nullptr) {
        drag_ = Drag::Tile;
        const Vector3 p = dragged_->object->transform().position();
        Camera& camera = dragged_->inTray ? *tray_ : *board_;
        // The offset from pointer to tile centre keeps the tile from jumping to centre itself
        // under the pointer.
        grabOffset_ = Vector2{p.x, p.y} - WorldAt(camera, screen);
        dragged_->object->transform().SetPosition({p.x, p.y, kDraggedZ});
    }
}

void DemoPuzzle::MoveDrag(Vector2 screen) {
    if (drag_ == Drag::Pan) {
        // The camera moves against the pointer, so the picture follows it: a drag of 0.2 units to
        // the right shifts the camera 0.2 to the left.
        const Vector2 delta = WorldAt(*board_, lastPointer_) - WorldAt(*board_, screen);
        board_->transform().Translate({delta.x, delta.y, 0.0f});
        ClampBoardView();
        return;
    }
    // Over neither viewport the tile stays where it was last, on the board or in the tray.
    if (Contains(board_->pixelRect(), screen)) {
        PutOnBoard(*dragged_, screen);
    } else if (Contains(tray_->pixelRect(), screen)) {
        PutInTray(*dragged_, screen);
    }
}

void DemoPuzzle::PutOnBoard(Tile& tile, Vector2 screen) {
    // Runs only on crossing over. Layer and scale switch together, and the offset is divided by
    // the tray scale so that the same spot of the tile stays under the pointer; at a scale of 0.5,
    // an offset of 0.1 would become 0.2.
    if (tile.inTray) {
        tile.inTray = false;
        tile.object->SetLayer(DemoStyle::kBoardLayer);
        tile.object->transform().SetLocalScale(Vector3::one());
        grabOffset_ = grabOffset_ * (1.0f / DemoStyle::kTrayTileScale);
    }
    const Vector2 at = WorldAt(*board_, screen) + grabOffset_;
    tile.object->transform().SetPosition({at.x, at.y, kDraggedZ});
}

void DemoPuzzle::PutInTray(Tile& tile, Vector2 screen) {
    // The reverse of PutOnBoard: the offset shrinks with the tile.
    if (!tile.inTray) {
        tile.inTray = true;
        tile.object->SetLayer(DemoStyle::kTrayLayer);
        const float s = DemoStyle::kTrayTileScale;
        tile.object->transform().SetLocalScale({s, s, 1.0f});
        grabOffset_ = grabOffset_ * s;
    }
    const Vector2 at = WorldAt(*tray_, screen) + grabOffset_;
    tile.object->transform().SetPosition({at.x, at.y, kDraggedZ});
}

void DemoPuzzle::EndPress(Vector2 screen) {
    if (drag_ != Drag::Tile || dragged_ == nullptr) {
        drag_ = Drag::None;
        return;
    }
    // The last move settles whether the tile ends on the board or in the tray and where. It reads
    // the dragged tile, so that pointer is cleared only afterwards.
    MoveDrag(screen);
    Tile& tile = *dragged_;
    dragged_ = nullptr;
    drag_ = Drag::None;
    if (tile.inTray) {
        // Back into the tray, in the order of where it was let go.
        const float x = tile.object->transform().position().x;
        // Goes before the first tile in tray order that lies further right, whatever its row. With
        // tiles at -1, 0 and 1, a drop at 0.3 lands before the last; beyond all of them it goes to
        // the end.
        auto at = std::find_if(trayOrder_.begin(), trayOrder_.end(),
                               [x](const Tile* t) { return t->object->transform().position().x > x; });
        trayOrder_.insert(at, &tile);
        LayoutTray();
        return;
    }
    const Vector3 p = tile.object->transform().position();
    // Within 0.45 of a tile's size from home, measured in a straight line, the tile snaps in; at
    // exactly that distance it stays loose.
    if (std::hypot(p.x - tile.home.x, p.y - tile.home.y) < kSnapDistance) {
        tile.placed = true;
        tile.object->transform().SetPosition({tile.home.x, tile.home.y, 0.0f});
        sounds_->PlayOneShot(placedSound_, 0.5f);
        ReportProgress();
    } else {
        // Each loose drop lies 0.001 nearer than the one before, first -0.01 and then -0.011, so
        // the latest tile is on top and is picked first.
        tile.object->transform().SetPosition({p.x, p.y, nextLooseZ_});
        nextLooseZ_ -= 0.001f;
        sounds_->PlayOneShot(dropSound_, 0.5f);
    }
}

void DemoPuzzle::ApplyZoom(float pinch) {
    // The pinch is used as a divisor below, so zero and negative values are ignored.
    if (pinch <= 0.0f) {
        return;
    }
    // A pinch of 2 halves the visible height and so zooms in. The view never gets larger than the
    // full picture or smaller than the minimum.
    board_->SetOrthographicSize(std::clamp(board_->orthographicSize() / pinch, kMinZoomSize, FullViewSize()));
    ClampBoardView();
}

// Needed after each pan and zoom, as zooming out near an edge can also carry the view past the
// picture. The bounds are centred on the world origin and widened by the camera's aspect.
void DemoPuzzle::ClampBoardView() {
    const float halfHeight = FullViewSize();
    const float halfWidth = halfHeight * board_->aspect();
    Tools::ClampView(*board_, Rect{-halfWidth, -halfHeight, 2.0f * halfWidth, 2.0f * halfHeight});
}

void DemoPuzzle::ShuffleTray() {
    Tools::Shuffle(trayOrder_);
    LayoutTray();
}

void DemoPuzzle::LayoutTray() {
    const float pitch = DemoStyle::kTrayPitch;
    const auto count = static_cast<int>(trayOrder_.size());
    // Rows that fit the tray's width; the camera backs off when more rows are needed.
    float size = kTrayCameraBaseSize;
    int columns = std::max(1, static_cast<int>(std::floor(2.0f * size * tray_->aspect() / pitch)));
    // Division rounded up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows. An empty tray still
    // counts as one row.
    int rows = std::max(1, (count + columns - 1) / columns);
    // Each step enlarges the view by 15%, which can also add columns, until the rows fill at most
    // 98% of its height.
    while (rows * pitch > 2.0f * size * 0.98f) {
        size *= 1.15f;
        columns = std::max(1, static_cast<int>(std::floor(2.0f * size * tray_->aspect() / pitch)));
        rows = std::max(1, (count + columns - 1) / columns);
    }
    tray_->SetOrthographicSize(size);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be shorter and is centred by its own count: the seventh tile in 3
        // columns sits alone at x = 0.
        const int inRow = std::min(columns, count - row * columns);
        const int column = i % columns;
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * pitch;
        // Row 0 is at the top; three rows lie at plus one, zero and minus one pitch.
        const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * pitch;
        trayOrder_[static_cast<std::size_t>(i)]->object->transform().SetPosition({x, y, 0.0f});
    }
}

void DemoPuzzle::ReportProgress() {
    // Calling an empty std::function would throw, so without a listener nothing is reported.
    if (onProgress_) {
        onProgress_(placedCount(), tileCount());
    }
}
