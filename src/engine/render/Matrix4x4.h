// A 4x4 float matrix in column-major order, as shaders take it; only what projections need.
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <array>

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // m[column * 4 + row]

    static constexpr Matrix4x4 identity() { return {}; }
    /// Maps x in [left, right], y in [bottom, top] and z in [zNear, zFar] to -1..1 (z: near is -1).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// The 2D affine map of a transform as a 4x4 matrix.
    static Matrix4x4 FromAffine(const Affine2D& a);

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    /// Transforms a point (w = 1), without a perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
};
