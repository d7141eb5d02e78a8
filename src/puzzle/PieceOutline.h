// The outline of a jigsaw piece as one polygon in its cell frame, with what is drawn along it: the
// darker rim that makes a piece read as a piece, and the fill and soft fringe of the shadow under a
// lifted piece. Outlines depend only on the connector shape and the kind of each side, so each one is
// built once per run and shared by every piece that has it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "puzzle/PieceMeshBuilder.h"
#include "puzzle/PuzzlePieceConnectorType.h"

#include <array>
#include <vector>

class PieceOutline {
public:
    enum class Side { Flat, Tab, Blank };
    /// Left, bottom, right, top.
    using Sides = std::array<Side, 4>;

    /// Width of the rim, as a share of the cell, and its colour at the outline (it fades to white inward).
    static constexpr float rimWidth = 0.035f;
    static constexpr Color rimColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// How far the shadow's fringe reaches beyond the outline, as a share of the cell.
    static constexpr float shadowFringe = 0.09f;

    /// Border sides are flat; an inner side is a tab when its flag is set and a blank otherwise.
    static Sides SidesOf(const PieceMeshInput& input);
    /// The shared outline of a shape (built on first use).
    static const PieceOutline& For(PuzzlePieceConnectorType type, const Sides& sides);
    static const PieceOutline& For(const PieceMeshInput& input) {
        return For(input.connectorType, SidesOf(input));
    }

    /// Appends the rim (a band just inside the outline, dark at the edge) to a mesh under construction,
    /// mapping cell-frame points into the vertex and texture rectangles as the body does. colors is
    /// filled with white up to the current vertex count first.
    void AppendRim(Vector4 vertexRect, Vector4 uvRect, std::vector<Vector3>& vertices,
                   std::vector<Vector2>& uvs, std::vector<Color>& colors, std::vector<int>& triangles) const;
    /// Vertices the rim adds.
    std::size_t RimVertexCount() const { return 2 * points.size(); }

    /// Counter-clockwise outline, from the lower-left corner.
    std::vector<Vector2> points;
    /// The rim's inner edge: each point moved inward by the rim width.
    std::vector<Vector2> inset;
    /// The shadow fringe's outer edge: each point moved outward by the fringe width.
    std::vector<Vector2> outset;
    /// Triangles over points covering the inside of the outline.
    std::vector<int> fill;

    /// Triangles covering a simple counter-clockwise polygon (ear clipping).
    static std::vector<int> Triangulate(const std::vector<Vector2>& polygon);
    /// Each point of a counter-clockwise polygon moved along its corner's bisector so that both edges
    /// move by distance (positive = inward).
    static std::vector<Vector2> Offset(const std::vector<Vector2>& polygon, float distance);

private:
    static PieceOutline Build(PuzzlePieceConnectorType type, const Sides& sides);
};
