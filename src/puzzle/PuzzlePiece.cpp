// One jigsaw piece: its mesh and tint, position and hit area, dragging, groups, locking and turns.
#include "puzzle/PuzzlePiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "puzzle/PieceMeshBuilder.h"
#include "puzzle/PieceOutline.h"
#include "puzzle/PuzzleBoard.h"

#include <algorithm>
#include <cmath>

namespace {

// The order runs counter-clockwise around the piece, which is what lets ScreenSide turn a side by
// simple addition.
enum Side { Left = 0, Bottom = 1, Right = 2, Top = 3 };

/// The screen side an image side of a piece turned counter-clockwise by rotation lies on.
Side ScreenSide(Side imageSide, PuzzlePieceRotationType rotation) {
    const int turns = static_cast<int>(rotation) % static_cast<int>(PuzzlePieceRotationType::Count);
    // One quarter turn takes Right (2) to Top (3), and Top to (3 + 1) % 4 = 0, Left.
    return static_cast<Side>((static_cast<int>(imageSide) + turns) % 4);
}

Vector2 Truncated(Vector2 v) {
    return {std::trunc(v.x), std::trunc(v.y)};
}

} // namespace

// Group links, renderer, board and built mesh are left out: a copy must not belong to the
// original's group or draw through its renderer. Awake looks up the renderer and the board afresh.
PuzzlePiece::PuzzlePiece(const PuzzlePiece& other)
    : Cloneable<PuzzlePiece>(other), sprite(other.sprite), positionInImage(other.positionInImage),
      puzzleSize(other.puzzleSize), propertyBlock(other.propertyBlock), connectorType(other.connectorType),
      connectors(other.connectors), isInPlace(other.isInPlace), isInsideBoard(other.isInsideBoard),
      currentRotation(other.currentRotation) {}

GameObject* PuzzlePiece::CreateTemplate(Transform* parent) {
    GameObject* piece = GameObject::Create("PuzzlePiece", parent);
    // While the template is switched off, RebuildMesh only marks its mesh as pending and builds
    // nothing.
    piece->SetActive(false);
    GameObject* meshHolder = GameObject::Create("Mesh", &piece->transform());
    // The mesh starts at its cell's lower-left corner. Shifting it by half a cell puts the piece's
    // own origin at the cell's centre, so turning and scaling happen about the centre. Pivot,
    // GetPosition and SetPosition all rest on this offset.
    meshHolder->transform().SetLocalPosition({-halfCellSize, -halfCellSize, 0.0f});
    meshHolder->AddComponent<MeshRenderer>();
    piece->AddComponent<PuzzlePiece>();
    return piece;
}

void PuzzlePiece::Awake() {
    if (material == nullptr) {
        material = Material::Create("Sprites/Default");
    }
    meshRenderer = gameObject().GetComponentInChildren<MeshRenderer>(true);
    if (meshRenderer != nullptr) {
        meshRenderer->SetSharedMaterial(material);
        meshRenderer->GetPropertyBlock(propertyBlock);
    } else {
        Log::Warning("Puzzle piece " + gameObject().name() + " has no mesh renderer");
    }
    // Moving, joining and placing use this pointer without a check, so they need a board that
    // already exists when the piece awakes.
    puzzleManager = PuzzleBoard::Instance;
    connectedPieces.clear();
    if (puzzleManager == nullptr && sprite != nullptr) {
        // Shown on its own, outside a puzzle: a black silhouette of its outline.
        propertyBlock.SetColor("_Color", Color::black());
        // SetSprite hands the property block to the renderer, so the black set just above takes
        // effect along with the texture.
        SetSprite(sprite);
    }
}

void PuzzlePiece::ApplyPropertyBlock() {
    if (meshRenderer != nullptr) {
        meshRenderer->SetPropertyBlock(propertyBlock);
    }
}

// The second half of the delayed build: RebuildMesh left the flag set while the piece was switched
// off, and the mesh is built now from the fields as they stand.
void PuzzlePiece::OnEnable() {
    if (meshPending_) {
        RebuildMesh();
    }
}

// The mesh must follow the picture because its size and texture coordinates come from it. A null
// sprite leaves the earlier texture in the block, and the mesh falls back to the default picture
// size.
void PuzzlePiece::SetSprite(std::shared_ptr<Sprite> newSprite) {
    sprite = std::move(newSprite);
    if (sprite != nullptr) {
        propertyBlock.SetTexture("_MainTex", sprite->texture());
    }
    ApplyPropertyBlock();
    RebuildMesh();
}

void PuzzlePiece::SetColor(Color newColor) {
    propertyBlock.SetColor("_Color", newColor);
    ApplyPropertyBlock();
}

// Reads the connector, cell and puzzle size fields directly, so it has to be called again after
// any of them changes.
void PuzzlePiece::RebuildMesh() {
    // A switched-off piece (waiting out of sight in a long tray) builds its mesh when it is next shown:
    // a board of ten thousand pieces then starts with only the handful on screen built.
    if (!gameObject().activeInHierarchy()) {
        meshPending_ = true;
        // The turn belongs to the transform and not to the mesh, so it can be applied even though
        // nothing is built yet.
        MeshRotate();
        return;
    }
    meshPending_ = false;
    PieceMeshInput input;
    input.connectorType = connectorType;
    input.connectors = connectors;
    input.positionInImage = positionInImage;
    input.puzzleSize = puzzleSize;
    if (sprite != nullptr) {
        input.spriteSize = sprite->rect().size();
        input.spriteUvRect = sprite->uvRect();
    }
    PieceMeshBuilder builder;
    builder.Build(input);
    // The rim rides in the same mesh, darkening the picture along the edge through vertex colours, so a
    // board of pieces still draws with one material and one texture.
    std::vector<Color> colors;
    PieceOutline::For(input).AppendRim(
        PieceMeshBuilder::VertexRect(input.spriteSize),
        PieceMeshBuilder::CellTextureRect(input.spriteUvRect, input.positionInImage, input.puzzleSize),
        builder.vertices, builder.UVs, colors, builder.triangles);
    // A new mesh is made on each build, so an earlier one still held elsewhere is not altered.
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "PuzzlePiece";
    // The lists are moved out of the builder, so the rim must already be in them and the builder
    // must not be read afterwards.
    mesh_->SetVertices(std::move(builder.vertices));
    mesh_->SetTriangles(std::move(builder.triangles));
    mesh_->SetUVs(std::move(builder.UVs));
    mesh_->SetColors(std::move(colors));
    if (meshRenderer != nullptr) {
        meshRenderer->SetSharedMesh(mesh_);
    }
    MeshRotate();
}

// Sets the whole rotation from currentRotation instead of adding to it, so repeated calls do not
// add up.
void PuzzlePiece::MeshRotate() {
    transform().SetRotation(Quaternion::identity());
    transform().SetRotation(
        Quaternion::Euler(0.0f, 0.0f, PieceMeshBuilder::RotationDegrees(currentRotation)));
}

Vector3 PuzzlePiece::Pivot() const {
    return transform().position();
}

void PuzzlePiece::SetPivot(Vector3 pivot) {
    transform().SetPosition(pivot);
}

// The lower-left corner of the cell as seen on screen, the same for every quarter turn because a
// square turns about its centre. World position is combined with local scale, so the result holds
// while the parents are unscaled.
Vector3 PuzzlePiece::GetPosition() const {
    const Vector3 pivot = Pivot();
    const Vector3 scale = transform().localScale();
    return {pivot.x - halfCellSize * scale.x, pivot.y - halfCellSize * scale.y, pivot.z};
}

// The reverse of GetPosition. It uses the current scale, so a scale change has to come before this
// call, or the corner ends up elsewhere.
void PuzzlePiece::SetPosition(Vector3 pos) {
    const Vector3 scale = transform().localScale();
    SetPivot({pos.x + halfCellSize * scale.x, pos.y + halfCellSize * scale.y, pos.z});
}

// Sides are those of the image, before any turn. A border overrides the flag, the same rule as in
// PieceOutline::SidesOf.
std::array<bool, 4> PuzzlePiece::TabSides() const {
    const bool onLeft = positionInImage.x == 0.0f;
    const bool onBottom = positionInImage.y == 0.0f;
    const bool onRight = positionInImage.x == puzzleSize.x - 1.0f;
    const bool onTop = positionInImage.y == puzzleSize.y - 1.0f;
    return {connectors.x && !onLeft, connectors.y && !onBottom, connectors.z && !onRight,
            connectors.w && !onTop};
}

Rect PuzzlePiece::GetRect() const {
    const Vector3 localScale = transform().localScale();
    // In the tray the hit area uses a fixed scale instead of the scale at which the piece is
    // drawn.
    const Vector2 s =
        isInsideBoard ? Vector2(localScale.x, localScale.y) : Vector2(trayHitScale, trayHitScale);
    const Vector3 pivot = Pivot();
    Rect rect(pivot.x - halfCellSize * s.x, pivot.y - halfCellSize * s.y, cellSize * s.x, cellSize * s.y);
    if (connectorType == PuzzlePieceConnectorType::NoConnector) {
        return rect;
    }
    // Taken from the bare cell before the loop, because the rectangle grows inside it and later
    // tabs would otherwise be given more room than earlier ones.
    const float dx = tabReach * rect.width;
    const float dy = tabReach * rect.height;
    const std::array<bool, 4> tabs = TabSides();
    for (int side = Left; side <= Top; ++side) {
        if (!tabs[static_cast<std::size_t>(side)]) {
            continue;
        }
        // Tabs are stored by image side but the rectangle lies on screen: a right tab on a piece
        // turned by 90 degrees extends the top. For left and bottom the origin moves as well,
        // which keeps the opposite edge in place.
        switch (ScreenSide(static_cast<Side>(side), currentRotation)) {
        case Left:
            rect.x -= dx;
            rect.width += dx;
            break;
        case Bottom:
            rect.y -= dy;
            rect.height += dy;
            break;
        case Right:
            rect.width += dx;
            break;
        case Top:
            rect.height += dy;
            break;
        }
    }
    return rect;
}

bool PuzzlePiece::IsInsideShape(Vector2 pos) const {
    const Rect r = GetRect();
    // The lower edges belong to the rectangle and the upper ones do not, so a point on the border
    // between two touching rectangles hits just one. Blanks count as part of the piece.
    return pos.x >= r.xMin() && pos.x < r.xMax() && pos.y >= r.yMin() && pos.y < r.yMax();
}

void PuzzlePiece::Move(Vector3 pos) {
    // Read before anything moves: the group moves as one, so each outermost member's distance from
    // this piece also holds at the new position.
    const std::array<PuzzlePiece*, 4> extremes = GetExtremeConnectedPieces();
    const Vector3 p = Pivot();
    const Vector3 s = transform().localScale();
    const float viewHalfHeight = puzzleManager->GetCamOrigSize();
    const float viewHalfWidth = viewHalfHeight * puzzleManager->GetMainCameraAspect();
    const float pointerY = Input::PointerPosition().y;
    const bool overBoard = puzzleManager->IsInBoardArea(pointerY);
    const bool overTray = puzzleManager->IsInPieceScrollArea(pointerY);

    // Keep the whole group inside the unzoomed view; a lone piece may be pulled down into the tray.
    if (IsInGroup() || overBoard) {
        // The limit is for the group's lowest member, shifted by its distance to this piece. With
        // a half-height of 5, this pivot at y = 1 and the lowest at -1, pos.y is at least -3,
        // which puts the lowest corner at -5. The view is taken as centred on the origin.
        pos.y = std::max(pos.y, p.y - extremes[0]->Pivot().y - viewHalfHeight);
    }
    // Positions are lower-left corners, so the upper and right limits also leave room for one
    // scaled cell.
    pos.y = std::min(pos.y, p.y - extremes[1]->Pivot().y + viewHalfHeight - cellSize * s.y);
    pos.x = std::max(pos.x, p.x - extremes[2]->Pivot().x - viewHalfWidth);
    pos.x = std::min(pos.x, p.x - extremes[3]->Pivot().x + viewHalfWidth - cellSize * s.x);

    if (isInsideBoard && overTray) {
        if (IsInGroup()) {
            return; // a group never goes into the tray
        }
        isInsideBoard = false;
        transform().SetLocalScale(puzzleManager->GetOutsideBoardPieceScale());
    } else if (!isInsideBoard && overBoard) {
        puzzleManager->PutPieceInsideBoard(*this, true);
    }
    // Comes after the tray and board changes above, because SetPosition converts the corner to the
    // centre with the scale now in force.
    SetPosition(pos);
    if (IsInGroup()) {
        connectedPiecesMain->MoveConnectedPieces(*this);
    }
}

// Where this piece's cell would lie if the whole picture were turned with it. Only differences
// between two such offsets are used, so the board's own origin cancels out.
Vector3 PuzzlePiece::RotatedCellOffset() const {
    return puzzleManager->GetPiecePos(GetRotatedPositionInImage());
}

// Called on the group's leader; relativePiece is the member the others line up with. All members
// need the same rotation, which CheckNearPiece requires before joining.
void PuzzlePiece::MoveConnectedPieces(PuzzlePiece& relativePiece) {
    const Vector3 ownOffset = RotatedCellOffset();
    if (&relativePiece != this) {
        // The leader is placed first, since the other members are set from it. If cells are 1
        // apart and the anchor, cell (3, 2), is at (5, 5), a leader from cell (1, 2) goes to (3,
        // 5). Offsets have depth 0, so the anchor's depth passes to the group.
        SetPivot(relativePiece.Pivot() + ownOffset - relativePiece.RotatedCellOffset());
    }
    const Vector3 origin = Pivot() - ownOffset;
    for (PuzzlePiece* member : connectedPieces) {
        if (member != &relativePiece) { // it stays exactly where it is
            member->SetPivot(origin + member->RotatedCellOffset());
        }
    }
}

Vector2 PuzzlePiece::GetRotatedPositionInImage() const {
    const Vector2 size = puzzleManager->GetPuzzleSize();
    const float x = positionInImage.x;
    const float y = positionInImage.y;
    switch (currentRotation) {
    case PuzzlePieceRotationType::Rotate90:
        // In a puzzle of 4 columns and 3 rows, the lower-right cell (3, 0) becomes (2, 3), the
        // upper-right cell of a picture now 3 wide and 4 high.
        return {size.y - 1.0f - y, x};
    case PuzzlePieceRotationType::Rotate180:
        return {size.x - 1.0f - x, size.y - 1.0f - y};
    case PuzzlePieceRotationType::Rotate270:
        return {y, size.x - 1.0f - x};
    default:
        return {x, y};
    }
}

bool PuzzlePiece::IsNearPieceInRightDirection(const PuzzlePiece& nearPiece, Vector2 maxAllowedDist) const {
    if (nearPiece.isInPlace || !nearPiece.isInsideBoard) {
        return false;
    }
    const Vector3 d = nearPiece.GetPosition() - GetPosition();
    // Each axis is checked separately, between the cells' lower-left corners, so tabs and turns
    // play no part.
    if (std::fabs(d.x) > maxAllowedDist.x || std::fabs(d.y) > maxAllowedDist.y) {
        return false;
    }
    if (IsInGroup() && nearPiece.IsInGroup() && connectedPiecesMain == nearPiece.connectedPiecesMain) {
        return false;
    }
    const Vector2 other = nearPiece.positionInImage;
    // First find on which side of this piece the other belongs in the image. A piece in neither
    // the same row nor the same column is turned down.
    Side imageSide;
    if (other.y == positionInImage.y && other.x < positionInImage.x) {
        imageSide = Left;
    } else if (other.x == positionInImage.x && other.y < positionInImage.y) {
        imageSide = Bottom;
    } else if (other.y == positionInImage.y && other.x > positionInImage.x) {
        imageSide = Right;
    } else if (other.x == positionInImage.x && other.y > positionInImage.y) {
        imageSide = Top;
    } else {
        return false;
    }
    // The image side is then turned to its screen side: for pieces turned by 90 degrees, the
    // neighbour that belongs on the right must lie above, so d.y has to be positive.
    switch (ScreenSide(imageSide, currentRotation)) {
    case Left:
        return d.x < 0.0f;
    case Bottom:
        return d.y < 0.0f;
    case Right:
        return d.x > 0.0f;
    case Top:
        return d.y > 0.0f;
    }
    return false;
}

// This piece is the one just dropped. Pieces turned differently cannot join, as their cells would
// not line up. Each member's connectedPiecesMain names the leader, the leader's own included,
// while the leader is not in its own connectedPieces list.
void PuzzlePiece::CheckNearPiece(PuzzlePiece* nearPiece) {
    if (nearPiece == nullptr || nearPiece == this || nearPiece->currentRotation != currentRotation) {
        return;
    }
    PuzzlePiece* nearLeader = nearPiece->connectedPiecesMain;
    if (IsInGroup()) {
        PuzzlePiece* leader = connectedPiecesMain;
        if (nearLeader == leader) {
            return;
        }
        if (nearLeader != nullptr) {
            // The neighbour's whole group joins ours; its old leader keeps its list as it was.
            for (PuzzlePiece* member : nearLeader->connectedPieces) {
                member->connectedPiecesMain = leader;
                leader->connectedPieces.push_back(member);
            }
            nearLeader->connectedPiecesMain = leader;
            // The old leader was not in the list just copied, so it has to be added separately.
            leader->connectedPieces.push_back(nearLeader);
        } else {
            nearPiece->connectedPiecesMain = leader;
            leader->connectedPieces.push_back(nearPiece);
        }
        // This piece is the anchor: its group stays put and the newcomers close up to it.
        leader->MoveConnectedPieces(*this);
        return;
    }
    if (nearLeader != nullptr) {
        // A lone piece dropped by a group: the group moves up against the dropped piece.
        connectedPiecesMain = nearLeader;
        nearLeader->connectedPieces.push_back(this);
        nearLeader->MoveConnectedPieces(*this);
        return;
    }
    // Two lone pieces: the dropped one leads and moves next to the other.
    connectedPiecesMain = this;
    nearPiece->connectedPiecesMain = this;
    connectedPieces.push_back(nearPiece);
    // Passing the other piece as the anchor keeps it still and moves this one.
    MoveConnectedPieces(*nearPiece);
    // Reported only here, so a group that grows or merges with another sends nothing.
    puzzleManager->ReportPieceConnection();
}

void PuzzlePiece::PlaceInCell() {
    SetPosition(puzzleManager->GetPiecePos(Truncated(positionInImage)));
    // Set before the board is told, so the board already sees the piece as locked.
    isInPlace = true;
    puzzleManager->PiecePlacedCorrectly(*this);
}

// Each member goes to its own cell, and the leader is placed separately because its list does not
// contain it. Completion is checked once at the end, when the whole group is locked.
void PuzzlePiece::PlacePieceInPlace() {
    if (IsInGroup()) {
        PuzzlePiece* leader = connectedPiecesMain;
        leader->PlaceInCell();
        for (PuzzlePiece* member : leader->connectedPieces) {
            member->PlaceInCell();
        }
    } else {
        PlaceInCell();
    }
    puzzleManager->CheckIfCompleted();
}

// Turns this piece alone, about its centre; other group members keep their rotation and place. The
// mesh does not depend on the turn, so it is not rebuilt.
void PuzzlePiece::RotatePiece() {
    currentRotation = NextRotation(currentRotation);
    MeshRotate();
}

void PuzzlePiece::RotatePiece(PuzzlePieceRotationType rotationType) {
    currentRotation = rotationType;
    MeshRotate();
}

bool PuzzlePiece::IsEdgePiece() const {
    return positionInImage.x == 0.0f || positionInImage.y == 0.0f ||
           positionInImage.x == puzzleSize.x - 1.0f || positionInImage.y == puzzleSize.y - 1.0f;
}

// The order is lowest, highest, leftmost, rightmost, and Move and the two getters below rely on
// it. A lone piece fills all four places, so no entry is null. Strict comparisons keep the earlier
// piece on a tie, starting with the leader.
std::array<PuzzlePiece*, 4> PuzzlePiece::GetExtremeConnectedPieces() {
    if (!IsInGroup()) {
        return {this, this, this, this};
    }
    PuzzlePiece* leader = connectedPiecesMain;
    std::array<PuzzlePiece*, 4> e{leader, leader, leader, leader};
    for (PuzzlePiece* member : leader->connectedPieces) {
        const Vector3 p = member->Pivot();
        if (p.y < e[0]->Pivot().y) {
            e[0] = member;
        }
        if (p.y > e[1]->Pivot().y) {
            e[1] = member;
        }
        if (p.x < e[2]->Pivot().x) {
            e[2] = member;
        }
        if (p.x > e[3]->Pivot().x) {
            e[3] = member;
        }
    }
    return e;
}

PuzzlePiece* PuzzlePiece::GetLowestConnectedPiece() {
    return GetExtremeConnectedPieces()[0];
}

PuzzlePiece* PuzzlePiece::GetHighestConnectedPiece() {
    return GetExtremeConnectedPieces()[1];
}
