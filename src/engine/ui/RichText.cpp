// A small tag parser for links and colours in label text.
#include "engine/ui/RichText.h"

#include <charconv>

namespace {
// Turns label markup into spans of text that each carry one link index and one optional colour.
// Parse looks for '<', lets ReadTag cut out the tag, and sends the text before it through Append
// under the link and colour in force, before the tag changes them. Links do not nest, while
// colours form a stack, so closing one brings back the colour around it. A Tag only views the
// caller's markup and must not outlive it.
struct Tag {
    std::string_view name;  // "link", "/link", "color", "/color"
    std::string_view value; // without quotes
    std::size_t length = 0; // characters from '<' to '>' inclusive
};

std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(at + 1, end - at - 1);
    Tag tag;
    tag.length = end - at + 1;
    const std::size_t eq = body.find('=');
    // Without a '=' the count is npos, and substr then takes the whole body as the name.
    tag.name = body.substr(0, eq);
    if (eq != std::string_view::npos) {
        std::string_view value = body.substr(eq + 1);
        // The size check keeps a single quote character from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        tag.value = value;
    }
    return tag;
}

void Append(RichText& out, std::string_view text, int link, const std::optional<Color>& color) {
    if (text.empty()) {
        return;
    }
    // Joining equal neighbours matters for a literal '<', which arrives as a piece of its own and
    // would otherwise split its text into several spans.
    if (!out.spans.empty()) {
        RichTextSpan& last = out.spans.back();
        if (last.link == link && last.color == color) {
            last.text.append(text);
            return;
        }
    }
    out.spans.push_back({std::string(text), link, color});
}
} // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9)) {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give three rounds and leave alpha at 1; nine give four. "#FF8000" becomes
    // 1, about 0.5, and 0.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        unsigned value = 0;
        const char* first = hex.data() + 1 + i * 2;
        const auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars reports success when it stops after one valid digit, so the end pointer is
        // checked too; that is what rejects "1G".
        if (ec != std::errc{} || ptr != first + 2) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

RichText RichText::Plain(std::string_view text) {
    RichText out;
    Append(out, text, -1, std::nullopt);
    return out;
}

RichText RichText::Parse(std::string_view markup) {
    RichText out;
    int link = -1;
    std::vector<Color> colors;
    std::size_t pos = 0;
    std::size_t plainStart = 0;
    auto currentColor = [&colors]() -> std::optional<Color> {
        return colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    };
    while ((pos = markup.find('<', pos)) != std::string_view::npos) {
        const std::optional<Tag> tag = ReadTag(markup, pos);
        if (!tag) {
            // No '>' follows, so no later tag can be complete either; the rest is appended as text
            // after the loop.
            break;
        }
        bool known = true;
        Append(out, markup.substr(plainStart, pos - plainStart), link, currentColor());
        // A link inside an open link, or one with an empty value, fails this test and is shown as
        // written.
        if (tag->name == "link" && !tag->value.empty() && link < 0) {
            out.links.emplace_back(tag->value);
            link = static_cast<int>(out.links.size()) - 1;
        } else if (tag->name == "/link" && link >= 0) {
            link = -1;
        } else if (tag->name == "color" && ParseHexColor(tag->value)) {
            colors.push_back(*ParseHexColor(tag->value));
        } else if (tag->name == "/color" && !colors.empty()) {
            colors.pop_back();
        } else {
            known = false;
        }
        if (known) {
            pos += tag->length;
            plainStart = pos;
        } else {
            // Not ours: the '<' is text; the plain run goes on from there.
            Append(out, markup.substr(pos, 1), link, currentColor());
            // Only the '<' is passed over, so a real tag further on is still found: in "a < b
            // <color=#FF0000>" the first '<' reads up to the only '>' and is unknown, but the
            // second one then matches.
            ++pos;
            plainStart = pos;
        }
    }
    Append(out, markup.substr(plainStart), link, currentColor());
    return out;
}

std::string RichText::PlainText() const {
    std::string text;
    for (const RichTextSpan& span : spans) {
        text += span.text;
    }
    return text;
}
