// Placement: whether a dropped piece lies close enough to its cell to lock (inner pieces only next to
// a locked neighbour, so the puzzle grows from its frame), and which true neighbour it may join.
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"

#include <cmath>

namespace {
// Returns a reference into the save data rather than a copy, so callers hand on the stored flags
// themselves.
FirstTimeUserExperience& Ftue(GameManager& gm) {
    return gm.saveData.profile.firstTimeUserExperience;
}
} // namespace

// Tests a single piece and ignores its group and its turn; HandleDropOnBoard checks the turn
// beforehand. The piece's positionInImage must be a cell of the board, because it is used as an
// index further down.
bool PuzzleManager::IsPiecePlacedCorrectlyInternal(const PuzzlePiece& puzzlePiece) const {
    const int c = static_cast<int>(puzzlePiece.positionInImage.x);
    const int r = static_cast<int>(puzzlePiece.positionInImage.y);
    // boardPieceSizeMul is the board's size divided by cellSize, so cellSize cancels out and the
    // result is board width over columns: a board 8 units wide with 4 columns has cells 2 units
    // wide.
    const float cellWidth = boardPieceSizeMul.x / puzzleSize.x * PuzzlePiece::cellSize;
    const float cellHeight = boardPieceSizeMul.y / puzzleSize.y * PuzzlePiece::cellSize;
    const Vector3 corner = puzzlePiece.GetPosition();
    const Vector3 cell = GetPiecePos(c, r);
    // Each axis is compared on its own, so the accepted area is a rectangle in proportion to the
    // cell. Depth is ignored, and a piece exactly on the limit still passes.
    if (std::fabs(corner.x - cell.x) > cellWidth * kLockTolerance ||
        std::fabs(corner.y - cell.y) > cellHeight * kLockTolerance) {
        return false;
    }
    const int columns = static_cast<int>(puzzleSize.x);
    const int rows = static_cast<int>(puzzleSize.y);
    // A border piece needs no locked neighbour. The early return also keeps the lookup below in
    // range: past it, c lies between 1 and columns - 2, and r likewise, so all four neighbours
    // exist.
    if (c == 0 || r == 0 || c == columns - 1 || r == rows - 1) {
        return true;
    }
    const int neighbours[4][2] = {{c - 1, r}, {c, r - 1}, {c + 1, r}, {c, r + 1}};
    for (const auto& n : neighbours) {
        if (puzzlePieces[static_cast<std::size_t>(n[0])][static_cast<std::size_t>(n[1])]->isInPlace) {
            return true;
        }
    }
    return false;
}

// For a group it is enough that one piece passes, so a group reaching the border can lock through
// its border piece even when its other pieces have no locked neighbour. The leader is tested apart
// from the loop because it is not listed in its own connectedPieces.
bool PuzzleManager::IsPiecePlacedCorrectly(const PuzzlePiece& puzzlePiece) const {
    const PuzzlePiece* main = puzzlePiece.connectedPiecesMain;
    if (main == nullptr) {
        return IsPiecePlacedCorrectlyInternal(puzzlePiece);
    }
    if (IsPiecePlacedCorrectlyInternal(*main)) {
        return true;
    }
    for (const PuzzlePiece* member : main->connectedPieces) {
        if (IsPiecePlacedCorrectlyInternal(*member)) {
            return true;
        }
    }
    return false;
}

// Returns the first neighbour that fits, not the nearest, in the order left column, row below,
// right column, row above. The result is nullptr when none fits or when the piece is already
// locked.
PuzzlePiece* PuzzleManager::GetNearConnectedPiece(PuzzlePiece& puzzlePiece) const {
    if (puzzlePiece.isInPlace) {
        return nullptr;
    }
    const float cellWidth = boardPieceSizeMul.x / puzzleSize.x * PuzzlePiece::cellSize;
    const float cellHeight = boardPieceSizeMul.y / puzzleSize.y * PuzzlePiece::cellSize;
    const Vector2 maxAllowedDist{cellWidth * kJoinDistance, cellHeight * kJoinDistance};
    const int c = static_cast<int>(puzzlePiece.positionInImage.x);
    const int r = static_cast<int>(puzzlePiece.positionInImage.y);
    const int columns = static_cast<int>(puzzleSize.x);
    const int rows = static_cast<int>(puzzleSize.y);
    const int cells[4][2] = {{c - 1, r}, {c, r - 1}, {c + 1, r}, {c, r + 1}};
    for (const auto& cell : cells) {
        // Border pieces have fewer than four neighbours. This must come before the lookup, since
        // -1 cast to std::size_t would become a huge index.
        if (cell[0] < 0 || cell[1] < 0 || cell[0] >= columns || cell[1] >= rows) {
            continue;
        }
        PuzzlePiece* candidate =
            puzzlePieces[static_cast<std::size_t>(cell[0])][static_cast<std::size_t>(cell[1])];
        if (puzzlePiece.IsNearPieceInRightDirection(*candidate, maxAllowedDist)) {
            return candidate;
        }
    }
    return nullptr;
}

void PuzzleManager::PiecePlacedOnBoard() {
    if (scene.sfxAudio != nullptr && scene.piecePlacedSound != nullptr) {
        scene.sfxAudio->PlayOneShot(scene.piecePlacedSound, gameManager->GetSfxVolume(0.5f));
    }
    // Once the last piece has left an edge-only tray, the tray has nothing more to offer, so the
    // piece type is changed. PiecePlacedCorrectly makes the same test for pieces that lock.
    if (isOnlyEdgePieces && puzzlePiecesOutsideBoard.empty()) {
        ChangePieceType();
    }
}

// Call it once for each piece that locks. Erasing a piece that is no longer listed changes
// nothing, but the counter goes up on every call.
void PuzzleManager::PiecePlacedCorrectly(PuzzlePiece& piece) {
    std::erase(puzzlePiecesNotInPlace, &piece);
    if (isOnlyEdgePieces && puzzlePiecesOutsideBoard.empty()) {
        ChangePieceType();
    }
    ++piecesPlacedCorrectly;
    MarkStateChanged();
}

// Tries to lock the piece first and looks for neighbours to join only when that fails. A turned
// piece can never lock, however close it lies, but it still goes on to the join step.
void PuzzleManager::HandleDropOnBoard(PuzzlePiece& piece) {
    if (piece.currentRotation == PuzzlePieceRotationType::Rotate0 && IsPiecePlacedCorrectly(piece)) {
        piece.PlacePieceInPlace();
        if (scene.sfxAudio != nullptr && scene.play.piecePlacedCorrectlySound != nullptr) {
            scene.sfxAudio->PlayOneShot(scene.play.piecePlacedCorrectlySound,
                                        gameManager->GetSfxVolume(0.5f));
        }
        FirstTimeUserExperience& ftue = Ftue(*gameManager);
        SendFirstTimeEvent(ftue.firstPuzzlePiecePlacedCorrectly, "Ftue:firstPuzzlePiecePlacedCorrectly");
        // The comparison is "more than" rather than "equal", so a count that jumps from 3 to 6
        // between two drops still reaches the event for five pieces.
        if (piecesPlacedCorrectly > 4) {
            SendFirstTimeEvent(ftue.first5PuzzlePiecesPlacedCorrectly,
                               "Ftue:first5PuzzlePiecesPlacedCorrectly");
        }
        if (piecesPlacedCorrectly > 9) {
            SendFirstTimeEvent(ftue.first10PuzzlePiecesPlacedCorrectly,
                               "Ftue:first10PuzzlePiecesPlacedCorrectly");
        }
        return;
    }
    if (PuzzlePiece* main = piece.connectedPiecesMain; main != nullptr) {
        main->CheckNearPiece(GetNearConnectedPiece(*main));
        // A join may hand the group to another leader; members joined during the walk are visited too.
        PuzzlePiece* leader = piece.connectedPiecesMain;
        // Walks by index and reads the size anew on each pass, because a join may append to this
        // vector and that would invalidate the iterators of a range loop.
        for (std::size_t i = 0; i < leader->connectedPieces.size(); ++i) {
            PuzzlePiece* member = leader->connectedPieces[i];
            member->CheckNearPiece(GetNearConnectedPiece(*member));
        }
    } else {
        // The search may find nothing, and its nullptr is passed straight on, so CheckNearPiece
        // has to accept a null argument.
        piece.CheckNearPiece(GetNearConnectedPiece(piece));
    }
    PiecePlacedOnBoard();
    IncreasePiecesNextZ();
    SendFirstTimeEvent(Ftue(*gameManager).firstPuzzlePiecePlaced, "Ftue:firstPuzzlePiecePlaced");
}
