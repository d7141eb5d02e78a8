// A rotation. The game turns objects only about the view axis, so a rotation is kept as that angle;
// the type exists so that operations taking a rotation read as they do in the game's design.
#pragma once

#include "engine/core/Vector3.h"

struct Quaternion {
    float zDegrees = 0.0f;

    static constexpr Quaternion identity() { return {}; }
    /// Only the z angle is kept; x and y turns have no meaning in this 2D engine.
    static constexpr Quaternion Euler(float, float, float z) { return Quaternion{z}; }
    constexpr Vector3 eulerAngles() const { return {0.0f, 0.0f, zDegrees}; }
    constexpr Quaternion operator*(Quaternion o) const { return Quaternion{zDegrees + o.zDegrees}; }
    constexpr bool operator==(const Quaternion&) const = default;
    /// Turns a point about the origin by this rotation.
    Vector3 Rotate(Vector3 p) const;
};
