// The shadow layers of a UI element's geometry, drawn before the element itself.
#include "effects/DropShadow2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace {
/// Where a coordinate on the low or high edge goes when only a share of the extent is kept.
float Cut(float value, float low, float high, float share) {
    const float extent = high - low;
    if (share < 0.0f) {
        // With edges 0 and 10 and a share of -0.3, the high edge moves to 3 and the low edge stays
        // at 0.
        return value == high ? low + std::fabs(share) * extent : low; // keep the low share
    }
    // With edges 0 and 10 and a share of 0.3, the low edge moves to 7 and the high edge stays. A
    // share of 1 keeps the full extent, and 0 puts both edges at 10.
    return value == low ? high - share * extent : high; // keep the high share
}

// Exact comparison works because the limits are minima and maxima of these same values.
bool OnEdge(float value, float low, float high) {
    return value == low || value == high;
}
} // namespace

// The setters call this after storing their value; on an object without a Graphic it does nothing.
void DropShadow2::MarkGeometryDirty() const {
    if (Graphic* graphic = gameObject().GetComponent<Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void DropShadow2::SetEffectColor(Color color) {
    shadowColor = color;
    MarkGeometryDirty();
}
void DropShadow2::SetShadowSpread(Vector2 spread) {
    shadowSpread = spread;
    MarkGeometryDirty();
}
void DropShadow2::SetIterations(int count) {
    iterations = count;
    MarkGeometryDirty();
}
void DropShadow2::SetEffectDistance(Vector2 distance) {
    shadowDistance = distance;
    MarkGeometryDirty();
}

void DropShadow2::ModifyMesh(std::vector<UIVertex>& corners) {
    if (!gameObject().activeInHierarchy() || corners.empty() || iterations < 1) {
        return;
    }
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    float minU = corners[0].uv.x, maxU = minU, minV = corners[0].uv.y, maxV = minV;
    for (const UIVertex& v : corners) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    // The copy is needed because corners is emptied and refilled with the shadow layers.
    const std::vector<UIVertex> original = corners;
    corners.clear();
    corners.reserve(original.size() * static_cast<std::size_t>(iterations + 1));
    for (int k = 0; k < iterations; ++k) {
        // Later layers lie closer to the element and fade less, so the layers build a soft edge.
        const float layer = static_cast<float>(iterations - k) / static_cast<float>(iterations);
        // With 4 iterations the factor runs 1, 0.75, 0.5, 0.25, and it scales both the alpha and
        // the offset.
        Color colour = shadowColor;
        colour.a *= layer;
        for (const UIVertex& v : original) {
            UIVertex shadow = v;
            float x = v.position.x;
            float y = v.position.y;
            // Only vertices on the outer bounds are cut; those inside keep their position and
            // texture coordinates.
            if (OnEdge(v.position.x, minX, maxX)) {
                x = Cut(v.position.x, minX, maxX, leftRight);
                // Cut by the same share as the position, so the picture is cropped rather than
                // squeezed. The left edge is taken to carry the lowest u.
                shadow.uv.x = Cut(v.position.x == minX ? minU : maxU, minU, maxU, leftRight);
            }
            if (OnEdge(v.position.y, minY, maxY)) {
                y = Cut(v.position.y, minY, maxY, downUp);
                shadow.uv.y = Cut(v.position.y == minY ? minV : maxV, minV, maxV, downUp);
            }
            shadow.position = {x + shadowDistance.x * layer, y + shadowDistance.y * layer, 0.0f};
            shadow.color = colour;
            corners.push_back(shadow);
        }
    }
    // The untouched element goes last, so it is drawn over its shadows.
    corners.insert(corners.end(), original.begin(), original.end());
}
