// Separable resampling: one pass along the rows, one down the columns, each with precomputed taps.
#include "platform/image/ImageResampler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
/// Catmull-Rom: sharp, no ringing worth seeing on photographs; support of 2 on each side.
float Cubic(float x) {
    // Both branches describe one side of a symmetric curve, so a tap left of the centre weighs as
    // much as one equally far right of it.
    x = std::fabs(x);
    if (x < 1.0f) {
        return 1.5f * x * x * x - 2.5f * x * x + 1.0f;
    }
    // This outer part is negative, for example -0.0625 at 1.5, so a weighted sum can leave the 0
    // to 255 range. It is 0 at both 1 and 2, which joins the neighbouring branches without a step.
    if (x < 2.0f) {
        return -0.5f * x * x * x + 2.5f * x * x - 4.0f * x + 2.0f;
    }
    return 0.0f;
}

// weights[k] belongs to source pixel first + k, so the run must stay contiguous.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// For each output position, the source pixels it reads and their weights (normalised).
std::vector<Taps> TapsFor(int sourceSize, int outputSize) {
    const float ratio = static_cast<float>(sourceSize) / static_cast<float>(outputSize);
    // Reducing widens the kernel by the ratio; enlarging keeps it at its natural width.
    const float stretch = std::max(1.0f, ratio);
    const float support = 2.0f * stretch;
    std::vector<Taps> all(static_cast<std::size_t>(outputSize));
    for (int i = 0; i < outputSize; ++i) {
        // The half-pixel shifts line up pixel centres. At equal sizes the centre is i itself, the
        // weights come out as 0, 1, 0, 0 and the picture is unchanged. For 4 pixels to 2, output 0
        // is centred at 0.5 and its range of -3 to 4 is cut to 0 to 3.
        const float centre = (static_cast<float>(i) + 0.5f) * ratio - 0.5f;
        const int first = static_cast<int>(std::floor(centre - support)) + 1;
        const int last = static_cast<int>(std::floor(centre + support));
        Taps& taps = all[static_cast<std::size_t>(i)];
        taps.first = std::max(0, first);
        float sum = 0.0f;
        for (int s = taps.first; s <= std::min(last, sourceSize - 1); ++s) {
            const float w = Cubic((static_cast<float>(s) - centre) / stretch);
            taps.weights.push_back(w);
            sum += w;
        }
        // Taps cut off at the border change the total, as does stretching, so dividing by it keeps
        // a flat colour flat. In the 4 to 2 case the raw weights of output 0 add up to 1.890625.
        for (float& w : taps.weights) {
            w = sum != 0.0f ? w / sum : 0.0f;
        }
    }
    return all;
}

// Rounds to nearest, then clamps, because a sum such as -3.2 or 260.7 would otherwise wrap around
// in a byte.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

PixelImage ImageResampler::Resize(const PixelImage& source, int width, int height) {
    if (!source.isValid() || width <= 0 || height <= 0) {
        return {};
    }
    // Rows first into a float buffer of width x source height, then down the columns.
    const std::vector<Taps> across = TapsFor(source.width, width);
    // Floats keep the overshoot and fractions of the first pass, so rounding and clamping happen
    // once, after the second.
    std::vector<float> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height) * 4);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Taps& taps = across[static_cast<std::size_t>(x)];
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (std::size_t k = 0; k < taps.weights.size(); ++k) {
                // TapsFor has clipped the run to the source, so no bounds check is needed here.
                const std::uint8_t* p = source.pixel(taps.first + static_cast<int>(k), y);
                for (int c = 0; c < 4; ++c) {
                    sum[c] += taps.weights[k] * static_cast<float>(p[c]);
                }
            }
            float* out = &rows[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                               4];
            std::copy(sum, sum + 4, out);
        }
    }
    const std::vector<Taps> down = TapsFor(source.height, height);
    PixelImage result(width, height);
    for (int y = 0; y < height; ++y) {
        const Taps& taps = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (std::size_t k = 0; k < taps.weights.size(); ++k) {
                // Here first + k is a row of the buffer, with the same x in each, so the index
                // must match the layout written above.
                const float* p = &rows[(static_cast<std::size_t>(taps.first + static_cast<int>(k)) *
                                            static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(x)) *
                                       4];
                for (int c = 0; c < 4; ++c) {
                    sum[c] += taps.weights[k] * p[c];
                }
            }
            std::uint8_t* out = result.pixel(x, y);
            for (int c = 0; c < 4; ++c) {
                out[c] = ToByte(sum[c]);
            }
        }
    }
    return result;
}
