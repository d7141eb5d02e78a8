// Piece outlines: side profiles, the rim band, ear-clipped fills and offset edges.
#include "puzzle/PieceOutline.h"

#include "tools/Tools.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {
/// A profile point: position along the side's axis (x for bottom and top, y for left and right, from the
/// cell's lower-left corner) and how far out of the cell it lies for a tab.
struct ProfilePoint {
    float along;
    float out;
};

// The points rise in position along the side, and the first and last have out 0, so they lie on
// the cell's edge. Build relies on that order and reverses it for the top and left sides.
// NoConnector gives an empty list, which leaves only the corners.
std::vector<ProfilePoint> Profile(PuzzlePieceConnectorType type) {
    switch (type) {
    case PuzzlePieceConnectorType::Rect:
        return {{0.33f, 0.0f}, {0.33f, 0.2f}, {0.66f, 0.2f}, {0.66f, 0.0f}};
    case PuzzlePieceConnectorType::Trapezoid:
        return {{0.2f, 0.0f}, {0.3f, 0.2f}, {0.7f, 0.2f}, {0.8f, 0.0f}};
    case PuzzlePieceConnectorType::Triangle:
        return {{0.3f, 0.0f}, {0.5f, 0.3f}, {0.7f, 0.0f}};
    case PuzzlePieceConnectorType::Circle: {
        // The same rim steps as the mesh's half discs, so the rim follows the drawn edge exactly.
        std::vector<ProfilePoint> arc;
        const int steps = PieceMeshBuilder::circleSteps / 2;
        // circleRadius holds a diameter, hence the half: 0.2, so the arc leaves the side at 0.3
        // and meets it again at 0.7.
        const float radius = PieceMeshBuilder::circleRadius * 0.5f;
        // Counting down from half a turn makes the position rise as in the other profiles. Eight
        // steps give nine points, and both ends get an exact 0 because the float sine of pi is not
        // quite zero.
        for (int i = steps; i >= 0; --i) {
            const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(steps);
            arc.push_back(
                {0.5f + radius * std::cos(angle), i == 0 || i == steps ? 0.0f : radius * std::sin(angle)});
        }
        return arc;
    }
    case PuzzlePieceConnectorType::Puzzley:
        return {{0.35f, 0.0f}, {0.25f, 0.2f}, {0.75f, 0.2f}, {0.65f, 0.0f}};
    case PuzzlePieceConnectorType::NoConnector:
        break;
    }
    return {};
}

/// A profile point of one side in the cell frame. Sides are indexed left, bottom, right, top.
Vector2 OnSide(int side, ProfilePoint p, float sign) {
    // With sign 1 the shape leaves the cell, with -1 it cuts into it: out 0.2 on the right side
    // gives x = 1.2 for a tab and 0.8 for a blank.
    const float out = p.out * sign;
    switch (side) {
    case 0:
        return {-out, p.along};
    case 1:
        return {p.along, -out};
    case 2:
        return {1.0f + out, p.along};
    default:
        return {p.along, 1.0f + out};
    }
}

// Twice the signed area of the triangle a, b, c: positive when the path turns left at b, zero when
// the three points are in line.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle. Points on an edge or within eps of it count as outside, so
// a vertex that merely touches a candidate ear does not block it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    constexpr float eps = 1e-7f;
    return Cross(a, b, p) > eps && Cross(b, c, p) > eps && Cross(c, a, p) > eps;
}

Vector2 Normalised(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Two equal points give a zero vector instead of a division by zero, so Offset then uses the
    // other edge alone.
    return length > 0.0f ? Vector2{v.x / length, v.y / length} : Vector2{};
}
} // namespace

PieceOutline::Sides PieceOutline::SidesOf(const PieceMeshInput& input) {
    // Exact comparison works because cells and sizes are whole numbers. In a puzzle of one column
    // both the left and the right side are borders.
    const bool border[4] = {input.positionInImage.x == 0.0f, input.positionInImage.y == 0.0f,
                            input.positionInImage.x == input.puzzleSize.x - 1.0f,
                            input.positionInImage.y == input.puzzleSize.y - 1.0f};
    const bool tab[4] = {input.connectors.x, input.connectors.y, input.connectors.z, input.connectors.w};
    Sides sides{};
    for (std::size_t i = 0; i < 4; ++i) {
        sides[i] = border[i] ? Side::Flat : tab[i] ? Side::Tab : Side::Blank;
    }
    // Making every side flat also lets all such pieces share one cache entry, whatever their flags
    // say.
    if (input.connectorType == PuzzlePieceConnectorType::NoConnector) {
        sides.fill(Side::Flat);
    }
    return sides;
}

const PieceOutline& PieceOutline::For(PuzzlePieceConnectorType type, const Sides& sides) {
    // Main thread only, like every scene object that asks.
    static std::map<std::pair<int, Sides>, PieceOutline> cache;
    const auto key = std::make_pair(static_cast<int>(type), sides);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Map entries stay where they are when others are added, so references handed out earlier
        // remain valid.
        it = cache.emplace(key, Build(type, sides)).first;
    }
    return it->second;
}

PieceOutline PieceOutline::Build(PuzzlePieceConnectorType type, const Sides& sides) {
    const std::vector<ProfilePoint> profile = Profile(type);
    // Counter-clockwise: bottom (left to right), right (upwards), top (right to left), left (downwards).
    constexpr int order[4] = {1, 2, 3, 0};
    // Indexed by side, not by walking order: the left side is walked downwards, so it starts at
    // (0, 1).
    constexpr Vector2 startCorner[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    PieceOutline outline;
    for (int side : order) {
        outline.points.push_back(startCorner[side]);
        const Side kind = sides[static_cast<std::size_t>(side)];
        // A flat side adds just its starting corner, since the next side's corner ends it. Four
        // flat sides therefore give a square of four points.
        if (kind == Side::Flat || profile.empty()) {
            continue;
        }
        const float sign = kind == Side::Tab ? 1.0f : -1.0f;
        const bool ascending = side == 1 || side == 2;
        for (std::size_t i = 0; i < profile.size(); ++i) {
            const ProfilePoint& p = ascending ? profile[i] : profile[profile.size() - 1 - i];
            outline.points.push_back(OnSide(side, p, sign));
        }
    }
    // Both offset lists keep the count and order of points; AppendRim depends on that to pair each
    // outline point with its inner one.
    outline.inset = Offset(outline.points, rimWidth);
    outline.outset = Offset(outline.points, -shadowFringe);
    outline.fill = Triangulate(outline.points);
    return outline;
}

std::vector<Vector2> PieceOutline::Offset(const std::vector<Vector2>& polygon, float distance) {
    const std::size_t n = polygon.size();
    std::vector<Vector2> moved(n);
    constexpr float maxMiter = 3.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 prev = polygon[(i + n - 1) % n];
        const Vector2 here = polygon[i];
        const Vector2 next = polygon[(i + 1) % n];
        const Vector2 d1 = Normalised({here.x - prev.x, here.y - prev.y});
        const Vector2 d2 = Normalised({next.x - here.x, next.y - here.y});
        // Inward normals of a counter-clockwise polygon point to the left of each edge.
        const Vector2 n1{-d1.y, d1.x};
        const Vector2 n2{-d2.y, d2.x};
        const float dot = n1.x * n2.x + n1.y * n2.y;
        // Dividing the summed normals by 1 + dot moves both edges by exactly distance. At the
        // corner (0, 0) of a square the normals are (1, 0) and (0, 1), dot is 0 and the point
        // moves by (distance, distance). The floor avoids dividing by zero where an edge doubles
        // back, and the cap limits spikes at sharp corners.
        const float scale = std::min(maxMiter, 1.0f / std::max(1e-3f, 1.0f + dot));
        moved[i] = {here.x + (n1.x + n2.x) * scale * distance, here.y + (n1.y + n2.y) * scale * distance};
    }
    return moved;
}

std::vector<int> PieceOutline::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> remaining(polygon.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        remaining[i] = static_cast<int>(i);
    }
    std::vector<int> triangles;
    auto at = [&polygon](int index) { return polygon[static_cast<std::size_t>(index)]; };
    // Bounds the search: a polygon in which no ear can be found would otherwise loop forever. When
    // it runs out, the triangles found so far are returned.
    std::size_t guard = remaining.size() * remaining.size() + 8;
    std::size_t i = 0;
    while (remaining.size() > 3 && guard-- > 0) {
        const std::size_t n = remaining.size();
        const int a = remaining[(i + n - 1) % n];
        const int b = remaining[i % n];
        const int c = remaining[(i + 1) % n];
        const float turn = Cross(at(a), at(b), at(c));
        bool ear = turn > 1e-7f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const int other = remaining[k];
            // The corners of the candidate are skipped by index; any other remaining vertex
            // strictly inside means that cutting here would cover area outside the polygon.
            ear = other == a || other == b || other == c || !InTriangle(at(other), at(a), at(b), at(c));
        }
        if (std::fabs(turn) <= 1e-7f) {
            // A point on a straight run adds nothing to the area.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i % n));
            continue;
        }
        // The position is not advanced after a cut, because the next vertex slides into it; the
        // modulo above handles a cut at the end of the list. A square gives (3, 0, 1), then (1, 2,
        // 3) from the final step.
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i % n));
            continue;
        }
        i = (i + 1) % remaining.size();
    }
    if (remaining.size() == 3 && Cross(at(remaining[0]), at(remaining[1]), at(remaining[2])) > 1e-7f) {
        triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    }
    return triangles;
}

void PieceOutline::AppendRim(Vector4 vertexRect, Vector4 uvRect, std::vector<Vector3>& vertices,
                             std::vector<Vector2>& uvs, std::vector<Color>& colors,
                             std::vector<int>& triangles) const {
    // Colours are matched to vertices by index, so the body's vertices must have theirs before the
    // rim's are added. White leaves the picture unchanged.
    colors.resize(vertices.size(), Color::white());
    const int first = static_cast<int>(vertices.size());
    const int n = static_cast<int>(points.size());
    vertices.reserve(vertices.size() + RimVertexCount());
    for (int k = 0; k < n; ++k) {
        // Each outline point yields an outer and then an inner vertex, so point k sits at first +
        // 2k and first + 2k + 1. The same point is mapped into the texture, so the rim shows the
        // picture beneath it, darkened.
        for (const Vector2 p : {points[static_cast<std::size_t>(k)], inset[static_cast<std::size_t>(k)]}) {
            const Vector2 v = Tools::InternalLerp(vertexRect, p);
            vertices.push_back({v.x, v.y, 0.0f});
            uvs.push_back(Tools::InternalLerp(uvRect, p));
        }
        colors.push_back(rimColor);
        colors.push_back(Color::white());
    }
    for (int k = 0; k < n; ++k) {
        const int outer = first + 2 * k;
        const int inner = outer + 1;
        // The modulo joins the last point to the first and closes the band.
        const int nextOuter = first + 2 * ((k + 1) % n);
        const int nextInner = nextOuter + 1;
        triangles.insert(triangles.end(), {outer, nextOuter, nextInner, outer, nextInner, inner});
    }
}
