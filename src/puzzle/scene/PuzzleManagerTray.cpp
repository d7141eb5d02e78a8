// The tray: a scrolling window onto the list of loose pieces, and pieces entering and leaving it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/scene/PuzzleManager.h"
#include "screen/CameraFixer.h"

#include <algorithm>
#include <cmath>

// Gives the first visible entry and the number of slots to fill. At scrollPos 2.5 with 10 entries
// and 5 shown, it is entry 2 and 5 slots; at scrollPos 3 with 7 entries, just 4 remain. Showing
// and clearing both use it, so they agree on the pieces as long as scrollPos and the list do not
// change in between.
std::pair<int, int> PuzzleManager::TrayWindow() const {
    const auto count = static_cast<float>(puzzlePiecesOutsideBoard.size());
    const int first = static_cast<int>(scrollPos);
    const float shown = std::min(static_cast<float>(piecesShownOutsideBoard), count - scrollPos);
    // Slots s = 0, 1, ... while s < shown.
    const int slots = shown > 0.0f ? static_cast<int>(std::ceil(shown)) : 0;
    return {first, slots};
}

// Limits scrollPos first and then lays out the window, so callers may pass in a position slightly
// out of range. It does not hide pieces that left the window; ClearPiecesOutsideBoard does that
// beforehand.
void PuzzleManager::PositionPiecesOutsideBoard() {
    if (puzzlePiecesOutsideBoard.empty()) {
        return;
    }
    const auto count = static_cast<float>(puzzlePiecesOutsideBoard.size());
    const float upper = count - static_cast<float>(piecesShownOutsideBoard) + 1.0f;
    // The lower bound wins when the tray holds fewer pieces than slots.
    if (scrollPos > upper) {
        // With 3 entries and 5 slots the bound is -1, which the next check raises to 0.
        scrollPos = upper;
    }
    if (scrollPos < 0.0f) {
        scrollPos = 0.0f;
    }
    const Vector3 cam = piecesCam->transform().position();
    // The part after the decimal point slides the whole row: at 2.25, entry 2 is first and every
    // piece sits a quarter of a slot further left.
    const float fraction = scrollPos - std::trunc(scrollPos);
    const float firstSlot = kFirstTraySlot * CameraFixer::GetTabletWidthMultiple();
    const auto [first, slots] = TrayWindow();
    for (int s = 0; s < slots; ++s) {
        const auto entry = static_cast<std::size_t>(first + s);
        if (entry >= puzzlePiecesOutsideBoard.size()) {
            break;
        }
        ShowPiece(*puzzlePiecesOutsideBoard[entry], true);
        puzzlePiecesOutsideBoard[entry]->SetPosition(
            {cam.x + pieceSpaceSize * (static_cast<float>(s) + firstSlot - fraction),
             cam.y - outsideBoardPieceScale.y * PuzzlePiece::halfCellSize, cam.z + kTrayDepthOffset});
    }
    // Laying out the tray again without moving it does not count as a change of state; the small
    // tolerance absorbs float noise.
    if (std::fabs(scrollPos - lastScrollReported_) > 1e-4f) {
        lastScrollReported_ = scrollPos;
        MarkStateChanged();
    }
}

// Parks the pieces in the current window. Call it while scrollPos and the list are still those of
// the last layout. A position past the end of a list that has shrunk is pulled back to the last
// entry first.
void PuzzleManager::ClearPiecesOutsideBoard() {
    if (puzzlePiecesOutsideBoard.empty()) {
        return;
    }
    const auto count = static_cast<float>(puzzlePiecesOutsideBoard.size());
    if (scrollPos >= count) {
        scrollPos = count - 1.0f;
    }
    const auto [first, slots] = TrayWindow();
    for (int s = 0; s < slots; ++s) {
        const auto entry = static_cast<std::size_t>(first + s);
        if (entry >= puzzlePiecesOutsideBoard.size()) {
            break;
        }
        Park(*puzzlePiecesOutsideBoard[entry]);
    }
}

// Neither the tray list nor isInsideBoard changes here, so a parked piece can still be an entry of
// the tray that is scrolled out of view.
void PuzzleManager::Park(PuzzlePiece& piece) {
    piece.transform().SetPosition(outOfSightPos);
    ShowPiece(piece, false);
}

void PuzzleManager::ShowPiece(PuzzlePiece& piece, bool shown) {
    // A parked piece is switched off as well as moved away: ten thousand pieces waiting in the tray
    // then cost a frame nothing.
    piece.gameObject().SetActive(shown);
}

// The piece leaves the list before the tray is laid out, so its gap closes at once. Erasing does
// nothing for a piece that is not in the list. With positionOutsideBoard false, laying out the
// tray is left to the caller.
void PuzzleManager::PutPieceInsideBoard(PuzzlePiece& puzzlePiece, bool positionOutsideBoard) {
    std::erase(puzzlePiecesOutsideBoard, &puzzlePiece);
    ShowPiece(puzzlePiece, true);
    if (positionOutsideBoard) {
        PositionPiecesOutsideBoard();
    }
    puzzlePiece.isInsideBoard = true;
    puzzlePiece.transform().SetLocalScale(puzzlePieceScale);
}

void PuzzleManager::PutPieceOutsideBoard(PuzzlePiece& puzzlePiece) {
    const int lastColumn = static_cast<int>(puzzleSize.x) - 1;
    const int lastRow = static_cast<int>(puzzleSize.y) - 1;
    const int column = static_cast<int>(puzzlePiece.positionInImage.x);
    const int row = static_cast<int>(puzzlePiece.positionInImage.y);
    // With only edge pieces wanted, an inner piece is parked and not inserted in the list. On a
    // board of 5 by 4, columns 0 and 4 and rows 0 and 3 are edges, so cell (2, 1) is held back.
    if (isOnlyEdgePieces && column != 0 && column != lastColumn && row != 0 && row != lastRow) {
        Park(puzzlePiece);
        return;
    }
    // The slot is counted from the tray camera, so the drop lands where the player let go wherever the
    // tray camera sits.
    const float x = puzzlePiece.GetPosition().x - piecesCam->transform().position().x;
    ClearPiecesOutsideBoard();
    std::erase(puzzlePiecesOutsideBoard, &puzzlePiece);
    // Turns the distance from the camera's centre into one of slots 0 to 3. At 0.4 spacings to the
    // right it is 0.4 + 1.8 = 2.2, so slot 2; drops further out go to the nearest end.
    const float slot = std::nearbyint(std::clamp((x + 1.8f * pieceSpaceSize) / pieceSpaceSize, 0.0f, 3.0f));
    if (puzzlePiecesOutsideBoard.empty()) {
        puzzlePiecesOutsideBoard.push_back(&puzzlePiece);
    } else {
        const float last = static_cast<float>(puzzlePiecesOutsideBoard.size()) - 1.0f;
        // The index is limited to existing entries, so the insertion stays within the list. At
        // scrollPos 1.5 and slot 2, the sum 3.5 is cut to 3 and the piece goes in before entry 3.
        const auto index = static_cast<std::ptrdiff_t>(std::trunc(std::clamp(scrollPos + slot, 0.0f, last)));
        puzzlePiecesOutsideBoard.insert(puzzlePiecesOutsideBoard.begin() + index, &puzzlePiece);
    }
    PositionPiecesOutsideBoard();
    MarkStateChanged();
}
