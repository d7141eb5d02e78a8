// Sutherland-Hodgman clipping of each triangle against the four edges of a rectangle.
#include "engine/ui/TriangleClipper.h"

namespace {
// Clips a triangle list by passing each triangle that is not wholly inside through the four
// rectangle edges in turn. ClipEdge cuts the polygon at one edge and calls Mix for the new
// corners, and Clip splits what is left into triangles again.
UIVertex Mix(const UIVertex& a, const UIVertex& b, float t) {
    UIVertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.color = Color::Lerp(a.color, b.color, t);
    v.uv = Vector2::Lerp(a.uv, b.uv, t);
    return v;
}

/// Keeps the part of the polygon where axis coordinate * sign >= limit * sign.
void ClipEdge(std::vector<UIVertex>& polygon, int axis, float limit, float sign,
              std::vector<UIVertex>& scratch) {
    scratch.clear();
    const auto coord = [axis](const UIVertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UIVertex& a = polygon[i];
        const UIVertex& b = polygon[(i + 1) % polygon.size()];
        // The sign turns both kinds of edge into one test: +1 keeps coordinates above a minimum,
        // -1 those below a maximum, and zero counts as inside.
        const float da = (coord(a) - limit) * sign;
        const float db = (coord(b) - limit) * sign;
        if (da >= 0.0f) {
            scratch.push_back(a);
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // The edge crosses the limit at t = da / (da - db). With limit 0, a at -2 and b at 6,
            // t is -2 / -8 = 0.25, which lands on 0. The signs differ here, so the divisor is not
            // zero.
            scratch.push_back(Mix(a, b, da / (da - db)));
        }
    }
    polygon.swap(scratch);
}
} // namespace

void TriangleClipper::Clip(std::vector<UIVertex>& corners, const Rect& clip) {
    std::vector<UIVertex> out;
    out.reserve(corners.size());
    std::vector<UIVertex> polygon;
    std::vector<UIVertex> scratch;
    // Written as i + 2 so an empty list does not underflow; one or two leftover corners are
    // dropped.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const UIVertex* tri = &corners[i];
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            inside = inside && clip.Contains(tri[k].position.xy());
        }
        if (inside) {
            out.insert(out.end(), tri, tri + 3);
            continue;
        }
        polygon.assign(tri, tri + 3);
        ClipEdge(polygon, 0, clip.xMin(), 1.0f, scratch);
        ClipEdge(polygon, 0, clip.xMax(), -1.0f, scratch);
        ClipEdge(polygon, 1, clip.yMin(), 1.0f, scratch);
        ClipEdge(polygon, 1, clip.yMax(), -1.0f, scratch);
        // A fan around corner 0 works because a clipped triangle stays convex: five corners give
        // three triangles, and fewer than three give none.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            out.push_back(polygon[0]);
            out.push_back(polygon[k]);
            out.push_back(polygon[k + 1]);
        }
    }
    corners.swap(out);
}
