// Line breaking of rich text: words wrapped to a width, long words split, runs placed along each line.
#pragma once

#include "engine/ui/RichText.h"
#include "engine/ui/TextRasterizer.h"

#include <string>
#include <vector>

class Font;

struct TextLayoutRun {
    std::string text;
    /// Index of the RichText span the run comes from.
    int span = 0;
    /// Pixels from the start of the line.
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLayoutLine {
    std::vector<TextLayoutRun> runs;
    float width = 0.0f;
};

struct TextLayoutResult {
    std::vector<TextLayoutLine> lines;
    FontMetrics metrics;
    /// Baseline-to-baseline step in pixels (line height times line spacing).
    float lineStep = 0.0f;
    /// Pixels from the first line's top to the last line's bottom.
    float height = 0.0f;
    float widestLine = 0.0f;
    /// A word was wider than the line and had to be split.
    bool splitWord = false;
};

class TextLayout {
public:
    /// maxWidth <= 0 turns wrapping off (only line feeds break lines).
    static TextLayoutResult Build(const RichText& text, TextRasterizer& rasterizer, const Font& font,
                                  int pixelSize, float maxWidth, float lineSpacing = 1.0f);
};
