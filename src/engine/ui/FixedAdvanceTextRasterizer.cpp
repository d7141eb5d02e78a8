// Fixed-advance metrics: widths count UTF-8 code points.
#include "engine/ui/FixedAdvanceTextRasterizer.h"

#include <cmath>

namespace {
// Derives every text size from the pixel size and the number of code points, ignoring the font.
// Rasterize gets its width from MeasureWidth, so measured and drawn text agree to within the
// rounding.
int CountCodePoints(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8) {
        // Continuation bytes have the form 10xxxxxx, so skipping them counts a two-byte "é" once.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++count;
        }
    }
    return count;
}
} // namespace

FontMetrics FixedAdvanceTextRasterizer::Metrics(const Font& /*font*/, int pixelSize) {
    const auto size = static_cast<float>(pixelSize);
    return {size * 0.8f, size * 0.2f, size * 1.2f};
}

float FixedAdvanceTextRasterizer::MeasureWidth(const Font& /*font*/, int pixelSize, std::string_view utf8) {
    return static_cast<float>(CountCodePoints(utf8)) * static_cast<float>(pixelSize) * kAdvance;
}

RasterizedRun FixedAdvanceTextRasterizer::Rasterize(const Font& font, int pixelSize, std::string_view utf8) {
    RasterizedRun run;
    // Rounds up to whole columns: 3 characters at 15 pixels measure 22.5 and give 23.
    run.width = static_cast<int>(std::ceil(MeasureWidth(font, pixelSize, utf8)));
    run.height = pixelSize;
    run.rgba.assign(static_cast<std::size_t>(run.width) * static_cast<std::size_t>(run.height) * 4u, 255u);
    return run;
}
