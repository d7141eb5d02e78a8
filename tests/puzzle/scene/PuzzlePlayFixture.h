// The puzzle scene with helpers for play: moving a given piece from the tray onto the board, laying
// its corner at a board point through a drag, pressing buttons by name, and a reward table of one entry.
#pragma once

#include "ads/AdsManager.h"
#include "platform/share/FakeShareSheet.h"
#include "puzzle/scene/PuzzleSceneFixture.h"

#include <algorithm>

class PuzzlePlayTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        services.share = &share;
        PuzzleSceneTest::SetUp();
        // Every puzzle of these tests is worth 8 coins unless a test says otherwise.
        sharedAssets.puzzleSizeCoinsWorth = {{4, 8}};
        sharedAssets.puzzleImageCost = 50;
    }

    PuzzlePiece& Piece(int column, int row) {
        return *pm().puzzlePieces[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }
    float CellWidth() { return pm().boardPieceSizeMul.x / pm().puzzleSize.x * PuzzlePiece::cellSize; }
    float CellHeight() { return pm().boardPieceSizeMul.y / pm().puzzleSize.y * PuzzlePiece::cellSize; }
    Vector2 CellCorner(int column, int row) {
        const Vector3 c = pm().GetPiecePos(column, row);
        return {c.x, c.y};
    }

    /// Scrolls the tray with the wheel until the piece shows in one of its first four slots; its slot.
    int ShowInTray(const PuzzlePiece& piece) {
        auto& tray = pm().puzzlePiecesOutsideBoard;
        const auto found = std::find(tray.begin(), tray.end(), &piece);
        EXPECT_NE(found, tray.end()) << "the piece is not in the tray";
        const int index = static_cast<int>(found - tray.begin());
        const int first = static_cast<int>(pm().scrollPos);
        if (index < first || index > first + 3) {
            input().Wheel(static_cast<float>(first - index), false, {270.0f, TrayY()});
        }
        return index - static_cast<int>(pm().scrollPos);
    }

    /// Takes the piece from the tray and lets it go over a board screen point.
    void FromTray(PuzzlePiece& piece, Vector2 to) {
        const int slot = ShowInTray(piece);
        ASSERT_EQ(TrayPiece(slot), &piece);
        DragFromTray(slot, to);
    }

    /// Drags a piece lying on the board so its corner ends at a world point, and lets it go there.
    void MoveCornerTo(PuzzlePiece& piece, Vector2 corner) {
        const Vector2 grab = ScreenOf(piece);
        const Vector3 now = piece.GetPosition();
        const Vector3 grabWorld = pm().mainCamera->ScreenToWorldPoint({grab.x, grab.y, 0.0f});
        const Vector2 to = BoardScreen({grabWorld.x + corner.x - now.x, grabWorld.y + corner.y - now.y});
        input().Drag({grab, {grab.x, grab.y + 14.0f}, to}, 6);
    }

    /// Lays the piece with its corner offset (in cells) from its own cell's corner. It is first dropped
    /// loose on a far cell, where it can neither lock nor meet its neighbours.
    void DropNear(PuzzlePiece& piece, Vector2 offsetCells, Vector2 farCell) {
        if (!piece.isInsideBoard) {
            FromTray(piece, CellScreen(static_cast<int>(farCell.x), static_cast<int>(farCell.y)));
        }
        const Vector2 cell =
            CellCorner(static_cast<int>(piece.positionInImage.x), static_cast<int>(piece.positionInImage.y));
        MoveCornerTo(piece, {cell.x + offsetCells.x * CellWidth(), cell.y + offsetCells.y * CellHeight()});
    }

    /// Locks a piece by laying it on its cell (it must be lockable there).
    void Solve(PuzzlePiece& piece, Vector2 farCell) { DropNear(piece, {0.1f, -0.1f}, farCell); }

    void Press(const std::string& button) { input().Tap(ButtonScreen(button)); }

    /// Finishes the celebration and brings up the reward panel.
    void WaitForRewardPanel() { harness->StepFor(3.0f); }

    /// Solves the puzzle with the hint button, one tap per piece.
    void SolveWithHints() {
        gm->saveData.profile.hints = static_cast<int>(pm().puzzlePiecesArr.size());
        for (std::size_t i = 0; i < pm().puzzlePiecesArr.size() && !pm().isPuzzleCompleted; ++i) {
            Press("HintButton");
        }
        ASSERT_TRUE(pm().isPuzzleCompleted);
    }
    /// The advert network is up; a rewarded advert can be shown when available says so.
    void AdvertsReady(bool available = true) {
        gm->adsManager->ironSourceManager.InitIronSource({});
        gm->adsManager->isAdsWork = true;
        mediation.rewardedAvailable = available;
    }

    FakeShareSheet share;
};
