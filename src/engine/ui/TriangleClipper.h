// Cuts UI triangles to a screen rectangle on the CPU, so masked scroll views need no scissor state
// and masked and unmasked elements still batch together.
#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace TriangleClipper {
/// Replaces the triangle list (three corners each) by its parts inside clip, colours and texture
/// coordinates interpolated along the cut edges.
void Clip(std::vector<UIVertex>& corners, const Rect& clip);
} // namespace TriangleClipper
