// A font-free text measurer: every character advances half the pixel size. Used headless and in tests.
#pragma once

#include "engine/ui/TextRasterizer.h"

class FixedAdvanceTextRasterizer : public TextRasterizer {
public:
    /// Advance per character as a share of the pixel size.
    static constexpr float kAdvance = 0.5f;

    FontMetrics Metrics(const Font& font, int pixelSize) override;
    float MeasureWidth(const Font& font, int pixelSize, std::string_view utf8) override;
    /// A solid white block per character cell, so drawing paths can be checked without a font.
    RasterizedRun Rasterize(const Font& font, int pixelSize, std::string_view utf8) override;
};
