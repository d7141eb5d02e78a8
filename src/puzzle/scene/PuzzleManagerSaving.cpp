// Restoring a saved puzzle onto the new board, and writing the board into the save. A save is outside
// input (a file on the device, a cloud copy): it is checked against the board before anything of it
// is used.
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/PuzzleSave.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"

#include <cmath>

namespace {
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An enum read from a save can hold any integer, so its number is checked. 0 to 3 are the same
// four turns that CreatePieces chooses from.
bool IsTurn(PuzzlePieceRotationType rotation) {
    const int value = static_cast<int>(rotation);
    return value >= 0 && value <= 3;
}
} // namespace

// Returns an empty string when the save fits the board, otherwise the first reason found. It
// changes nothing, so a refused save leaves the board as CreatePieces built it.
std::string PuzzleManager::WhyNotRestorable(const PuzzleSave& save) const {
    const std::size_t count = puzzlePiecesArr.size();
    // The counts are compared first because the loop below, and later RestorePiece, use one index
    // for both arrays.
    if (save.puzzlePiecesArr.size() != count) {
        return "it holds " + std::to_string(save.puzzlePiecesArr.size()) + " pieces for " +
               std::to_string(static_cast<int>(puzzleSize.x)) + " x " +
               std::to_string(static_cast<int>(puzzleSize.y));
    }
    if (!std::isfinite(save.nextZ)) {
        return "its next depth is not a number";
    }
    for (std::size_t k = 0; k < count; ++k) {
        const PuzzlePieceSerialized& e = save.puzzlePiecesArr[k];
        const std::string piece = "piece " + std::to_string(k);
        if (!IsFinite(e.position)) {
            return piece + " has a position that is not a number";
        }
        if (!IsTurn(e.currentRotation)) {
            return piece + " has the turn " + std::to_string(static_cast<int>(e.currentRotation));
        }
        const int main = e.connectedMainPieceIndex;
        // -1 marks a piece that belongs to no group, so there is no leader to check.
        if (main == -1) {
            continue;
        }
        // The test for negative numbers comes first so that the cast is only applied to a valid
        // value. With 16 pieces, 15 is the last index accepted.
        if (main < 0 || static_cast<std::size_t>(main) >= count) {
            return piece + " names the group of piece " + std::to_string(main);
        }
        // Groups are a leader that leads itself and members of its own turn (pieces of one group are
        // laid out and turned together).
        const PuzzlePieceSerialized& leader = save.puzzlePiecesArr[static_cast<std::size_t>(main)];
        // Chains are refused: if piece 3 names 5, then 5 must name 5 and not 7. RestorePiece adds
        // a member only to the piece it names, so a chain would leave groups that do not know all
        // their members.
        if (leader.connectedMainPieceIndex != main) {
            return piece + " names piece " + std::to_string(main) + ", which leads no group";
        }
        if (leader.currentRotation != e.currentRotation || leader.isInPlace != e.isInPlace ||
            leader.isInsideBoard != e.isInsideBoard) {
            return piece + " and its group's leader disagree";
        }
    }
    return {};
}

// The pieces must already exist, as this only overwrites their state. Everything is checked before
// the first field is written, so on false the fresh board is intact and Start saves it as a new
// puzzle.
bool PuzzleManager::LoadPuzzle() {
    const PuzzleSave& save = CurrentSave();
    if (const std::string why = WhyNotRestorable(save); !why.empty()) {
        Log::Warning("The saved puzzle cannot be restored, starting it anew: " + why);
        return false;
    }
    nextZ = save.nextZ;
    // A bad time does not cost the player the puzzle, unlike a bad nextZ: NaN or -5 becomes 0,
    // while 42.5 is kept.
    puzzleSolveBaseTime = std::isfinite(save.puzzleSolveTime) ? std::max(0.0f, save.puzzleSolveTime) : 0.0f;
    hintsUsed = std::max(0, save.hintsUsed);
    imageBgHintActivated = save.imageBgHintActivated;
    for (std::size_t k = 0; k < puzzlePiecesArr.size(); ++k) {
        RestorePiece(k, save);
    }
    return true;
}

// Relies on WhyNotRestorable having accepted the save, since the indices are used here without
// another check. The saved connectors replace the random ones that CreatePieces gave the piece.
void PuzzleManager::RestorePiece(std::size_t index, const PuzzleSave& save) {
    PuzzlePiece& p = *puzzlePiecesArr[index];
    const PuzzlePieceSerialized& e = save.puzzlePiecesArr[index];
    p.connectors = e.connectors;
    p.isInPlace = e.isInPlace;
    p.isInsideBoard = e.isInsideBoard;
    if (p.isInsideBoard) {
        PutPieceInsideBoard(p, false);
        if (p.isInPlace) {
            std::erase(puzzlePiecesNotInPlace, &p);
            // A locked piece takes its place from the present board geometry and not from the
            // save, so it sits exactly on its cell even if the layout differs from the one it was
            // saved with.
            p.SetPosition(GetPiecePos(p.positionInImage));
        } else {
            p.transform().SetPosition(e.position);
        }
    }
    if (e.connectedMainPieceIndex != -1) {
        PuzzlePiece* main = puzzlePiecesArr[static_cast<std::size_t>(e.connectedMainPieceIndex)];
        p.connectedPiecesMain = main;
        // A leader points to itself but stays out of its own list. Code that walks a group counts
        // on this and handles the leader separately.
        if (main != &p) {
            main->connectedPieces.push_back(&p);
        }
    }
    p.currentRotation = e.currentRotation;
    // Comes last, when the connectors and the turn already hold their saved values.
    p.RebuildMesh();
}

// Without pieces it returns before touching the save, so a scene that failed to start cannot
// replace a stored puzzle with an empty one.
void PuzzleManager::SavePuzzle() {
    if (gameManager == nullptr || puzzlePiecesArr.empty()) {
        return;
    }
    PuzzleSave& save = CurrentSave();
    save.isPuzzleCompleted = isPuzzleCompleted;
    save.nextZ = nextZ;
    save.puzzleSettings.connectorType = connectorType;
    save.puzzleSettings.puzzleSize = puzzleSize;
    save.puzzleSettings.puzzleImageName = puzzleImageSprite != nullptr
                                              ? puzzleImageSprite->name()
                                              : gameManager->puzzleSettings.puzzleImageName;
    save.puzzleSettings.isRotatablePieces = isRotatablePieces;
    // Adds this session's play, without pauses, to the time from earlier sessions. With a base of
    // 120, a start at 10, the clock at 70 and 15 paused, the result is 120 + 45 = 165. The clamp
    // keeps a session from taking time away.
    puzzleSolveTime = puzzleSolveBaseTime + std::max(0.0f, Now() - sceneStartTime_ - totalPauseTime);
    save.puzzleSolveTime = puzzleSolveTime;
    save.hintsUsed = hintsUsed;
    save.puzzleBGType = puzzleBGType;
    save.imageBgHintActivated = imageBgHintActivated;
    // Replaces all entries with fresh ones, so a piece without a group keeps the default index
    // instead of one left from an earlier save.
    save.puzzlePiecesArr.assign(puzzlePiecesArr.size(), PuzzlePieceSerialized());
    for (std::size_t k = 0; k < puzzlePiecesArr.size(); ++k) {
        const PuzzlePiece& piece = *puzzlePiecesArr[k];
        PuzzlePieceSerialized& e = save.puzzlePiecesArr[k];
        e.connectors = piece.connectors;
        e.isInPlace = piece.isInPlace;
        e.isInsideBoard = piece.isInsideBoard;
        e.position = piece.transform().position();
        e.currentRotation = piece.currentRotation;
        if (const PuzzlePiece* main = piece.connectedPiecesMain; main != nullptr) {
            const Vector2 cell = main->positionInImage;
            // Column times rows plus row, the same order in which CreatePieces fills
            // puzzlePiecesArr. On a board of 4 columns and 3 rows, a leader at cell (2, 1) gives 2
            // * 3 + 1 = 7. A leader gets its own index here.
            e.connectedMainPieceIndex = static_cast<int>(cell.x * puzzleSize.y + cell.y);
        }
    }
}

void PuzzleManager::SaveNewBoard() {
    SavePuzzle();
}
