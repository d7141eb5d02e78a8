// Shadow mesh: every piece of the held group contributes its outline's fill in the shadow colour and a
// fringe that fades to nothing just outside the outline.
#include "puzzle/scene/PieceShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "puzzle/PieceMeshBuilder.h"
#include "puzzle/PieceOutline.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/scene/PuzzleSceneStyle.h"

#include <cmath>
#include <numbers>

namespace {
// Bakes the scaled and turned outlines of a held group into one vertex-coloured mesh, with
// positions relative to the held piece. Show builds the mesh, places it and switches the renderer
// on; LateUpdate then moves the object, rebuilding only on a scale change; Hide drops the pointer.
// held_ is not owned, so Hide must come before the piece is destroyed.
PieceMeshInput InputOf(const PuzzlePiece& piece) {
    PieceMeshInput in;
    in.connectorType = piece.connectorType;
    in.connectors = piece.connectors;
    in.positionInImage = piece.positionInImage;
    in.puzzleSize = piece.puzzleSize;
    return in;
}

/// A cell-frame point of a piece in world space, relative to origin.
Vector3 ToWorld(const PuzzlePiece& piece, Vector2 p, Vector3 origin) {
    // Scale is applied along the piece's own axes, before the turn, so an uneven scale turns with
    // the piece.
    const Vector3 scale = piece.transform().localScale();
    const float lx = (p.x * PuzzlePiece::cellSize - PuzzlePiece::halfCellSize) * scale.x;
    const float ly = (p.y * PuzzlePiece::cellSize - PuzzlePiece::halfCellSize) * scale.y;
    const float turns = PieceMeshBuilder::RotationDegrees(piece.currentRotation) / 90.0f;
    float x = lx;
    float y = ly;
    // Each pass is an exact counter-clockwise quarter turn, (x, y) to (-y, x): at 180 degrees, (1,
    // 2) becomes (-2, 1), then (-1, -2).
    for (int i = 0; i < static_cast<int>(std::lround(turns)); ++i) {
        const float t = x;
        x = -y;
        y = t;
    }
    const Vector3 pivot = piece.transform().position();
    return {pivot.x + x - origin.x, pivot.y + y - origin.y, 0.0f};
}

void AppendPiece(const PuzzlePiece& piece, Vector3 origin, std::vector<Vector3>& vertices,
                 std::vector<Color>& colors, std::vector<int>& triangles) {
    const PieceOutline& outline = PieceOutline::For(InputOf(piece));
    const int first = static_cast<int>(vertices.size());
    const int n = static_cast<int>(outline.points.size());
    // Keeps the shadow's red, green and blue and zeroes only alpha, so the fringe fades without
    // shifting in colour.
    const Color clear{PuzzleSceneStyle::kShadow.r, PuzzleSceneStyle::kShadow.g, PuzzleSceneStyle::kShadow.b,
                      0.0f};
    // Inner and outer points alternate, so outline point k sits at first + 2k and its outset at
    // first + 2k + 1. outset must have at least as many entries as points.
    for (int k = 0; k < n; ++k) {
        vertices.push_back(ToWorld(piece, outline.points[static_cast<std::size_t>(k)], origin));
        colors.push_back(PuzzleSceneStyle::kShadow);
        vertices.push_back(ToWorld(piece, outline.outset[static_cast<std::size_t>(k)], origin));
        colors.push_back(clear);
    }
    for (std::size_t t = 0; t < outline.fill.size(); ++t) {
        // Fill indices count outline points, hence the doubling: with first = 10, index 3 becomes
        // vertex 16.
        triangles.push_back(first + 2 * outline.fill[t]);
    }
    for (int k = 0; k < n; ++k) {
        const int inner = first + 2 * k;
        const int outer = inner + 1;
        // The modulo closes the ring: with n = 4, the quad at k = 3 joins back to point 0.
        const int nextInner = first + 2 * ((k + 1) % n);
        const int nextOuter = nextInner + 1;
        triangles.insert(triangles.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
}
} // namespace

void PieceShadow::Awake() {
    renderer_ = gameObject().GetComponent<MeshRenderer>();
    // Made even without a renderer, because Rebuild and TriangleCount dereference it unchecked.
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "PieceShadow";
    if (renderer_ != nullptr) {
        auto material = Material::Create();
        material->SetMainTexture(Texture::white());
        material->SetName("PieceShadow");
        renderer_->SetSharedMaterial(std::move(material));
        renderer_->SetSharedMesh(mesh_);
        renderer_->SetEnabled(false);
    }
}

void PieceShadow::Show(PuzzlePiece& held) {
    held_ = &held;
    Rebuild();
    Follow();
    if (renderer_ != nullptr) {
        renderer_->SetEnabled(true);
    }
}

void PieceShadow::Hide() {
    held_ = nullptr;
    if (renderer_ != nullptr) {
        renderer_->SetEnabled(false);
    }
}

std::size_t PieceShadow::TriangleCount() const {
    return mesh_->triangles.size() / 3;
}

void PieceShadow::LateUpdate() {
    if (held_ == nullptr) {
        return;
    }
    // Scale is baked into the vertices, whereas position is carried by the object. Turn and group
    // membership are also read only during a rebuild.
    if (held_->transform().localScale() != builtScale_) {
        Rebuild();
    }
    Follow();
}

void PieceShadow::Rebuild() {
    const Vector3 origin = held_->transform().position();
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    PuzzlePiece* leader = held_->connectedPiecesMain;
    if (leader == nullptr) {
        AppendPiece(*held_, origin, vertices, colors, triangles);
    } else {
        // The leader is added separately from its connectedPieces; a piece appended twice would
        // overlap itself and darken a translucent shadow.
        AppendPiece(*leader, origin, vertices, colors, triangles);
        for (const PuzzlePiece* member : leader->connectedPieces) {
            AppendPiece(*member, origin, vertices, colors, triangles);
        }
    }
    // Must precede SetVertices, which moves the vector whose size is read here. With a white
    // texture, one shared UV is enough and the vertex colours alone give the tint.
    mesh_->SetUVs(std::vector<Vector2>(vertices.size(), Vector2{0.5f, 0.5f}));
    mesh_->SetColors(std::move(colors));
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetTriangles(std::move(triangles));
    builtScale_ = held_->transform().localScale();
}

void PieceShadow::Follow() {
    const Vector3 pivot = held_->transform().position();
    const Vector3 scale = held_->transform().localScale();
    // The drop grows with the piece: at scale 1.2 it is 0.06 of a cell to the right and 0.096
    // down.
    transform().SetPosition({pivot.x + kDropX * PuzzlePiece::cellSize * scale.x,
                             pivot.y + kDropY * PuzzlePiece::cellSize * scale.y, pivot.z + kBehind});
}
