// Rotation of points about the view axis.
#include "engine/core/Quaternion.h"

#include <cmath>
#include <numbers>

Vector3 Quaternion::Rotate(Vector3 p) const {
    const float radians = zDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
