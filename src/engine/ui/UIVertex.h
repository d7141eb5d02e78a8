// One corner of a UI triangle: position in the element's space, colour and texture coordinate.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <vector>

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv;
};

/// Appends two triangles (bottom-left, top-left, top-right; top-right, bottom-right, bottom-left).
inline void AddUIQuad(std::vector<UIVertex>& out, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                      Color color) {
    const UIVertex bl{{min.x, min.y, 0.0f}, color, {uvMin.x, uvMin.y}};
    const UIVertex tl{{min.x, max.y, 0.0f}, color, {uvMin.x, uvMax.y}};
    const UIVertex tr{{max.x, max.y, 0.0f}, color, {uvMax.x, uvMax.y}};
    const UIVertex br{{max.x, min.y, 0.0f}, color, {uvMax.x, uvMin.y}};
    out.insert(out.end(), {bl, tl, tr, tr, br, bl});
}
