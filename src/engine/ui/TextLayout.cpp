// Greedy word wrapping over the spans of a rich text.
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace {
// Breaks the spans of a rich text into positioned lines no wider than a limit, where single
// characters allow it. Tokenize cuts the text into words, spaces and line feeds; Build feeds these
// to one LineBuilder, which gathers them as runs and hands over a finished line at each break.
// Widths come from the rasterizer at the given pixel size, so the results are in pixels. A limit
// of zero or less turns wrapping off.
enum class TokenKind { Word, Space, LineFeed };

struct Token {
    TokenKind kind;
    std::string text;
    int span;
};

// Tokens never cross a span boundary, so each carries a single span index and its style can be
// looked up later. Neighbouring spaces form one token, while each line feed gets its own.
std::vector<Token> Tokenize(const RichText& text) {
    std::vector<Token> tokens;
    for (int s = 0; s < static_cast<int>(text.spans.size()); ++s) {
        const std::string& t = text.spans[static_cast<std::size_t>(s)].text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                tokens.push_back({TokenKind::LineFeed, "", s});
                ++i;
                continue;
            }
            const bool space = t[i] == ' ';
            std::size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) {
                ++j;
            }
            tokens.push_back({space ? TokenKind::Space : TokenKind::Word, t.substr(i, j - i), s});
            i = j;
        }
    }
    return tokens;
}

std::size_t NextCodePoint(const std::string& s, std::size_t i) {
    ++i;
    // Bytes of the form 10xxxxxx continue a UTF-8 character; skipping them keeps a split from
    // cutting a character in two.
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0u) == 0x80u) {
        ++i;
    }
    return i;
}

class LineBuilder {
public:
    LineBuilder(TextRasterizer& r, const Font& f, int size) : rasterizer_(r), font_(f), size_(size) {}

    float Measure(std::string_view s) const { return rasterizer_.MeasureWidth(font_, size_, s); }
    float width() const { return width_; }
    bool empty() const { return pieces_.empty(); }

    void Add(const std::string& text, int span) {
        // Text of the same span joins the previous run, so "two words" in one span becomes a
        // single run that is measured as a whole.
        if (!pieces_.empty() && pieces_.back().span == span) {
            pieces_.back().text += text;
        } else {
            pieces_.push_back({text, span, 0.0f, 0.0f});
        }
        width_ = Remeasure();
    }

    TextLayoutLine Finish() {
        // Trailing spaces take no room at the end of a line.
        while (!pieces_.empty()) {
            std::string& t = pieces_.back().text;
            // For a run of nothing but spaces the search returns npos, and npos + 1 wraps to 0, so
            // the whole run is erased and the loop moves on to the one before.
            t.erase(t.find_last_not_of(' ') + 1);
            if (!t.empty()) {
                break;
            }
            pieces_.pop_back();
        }
        TextLayoutLine line;
        // Measured again after trimming, so that right-aligned and centred lines ignore the
        // removed spaces.
        line.width = Remeasure();
        line.runs = std::move(pieces_);
        pieces_.clear();
        width_ = 0.0f;
        return line;
    }

private:
    float Remeasure() {
        float x = 0.0f;
        for (TextLayoutRun& run : pieces_) {
            run.x = x;
            run.width = Measure(run.text);
            x += run.width;
        }
        return x;
    }

    TextRasterizer& rasterizer_;
    const Font& font_;
    int size_;
    std::vector<TextLayoutRun> pieces_;
    float width_ = 0.0f;
};
} // namespace

TextLayoutResult TextLayout::Build(const RichText& text, TextRasterizer& rasterizer, const Font& font,
                                   int pixelSize, float maxWidth, float lineSpacing) {
    TextLayoutResult result;
    result.metrics = rasterizer.Metrics(font, pixelSize);
    result.lineStep = result.metrics.lineHeight * lineSpacing;
    const bool wrap = maxWidth > 0.0f;
    LineBuilder line(rasterizer, font, pixelSize);
    auto endLine = [&] { result.lines.push_back(line.Finish()); };

    for (const Token& token : Tokenize(text)) {
        if (token.kind == TokenKind::LineFeed) {
            endLine();
            continue;
        }
        if (token.kind == TokenKind::Space) {
            // When wrapping, spaces at the start of a line are dropped, which also swallows the
            // gap where a line was broken. Without wrapping they are kept as indentation.
            if (!line.empty() || !wrap) {
                line.Add(token.text, token.span);
            }
            continue;
        }
        const float w = line.Measure(token.text);
        // The width includes spaces already added: with a limit of 100, a line at 60 and a word of
        // 45 make 105, so the word starts a new line.
        if (wrap && !line.empty() && line.width() + w > maxWidth) {
            endLine();
        }
        if (!wrap || w <= maxWidth) {
            line.Add(token.text, token.span);
            continue;
        }
        // A word longer than a whole line goes in pieces, as many characters as fit on each line.
        result.splitWord = true;
        std::size_t start = 0;
        while (start < token.text.size()) {
            // Takes one character without measuring it, so the loop advances even when the limit
            // is narrower than a single character.
            std::size_t end = NextCodePoint(token.text, start);
            while (end < token.text.size()) {
                const std::size_t next = NextCodePoint(token.text, end);
                if (line.width() + line.Measure(std::string_view(token.text).substr(start, next - start)) >
                    maxWidth) {
                    break;
                }
                end = next;
            }
            line.Add(token.text.substr(start, end - start), token.span);
            start = end;
            // The last piece leaves its line open, so following words can share it.
            if (start < token.text.size()) {
                endLine();
            }
        }
    }
    // Closes the last line even if it is empty, so there is at least one line: empty text gives
    // one, and "a" with a line feed after it gives two.
    endLine();
    for (const TextLayoutLine& l : result.lines) {
        result.widestLine = std::max(result.widestLine, l.width);
    }
    const auto count = static_cast<float>(result.lines.size());
    // Line spacing counts only between lines: three lines with a step of 40, ascent 30 and descent
    // 8 take 2 * 40 + 38 = 118.
    result.height = (count - 1.0f) * result.lineStep + result.metrics.ascent + result.metrics.descent;
    return result;
}
