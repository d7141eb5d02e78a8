// Conversion of colours to hue, saturation and value, each from 0 to 1.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <cmath>

// Alpha is ignored. Greys have no hue and give 0 for both hue and saturation; black also skips the
// division by maxC.
inline Vector3 RgbToHsv(Color c) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    float hue = 0.0f;
    if (delta > 0.0f) {
        if (maxC == c.r) {
            // Adding 6 keeps reds that lean to blue positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5,
            // hence a hue of about 0.917.
            hue = std::fmod((c.g - c.b) / delta + 6.0f, 6.0f);
        } else if (maxC == c.g) {
            hue = (c.b - c.r) / delta + 2.0f;
        } else {
            hue = (c.r - c.g) / delta + 4.0f;
        }
        hue /= 6.0f;
    }
    const float saturation = maxC > 0.0f ? delta / maxC : 0.0f;
    return {hue, saturation, maxC};
}
