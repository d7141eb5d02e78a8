// Markup of labels: <link="id">text</link> marks a tappable link, <color=#RRGGBB[AA]>text</color> a colour.
// Anything else is shown as written.
#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RichTextSpan {
    std::string text;
    /// Index into RichText::links, or -1.
    int link = -1;
    std::optional<Color> color;
};

struct RichText {
    std::vector<RichTextSpan> spans;
    std::vector<std::string> links;

    static RichText Parse(std::string_view markup);
    /// The whole text as one span, markup untouched.
    static RichText Plain(std::string_view text);
    /// The visible text without markup.
    std::string PlainText() const;
};

/// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Color> ParseHexColor(std::string_view hex);
