// The scene's description for the state file: the board, every piece with its state and where its core
// is on screen, and the tray's scroll position.
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "puzzle/PieceMeshBuilder.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/scene/PuzzleManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

/// A world rectangle seen by camera as [left, top, width, height] in window pixels (origin top left), or
/// null when none of it lies in the camera's viewport.
Json WindowRect(const Camera& camera, Vector2 min, Vector2 max) {
    // Two opposite corners are enough, because the rectangle's sides stay parallel to the view's
    // axes. The min and max that follow make the result independent of which projected corner
    // comes out lower or further left.
    const Vector3 a = camera.WorldToScreenPoint({min.x, min.y, 0.0f});
    const Vector3 b = camera.WorldToScreenPoint({max.x, max.y, 0.0f});
    const float left = std::min(a.x, b.x);
    const float right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    const float top = std::max(a.y, b.y);
    const RectInt view = camera.pixelRect();
    // A rectangle that merely touches the viewport's edge counts as outside. One that overlaps it
    // is reported whole, not cut to the viewport, so left or top can be negative.
    if (right <= static_cast<float>(view.x) || left >= static_cast<float>(view.x + view.width) ||
        top <= static_cast<float>(view.y) || bottom >= static_cast<float>(view.y + view.height)) {
        return nullptr;
    }
    // Screen points count y upwards from the bottom, so the top edge is flipped here. In a window
    // 1920 high, a rectangle from y 1700 to 1800 gets top 120 and height 100.
    const auto height = static_cast<float>(Screen::height());
    return Json::array(
        {std::lround(left), std::lround(height - top), std::lround(right - left), std::lround(top - bottom)});
}
} // namespace

// Without a camera or pieces, out is left untouched, so a reader has to accept a description with
// none of these keys.
void PuzzleManager::DescribeState(nlohmann::ordered_json& out) const {
    if (mainCamera == nullptr || puzzlePiecesArr.empty()) {
        return;
    }
    const Vector3 board = scene.puzzlePlacementTransform->position();
    const Vector3 size = scene.puzzlePlacementTransform->localScale();
    out["board"] = {{"rect", WindowRect(*mainCamera, {board.x - size.x * 0.5f, board.y - size.y * 0.5f},
                                        {board.x + size.x * 0.5f, board.y + size.y * 0.5f})},
                    {"columns", static_cast<int>(puzzleSize.x)},
                    {"rows", static_cast<int>(puzzleSize.y)}};
    // Tray membership is marked once by index, which spares a search of the tray list for every
    // piece. The index runs down the columns: with 4 rows, cell (2, 1) is 2 * 4 + 1 = 9. This
    // relies on puzzlePiecesArr having the same order, since trayed[k] is read next to
    // puzzlePiecesArr[k].
    std::vector<bool> trayed(puzzlePiecesArr.size(), false);
    for (const PuzzlePiece* piece : puzzlePiecesOutsideBoard) {
        trayed[static_cast<std::size_t>(piece->positionInImage.x * puzzleSize.y + piece->positionInImage.y)] =
            true;
    }
    Json pieces = Json::array();
    for (std::size_t k = 0; k < puzzlePiecesArr.size(); ++k) {
        const PuzzlePiece& piece = *puzzlePiecesArr[k];
        // A loose piece that is in no tray list, such as an inner piece held back while only edge
        // pieces are wanted, ends up as "parked" and gets a null rect.
        const bool inTray = !piece.isInsideBoard && trayed[k];
        const char* state = piece.isInPlace       ? "locked"
                            : piece.isInsideBoard ? "board"
                            : inTray              ? "tray"
                                                  : "parked";
        // The core is the cell-sized square about the pivot; a quarter turn swaps its sides.
        const Vector3 pivot = piece.transform().position();
        const Vector3 scale = piece.transform().localScale();
        // Rotation counts quarter turns, so 1 and 3 lie sideways.
        const bool sideways = static_cast<int>(piece.currentRotation) % 2 == 1;
        const float halfW = PuzzlePiece::halfCellSize * (sideways ? scale.y : scale.x);
        const float halfH = PuzzlePiece::halfCellSize * (sideways ? scale.x : scale.y);
        // Board and tray are drawn by different cameras, so the same world point gives different
        // pixels in each; the piece's side decides which one applies.
        const Camera& camera = piece.isInsideBoard ? *mainCamera : *piecesCam;
        Json rect = nullptr;
        if (std::string_view(state) != "parked") {
            rect = WindowRect(camera, {pivot.x - halfW, pivot.y - halfH}, {pivot.x + halfW, pivot.y + halfH});
        }
        // The group is named by the index of its main piece, computed as for the tray flags, so it
        // can be matched with the "index" entries. A piece joined to nothing has -1.
        int group = -1;
        if (const PuzzlePiece* main = piece.connectedPiecesMain; main != nullptr) {
            group = static_cast<int>(main->positionInImage.x * puzzleSize.y + main->positionInImage.y);
        }
        pieces.push_back(
            {{"index", k},
             {"cell", {static_cast<int>(piece.positionInImage.x), static_cast<int>(piece.positionInImage.y)}},
             {"state", state},
             {"rotation", static_cast<int>(piece.currentRotation)},
             {"group", group},
             {"rect", std::move(rect)}});
    }
    out["pieces"] = std::move(pieces);
    out["trayScroll"] = scrollPos;
    // The ratio is 1 at the starting view and grows as the view narrows: half the original
    // orthographic size gives 2.
    out["zoom"] = camOrigSize / mainCamera->orthographicSize();
    out["zoomArmed"] = zoomInStarted != 0;
    out["paused"] = IsBoardBlocked();
    out["background"] = puzzleBGType == PuzzleBGType::Black ? "black" : "white";
    DescribePlay(out);
}
