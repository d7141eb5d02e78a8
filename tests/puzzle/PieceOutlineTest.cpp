// PieceOutline: the outline follows the drawn piece exactly, its fill covers it once, and the rim and
// the shadow's edges lie on the right sides of it.
#include "puzzle/PieceOutline.h"

#include "puzzle/PieceMeshBuilder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {
using Side = PieceOutline::Side;
using CT = PuzzlePieceConnectorType;

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b, zero
// when the three are in line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Shoelace formula: positive for counter-clockwise points, negative for clockwise. The modulo
// joins the last point to the first. The unit square sums to 2 and returns 1.
float SignedArea(const std::vector<Vector2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// Even-odd test: a ray from p towards larger x flips the answer at each edge it crosses. j trails
// i and starts at the last point, so the closing edge is included.
bool InsidePolygon(const std::vector<Vector2>& polygon, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        // The uneven comparison counts a corner shared by two edges once. It also skips horizontal
        // edges, so the division never sees equal heights.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

float DistanceToOutline(const std::vector<Vector2>& polygon, Vector2 p) {
    float best = 1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        // Projects p onto the edge and clamps to its ends, so the nearest point stays on the
        // segment. Neighbouring points must differ, or the squared length is zero.
        const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

/// Whether any triangle of the built mesh (in the cell frame) covers p.
bool CoveredByMesh(const PieceMeshBuilder& mesh, Vector2 p) {
    // Mesh vertices measure 5.12 units to a cell while the outline uses 1, so they are scaled down
    // before comparing.
    const float cell = 5.12f;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        Vector2 v[3];
        for (int k = 0; k < 3; ++k) {
            const Vector3 q =
                mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + static_cast<std::size_t>(k)])];
            v[k] = {q.x / cell, q.y / cell};
        }
        const float d0 = Cross(v[0], v[1], p);
        const float d1 = Cross(v[1], v[2], p);
        const float d2 = Cross(v[2], v[0], p);
        const bool hasNeg = d0 < 0 || d1 < 0 || d2 < 0;
        const bool hasPos = d0 > 0 || d1 > 0 || d2 > 0;
        // All signs agreeing means inside for either winding, and a zero counts for neither, so
        // points on an edge are covered.
        if (!(hasNeg && hasPos)) {
            return true;
        }
    }
    return false;
}

// Sides go left, bottom, right, top, the same order as the connectors in InputFor.
struct Case {
    CT type;
    Side left, bottom, right, top;
};

/// The mesh input of an inner or border piece whose sides are those of the case.
PieceMeshInput InputFor(const Case& c) {
    PieceMeshInput in;
    in.connectorType = c.type;
    in.puzzleSize = {3.0f, 3.0f};
    // In a 3 x 3 puzzle a flat left side means column 0, a flat right side column 2, and otherwise
    // the middle; rows work the same way. Left and bottom are tested first, so the all-flat case
    // lands at 0, 0.
    in.positionInImage = {c.left == Side::Flat    ? 0.0f
                          : c.right == Side::Flat ? 2.0f
                                                  : 1.0f,
                          c.bottom == Side::Flat ? 0.0f
                          : c.top == Side::Flat  ? 2.0f
                                                 : 1.0f};
    // Blank and flat sides both become false here; only the position in the grid tells them apart.
    in.connectors = {c.left == Side::Tab, c.bottom == Side::Tab, c.right == Side::Tab, c.top == Side::Tab};
    return in;
}

// The last test picks entry 7, the circle with four blanks, by index, so new cases belong at the
// end.
const Case kCases[] = {
    {CT::NoConnector, Side::Flat, Side::Flat, Side::Flat, Side::Flat},
    {CT::Rect, Side::Tab, Side::Blank, Side::Tab, Side::Blank},
    {CT::Rect, Side::Flat, Side::Flat, Side::Blank, Side::Tab},
    {CT::Trapezoid, Side::Blank, Side::Tab, Side::Blank, Side::Tab},
    {CT::Trapezoid, Side::Tab, Side::Tab, Side::Flat, Side::Flat},
    {CT::Triangle, Side::Tab, Side::Blank, Side::Blank, Side::Tab},
    {CT::Triangle, Side::Flat, Side::Tab, Side::Tab, Side::Blank},
    {CT::Circle, Side::Blank, Side::Blank, Side::Blank, Side::Blank},
    {CT::Circle, Side::Tab, Side::Tab, Side::Tab, Side::Tab},
    {CT::Circle, Side::Flat, Side::Blank, Side::Tab, Side::Flat},
    {CT::Puzzley, Side::Tab, Side::Blank, Side::Tab, Side::Blank},
};

std::string Describe(const Case& c) {
    return "type " + std::to_string(static_cast<int>(c.type)) + " sides " +
           std::to_string(static_cast<int>(c.left)) + std::to_string(static_cast<int>(c.bottom)) +
           std::to_string(static_cast<int>(c.right)) + std::to_string(static_cast<int>(c.top));
}
} // namespace

TEST(PieceOutline, FollowsTheDrawnPieceOnEveryShape) {
    for (const Case& c : kCases) {
        const PieceMeshInput in = InputFor(c);
        const PieceOutline& outline = PieceOutline::For(in);
        PieceMeshBuilder mesh;
        mesh.Build(in);
        ASSERT_GE(outline.points.size(), 4u) << Describe(c);
        EXPECT_GT(SignedArea(outline.points), 0.0f) << Describe(c) << ": counter-clockwise";
        int mismatches = 0;
        constexpr int kSteps = 90;
        for (int iy = 0; iy <= kSteps; ++iy) {
            for (int ix = 0; ix <= kSteps; ++ix) {
                // Samples run from -0.4 to 1.4 in steps of 0.02, which takes in the cell and the
                // tabs that reach beyond it.
                const Vector2 p{-0.4f + 1.8f * static_cast<float>(ix) / kSteps,
                                -0.4f + 1.8f * static_cast<float>(iy) / kSteps};
                if (DistanceToOutline(outline.points, p) < 0.01f) {
                    continue; // on the line itself either answer is right
                }
                // The two answers come from independent sources, the outline's polygon and the
                // mesh's triangles, so a tab or blank wrong in one of them shows up as mismatches.
                if (InsidePolygon(outline.points, p) != CoveredByMesh(mesh, p)) {
                    ++mismatches;
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << Describe(c);
    }
}

TEST(PieceOutline, FillCoversTheOutlineOnceAndTheEdgesLieInsideAndOutside) {
    for (const Case& c : kCases) {
        const PieceOutline& outline = PieceOutline::For(InputFor(c));
        float filled = 0.0f;
        ASSERT_EQ(outline.fill.size() % 3, 0u);
        for (std::size_t t = 0; t < outline.fill.size(); t += 3) {
            const float a = Cross(outline.points[static_cast<std::size_t>(outline.fill[t])],
                                  outline.points[static_cast<std::size_t>(outline.fill[t + 1])],
                                  outline.points[static_cast<std::size_t>(outline.fill[t + 2])]) *
                            0.5f;
            EXPECT_GT(a, 0.0f) << Describe(c) << ": every fill triangle faces the same way";
            filled += a;
        }
        // With every triangle positive, an overlap would push the sum above the outline's area and
        // a gap would leave it below.
        EXPECT_NEAR(filled, SignedArea(outline.points), 1e-4f) << Describe(c);
        // Inset and outset hold one point per outline point, which is what lets the loop below
        // index outset by i.
        ASSERT_EQ(outline.inset.size(), outline.points.size());
        ASSERT_EQ(outline.outset.size(), outline.points.size());
        EXPECT_LT(SignedArea(outline.inset), SignedArea(outline.points)) << Describe(c);
        EXPECT_GT(SignedArea(outline.outset), SignedArea(outline.points)) << Describe(c);
        for (std::size_t i = 0; i < outline.points.size(); ++i) {
            // A larger total area could still hide single points pushed the wrong way, so each one
            // is tested.
            EXPECT_FALSE(InsidePolygon(outline.points, outline.outset[i])) << Describe(c) << " outset " << i;
        }
    }
}

TEST(PieceOutline, SameShapeIsBuiltOnceAndShared) {
    PieceMeshInput a = InputFor(kCases[7]);
    PieceMeshInput b = a;
    b.positionInImage = {1.0f, 1.0f};
    // Comparing addresses rather than contents shows that both inputs get the one stored outline.
    EXPECT_EQ(&PieceOutline::For(a), &PieceOutline::For(b));
    // x is the left connector, blank in this case, so setting it makes a tab and therefore another
    // shape.
    b.connectors.x = true;
    EXPECT_NE(&PieceOutline::For(a), &PieceOutline::For(b));
}
