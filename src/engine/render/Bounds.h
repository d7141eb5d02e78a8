// An axis-aligned box given by its minimum and maximum corners.
#pragma once

#include "engine/core/Vector3.h"

#include <algorithm>

struct Bounds {
    Vector3 min;
    Vector3 max;

    constexpr Vector3 center() const { return (min + max) * 0.5f; }
    constexpr Vector3 size() const { return max - min; }
    constexpr Vector3 extents() const { return (max - min) * 0.5f; }
    /// Grows the box to hold p.
    constexpr void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    constexpr bool operator==(const Bounds&) const = default;
};
