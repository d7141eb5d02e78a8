// Builds a jigsaw piece's flat mesh: the cell's outline with tabs and blanks, textured from the picture.
#include "puzzle/PieceMeshBuilder.h"

#include "tools/Tools.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using P = Vector2;
using Quad = std::array<Vector2, 4>;
using Tri = std::array<Vector2, 3>;

/// The whole rim steps i with n·start/360 ≤ i ≤ n·end/360.
struct StepRange {
    int first;
    int last;
};
// Angles in degrees become step numbers, rounded inwards so that no rim point falls outside the
// arc. With n = 16 a step is 22.5 degrees: 270 to 450 gives steps 12 to 20, while 100 to 170,
// whose ends lie between steps, gives only 5 to 7.
StepRange RimSteps(float startAngle, float endAngle, int n) {
    const double scale = static_cast<double>(n) / 360.0;
    return {static_cast<int>(std::ceil(startAngle * scale)), static_cast<int>(std::floor(endAngle * scale))};
}

/// cos and sin of every step of the pieces' own circle, worked out once.
struct UnitCircle {
    std::array<Vector2, PieceMeshBuilder::circleSteps> points{};
    UnitCircle() {
        for (int i = 0; i < PieceMeshBuilder::circleSteps; ++i) {
            const double theta = i * 2.0 * std::numbers::pi / PieceMeshBuilder::circleSteps;
            points[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(theta)),
                                                   static_cast<float>(std::sin(theta))};
        }
    }
};

// Unit vector towards a rim step, counter-clockwise from the positive x axis. The table serves
// just the n of the pieces' own circle and is built on the first such call; another n is worked
// out directly.
Vector2 RimDirection(int step, int n) {
    if (n == PieceMeshBuilder::circleSteps) {
        static const UnitCircle table;
        // Steps may pass a full turn or be negative. The second remainder is needed because %
        // keeps the sign: step 20 gives 4, and step -1 gives (-1 + 16) % 16 = 15.
        const int wrapped = ((step % n) + n) % n;
        return table.points[static_cast<std::size_t>(wrapped)];
    }
    const double theta = static_cast<double>(step) * 2.0 * std::numbers::pi / static_cast<double>(n);
    return {static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta))};
}

Vector2 RimPoint(Vector2 center, float radius, int step, int n) {
    return center + RimDirection(step, n) * (0.5f * radius);
}

/// How many vertices and triangle indices a piece gets, so its lists are allocated once and no larger
/// than needed (a big board holds thousands of them).
struct MeshSize {
    std::size_t vertices = 0;
    std::size_t indices = 0;
    void Add(std::size_t count, std::size_t v, std::size_t t) {
        vertices += count * v;
        indices += count * t * 3;
    }
};

// Corner multipliers of a round blank's square, by the arc it is cut along.
Vector2 BlankCorner(int corner, float s, float e) {
    // The tests fit the four half turns BuildCircle asks for, where the square shrinks to the half
    // inside the cell. For 270 to 450 the corners are (0.5, 0.5), (0, 0.5), (0, -0.5) and (0.5,
    // -0.5), the right half; for 0 to 180 they are (0.5, 0.5), (-0.5, 0.5), (-0.5, 0) and (0.5,
    // 0), the upper half. They run counter-clockwise from the upper right, and AddRectCircle picks
    // them by that order.
    switch (corner) {
    case 0: {
        const float kx = s < 89.0f ? 0.5f : (e < 350.0f ? 0.0f : 0.5f);
        const float ky = s < 89.0f ? 0.5f : ((e > 350.0f && e < 361.0f) ? 0.0f : 0.5f);
        return {kx, ky};
    }
    case 1: {
        const float kx = e > 361.0f ? 0.0f : -0.5f;
        const float ky = (e < 361.0f && s >= 179.0f) ? 0.0f : 0.5f;
        return {kx, ky};
    }
    case 2: {
        const float kx = s < 269.0f ? -0.5f : 0.0f;
        const float ky = e > 225.0f ? -0.5f : -0.5f * (e - 180.0f) / 45.0f;
        return {kx, ky};
    }
    default: {
        // An arc that ends exactly at 270 takes the last branch and gives 0, which stops the left
        // half square at the centre line.
        const float kx = (e > 315.0f || e < 270.0f) ? 0.5f : 0.5f * (e - 270.0f) / 45.0f;
        const float ky = (e < 271.0f && s < 46.0f) ? 0.0f : -0.5f;
        return {kx, ky};
    }
    }
}

// Side u joins corner u to the next: 0 top, 1 left, 2 bottom, 3 right. For each of BuildCircle's
// half turns three sides pass, and the one lying along the cell edge is left out because there is
// no gap to close. For 270 to 450 side 1 fails, as 270 > 225.
bool BlankSideDrawn(int side, float s, float e) {
    switch (side) {
    case 0:
        return (s > 225.0f && e > 361.0f) || (s <= 135.0f && e >= 45.0f);
    case 1:
        return s <= 225.0f && e >= 135.0f;
    case 2:
        return s <= 315.0f && e >= 225.0f;
    default:
        return s <= 45.0f || e >= 315.0f;
    }
}

constexpr std::array<Vector2, 4> blankSideDirections{P{0.0f, 0.5f}, P{-0.5f, 0.0f}, P{0.0f, -0.5f},
                                                     P{0.5f, 0.0f}};

} // namespace

// The cell is as large in local units as the whole picture, whatever the number of columns and
// rows: 512 × 512 pixels give (0, 0, 5.12, 5.12).
Vector4 PieceMeshBuilder::VertexRect(Vector2 spriteSize) {
    return {0.0f, 0.0f, spriteSize.x / pixelsPerUnit, spriteSize.y / pixelsPerUnit};
}

Vector4 PieceMeshBuilder::CellTextureRect(Vector4 spriteUvRect, Vector2 positionInImage, Vector2 puzzleSize) {
    // Interpolated across the picture's own rectangle, so a picture packed into part of a larger texture
    // still gives each cell its share of that picture only.
    const Vector4 cellFrame{positionInImage.x / puzzleSize.x, positionInImage.y / puzzleSize.y,
                            (positionInImage.x + 1.0f) / puzzleSize.x,
                            (positionInImage.y + 1.0f) / puzzleSize.y};
    // In a 4 × 4 puzzle, cell (1, 2) has the frame (0.25, 0.5, 0.5, 0.75). If the picture fills
    // only u from 0.5 to 1, the cell's u range becomes 0.625 to 0.75. Both parts of puzzleSize are
    // divisors and must not be zero.
    return Tools::InternalLerp(spriteUvRect, cellFrame);
}

void PieceMeshBuilder::Clear() {
    vertices.clear();
    UVs.clear();
    triangles.clear();
}

// Adds one entry to vertices and one to UVs, so one index serves both lists. pos may lie outside 0
// to 1: in a cell 5.12 wide, x = -0.2 lands 1.024 to the left of it, and the texture coordinate
// moves by the same share.
int PieceMeshBuilder::AddVertex(Vector4 vert, Vector4 uv, Vector2 pos) {
    const int index = static_cast<int>(vertices.size());
    vertices.emplace_back(Tools::InternalLerp(vert, pos));
    UVs.push_back(Tools::InternalLerp(uv, pos));
    return index;
}

void PieceMeshBuilder::AddTriangleIndices(int a, int b, int c) {
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
}

void PieceMeshBuilder::AddRect(Vector4 vert, Vector4 uv) {
    const int base = static_cast<int>(vertices.size());
    vertices.emplace_back(Tools::XY(vert));
    vertices.emplace_back(Tools::XW(vert));
    vertices.emplace_back(Tools::ZW(vert));
    vertices.emplace_back(Tools::ZY(vert));
    UVs.push_back(Tools::XY(uv));
    UVs.push_back(Tools::XW(uv));
    UVs.push_back(Tools::ZW(uv));
    UVs.push_back(Tools::ZY(uv));
    // The points run lower left, upper left, upper right, lower right, so the indices are swapped
    // to make both triangles turn counter-clockwise.
    AddTriangleIndices(base, base + 2, base + 1);
    AddTriangleIndices(base, base + 3, base + 2);
}

void PieceMeshBuilder::AddRect(Vector4 vert, Vector4 uv, Vector4 pos) {
    AddRect(Tools::InternalLerp(vert, pos), Tools::InternalLerp(uv, pos));
}

void PieceMeshBuilder::AddQuad(Vector4 vert, Vector4 uv, std::span<const Vector2, 4> pos) {
    const int base = static_cast<int>(vertices.size());
    for (const Vector2& p : pos) {
        AddVertex(vert, uv, p);
    }
    // The triangles share the diagonal from point 0 to point 2, so the points must follow the
    // outline; in another order the triangles would overlap or leave a hole.
    AddTriangleIndices(base, base + 1, base + 2);
    AddTriangleIndices(base + 2, base + 3, base);
}

void PieceMeshBuilder::AddTriangle(Vector4 vert, Vector4 uv, std::span<const Vector2, 3> pos) {
    const int base = static_cast<int>(vertices.size());
    for (const Vector2& p : pos) {
        AddVertex(vert, uv, p);
    }
    AddTriangleIndices(base, base + 1, base + 2);
}

void PieceMeshBuilder::AddCircle(Vector4 vert, Vector4 uv, Vector2 center, float radius, float startAngle,
                                 float endAngle, int trianglesAmount) {
    // The fan shares this one centre vertex, so a half circle at 16 steps per turn takes 10
    // vertices: the centre and nine rim points.
    const int centerIndex = AddVertex(vert, uv, center);
    const StepRange steps = RimSteps(startAngle, endAngle, trianglesAmount);
    int previous = -1;
    for (int i = steps.first; i <= steps.last; ++i) {
        const int current = AddVertex(vert, uv, RimPoint(center, radius, i, trianglesAmount));
        if (previous >= 0) {
            AddTriangleIndices(previous, current, centerIndex);
        }
        previous = current;
    }
}

void PieceMeshBuilder::AddRectCircle(Vector4 vert, Vector4 uv, Vector2 center, float radius, float rectRadius,
                                     float startAngle, float endAngle, int trianglesAmount) {
    const int n = trianglesAmount;
    std::array<int, 4> corners{};
    for (int k = 0; k < 4; ++k) {
        const Vector2 m = BlankCorner(k, startAngle, endAngle);
        corners[static_cast<std::size_t>(k)] = AddVertex(vert, uv, center + m * rectRadius);
    }
    const StepRange steps = RimSteps(startAngle, endAngle, n);
    int previous = -1;
    for (int m = steps.first; m <= steps.last; ++m) {
        const int current = AddVertex(vert, uv, RimPoint(center, radius, m, n));
        if (previous >= 0) {
            // The first quarter of rim steps fans to one corner, the next to the following corner.
            const int k = std::max(0, (m - 1) * 4 / n) % 4;
            // Fills between a rim edge and its corner, leaving the disc empty. With n = 16, m = 13
            // to 16 use corner 3, and m = 17 to 20 give 4, which wraps to corner 0.
            AddTriangleIndices(previous, corners[static_cast<std::size_t>(k)], current);
        }
        previous = current;
    }
    for (int u = 0; u < 4; ++u) {
        if (!BlankSideDrawn(u, startAngle, endAngle)) {
            continue;
        }
        // The fans leave a thin triangle between a side of the square and the rim point nearest to
        // it, and this closes it. The rim point is added again as a new vertex, so a half-turn
        // blank has 4 + 9 + 3 = 16 vertices and 8 + 3 = 11 triangles.
        const int side =
            AddVertex(vert, uv, center + blankSideDirections[static_cast<std::size_t>(u)] * radius);
        AddTriangleIndices(corners[static_cast<std::size_t>(u)],
                           corners[static_cast<std::size_t>((u + 1) % 4)], side);
    }
}

PieceMeshBuilder::Sides PieceMeshBuilder::SidesOf(const PieceMeshInput& input) {
    Sides s{};
    // Exact comparison works because cells and counts are small whole numbers, which a float
    // stores exactly.
    s.onLeft = input.positionInImage.x == 0.0f;
    s.onBottom = input.positionInImage.y == 0.0f;
    s.onRight = input.positionInImage.x == input.puzzleSize.x - 1.0f;
    s.onTop = input.positionInImage.y == input.puzzleSize.y - 1.0f;
    // A tab needs its flag and a neighbour to reach into. A side with neither a tab nor a border
    // is a blank.
    s.leftTab = input.connectors.x && !s.onLeft;
    s.bottomTab = input.connectors.y && !s.onBottom;
    s.rightTab = input.connectors.z && !s.onRight;
    s.topTab = input.connectors.w && !s.onTop;
    return s;
}

namespace {

// A template because Sides is private to the builder: a free function can't name it but can deduce
// it. The counts mirror the Build methods, so a shape added there must be counted here too; too
// low a count costs a reallocation, not a wrong mesh.
template <class Sides> MeshSize SizeOf(PuzzlePieceConnectorType type, const Sides& s) {
    const std::size_t tabs = std::size_t{s.leftTab} + s.bottomTab + s.rightTab + s.topTab;
    const std::size_t fillers = std::size_t{s.onBottom || s.onTop} + (s.onLeft || s.onRight);
    MeshSize size;
    switch (type) {
    case PuzzlePieceConnectorType::NoConnector:
        size.Add(1, 4, 2);
        break;
    case PuzzlePieceConnectorType::Rect:
        size.Add(5 + fillers + tabs, 4, 2);
        break;
    case PuzzlePieceConnectorType::Trapezoid:
        size.Add(5 + fillers + 2 * tabs, 4, 2);
        break;
    case PuzzlePieceConnectorType::Triangle:
        size.Add(8 + tabs, 4, 2);
        size.Add(fillers, 3, 1);
        break;
    case PuzzlePieceConnectorType::Circle: {
        // Sides on the border or with a tab are straight, and the rest are round blanks. An inner
        // piece with two tabs and two blanks gets 7 × 4 + 2 × 16 + 2 × 10 = 80 vertices and 14 +
        // 22 + 16 = 52 triangles.
        const std::size_t straight = std::size_t{s.onLeft || s.leftTab} + (s.onRight || s.rightTab) +
                                     (s.onBottom || s.bottomTab) + (s.onTop || s.topTab);
        size.Add(5 + straight, 4, 2);
        size.Add(4 - straight, 16, 11);
        size.Add(tabs, 10, 8);
        break;
    }
    case PuzzlePieceConnectorType::Puzzley: {
        // Tabs and borders exclude each other, so this can't drop below zero. Each side takes one
        // quad, and a tab or a blank takes a second.
        const std::size_t blanks = 4 - tabs - (std::size_t{s.onLeft} + s.onBottom + s.onRight + s.onTop);
        size.Add(5 + 4 + tabs + blanks, 4, 2);
        break;
    }
    }
    return size;
}

} // namespace

void PieceMeshBuilder::Build(const PieceMeshInput& input) {
    Clear();
    const Vector4 vert = VertexRect(input.spriteSize);
    const Vector4 uv = CellTextureRect(input.spriteUvRect, input.positionInImage, input.puzzleSize);
    const Sides sides = SidesOf(input);
    const MeshSize size = SizeOf(input.connectorType, sides);
    vertices.reserve(size.vertices);
    UVs.reserve(size.vertices);
    triangles.reserve(size.indices);
    switch (input.connectorType) {
    case PuzzlePieceConnectorType::NoConnector:
        AddRect(vert, uv);
        break;
    case PuzzlePieceConnectorType::Rect:
        BuildRect(vert, uv, sides);
        break;
    case PuzzlePieceConnectorType::Trapezoid:
        BuildTrapezoid(vert, uv, sides);
        break;
    case PuzzlePieceConnectorType::Triangle:
        BuildTriangle(vert, uv, sides);
        break;
    case PuzzlePieceConnectorType::Circle:
        BuildCircle(vert, uv, sides);
        break;
    case PuzzlePieceConnectorType::Puzzley:
        BuildDovetail(vert, uv, sides);
        break;
    }
}

void PieceMeshBuilder::BuildRect(Vector4 vert, Vector4 uv, const Sides& s) {
    // The corner blocks and the centre square leave a notch in the middle of each side, from 0.33
    // to 0.66 and 0.2 deep. A blank is that notch left open, so it needs no shape of its own.
    AddRect(vert, uv, {0.0f, 0.0f, 0.33f, 0.33f});
    AddRect(vert, uv, {0.66f, 0.0f, 1.0f, 0.33f});
    AddRect(vert, uv, {0.0f, 0.66f, 0.33f, 1.0f});
    AddRect(vert, uv, {0.66f, 0.66f, 1.0f, 1.0f});
    AddRect(vert, uv, {0.2f, 0.2f, 0.8f, 0.8f});
    if (s.onBottom) {
        AddRect(vert, uv, {0.33f, 0.0f, 0.66f, 0.33f});
    } else if (s.onTop) {
        AddRect(vert, uv, {0.33f, 0.66f, 0.66f, 1.0f});
    }
    if (s.onLeft) {
        AddRect(vert, uv, {0.0f, 0.33f, 0.33f, 0.66f});
    } else if (s.onRight) {
        AddRect(vert, uv, {0.66f, 0.33f, 1.0f, 0.66f});
    }
    if (s.leftTab) {
        // Runs from 0.2 outside the cell to 0.2 inside, so one rectangle fills both the
        // neighbour's notch and the piece's own. Overlaps are harmless to the picture, since
        // position and texture follow the same frame.
        AddRect(vert, uv, {-0.2f, 0.33f, 0.2f, 0.66f});
    }
    if (s.bottomTab) {
        AddRect(vert, uv, {0.33f, -0.2f, 0.66f, 0.2f});
    }
    if (s.rightTab) {
        AddRect(vert, uv, {0.8f, 0.33f, 1.2f, 0.66f});
    }
    if (s.topTab) {
        AddRect(vert, uv, {0.33f, 0.8f, 0.66f, 1.2f});
    }
}

void PieceMeshBuilder::BuildTrapezoid(Vector4 vert, Vector4 uv, const Sides& s) {
    // Each corner quad runs to the cell centre, and its slanted sides bound the notches, which are
    // 0.6 wide on the edge and narrow inwards to the centre rectangle.
    static constexpr Quad corners[] = {
        {P{0.0f, 0.0f}, P{0.2f, 0.0f}, P{0.5f, 0.5f}, P{0.0f, 0.2f}},
        {P{1.0f, 0.0f}, P{1.0f, 0.2f}, P{0.5f, 0.5f}, P{0.8f, 0.0f}},
        {P{0.0f, 1.0f}, P{0.0f, 0.8f}, P{0.5f, 0.5f}, P{0.2f, 1.0f}},
        {P{1.0f, 1.0f}, P{0.8f, 1.0f}, P{0.5f, 0.5f}, P{1.0f, 0.8f}},
    };
    // The straight filler of a border side is also the inner half of that side's tab.
    static constexpr Quad leftInner{P{0.0f, 0.2f}, P{0.2f, 0.3f}, P{0.2f, 0.7f}, P{0.0f, 0.8f}};
    static constexpr Quad rightInner{P{1.0f, 0.8f}, P{0.8f, 0.7f}, P{0.8f, 0.3f}, P{1.0f, 0.2f}};
    static constexpr Quad bottomInner{P{0.2f, 0.0f}, P{0.8f, 0.0f}, P{0.7f, 0.2f}, P{0.3f, 0.2f}};
    static constexpr Quad topInner{P{0.2f, 1.0f}, P{0.3f, 0.8f}, P{0.7f, 0.8f}, P{0.8f, 1.0f}};
    // The outer halves mirror the inner ones across the cell edge: 0.6 wide there and 0.4 wide at
    // their end, 0.2 outside. A tab needs both, or its root would stay open.
    static constexpr Quad leftOuter{P{0.0f, 0.2f}, P{0.0f, 0.8f}, P{-0.2f, 0.7f}, P{-0.2f, 0.3f}};
    static constexpr Quad rightOuter{P{1.0f, 0.2f}, P{1.2f, 0.3f}, P{1.2f, 0.7f}, P{1.0f, 0.8f}};
    static constexpr Quad bottomOuter{P{0.2f, 0.0f}, P{0.3f, -0.2f}, P{0.7f, -0.2f}, P{0.8f, 0.0f}};
    static constexpr Quad topOuter{P{0.2f, 1.0f}, P{0.8f, 1.0f}, P{0.7f, 1.2f}, P{0.3f, 1.2f}};

    for (const Quad& q : corners) {
        AddQuad(vert, uv, q);
    }
    AddRect(vert, uv, {0.2f, 0.2f, 0.8f, 0.8f});
    if (s.onBottom) {
        AddQuad(vert, uv, bottomInner);
    } else if (s.onTop) {
        AddQuad(vert, uv, topInner);
    }
    if (s.onLeft) {
        AddQuad(vert, uv, leftInner);
    } else if (s.onRight) {
        AddQuad(vert, uv, rightInner);
    }
    if (s.leftTab) {
        AddQuad(vert, uv, leftInner);
        AddQuad(vert, uv, leftOuter);
    }
    if (s.rightTab) {
        AddQuad(vert, uv, rightInner);
        AddQuad(vert, uv, rightOuter);
    }
    if (s.bottomTab) {
        AddQuad(vert, uv, bottomInner);
        AddQuad(vert, uv, bottomOuter);
    }
    if (s.topTab) {
        AddQuad(vert, uv, topInner);
        AddQuad(vert, uv, topOuter);
    }
}

void PieceMeshBuilder::BuildTriangle(Vector4 vert, Vector4 uv, const Sides& s) {
    // Two quads per quarter of the cell leave a triangular notch on each side, its tip 0.3 deep.
    // The bottom one has the corners (0.3, 0), (0.7, 0) and (0.5, 0.3).
    static constexpr Quad body[] = {
        {P{0.0f, 0.0f}, P{0.3f, 0.0f}, P{0.5f, 0.3f}, P{0.0f, 0.3f}},
        {P{0.0f, 0.3f}, P{0.5f, 0.3f}, P{0.5f, 0.5f}, P{0.3f, 0.5f}},
        {P{1.0f, 0.0f}, P{1.0f, 0.3f}, P{0.5f, 0.3f}, P{0.7f, 0.0f}},
        {P{0.5f, 0.3f}, P{1.0f, 0.3f}, P{0.7f, 0.5f}, P{0.5f, 0.5f}},
        {P{0.0f, 1.0f}, P{0.0f, 0.7f}, P{0.5f, 0.7f}, P{0.3f, 1.0f}},
        {P{0.0f, 0.7f}, P{0.3f, 0.5f}, P{0.5f, 0.5f}, P{0.5f, 0.7f}},
        {P{1.0f, 1.0f}, P{0.7f, 1.0f}, P{0.5f, 0.7f}, P{1.0f, 0.7f}},
        {P{0.5f, 0.7f}, P{0.5f, 0.5f}, P{0.7f, 0.5f}, P{1.0f, 0.7f}},
    };
    static constexpr Tri bottomFill{P{0.3f, 0.0f}, P{0.7f, 0.0f}, P{0.5f, 0.3f}};
    static constexpr Tri topFill{P{0.7f, 1.0f}, P{0.3f, 1.0f}, P{0.5f, 0.7f}};
    static constexpr Tri leftFill{P{0.0f, 0.7f}, P{0.0f, 0.3f}, P{0.3f, 0.5f}};
    static constexpr Tri rightFill{P{1.0f, 0.3f}, P{1.0f, 0.7f}, P{0.7f, 0.5f}};
    // A tab is a rhombus centred on the cell edge: its inner half fills the notch and its outer
    // half reaches 0.3 beyond. Points 0 and 2 lie on the edge, so the quad's diagonal divides the
    // halves.
    static constexpr Quad leftTab{P{0.0f, 0.7f}, P{-0.3f, 0.5f}, P{0.0f, 0.3f}, P{0.3f, 0.5f}};
    static constexpr Quad rightTab{P{1.0f, 0.3f}, P{1.3f, 0.5f}, P{1.0f, 0.7f}, P{0.7f, 0.5f}};
    static constexpr Quad bottomTab{P{0.3f, 0.0f}, P{0.5f, -0.3f}, P{0.7f, 0.0f}, P{0.5f, 0.3f}};
    static constexpr Quad topTab{P{0.3f, 1.0f}, P{0.5f, 0.7f}, P{0.7f, 1.0f}, P{0.5f, 1.3f}};

    for (const Quad& q : body) {
        AddQuad(vert, uv, q);
    }
    if (s.onBottom) {
        AddTriangle(vert, uv, bottomFill);
    } else if (s.onTop) {
        AddTriangle(vert, uv, topFill);
    }
    if (s.onLeft) {
        AddTriangle(vert, uv, leftFill);
    } else if (s.onRight) {
        AddTriangle(vert, uv, rightFill);
    }
    if (s.leftTab) {
        AddQuad(vert, uv, leftTab);
    }
    if (s.rightTab) {
        AddQuad(vert, uv, rightTab);
    }
    if (s.bottomTab) {
        AddQuad(vert, uv, bottomTab);
    }
    if (s.topTab) {
        AddQuad(vert, uv, topTab);
    }
}

void PieceMeshBuilder::BuildCircle(Vector4 vert, Vector4 uv, const Sides& s) {
    constexpr int n = circleSteps;
    constexpr float r = circleRadius;
    constexpr float rr = circleRectRadius;
    if (s.onLeft || s.leftTab) {
        AddRect(vert, uv, {0.0f, 0.25f, 0.25f, 0.75f});
    } else {
        // Cuts the right half of the disc out of the cell. The end is 450, not 90, because
        // RimSteps needs it above the start.
        AddRectCircle(vert, uv, {0.0f, 0.5f}, r, rr, 270.0f, 450.0f, n);
    }
    if (s.onRight || s.rightTab) {
        AddRect(vert, uv, {0.75f, 0.25f, 1.0f, 0.75f});
    } else {
        AddRectCircle(vert, uv, {1.0f, 0.5f}, r, rr, 90.0f, 270.0f, n);
    }
    if (s.onBottom || s.bottomTab) {
        AddRect(vert, uv, {0.25f, 0.0f, 0.75f, 0.25f});
    } else {
        AddRectCircle(vert, uv, {0.5f, 0.0f}, r, rr, 0.0f, 180.0f, n);
    }
    if (s.onTop || s.topTab) {
        AddRect(vert, uv, {0.25f, 0.75f, 0.75f, 1.0f});
    } else {
        AddRectCircle(vert, uv, {0.5f, 1.0f}, r, rr, 180.0f, 360.0f, n);
    }
    if (s.leftTab) {
        // The half disc outside the cell. The piece to the left cuts its round blank on its right
        // edge over the same 90 to 270 degrees, so tab and blank share their rim points and fit
        // without a gap.
        AddCircle(vert, uv, {0.0f, 0.5f}, r, 90.0f, 270.0f, n);
    }
    if (s.rightTab) {
        AddCircle(vert, uv, {1.0f, 0.5f}, r, 270.0f, 450.0f, n);
    }
    if (s.bottomTab) {
        AddCircle(vert, uv, {0.5f, 0.0f}, r, 180.0f, 360.0f, n);
    }
    if (s.topTab) {
        AddCircle(vert, uv, {0.5f, 1.0f}, r, 0.0f, 180.0f, n);
    }
    AddRect(vert, uv, {0.25f, 0.25f, 0.75f, 0.75f});
    AddRect(vert, uv, {0.0f, 0.0f, 0.25f, 0.25f});
    AddRect(vert, uv, {0.75f, 0.0f, 1.0f, 0.25f});
    AddRect(vert, uv, {0.0f, 0.75f, 0.25f, 1.0f});
    AddRect(vert, uv, {0.75f, 0.75f, 1.0f, 1.0f});
}

void PieceMeshBuilder::BuildDovetail(Vector4 vert, Vector4 uv, const Sides& s) {
    AddRect(vert, uv, {0.0f, 0.0f, 0.2f, 0.2f});
    AddRect(vert, uv, {0.8f, 0.0f, 1.0f, 0.2f});
    AddRect(vert, uv, {0.0f, 0.8f, 0.2f, 1.0f});
    AddRect(vert, uv, {0.8f, 0.8f, 1.0f, 1.0f});
    AddRect(vert, uv, {0.2f, 0.2f, 0.8f, 0.8f});
    // Each side's band is drawn as the bottom one turned about the cell centre: a quarter turn
    // counter-clockwise takes the bottom side to the right, two to the top, three to the left.
    struct SideShape {
        int quarterTurns;
        bool onBorder;
        bool tab;
    };
    const SideShape sideShapes[] = {{3, s.onLeft, s.leftTab},
                                    {0, s.onBottom, s.bottomTab},
                                    {1, s.onRight, s.rightTab},
                                    {2, s.onTop, s.topTab}};
    for (const SideShape& side : sideShapes) {
        auto turned = [&side](Quad q) {
            for (Vector2& p : q) {
                for (int t = 0; t < side.quarterTurns; ++t) {
                    // One quarter turn about (0.5, 0.5): the bottom point (0.35, 0) goes to (1,
                    // 0.35) on the right, then to (0.65, 1) on top, then to (0, 0.65) on the left.
                    p = {1.0f - p.y, p.x};
                }
            }
            return q;
        };
        // A tab side needs the full band too, since the tab quad starts only at the cell edge.
        if (side.onBorder || side.tab) {
            AddQuad(vert, uv, turned({P{0.2f, 0.0f}, P{0.2f, 0.2f}, P{0.8f, 0.2f}, P{0.8f, 0.0f}}));
        }
        if (side.tab) {
            // Narrow where it leaves the edge, wide at its end, so the pieces lock together.
            AddQuad(vert, uv, turned({P{0.35f, 0.0f}, P{0.25f, -0.2f}, P{0.75f, -0.2f}, P{0.65f, 0.0f}}));
        } else if (!side.onBorder) {
            // A blank keeps just the two ends of the band. The gap between them is 0.3 wide on the
            // edge and 0.5 wide at depth 0.2, the measures of a tab, so changing one means
            // changing the other.
            AddQuad(vert, uv, turned({P{0.2f, 0.0f}, P{0.2f, 0.2f}, P{0.25f, 0.2f}, P{0.35f, 0.0f}}));
            AddQuad(vert, uv, turned({P{0.65f, 0.0f}, P{0.75f, 0.2f}, P{0.8f, 0.2f}, P{0.8f, 0.0f}}));
        }
    }
}

float PieceMeshBuilder::RotationDegrees(PuzzlePieceRotationType rotation) {
    switch (rotation) {
    case PuzzlePieceRotationType::Rotate90:
        return 90.0f;
    case PuzzlePieceRotationType::Rotate180:
        return 180.0f;
    case PuzzlePieceRotationType::Rotate270:
        return 270.0f;
    default:
        return 0.0f;
    }
}

void PieceMeshBuilder::RotateAboutCellCentre(std::vector<Vector3>& vertices, Vector4 vertexRect,
                                             PuzzlePieceRotationType rotation) {
    // The centre comes from the rectangle and not from the vertices, because tabs would pull their
    // average away from it.
    const float cx = 0.5f * (vertexRect.x + vertexRect.z);
    const float cy = 0.5f * (vertexRect.y + vertexRect.w);
    for (Vector3& v : vertices) {
        const float dx = v.x - cx;
        const float dy = v.y - cy;
        switch (rotation) {
        case PuzzlePieceRotationType::Rotate90:
            // Maps an offset (dx, dy) to (-dy, dx): a point one unit right of the centre ends one
            // unit above it. Texture coordinates aren't touched, so the picture turns with the
            // piece.
            v = {cx - dy, cy + dx, v.z};
            break;
        case PuzzlePieceRotationType::Rotate180:
            v = {cx - dx, cy - dy, v.z};
            break;
        case PuzzlePieceRotationType::Rotate270:
            v = {cx + dy, cy - dx, v.z};
            break;
        default:
            break;
        }
    }
}
