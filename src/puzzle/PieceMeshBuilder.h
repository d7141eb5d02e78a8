// Builds a jigsaw piece's flat mesh: the cell's outline with tabs and blanks, textured from the picture.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "puzzle/Bool4.h"
#include "puzzle/PuzzlePieceConnectorType.h"
#include "puzzle/PuzzlePieceRotationType.h"

#include <span>
#include <vector>

/// What a piece's mesh depends on.
struct PieceMeshInput {
    PuzzlePieceConnectorType connectorType = PuzzlePieceConnectorType::NoConnector;
    /// Left, bottom, right, top: true = tab, false = blank; ignored on a border side.
    Bool4 connectors;
    /// Column and row of the piece's cell (whole numbers).
    Vector2 positionInImage;
    /// Columns and rows (whole numbers).
    Vector2 puzzleSize{1.0f, 1.0f};
    /// Size in pixels of the picture's rectangle in its texture.
    Vector2 spriteSize{512.0f, 512.0f};
    /// The picture's rectangle in its texture, normalised: (uMin, vMin, uMax, vMax).
    Vector4 spriteUvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

/// Vertex, texture-coordinate and triangle lists under construction. Rectangles are (xMin, yMin, xMax,
/// yMax); shape points are in the cell frame, (0, 0) the lower-left and (1, 1) the upper-right corner of
/// the cell, and every primitive maps them into the vertex rectangle and the texture rectangle alike, so
/// a tab's texture coordinates run on into the neighbouring part of the picture it covers.
class PieceMeshBuilder {
public:
    /// Steps per full turn of the round connectors, the diameter of their circle and the side of the
    /// square a round blank is cut from, all in the cell frame.
    static constexpr int circleSteps = 16;
    static constexpr float circleRadius = 0.4f;
    static constexpr float circleRectRadius = 0.5f;
    /// Picture pixels per local unit.
    static constexpr float pixelsPerUnit = 100.0f;

    /// (0, 0, w/100, h/100) for a picture of w × h pixels.
    static Vector4 VertexRect(Vector2 spriteSize);
    /// The cell's share of the picture's texture rectangle.
    static Vector4 CellTextureRect(Vector4 spriteUvRect, Vector2 positionInImage, Vector2 puzzleSize);

    /// The turn MeshRotate gives a piece: 0, 90, 180 or 270 degrees counter-clockwise; 0 for anything else.
    static float RotationDegrees(PuzzlePieceRotationType rotation);
    /// Turns mesh vertices counter-clockwise by whole quarter turns about the cell's centre, exactly (no
    /// trigonometry), to show a turned piece in its mesh frame.
    static void RotateAboutCellCentre(std::vector<Vector3>& vertices, Vector4 vertexRect,
                                      PuzzlePieceRotationType rotation);

    /// Clears the lists and builds the whole piece.
    void Build(const PieceMeshInput& input);
    void Clear();

    void AddRect(Vector4 vert, Vector4 uv);
    void AddRect(Vector4 vert, Vector4 uv, Vector4 pos);
    /// Two triangles (0, 1, 2) and (2, 3, 0) over four points in the given order.
    void AddQuad(Vector4 vert, Vector4 uv, std::span<const Vector2, 4> pos);
    void AddTriangle(Vector4 vert, Vector4 uv, std::span<const Vector2, 3> pos);
    /// A fan from the centre over the rim steps between the two angles (degrees); radius is a diameter.
    void AddCircle(Vector4 vert, Vector4 uv, Vector2 center, float radius, float startAngle, float endAngle,
                   int trianglesAmount);
    /// The part of a square around the centre outside the circle, over the arc: a round blank.
    void AddRectCircle(Vector4 vert, Vector4 uv, Vector2 center, float radius, float rectRadius,
                       float startAngle, float endAngle, int trianglesAmount);

    std::vector<Vector3> vertices;
    std::vector<Vector2> UVs;
    std::vector<int> triangles;

private:
    struct Sides {
        bool onLeft, onBottom, onRight, onTop;
        bool leftTab, bottomTab, rightTab, topTab;
    };
    static Sides SidesOf(const PieceMeshInput& input);

    int AddVertex(Vector4 vert, Vector4 uv, Vector2 pos);
    void AddTriangleIndices(int a, int b, int c);
    void BuildRect(Vector4 vert, Vector4 uv, const Sides& sides);
    void BuildTrapezoid(Vector4 vert, Vector4 uv, const Sides& sides);
    void BuildTriangle(Vector4 vert, Vector4 uv, const Sides& sides);
    void BuildCircle(Vector4 vert, Vector4 uv, const Sides& sides);
    /// Puzzley: dovetail tabs, narrow at the edge and wide at the end, and the matching blanks.
    void BuildDovetail(Vector4 vert, Vector4 uv, const Sides& sides);
};
