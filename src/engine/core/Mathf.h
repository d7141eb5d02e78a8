// Small float helpers used across the game.
#pragma once

#include <algorithm>
#include <cmath>

namespace Mathf {
// Stateless helpers for interpolation, rounding and tolerant comparison.
inline constexpr float Epsilon = 1.1920929e-7f;
inline constexpr float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline constexpr float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline constexpr float Lerp(float a, float b, float t) {
    // t is held to 0..1, so the result never runs past the ends: t = 1.5 gives b.
    return a + (b - a) * Clamp01(t);
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Rounds to the nearest integer, halves to even.
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
inline int FloorToInt(float v) {
    // floor comes before the cast, which alone would truncate toward zero: -1.5 gives -2, not -1.
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with size, about 0.001 at 1000, with a fixed minimum near zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
} // namespace Mathf
