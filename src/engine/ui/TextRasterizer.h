// What text layout needs from a font engine: line metrics, run widths and run pictures.
// The SDL_ttf backend implements it; without one, a fixed-advance measurer keeps layout working.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class Font;

struct FontMetrics {
    float ascent = 0.0f;     ///< pixels above the baseline
    float descent = 0.0f;    ///< pixels below the baseline (positive)
    float lineHeight = 0.0f; ///< baseline-to-baseline distance
};

/// A run of text drawn white on transparent, RGBA8, first row at the top.
struct RasterizedRun {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual FontMetrics Metrics(const Font& font, int pixelSize) = 0;
    /// Advance width of a UTF-8 run in pixels, kerning included.
    virtual float MeasureWidth(const Font& font, int pixelSize, std::string_view utf8) = 0;
    /// The run's picture, as tall as the font's ascent plus descent. Empty on failure.
    virtual RasterizedRun Rasterize(const Font& font, int pixelSize, std::string_view utf8) = 0;

    /// The rasteriser labels use (the fixed-advance one until a backend installs its own).
    static TextRasterizer& Current();
    static void SetCurrent(std::shared_ptr<TextRasterizer> rasterizer);
};
