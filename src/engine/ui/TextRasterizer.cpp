// The process-wide text rasteriser.
#include "engine/ui/TextRasterizer.h"

#include "engine/ui/FixedAdvanceTextRasterizer.h"

namespace {
// Holds the one shared rasteriser in a function-local static, built on first use, so Current has
// an object to return even before SetCurrent is called.
std::shared_ptr<TextRasterizer>& Slot() {
    static std::shared_ptr<TextRasterizer> current = std::make_shared<FixedAdvanceTextRasterizer>();
    return current;
}
} // namespace

TextRasterizer& TextRasterizer::Current() {
    return *Slot();
}

void TextRasterizer::SetCurrent(std::shared_ptr<TextRasterizer> rasterizer) {
    // Null installs a fresh fixed-advance measurer, so the slot is never empty when Current
    // dereferences it.
    Slot() = rasterizer != nullptr ? std::move(rasterizer) : std::make_shared<FixedAdvanceTextRasterizer>();
}
