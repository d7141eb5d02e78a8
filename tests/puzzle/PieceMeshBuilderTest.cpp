// PieceMeshBuilder: primitive order, piece shapes, how neighbours fit, texture coordinates and turns.
#include "puzzle/PieceMeshBuilder.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using CT = PuzzlePieceConnectorType;
// Side of a piece's cell in world units: 512 pixels at 100 pixels per unit. Connector sizes are
// fractions of it, so a reach of 0.2 is 1.024 units.
constexpr float kCell = 5.12f;
constexpr float kEps = 1e-5f;
// Rectangles are packed as (min x, min y, max x, max y). With the unit rectangle, fractions of the
// cell and vertex positions are the same numbers.
const Vector4 kUnitVert{0.0f, 0.0f, 1.0f, 1.0f};

::testing::AssertionResult Near(Vector3 a, Vector2 b, float eps = kEps) {
    // The tolerance covers x and y only; z must be exactly 0, which keeps the mesh flat.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && a.z == 0.0f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ")";
}
::testing::AssertionResult Near(Vector2 a, Vector2 b, float eps = kEps) {
    return Near(Vector3(a), b, eps);
}

// Column c counts from the left and row r from the bottom. The sprite size keeps its default, for
// which the tests expect cells of kCell units.
PieceMeshInput Piece(CT type, int c, int r, int cols, int rows, Bool4 flags) {
    PieceMeshInput in;
    in.connectorType = type;
    in.connectors = flags;
    in.positionInImage = Vector2(static_cast<float>(c), static_cast<float>(r));
    in.puzzleSize = Vector2(static_cast<float>(cols), static_cast<float>(rows));
    return in;
}

PieceMeshBuilder Built(const PieceMeshInput& in) {
    PieceMeshBuilder b;
    b.Build(in);
    return b;
}

/// Flags drawn like the board does: random right and top sides, left and bottom opposite the neighbour's.
std::vector<Bool4> BoardFlags(int cols, int rows, std::uint32_t seed) {
    // Seeding first makes the layout repeatable, so a failing seed can be run again. Flags are x
    // left, y bottom, z right, w top; true is a tab and false a blank, or a straight side at the
    // border.
    Random::InitState(seed);
    std::vector<Bool4> flags(static_cast<std::size_t>(cols * rows));
    // Cells are stored column by column. Callers read the result with the same c * rows + r index,
    // so both have to change together.
    auto at = [&](int c, int r) -> Bool4& { return flags[static_cast<std::size_t>(c * rows + r)]; };
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            Bool4& f = at(c, r);
            // The loops run left to right and bottom to top, so the left and lower neighbours
            // already have their flags when they are read here. If cell (0, 0) drew a right tab,
            // cell (1, 0) gets a left blank.
            if (c != 0) {
                f.x = !at(c - 1, r).z;
            }
            if (r != 0) {
                f.y = !at(c, r - 1).w;
            }
            // The last column has no right neighbour and the top row no upper one. Their flags
            // stay false, and the short circuit draws no random number for them.
            f.z = c != cols - 1 && Random::Range(0, 2) == 0;
            f.w = r != rows - 1 && Random::Range(0, 2) == 0;
        }
    }
    return flags;
}

// A triangle in board coordinates with its bounding box, kept so that Inside can reject most
// points cheaply: a sampled board tests about 25,000 points against the pieces.
struct WorldTriangle {
    Vector2 a, b, c;
    float minX, minY, maxX, maxY;
};

/// Every piece's triangles in picture cells (piece (c, r) spans [c, c+1] × [r, r+1]), per piece.
std::vector<std::vector<WorldTriangle>> BoardTriangles(CT type, int cols, int rows, std::uint32_t seed) {
    // Uses the same flags on both sides of every shared edge. Without that, tabs would meet tabs
    // and the coverage test would report overlaps that are no fault of the builder.
    const std::vector<Bool4> flags = BoardFlags(cols, rows, seed);
    std::vector<std::vector<WorldTriangle>> pieces;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const PieceMeshBuilder b =
                Built(Piece(type, c, r, cols, rows, flags[static_cast<std::size_t>(c * rows + r)]));
            // Scales a vertex to cell units and shifts it by the piece's cell. For piece (1, 0), a
            // right tab tip at x = 6.144 becomes 1 + 1.2 = 2.2, inside the neighbour's cell.
            auto world = [&](int index) {
                const Vector3 v = b.vertices[static_cast<std::size_t>(index)];
                return Vector2(static_cast<float>(c) + v.x / kCell, static_cast<float>(r) + v.y / kCell);
            };
            std::vector<WorldTriangle> tris;
            // Every three indices make one triangle; the bounds start at zero and are filled in
            // just below.
            for (std::size_t t = 0; t + 2 < b.triangles.size(); t += 3) {
                WorldTriangle w{
                    world(b.triangles[t]), world(b.triangles[t + 1]), world(b.triangles[t + 2]), 0, 0, 0, 0};
                w.minX = std::min({w.a.x, w.b.x, w.c.x});
                w.maxX = std::max({w.a.x, w.b.x, w.c.x});
                w.minY = std::min({w.a.y, w.b.y, w.c.y});
                w.maxY = std::max({w.a.y, w.b.y, w.c.y});
                tris.push_back(w);
            }
            pieces.push_back(std::move(tris));
        }
    }
    return pieces;
}

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// negative when right, zero when on it.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Accepts a point unless it lies left of one side and right of another, so either winding works.
// Points on an edge count as inside, so one exactly on a shared edge belongs to both pieces; the
// board test picks its sample points off the cell borders for this reason.
bool Inside(const WorldTriangle& t, Vector2 p) {
    if (p.x < t.minX || p.x > t.maxX || p.y < t.minY || p.y > t.maxY) {
        return false;
    }
    const float d1 = Cross(t.a, t.b, p);
    const float d2 = Cross(t.b, t.c, p);
    const float d3 = Cross(t.c, t.a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

// Counts pieces, not triangles. A piece's own primitives may overlap, as the centre rectangle of a
// Rect piece does with its corners, and that must not look like two pieces covering the point.
int PiecesCovering(const std::vector<std::vector<WorldTriangle>>& pieces, Vector2 p) {
    int count = 0;
    for (const auto& tris : pieces) {
        count += std::any_of(tris.begin(), tris.end(), [&](const WorldTriangle& t) { return Inside(t, p); })
                     ? 1
                     : 0;
    }
    return count;
}

} // namespace

TEST(PieceMeshPrimitives, RectAndQuadVertexAndTriangleOrder) {
    PieceMeshBuilder b;
    // The three primitives go into one builder to show that each starts its indices after the
    // vertices already there: the triangle takes 0 to 2, the rectangle 3 to 6 and the quad 7 to
    // 10.
    b.AddTriangle(kUnitVert, kUnitVert, std::array{Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)});
    // Width 2 and height 3 differ, and so do all four texture values, so a swapped axis or corner
    // changes the result.
    const Vector4 vert{1.0f, 2.0f, 3.0f, 5.0f};
    const Vector4 uv{0.1f, 0.2f, 0.3f, 0.4f};
    b.AddRect(vert, uv);
    b.AddQuad(kUnitVert, uv, std::array{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)});

    ASSERT_EQ(b.vertices.size(), 11u);
    ASSERT_EQ(b.UVs.size(), 11u);
    // Rectangle corners: lower-left, upper-left, upper-right, lower-right.
    EXPECT_TRUE(Near(b.vertices[3], {1, 2}));
    EXPECT_TRUE(Near(b.vertices[4], {1, 5}));
    EXPECT_TRUE(Near(b.vertices[5], {3, 5}));
    EXPECT_TRUE(Near(b.vertices[6], {3, 2}));
    EXPECT_TRUE(Near(b.UVs[4], {0.1f, 0.4f}));
    EXPECT_TRUE(Near(b.UVs[6], {0.3f, 0.2f}));
    // A quad's points map into the texture rectangle as into the vertex rectangle.
    EXPECT_TRUE(Near(b.UVs[9], {0.3f, 0.4f}));
    const std::vector<int> expected{0, 1, 2, 3, 5, 4, 3, 6, 5, 7, 8, 9, 9, 10, 7};
    // All five triangles wind counter-clockwise. The rectangle stores its corners clockwise, so
    // its indices run 3, 5, 4 and 3, 6, 5, while the quad's points are given counter-clockwise and
    // are used in order.
    EXPECT_EQ(b.triangles, expected);
}

TEST(PieceMeshPrimitives, RectInsideARectangleInterpolatesBothCorners) {
    PieceMeshBuilder b;
    // The third rectangle is in fractions of the first two and may leave 0 to 1. Here x = -0.2
    // gives -0.2 × 5.12 = -1.024 and u = 0.5 - 0.2 × 0.25 = 0.45, so a tab continues the texture
    // past the cell's own share instead of clamping.
    b.AddRect({0.0f, 0.0f, 5.12f, 5.12f}, {0.5f, 0.0f, 0.75f, 0.5f}, {-0.2f, 0.33f, 0.2f, 0.66f});
    EXPECT_TRUE(Near(b.vertices[0], {-1.024f, 1.6896f}));
    EXPECT_TRUE(Near(b.vertices[2], {1.024f, 3.3792f}));
    EXPECT_TRUE(Near(b.UVs[0], {0.45f, 0.165f}));
    EXPECT_TRUE(Near(b.UVs[2], {0.55f, 0.33f}));
}

TEST(PieceMeshPrimitives, CircleFansFromTheCentreOverTheArc) {
    PieceMeshBuilder b;
    b.AddRect(kUnitVert, kUnitVert); // indices of the fan follow what is already there
    // The size 0.4 is a diameter, so the rim is 0.2 from the centre. The 16 segments are for a
    // full turn: this half turn gets 8 of them, 22.5 degrees each, which makes 9 rim vertices plus
    // the centre.
    b.AddCircle(kUnitVert, kUnitVert, {0.0f, 0.5f}, 0.4f, 90.0f, 270.0f, 16);
    ASSERT_EQ(b.vertices.size(), 4u + 10u);
    ASSERT_EQ(b.triangles.size(), 6u + 8u * 3u);
    EXPECT_TRUE(Near(b.vertices[4], {0.0f, 0.5f}));
    EXPECT_TRUE(Near(b.vertices[5], {0.0f, 0.7f}));  // 90 degrees
    EXPECT_TRUE(Near(b.vertices[9], {-0.2f, 0.5f})); // 180 degrees
    EXPECT_TRUE(Near(b.vertices[13], {0.0f, 0.3f})); // 270 degrees
    // The second rim vertex is one step past straight up, so the sine of 22.5 degrees moves it
    // left and the cosine gives its height.
    const float c = 0.2f * std::cos(3.14159265f / 8.0f);
    const float s = 0.2f * std::sin(3.14159265f / 8.0f);
    EXPECT_TRUE(Near(b.vertices[6], {-s, 0.5f + c})); // 112.5 degrees
    // (previous rim vertex, this rim vertex, centre)
    EXPECT_EQ((std::vector<int>(b.triangles.begin() + 6, b.triangles.begin() + 12)),
              (std::vector<int>{5, 6, 4, 6, 7, 4}));
    // The last triangle ends on rim vertex 13. The fan stays open at the end of its arc and isn't
    // joined back to vertex 5.
    EXPECT_EQ((std::vector<int>(b.triangles.end() - 3, b.triangles.end())), (std::vector<int>{12, 13, 4}));
}

// A round blank is the area between a 0.5 square and the 0.4 circle within it, cut off at the
// cell's side. Its vertices are 4 square corners, 9 rim points (4 to 12) and 3 outermost circle
// points (13 to 15); its triangles are 8 along the rim and 3 on the square's sides.
TEST(PieceMeshPrimitives, RoundBlanksHaveTheirCornersFansAndSides) {
    struct Case {
        const char* side;
        Vector2 center;
        float start, end;
        // Corners go upper right, upper left, lower left, lower right, clamped to the cell. For
        // the left blank the square would start at x = -0.25, so its two left corners move to x =
        // 0.
        std::array<Vector2, 4> corners;
        // Side u joins corner u to corner u + 1: 0 is the top, 1 the left, 2 the bottom, 3 the
        // right. The side lying on the cell's edge is left out, since the circle is open there.
        std::array<int, 3> sides;
        // The corner facing the first quarter of the arc. The left blank starts at 270 degrees,
        // and 270 to 360 faces the lower right, corner 3; the next quarter wraps round to corner
        // 0. Its arc ends at 450 rather than 90 so that the angle keeps rising.
        int firstFanCorner;
    };
    const Case cases[] = {
        {"left",
         {0, 0.5f},
         270,
         450,
         {{{0.25f, 0.75f}, {0, 0.75f}, {0, 0.25f}, {0.25f, 0.25f}}},
         {0, 2, 3},
         3},
        {"right",
         {1, 0.5f},
         90,
         270,
         {{{1, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}, {1, 0.25f}}},
         {0, 1, 2},
         1},
        {"bottom",
         {0.5f, 0},
         0,
         180,
         {{{0.75f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0}, {0.75f, 0}}},
         {0, 1, 3},
         0},
        {"top",
         {0.5f, 1},
         180,
         360,
         {{{0.75f, 1}, {0.25f, 1}, {0.25f, 0.75f}, {0.75f, 0.75f}}},
         {1, 2, 3},
         2},
    };
    // Direction to the middle of each side, indexed like the sides. Its length of 0.5 times the
    // diameter 0.4 gives the radius 0.2.
    const std::array<Vector2, 4> dirs{Vector2(0, 0.5f), Vector2(-0.5f, 0), Vector2(0, -0.5f),
                                      Vector2(0.5f, 0)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        PieceMeshBuilder b;
        b.AddRectCircle(kUnitVert, kUnitVert, c.center, 0.4f, 0.5f, c.start, c.end, 16);
        ASSERT_EQ(b.vertices.size(), 16u);
        ASSERT_EQ(b.triangles.size(), 33u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(Near(b.vertices[static_cast<std::size_t>(k)], c.corners[static_cast<std::size_t>(k)]))
                << k;
        }
        const float a0 = c.start * 3.14159265f / 180.0f;
        EXPECT_TRUE(Near(b.vertices[4], c.center + Vector2(std::cos(a0), std::sin(a0)) * 0.2f));
        // Rim triangles (previous rim, corner, this rim): four to one corner, four to the next.
        for (int t = 0; t < 8; ++t) {
            // Each quarter of the arc is 4 segments, all tied to the one square corner they face.
            const int corner = (c.firstFanCorner + (t < 4 ? 0 : 1)) % 4;
            const std::vector<int> tri(b.triangles.begin() + 3 * t, b.triangles.begin() + 3 * t + 3);
            EXPECT_EQ(tri, (std::vector<int>{4 + t, corner, 5 + t})) << "rim triangle " << t;
        }
        for (int i = 0; i < 3; ++i) {
            const int u = c.sides[static_cast<std::size_t>(i)];
            // Side triangles start at index 24, after the 8 rim triangles. Each joins a square
            // side to the circle point nearest it and so closes the gap between the two corner
            // fans.
            const std::vector<int> tri(b.triangles.begin() + 24 + 3 * i, b.triangles.begin() + 27 + 3 * i);
            EXPECT_EQ(tri, (std::vector<int>{u, (u + 1) % 4, 13 + i})) << "side " << u;
            EXPECT_TRUE(Near(b.vertices[static_cast<std::size_t>(13 + i)],
                             c.center + dirs[static_cast<std::size_t>(u)] * 0.4f));
        }
    }
}

// The counts add up from the primitives. Round blanks: five rectangles and four blanks of 16
// vertices and 11 triangles give 20 + 64 = 84 and 10 + 44 = 54. Round tabs: nine rectangles and
// four half-circle fans of 10 and 8 give 36 + 40 = 76 and 18 + 32 = 50.
TEST(PieceMesh, VertexAndTriangleCountsByShape) {
    const Bool4 tabs{true, true, true, true};
    const Bool4 blanks{};
    struct Case {
        const char* name;
        PieceMeshInput in;
        std::size_t vertices, triangles;
    };
    const Case cases[] = {
        {"plain", Piece(CT::NoConnector, 1, 1, 3, 3, tabs), 4, 2},
        {"rect tabs", Piece(CT::Rect, 1, 1, 3, 3, tabs), 36, 18},
        {"rect blanks", Piece(CT::Rect, 1, 1, 3, 3, blanks), 20, 10},
        {"rect corner", Piece(CT::Rect, 0, 0, 3, 3, tabs), 36, 18},
        {"trapezoid tabs", Piece(CT::Trapezoid, 1, 1, 3, 3, tabs), 52, 26},
        {"trapezoid blanks", Piece(CT::Trapezoid, 1, 1, 3, 3, blanks), 20, 10},
        {"triangle tabs", Piece(CT::Triangle, 1, 1, 3, 3, tabs), 48, 24},
        {"triangle blanks", Piece(CT::Triangle, 1, 1, 3, 3, blanks), 32, 16},
        {"triangle corner", Piece(CT::Triangle, 2, 2, 3, 3, blanks), 38, 18},
        {"circle blanks", Piece(CT::Circle, 1, 1, 3, 3, blanks), 84, 54},
        {"circle tabs", Piece(CT::Circle, 1, 1, 3, 3, tabs), 76, 50},
        {"circle corner", Piece(CT::Circle, 0, 0, 3, 3, tabs), 56, 34},
        {"dovetail tabs", Piece(CT::Puzzley, 1, 1, 3, 3, tabs), 52, 26},
        {"dovetail blanks", Piece(CT::Puzzley, 1, 1, 3, 3, blanks), 52, 26},
        {"dovetail corner", Piece(CT::Puzzley, 0, 0, 3, 3, tabs), 44, 22},
    };
    // Texture coordinates must match the vertices one for one, since the same index addresses both
    // lists.
    for (const Case& c : cases) {
        const PieceMeshBuilder b = Built(c.in);
        EXPECT_EQ(b.vertices.size(), c.vertices) << c.name;
        EXPECT_EQ(b.UVs.size(), c.vertices) << c.name;
        EXPECT_EQ(b.triangles.size(), 3 * c.triangles) << c.name;
    }
}

TEST(PieceMesh, RectPieceLaysOutItsRectanglesInBuildOrder) {
    // Left-border piece with flags left, right, top set and bottom clear: the left flag is ignored.
    const PieceMeshBuilder b = Built(Piece(CT::Rect, 0, 1, 3, 3, {true, false, true, true}));
    // Corners come first, then the centre, then left, right and top. The left entry is a filler
    // closing the border, 0 to 0.33 wide; the tabs run from 0.8 to 1.2; the bottom blank adds
    // nothing and leaves its gap open.
    const std::vector<Vector4> rects{{0, 0, 0.33f, 0.33f},       {0.66f, 0, 1, 0.33f},
                                     {0, 0.66f, 0.33f, 1},       {0.66f, 0.66f, 1, 1},
                                     {0.2f, 0.2f, 0.8f, 0.8f},   {0, 0.33f, 0.33f, 0.66f},
                                     {0.8f, 0.33f, 1.2f, 0.66f}, {0.33f, 0.8f, 0.66f, 1.2f}};
    ASSERT_EQ(b.vertices.size(), 4 * rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Vector4 r = rects[i];
        // Vertices 0 and 2 of each rectangle are its lower-left and upper-right corners, which fix
        // the other two.
        EXPECT_TRUE(Near(b.vertices[4 * i], Vector2(r.x, r.y) * kCell)) << "rect " << i;
        EXPECT_TRUE(Near(b.vertices[4 * i + 2], Vector2(r.z, r.w) * kCell)) << "rect " << i;
    }
}

TEST(PieceMesh, TabsPointOutwardAndBlanksStayInside) {
    // An inner piece with a left and a top tab, blanks below and on the right.
    struct Case {
        CT type;
        // How far a tab goes past the cell, as a fraction of the cell's side.
        float reach;
    };
    for (const Case& c : {Case{CT::Rect, 0.2f}, Case{CT::Trapezoid, 0.2f}, Case{CT::Triangle, 0.3f},
                          Case{CT::Circle, 0.2f}, Case{CT::Puzzley, 0.2f}}) {
        // Mixing tabs and blanks checks both at once. A 0.2 reach puts the left edge at -1.024 and
        // the top at 6.144, while the blank sides must end exactly at 0 and 5.12.
        const PieceMeshBuilder b = Built(Piece(c.type, 1, 1, 3, 3, {true, false, false, true}));
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vector3& v : b.vertices) {
            minX = std::min(minX, v.x);
            minY = std::min(minY, v.y);
            maxX = std::max(maxX, v.x);
            maxY = std::max(maxY, v.y);
        }
        const int type = static_cast<int>(c.type);
        EXPECT_NEAR(minX, -c.reach * kCell, kEps) << type;
        EXPECT_NEAR(maxY, (1.0f + c.reach) * kCell, kEps) << type;
        EXPECT_NEAR(minY, 0.0f, kEps) << type;
        EXPECT_NEAR(maxX, kCell, kEps) << type;
    }
}

TEST(PieceMesh, BorderSidesAreStraightWhateverTheFlags) {
    for (CT type : {CT::Rect, CT::Trapezoid, CT::Triangle, CT::Circle, CT::Puzzley}) {
        // The lower-left and upper-right corners of a 3 × 4 board together touch all four borders.
        // In each, two sides ignore their flags and two still obey them.
        for (const auto& [c, r] : {std::pair{0, 0}, std::pair{2, 3}}) {
            const PieceMeshBuilder withTabs = Built(Piece(type, c, r, 3, 4, {true, true, true, true}));
            Bool4 innerOnly{true, true, true, true};
            (c == 0 ? innerOnly.x : innerOnly.z) = false;
            (r == 0 ? innerOnly.y : innerOnly.w) = false;
            const PieceMeshBuilder cleared = Built(Piece(type, c, r, 3, 4, innerOnly));
            // Compared without tolerance: a border flag must not change the mesh at all, not even
            // the order of its vertices.
            EXPECT_EQ(withTabs.vertices, cleared.vertices)
                << static_cast<int>(type) << " cell " << c << "," << r;
            EXPECT_EQ(withTabs.triangles, cleared.triangles);
        }
    }
}

// Lays a whole board out in picture cells and samples it: every point of the picture is drawn by some
// piece (tabs fill their neighbours' blanks, border fillers close the edges), nothing is drawn outside
// it, and two pieces overlap at most where their outlines are not cut along the same line.
TEST(PieceMesh, NeighboursFitWithoutGapsAndBordersStayStraight) {
    constexpr int cols = 4;
    constexpr int rows = 3;
    // With 37 samples per cell and a start of -0.4 plus half a step, the points fall 0.7 of a step
    // past the grid lines of 1/37. None lands on a cell border, where Inside would count both
    // neighbours.
    constexpr int samplesPerCell = 37;
    struct Case {
        CT type;
        double maxOverlapShare;
    };
    // Trapezoid corner quads run to the centre at a slightly different slope from the blank's edge, so
    // they cut a sliver into each neighbour's tab; the other shapes meet edge to edge.
    for (const Case& c : {Case{CT::NoConnector, 0.0}, Case{CT::Rect, 0.0}, Case{CT::Trapezoid, 0.01},
                          Case{CT::Triangle, 0.0}, Case{CT::Circle, 0.0}, Case{CT::Puzzley, 0.0}}) {
        // Three random layouts per shape, so that tabs and blanks meet in different combinations.
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " seed " + std::to_string(seed));
            const auto pieces = BoardTriangles(c.type, cols, rows, seed);
            int holes = 0, overlaps = 0, outside = 0, inside = 0;
            const float step = 1.0f / samplesPerCell;
            // The margin of 0.4 cells is wider than the longest tab, 0.3 for Triangle, so anything
            // sticking out past the picture gets sampled.
            for (float y = -0.4f + step * 0.5f; y < rows + 0.4f; y += step) {
                for (float x = -0.4f + step * 0.5f; x < cols + 0.4f; x += step) {
                    const int n = PiecesCovering(pieces, {x, y});
                    const bool inPicture = x > 0 && x < cols && y > 0 && y < rows;
                    // A hole is a picture point no piece covers, and an overlap is one covered by
                    // two or more. Outside the picture, any cover at all is an error.
                    if (inPicture) {
                        ++inside;
                        holes += n == 0 ? 1 : 0;
                        overlaps += n > 1 ? 1 : 0;
                    } else {
                        outside += n > 0 ? 1 : 0;
                    }
                }
            }
            EXPECT_EQ(holes, 0);
            EXPECT_EQ(outside, 0);
            // The picture holds 148 × 111 = 16,428 samples, so the 0.01 share allows 164 overlaps
            // per Trapezoid board. For a share of 0 a single overlap fails.
            EXPECT_LE(overlaps, static_cast<int>(c.maxOverlapShare * inside));
        }
    }
}

TEST(PieceMesh, TextureCoordinatesFollowThePictureIntoTabs) {
    // Each vertex samples the point of the picture it lies over on the assembled board, tabs included.
    constexpr int cols = 3;
    constexpr int rows = 2;
    const std::vector<Bool4> flags = BoardFlags(cols, rows, 7);
    for (CT type : {CT::Rect, CT::Trapezoid, CT::Triangle, CT::Circle, CT::Puzzley}) {
        for (int c = 0; c < cols; ++c) {
            for (int r = 0; r < rows; ++r) {
                const PieceMeshBuilder b =
                    Built(Piece(type, c, r, cols, rows, flags[static_cast<std::size_t>(c * rows + r)]));
                for (std::size_t i = 0; i < b.vertices.size(); ++i) {
                    // Board position divided by board size. In the 3 × 2 picture, a left tab tip
                    // of cell (1, 0) at x = -1.024 gives u = (1 - 0.2) / 3, about 0.267, which
                    // lies in cell (0, 0)'s part of the picture.
                    const Vector2 expected((c + b.vertices[i].x / kCell) / cols,
                                           (r + b.vertices[i].y / kCell) / rows);
                    // Stops at the first mismatch, as one wrong mapping would otherwise fail for
                    // thousands of vertices.
                    ASSERT_TRUE(Near(b.UVs[i], expected))
                        << static_cast<int>(type) << " cell " << c << "," << r;
                }
            }
        }
    }
    // The right tab of cell (0, 0) of a 2 × 2 picture reaches u = 1.2 / 2.
    const PieceMeshBuilder tab = Built(Piece(CT::Rect, 0, 0, 2, 2, {false, false, true, false}));
    float maxU = 0.0f;
    for (const Vector2& uv : tab.UVs) {
        maxU = std::max(maxU, uv.x);
    }
    EXPECT_NEAR(maxU, 0.6f, kEps);
}

TEST(PieceMesh, CellTakesItsShareOfAPicturePackedIntoATexture) {
    // Cell (2, 1) of 4 × 4 covers 2/4 to 3/4 across and 1/4 to 2/4 up.
    EXPECT_EQ(PieceMeshBuilder::CellTextureRect({0, 0, 1, 1}, {2, 1}, {4, 4}),
              Vector4(0.5f, 0.25f, 0.75f, 0.5f));
    // A picture in the right half of its texture, rows 0.25 to 0.75.
    const Vector4 packed = PieceMeshBuilder::CellTextureRect({0.5f, 0.25f, 1.0f, 0.75f}, {1, 1}, {2, 2});
    // The cell's share is taken within the picture's rectangle: its width 0.5 over 2 columns is
    // 0.25, so column 1 starts at 0.5 + 0.25 = 0.75. Row 1 likewise starts at 0.25 + 0.25 = 0.5.
    EXPECT_NEAR(packed.x, 0.75f, kEps);
    EXPECT_NEAR(packed.y, 0.5f, kEps);
    EXPECT_NEAR(packed.z, 1.0f, kEps);
    EXPECT_NEAR(packed.w, 0.75f, kEps);
    // A picture that is not 512 pixels square sets the vertex rectangle at 100 pixels per unit.
    PieceMeshInput in = Piece(CT::NoConnector, 0, 0, 2, 2, {});
    // 300 × 200 pixels make a 3 × 2 unit cell. The 2 × 2 puzzle size divides only the texture
    // rectangle, so each piece is as large as the whole sprite until its transform scales it.
    in.spriteSize = {300, 200};
    const PieceMeshBuilder b = Built(in);
    EXPECT_TRUE(Near(b.vertices[2], {3.0f, 2.0f}));
}

// Turns go counter-clockwise about (2.56, 2.56). At 90 degrees the tab tip, 3.584 to the right of
// the centre, moves to 3.584 above it: (2.56, 6.144). Count is not a real rotation and must leave
// the points alone with an angle of 0.
TEST(PieceMesh, QuarterTurnsAboutTheCellCentre) {
    using R = PuzzlePieceRotationType;
    const Vector4 vert = PieceMeshBuilder::VertexRect({512, 512});
    struct Case {
        R rotation;
        Vector2 lowerLeft, rightTabTip;
        float degrees;
    };
    const Case cases[] = {
        {R::Rotate0, {0, 0}, {6.144f, 2.56f}, 0},
        {R::Rotate90, {5.12f, 0}, {2.56f, 6.144f}, 90},
        {R::Rotate180, {5.12f, 5.12f}, {-1.024f, 2.56f}, 180},
        {R::Rotate270, {0, 5.12f}, {2.56f, -1.024f}, 270},
        {R::Count, {0, 0}, {6.144f, 2.56f}, 0},
    };
    for (const Case& c : cases) {
        // One cell corner and one right tab tip are enough to tell the four turns apart, and the
        // tip lies outside the cell, so it also shows that tabs turn with it.
        std::vector<Vector3> v{{0, 0, 0}, {6.144f, 2.56f, 0}};
        PieceMeshBuilder::RotateAboutCellCentre(v, vert, c.rotation);
        EXPECT_TRUE(Near(v[0], c.lowerLeft)) << static_cast<int>(c.rotation);
        EXPECT_TRUE(Near(v[1], c.rightTabTip)) << static_cast<int>(c.rotation);
        EXPECT_EQ(PieceMeshBuilder::RotationDegrees(c.rotation), c.degrees);
    }
}

TEST(PieceMesh, ListsAreAllocatedOnceAtTheirFinalSize) {
    // Thousands of pieces live at once on a big board: no list may grow twice or keep spare room.
    constexpr int cols = 4;
    constexpr int rows = 3;
    const std::vector<Bool4> flags = BoardFlags(cols, rows, 11);
    for (CT type : {CT::NoConnector, CT::Rect, CT::Trapezoid, CT::Triangle, CT::Circle, CT::Puzzley}) {
        for (int c = 0; c < cols; ++c) {
            for (int r = 0; r < rows; ++r) {
                PieceMeshBuilder b; // built in place: a copy would hide spare room
                b.Build(Piece(type, c, r, cols, rows, flags[static_cast<std::size_t>(c * rows + r)]));
                // Capacity equals size only if Build reserves the right count before adding. If a
                // shape gains or loses a primitive, its reserved count has to change too, or this
                // fails for the shape.
                EXPECT_EQ(b.vertices.capacity(), b.vertices.size())
                    << static_cast<int>(type) << " " << c << "," << r;
                EXPECT_EQ(b.UVs.capacity(), b.UVs.size());
                EXPECT_EQ(b.triangles.capacity(), b.triangles.size())
                    << static_cast<int>(type) << " " << c << "," << r;
            }
        }
    }
}

TEST(PieceMesh, DovetailTabWidensTowardsItsEnd) {
    // Bottom tab of an inner Puzzley piece: 0.3 of the cell wide at the edge, 0.5 at its end.
    const PieceMeshBuilder b = Built(Piece(CT::Puzzley, 1, 1, 3, 3, {false, true, false, false}));
    std::vector<float> atEnd, atEdgeOfTab;
    std::size_t tabStart = 0;
    for (std::size_t t = 0; t < b.vertices.size(); ++t) {
        const Vector3 v = b.vertices[t];
        // The tab's end lies at y = -1.024, below every other part of this piece, so only the two
        // outer corners match.
        if (std::fabs(v.y + 0.2f * kCell) < kEps) {
            atEnd.push_back(v.x / kCell);
            // Rounds down to the first vertex of the quad, such as 22 to 20. Other quads also have
            // corners at y = 0, so the search below must stay within this one.
            tabStart = t - t % 4; // every primitive of this shape is a four-vertex quad
        }
    }
    // Exactly two matches are required before the list is indexed.
    ASSERT_EQ(atEnd.size(), 2u);
    EXPECT_NEAR(std::min(atEnd[0], atEnd[1]), 0.25f, kEps);
    EXPECT_NEAR(std::max(atEnd[0], atEnd[1]), 0.75f, kEps);
    // The tab quad's other two corners sit on the edge, closer together.
    for (std::size_t i = tabStart; i < tabStart + 4; ++i) {
        if (std::fabs(b.vertices[i].y) < kEps) {
            atEdgeOfTab.push_back(b.vertices[i].x / kCell);
        }
    }
    ASSERT_EQ(atEdgeOfTab.size(), 2u);
    EXPECT_NEAR(std::min(atEdgeOfTab[0], atEdgeOfTab[1]), 0.35f, kEps);
    EXPECT_NEAR(std::max(atEdgeOfTab[0], atEdgeOfTab[1]), 0.65f, kEps);
}
