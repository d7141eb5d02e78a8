// What a puzzle piece asks of the board controller of its scene; the puzzle scene's controller implements it.
#pragma once

#include "engine/core/SceneInstance.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class PuzzlePiece;

class PuzzleBoard : public SceneInstance<PuzzleBoard> {
public:
    virtual ~PuzzleBoard() = default;

    /// Lower-left corner of a cell on the board, at depth 0; the cell is cut to whole numbers first.
    virtual Vector3 GetPiecePos(Vector2 cell) const = 0;
    /// Columns and rows.
    virtual Vector2 GetPuzzleSize() const = 0;
    /// Half-height of the board camera's view before any zoom.
    virtual float GetCamOrigSize() const = 0;
    /// Width ÷ height of the board camera.
    virtual float GetMainCameraAspect() const = 0;
    /// Whether a screen y (pixels from the bottom) lies above the tray band, over the board.
    virtual bool IsInBoardArea(float screenY) const = 0;
    /// Whether a screen y lies in the tray band.
    virtual bool IsInPieceScrollArea(float screenY) const = 0;
    /// Takes a piece out of the tray (laying the tray out again when asked) and gives it the board scale.
    virtual void PutPieceInsideBoard(PuzzlePiece& piece, bool positionOutsideBoard) = 0;
    /// Local scale of a piece in the tray.
    virtual Vector3 GetOutsideBoardPieceScale() const = 0;
    /// A piece was locked into its cell.
    virtual void PiecePlacedCorrectly(PuzzlePiece& piece) = 0;
    virtual void CheckIfCompleted() = 0;
    /// Two lone pieces joined into a new group; the board sends the player's first-time event for it.
    virtual void ReportPieceConnection() = 0;
};
