// Touch: one pointer event a frame (press, release, or hold), tray scrolling with its inertia, turning
// pieces with a tap, and showing which cells are solved.
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/scene/PieceShadow.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"

#include <cmath>

namespace {
FirstTimeUserExperience& Ftue(GameManager& gm) {
    return gm.saveData.profile.firstTimeUserExperience;
}
} // namespace

// The camera's rect is a fraction of the screen, hence the scaling to pixels. The lower edge
// belongs to the band and the upper one does not, so no y is both tray and board: with a height of
// 2000 and a band from 0 to 0.2, y 399 is tray and y 400 is board.
bool PuzzleManager::IsInPieceScrollArea(float y) const {
    const Rect band = piecesCam->rect();
    const auto height = static_cast<float>(Screen::height());
    return y >= band.yMin() * height && y < band.yMax() * height;
}

bool PuzzleManager::IsInBoardArea(float y) const {
    return y >= piecesCam->rect().yMax() * static_cast<float>(Screen::height());
}

Vector2 PuzzleManager::WorldPoint(const Camera& camera, Vector2 screen) const {
    const Vector3 w = camera.ScreenToWorldPoint({screen.x, screen.y, camera.nearClipPlane()});
    return {w.x, w.y};
}

// Finds the piece that belongs in the cell at pos, whether or not it lies there now; callers check
// isInPlace for that. Positions left of or below the board are refused before the casts, because a
// small negative quotient would truncate to cell 0. Positions past the far edges fail the range
// check and give null.
PuzzlePiece* PuzzleManager::GetPieceInPos(Vector2 pos) const {
    if (pos.x < puzzleBasePos.x || pos.y < puzzleBasePos.y) {
        return nullptr;
    }
    const float cellWidth = boardPieceSizeMul.x / puzzleSize.x * PuzzlePiece::cellSize;
    const float cellHeight = boardPieceSizeMul.y / puzzleSize.y * PuzzlePiece::cellSize;
    const auto column = static_cast<std::size_t>((pos.x - puzzleBasePos.x) / cellWidth);
    const auto row = static_cast<std::size_t>((pos.y - puzzleBasePos.y) / cellHeight);
    if (column >= puzzlePieces.size() || row >= static_cast<std::size_t>(puzzleSize.y)) {
        return nullptr;
    }
    return puzzlePieces[column][row];
}

// One piece can be held at a time. While one is held, a second is refused and the first stays
// selected.
bool PuzzleManager::SetSelectedPiece(PuzzlePiece* piece) {
    if (selectedPiece != nullptr) {
        return false;
    }
    selectedPiece = piece;
    return true;
}

// Turns the frame's pointer state into calls to Press, Release, or the drag and scroll steps. A
// Release that returns false has used the touch up for zooming, and the rest of the frame's work
// is skipped, except when a new press follows it in the same frame.
void PuzzleManager::HandleTouch() {
    const Vector2 pointer = Input::PointerPosition();
    if (Input::PointerPressed() && Input::PointerReleased()) {
        // Both in one frame (a desktop click can be quicker than a frame): a touch that was down ends
        // first and the new one begins; a touch that began this frame is a click, pressed and let go.
        if (inMiddleOfTouch) {
            Release(pointer);
            Press(pointer);
        } else {
            Press(pointer);
            if (!Release(pointer)) {
                return;
            }
        }
    } else if (Input::PointerPressed()) {
        Press(pointer);
    } else if (Input::PointerReleased()) {
        if (!Release(pointer)) {
            return;
        }
    } else if (selectedPiece != nullptr && Input::PointerHeld()) {
        // With no piece held, both SlowScroll and Pan are called. Each checks for itself whether
        // it applies: one needs a touch that began in the tray, the other needs one that did not,
        // so they never both act.
        DragSelectedPiece(pointer);
    } else {
        SlowScroll();
        Pan(pointer);
    }
    // The wheel waits until the touch is over, since a drag computes scrollPos from where it
    // started and would overwrite the wheel's step.
    if (const float notches = Input::ScrollDelta(); notches != 0.0f && !inMiddleOfTouch) {
        ScrollTrayByWheel(notches);
    }
    UpdateScrollSpeedPos();
}

// Records everything the rest of the touch is measured from, then looks for a piece to pick up.
// The start values are set before the early return for buttons, because Release reads the start
// time and position for those touches too.
void PuzzleManager::Press(Vector2 pointer) {
    if (scene.puzzleFinalImage != nullptr && scene.puzzleFinalImage->gameObject().activeInHierarchy()) {
        scene.puzzleFinalImage->gameObject().SetActive(false);
        isDisabledShowImageThisTouch = true;
    } else {
        isDisabledShowImageThisTouch = false;
    }
    touchStartPos = pointer;
    inMiddleOfTouch = true;
    touchStartTime = Now();
    // Pan offsets the camera from this position rather than from the last frame's, so clamping or
    // rounding during a drag does not add up.
    zoomScrollCamStartPos = mainCamera->transform().position();
    // A press on a button belongs to the button: it picks nothing, scrolls nothing and pans nothing.
    touchStartedOnUI_ = EventSystem::IsPointerOverUI();
    touchStartedInTray_ = !touchStartedOnUI_ && IsInPieceScrollArea(pointer.y);
    if (touchStartedOnUI_) {
        return;
    }
    // The press has to be converted by the camera that draws the part of the screen it hit,
    // otherwise the hit test below would compare it with the wrong world position.
    const Camera* camera = mainCamera;
    if (touchStartedInTray_) {
        lastScrollMousePos = pointer;
        scrollPosStart = scrollPos;
        camera = piecesCam;
    }
    touchStartWorldPos = WorldPoint(*camera, pointer);

    // The hit with the smallest z wins, so of several overlapping board pieces the front one is
    // taken. The search has to go on after a board hit for that reason, but ends as soon as the
    // best hit is a tray piece.
    PuzzlePiece* taken = nullptr;
    for (PuzzlePiece* piece : puzzlePiecesNotInPlace) {
        if (!piece->IsInsideShape(touchStartWorldPos)) {
            continue;
        }
        if (taken == nullptr || piece->transform().position().z < taken->transform().position().z) {
            taken = piece;
        }
        if (!taken->isInsideBoard) {
            break;
        }
    }
    if (taken != nullptr) {
        selectedPiece = lastSelectedPiece = taken;
        taken->selected = true;
        // Together with touchStartWorldPos, the corner gives the offset at which the piece was
        // gripped; DragSelectedPiece keeps that offset for a piece picked up on the board.
        const Vector3 corner = taken->GetPosition();
        pieceStartPos = {corner.x, corner.y};
        if (scene.pieceShadow != nullptr) {
            scene.pieceShadow->Show(*taken);
        }
        return;
    }
    // Reached when no loose piece was hit. Touching a solved cell dims all locked pieces, and the
    // flag tells Release to restore them.
    if (PuzzlePiece* cell = GetPieceInPos(touchStartWorldPos); cell != nullptr && cell->isInPlace) {
        TintLockedPieces(kLockedCellDim);
        touchedInPlacePiece = true;
    }
}

// Ends the touch. The order of the cases matters: a quick release in the tray is handled as a
// flick or a tap before the zoom states are looked at, so it does not use up an armed zoom. The
// result is false when the release went to the zoom states and true otherwise.
bool PuzzleManager::Release(Vector2 pointer) {
    inMiddleOfTouch = false;
    inMiddleOfGesture = false;
    if (touchedInPlacePiece) {
        TintLockedPieces(Color::white());
        touchedInPlacePiece = false;
    }
    // The speed is added to, so repeated flicks build up. Moving a tenth of the screen's width
    // adds 0.1 * kFlickGain. With a piece held nothing is added, and the release goes on to
    // ReleaseSelectedPiece below.
    if (Now() - touchStartTime < kFlickTime && IsInPieceScrollArea(pointer.y)) {
        if (!puzzlePiecesOutsideBoard.empty() && selectedPiece == nullptr) {
            scrollSpeed +=
                (pointer.x - lastScrollMousePos.x) / static_cast<float>(Screen::width()) * kFlickGain;
            SendFirstTimeEvent(Ftue(*gameManager).firstPiecesAreaScroll, "Ftue:firstPiecesAreaScroll");
        }
    } else if (zoomInStarted == 2 && !touchStartedOnUI_) {
        // A piece picked by the tap that zooms is let go where it is first (no turn: the tap meant the
        // zoom), so no piece stays held after the touch is over.
        if (selectedPiece != nullptr) {
            ReleaseSelectedPiece(pointer, false);
        }
        // The target is taken before the camera changes, as the same pixel means another world
        // point afterwards. The armed state ends here even when the puzzle is too small to zoom.
        zoomPos = WorldPoint(*mainCamera, pointer);
        if (puzzleSizeAvg > kNoZoomPuzzleSize) {
            ZoomOrthoCamera({zoomPos.x, zoomPos.y, 0.0f}, kTapZoomFactor);
        }
        zoomInStarted = 0;
        return false;
    } else if (zoomInStarted == 1) {
        // An armed zoom goes from 1 to 2 on the first release that gets here, and it is a later
        // release that zooms. That way the touch in progress when the zoom was armed does not
        // trigger it.
        zoomInStarted = 2;
        MarkStateChanged();
        return false;
    }
    if (selectedPiece != nullptr) {
        ReleaseSelectedPiece(pointer, true);
    }
    return true;
}

// Needs a selected piece. The turn comes before the drop, so the drop works with the new rotation,
// and selectedPiece is cleared last because TurnSelectedPiece reads it.
void PuzzleManager::ReleaseSelectedPiece(Vector2 pointer, bool mayTurn) {
    PuzzlePiece& piece = *selectedPiece;
    piece.selected = false;
    if (scene.pieceShadow != nullptr) {
        scene.pieceShadow->Hide();
    }
    const float moved = std::hypot(pointer.x - touchStartPos.x, pointer.y - touchStartPos.y);
    // A tap has to be both short and nearly still. The distance is in screen pixels: moving 3
    // across and 4 up counts as 5.
    if (mayTurn && isRotatablePieces && Now() - touchStartTime < kTurnTapTime && moved < kTurnTapDistance) {
        TurnSelectedPiece();
    }
    if (!piece.isInsideBoard) {
        PutPieceOutsideBoard(piece);
        if (scene.sfxAudio != nullptr && scene.piecePlacedSound != nullptr) {
            scene.sfxAudio->PlayOneShot(scene.piecePlacedSound, gameManager->GetSfxVolume(0.5f));
        }
    } else {
        DropPieceOnBoard(piece);
    }
    selectedPiece = nullptr;
    MarkStateChanged();
}

void PuzzleManager::TurnSelectedPiece() {
    PuzzlePiece& piece = *selectedPiece;
    // Joined pieces turn as one. The loop covers the members in connectedPieces and the main piece
    // is turned separately, so a main that was also in its own list would turn twice. The group is
    // moved after every piece has its new rotation, with the tapped piece as reference.
    if (PuzzlePiece* main = piece.connectedPiecesMain; main != nullptr) {
        main->RotatePiece();
        for (PuzzlePiece* member : main->connectedPieces) {
            member->RotatePiece();
        }
        main->MoveConnectedPieces(piece);
    } else {
        piece.RotatePiece();
    }
    SendFirstTimeEvent(Ftue(*gameManager).firstPuzzlePieceRotated, "Ftue:firstPuzzlePieceRotated");
}

void PuzzleManager::DropPieceOnBoard(PuzzlePiece& piece) {
    HandleDropOnBoard(piece);
}

void PuzzleManager::DragSelectedPiece(Vector2 pointer) {
    // The camera follows where the pointer is now, not where the touch began, so a piece can be
    // carried across the border between tray and board.
    const bool inTray = IsInPieceScrollArea(pointer.y);
    const Vector2 w = WorldPoint(inTray ? *piecesCam : *mainCamera, pointer);
    Vector2 corner;
    // A piece from the tray is centred under the pointer, because its grip was measured in the
    // tray camera's view and does not fit the board. A board piece keeps its grip: pressed at x
    // 5.0 with its corner at 4.2, it has its corner at 6.2 when the pointer is at 7.0.
    if (touchStartedInTray_) {
        const Rect r = selectedPiece->GetRect();
        corner = {w.x - r.width * 0.5f, w.y - r.height * 0.5f};
    } else {
        corner = {w.x - (touchStartWorldPos.x - pieceStartPos.x),
                  w.y - (touchStartWorldPos.y - pieceStartPos.y)};
    }
    selectedPiece->Move(corner, nextZ);
    SendFirstTimeEvent(Ftue(*gameManager).firstPuzzlePieceMoved, "Ftue:firstPuzzlePieceMoved");
}

void PuzzleManager::SlowScroll() {
    // An empty tray has no window to scroll (its position would end up at -1).
    if (!inMiddleOfTouch || !touchStartedInTray_ || puzzlePiecesOutsideBoard.empty() ||
        !IsInPieceScrollArea(Input::PointerPosition().y)) {
        return;
    }
    // Clearing has to come before scrollPos changes. It parks the pieces of the current window,
    // and with the new position it would miss some that are still showing.
    ClearPiecesOutsideBoard();
    // The position is computed from the start of the drag, not added to. Dragging left by a
    // quarter of the screen's width moves the list on by 0.25 * kDragScrollGain entries.
    scrollPos = scrollPosStart + (touchStartPos.x - Input::PointerPosition().x) * kDragScrollGain /
                                     static_cast<float>(Screen::width());
    const auto count = static_cast<float>(puzzlePiecesOutsideBoard.size());
    if (scrollPos <= 0.0f) {
        scrollPos = 0.0f;
    } else if (scrollPos >= count) {
        scrollPos = count - 1.0f;
    }
    PositionPiecesOutsideBoard();
    SendFirstTimeEvent(Ftue(*gameManager).firstPiecesAreaScroll, "Ftue:firstPiecesAreaScroll");
}

void PuzzleManager::ScrollTrayByWheel(float notches) {
    if (puzzlePiecesOutsideBoard.empty() || !IsInPieceScrollArea(Input::PointerPosition().y)) {
        return;
    }
    // A notch towards the player moves the tray on by one slot, like scrolling down a list.
    ClearPiecesOutsideBoard();
    // A glide still running would carry the tray away from the slot chosen here.
    scrollSpeed = 0.0f;
    const auto count = static_cast<float>(puzzlePiecesOutsideBoard.size());
    // Rounding first makes each notch end on a whole entry: from 2.3, a notch of -1 gives 3, not
    // 3.3.
    scrollPos = std::clamp(std::round(scrollPos) - notches, 0.0f, std::max(0.0f, count - 1.0f));
    PositionPiecesOutsideBoard();
}

// Moves the tray by its leftover speed. Frame time is gathered in scrollFrame until a whole step
// is due, and it is reset after the step, so short frames lose no time.
void PuzzleManager::UpdateScrollSpeedPos() {
    if (std::fabs(scrollSpeed) <= kInertiaFloor) {
        return;
    }
    FrameScheduler::RequestFrame(); // the tray glides on by itself
    scrollFrame += Time::deltaTime();
    if (scrollFrame < kInertiaStep) {
        return;
    }
    ClearPiecesOutsideBoard();
    // The speed is in entries per sixtieth of a second. At speed 0.1 and 0.05 seconds gathered,
    // that is 3 sixtieths: the tray moves 0.3 entries and the speed decays by kInertiaDecay to the
    // third power. The glide thus depends little on the frame rate.
    scrollPos += scrollSpeed * scrollFrame * 60.0f;
    // The glide ends where the window stops (the last entry in the last slot), not at the list's end,
    // which the window never reaches: speed left over there would fight the next flick back.
    const auto count = static_cast<float>(puzzlePiecesOutsideBoard.size());
    // This has to agree with the upper bound in PositionPiecesOutsideBoard. With 10 entries and 5
    // shown it is min(9, 6) = 6; with fewer entries than slots it is 0.
    const float end =
        std::max(0.0f, std::min(count - 1.0f, count - static_cast<float>(piecesShownOutsideBoard) + 1.0f));
    if (scrollPos <= 0.0f) {
        scrollPos = 0.0f;
        scrollSpeed = 0.0f;
    } else if (scrollPos >= end) {
        scrollPos = end;
        scrollSpeed = 0.0f;
    } else {
        scrollSpeed *= std::pow(kInertiaDecay, scrollFrame * 60.0f);
    }
    PositionPiecesOutsideBoard();
    scrollFrame = 0.0f;
}

// Used for both the dimming and the way back, which passes white. Loose pieces keep their colour.
void PuzzleManager::TintLockedPieces(Color color) {
    for (PuzzlePiece* piece : puzzlePiecesArr) {
        if (piece->isInPlace) {
            piece->SetColor(color);
        }
    }
}
