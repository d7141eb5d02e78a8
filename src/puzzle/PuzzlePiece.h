// One jigsaw piece: draws its cell of the picture with tabs and blanks, moves with its group, joins
// true neighbours, locks into its cell and turns in quarter turns.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "puzzle/Bool4.h"
#include "puzzle/PuzzlePieceConnectorType.h"
#include "puzzle/PuzzlePieceRotationType.h"

#include <array>
#include <memory>
#include <vector>

class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class PuzzleBoard;
class Sprite;
class Transform;

class PuzzlePiece : public Cloneable<PuzzlePiece> {
public:
    /// Side of a piece's cell, in local units at scale 1, and its half.
    static constexpr float cellSize = 5.12f;
    static constexpr float halfCellSize = 2.56f;
    /// How far a tab widens the hit area, as a share of the cell.
    static constexpr float tabReach = 0.2f;
    /// Scale the hit area of a tray piece is measured at, whatever its tray scale.
    static constexpr float trayHitScale = 1.2f;

    PuzzlePiece() = default;
    /// A clone keeps the piece's data but none of its links: renderer, board and group are found anew.
    PuzzlePiece(const PuzzlePiece& other);

    /// The piece template: an inactive object with this component and a child holding the mesh
    /// renderer at (-2.56, -2.56, 0), so the cell is centred on the piece's pivot.
    static GameObject* CreateTemplate(Transform* parent = nullptr);

    // Drawing.
    /// Stores the picture, gives its texture to the renderer and rebuilds the mesh.
    void SetSprite(std::shared_ptr<Sprite> newSprite);
    void SetColor(Color newColor);
    /// Builds the mesh from the picture, cell, puzzle size, connector type and connectors; then turns. A
    /// piece that is switched off builds it when it is next switched on.
    void RebuildMesh();
    /// Turns the piece object to currentRotation, counter-clockwise.
    void MeshRotate();
    /// The last built mesh (null before the first build).
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    // Position and hit area.
    /// Lower-left corner of the unturned cell: pivot − 2.56 × scale; z is the pivot's.
    Vector3 GetPosition() const;
    void SetPosition(Vector3 pos);
    /// Hit area with tabs, on the screen sides the tabs point to.
    Rect GetRect() const;
    /// Inside GetRect(): left and bottom edges included, right and top excluded.
    bool IsInsideShape(Vector2 pos) const;

    // Movement and groups.
    /// Drags the piece (and its group) to corner pos at depth pos.z, kept in the unzoomed view,
    /// switching between tray and board as the pointer (Input's primary pointer) crosses their areas.
    void Move(Vector3 pos);
    void Move(Vector2 corner, float z) { Move(Vector3(corner.x, corner.y, z)); }
    /// Called on a group's leader: lays every other piece of the group at its cell offset from relativePiece.
    void MoveConnectedPieces(PuzzlePiece& relativePiece);
    /// The piece's cell in the grid of the picture turned by currentRotation.
    Vector2 GetRotatedPositionInImage() const;
    /// Whether nearPiece lies within maxAllowedDist on the screen side where its cell belongs.
    bool IsNearPieceInRightDirection(const PuzzlePiece& nearPiece, Vector2 maxAllowedDist) const;
    /// Joins this piece's group and nearPiece's group (pieces of equal rotation only).
    void CheckNearPiece(PuzzlePiece* nearPiece);
    /// Locks the piece's whole group, or the lone piece, into its cells and asks the board whether it is
    /// done.
    void PlacePieceInPlace();
    void RotatePiece();
    void RotatePiece(PuzzlePieceRotationType rotationType);
    bool IsEdgePiece() const;
    /// Pieces of the group with the lowest pivot y, highest y, lowest x and highest x.
    std::array<PuzzlePiece*, 4> GetExtremeConnectedPieces();
    PuzzlePiece* GetLowestConnectedPiece();
    PuzzlePiece* GetHighestConnectedPiece();
    bool IsInGroup() const { return connectedPiecesMain != nullptr; }

    /// One material for every piece of the run, made with the first piece.
    static inline std::shared_ptr<Material> material;

    std::shared_ptr<Sprite> sprite;
    /// On the template's child; it also holds the mesh.
    MeshRenderer* meshRenderer = nullptr;
    /// Column and row of the piece's cell.
    Vector2 positionInImage;
    /// Columns and rows.
    Vector2 puzzleSize{1.0f, 1.0f};
    /// The puzzle scene's controller as its board (PuzzleBoard::Instance on waking); null outside a puzzle.
    PuzzleBoard* puzzleManager = nullptr;
    bool selected = false;
    /// "_MainTex" (the picture) and "_Color" (the tint) of this piece.
    MaterialPropertyBlock propertyBlock;
    PuzzlePieceConnectorType connectorType = PuzzlePieceConnectorType::NoConnector;
    /// Left, bottom, right, top: true = tab; ignored on a border side.
    Bool4 connectors;
    bool isInPlace = false;
    /// On a leader: the other members of its group, in the order they joined.
    std::vector<PuzzlePiece*> connectedPieces;
    /// The group's leader (itself for the leader); null for a lone piece.
    PuzzlePiece* connectedPiecesMain = nullptr;
    bool isInsideBoard = false;
    PuzzlePieceRotationType currentRotation = PuzzlePieceRotationType::Rotate0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Image sides (left, bottom, right, top) that carry a tab.
    std::array<bool, 4> TabSides() const;
    void ApplyPropertyBlock();
    Vector3 Pivot() const;
    void SetPivot(Vector3 pivot);
    /// Cell corner of the piece in the turned picture's grid.
    Vector3 RotatedCellOffset() const;
    void PlaceInCell();

    std::shared_ptr<Mesh> mesh_;
    bool meshPending_ = false;
};
