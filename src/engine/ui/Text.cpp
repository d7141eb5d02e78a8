// Text labels: layout at the screen's pixel size, runs rasterised into one texture, link hit boxes.
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns a label's text into one texture, a quad for each visible run and hit boxes for links.
// Setters parse the text again and mark the mesh dirty; OnPopulateMesh then picks a size, lays out
// the lines and refreshes layout_, texture_ and linkBoxes_ together. Layout numbers are in pixels
// while rectangles and quads are in canvas units, so PixelScale converts between them. Queries
// that read this built state call mesh() first.
Vector2 AnchorFactors(TextAnchor a) {
    const int i = static_cast<int>(a);
    // x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom (as a share of the free space).
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}
} // namespace

// Copies the settings and the parsed text but none of the built state. builtScale_ starts at 0 in
// the copy, which no PixelScale result equals, so NeedsRebuild holds until the copy has built its
// own texture.
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other), PointerHandler(other), onLinkClicked(other.onLinkClicked),
      text_(other.text_), font_(other.font_), boldFont_(other.boldFont_), fontSize_(other.fontSize_),
      alignment_(other.alignment_), wrap_(other.wrap_), lineSpacing_(other.lineSpacing_),
      richText_(other.richText_), bestFit_(other.bestFit_), minSize_(other.minSize_),
      maxSize_(other.maxSize_), linkColor_(other.linkColor_), parsed_(other.parsed_) {}

// Replaces parsed_ at once, while layout_ and linkBoxes_ still hold indices into the old spans and
// links until the next rebuild. Code that combines them has to go through mesh() first.
void Text::Changed() {
    parsed_ = richText_ ? RichText::Parse(text_) : RichText::Plain(text_);
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        Changed();
    }
}
void Text::SetFont(std::shared_ptr<Font> font) {
    // Null selects the default font, because the layout and drawing code dereferences font_
    // without a check.
    font_ = font != nullptr ? std::move(font) : Font::Default();
    Changed();
}
const std::shared_ptr<Font>& Text::boldFont() const {
    if (boldFont_ != nullptr) {
        return boldFont_;
    }
    // The default bold face is paired only with the default font. With another font and no bold
    // face set, bold spans use that font itself.
    if (font_ == Font::Default()) {
        return Font::DefaultBold();
    }
    return font_;
}

void Text::SetBoldFont(std::shared_ptr<Font> font) {
    boldFont_ = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) {
    fontSize_ = std::max(1.0f, size);
    Changed();
}
void Text::SetAlignment(TextAnchor anchor) {
    alignment_ = anchor;
    Changed();
}
void Text::SetWrap(bool wrap) {
    wrap_ = wrap;
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}
void Text::SetRichText(bool rich) {
    richText_ = rich;
    Changed();
}
void Text::SetBestFit(bool bestFit, float minSize, float maxSize) {
    bestFit_ = bestFit;
    // Keeps 1 <= minSize_ <= maxSize_, which the search in FitSize relies on. Swapped limits of 40
    // and 20 both end up as 20.
    minSize_ = std::max(1.0f, std::min(minSize, maxSize));
    maxSize_ = std::max(minSize_, maxSize);
    Changed();
}
void Text::SetLinkColor(Color c) {
    linkColor_ = c;
    Changed();
}

float Text::PixelScale() const {
    const Canvas* c = canvas();
    // A missing canvas or a scale of zero gives 1, so callers can divide by the result.
    return c != nullptr && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
}

bool Text::NeedsRebuild() const {
    // An exact comparison is enough, since builtScale_ is a stored copy of an earlier PixelScale
    // result. A changed canvas scale needs new glyph pictures even if the text is the same.
    return PixelScale() != builtScale_;
}

TextLayoutResult Text::LayoutAt(float size, float widthUnits) const {
    const float scale = PixelScale();
    // Glyphs are laid out at whole pixel sizes: 36 units at a scale of 1.5 is 54 pixels. The
    // result is in pixels too, so callers divide by the scale.
    const int pixelSize = std::max(1, Mathf::RoundToInt(size * scale));
    // Bold spans are measured in the face they are drawn with.
    return TextLayout::Build(parsed_, TextRasterizer::Current(), *font_, pixelSize, widthUnits * scale,
                             lineSpacing_, boldFont().get());
}

float Text::FitSize(const Rect& rect) const {
    // The largest whole size whose layout fits the height without splitting words.
    int lo = static_cast<int>(std::floor(minSize_));
    int hi = static_cast<int>(std::floor(maxSize_));
    const float scale = PixelScale();
    // The width test matters mostly with wrapping off, where the layout gets no limit and a long
    // line would run past the rectangle. Half a pixel of slack absorbs rounding.
    auto fits = [&](int size) {
        const TextLayoutResult r = LayoutAt(static_cast<float>(size), wrap_ ? rect.width : 0.0f);
        return !r.splitWord && r.height <= rect.height * scale + 0.5f &&
               r.widestLine <= rect.width * scale + 0.5f;
    };
    // When even the smallest size is too big it is used anyway, and the text overflows. Past this
    // point lo is always a size that fits.
    if (!fits(lo)) {
        return static_cast<float>(lo);
    }
    while (lo < hi) {
        // Rounds up so that the range shrinks each time: with lo = 10 and hi = 11, rounding down
        // would test 10 again for ever.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(lo);
}

void Text::OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) {
    const float scale = PixelScale();
    // Recorded for NeedsRebuild, which compares it with the current scale.
    builtScale_ = scale;
    builtSize_ = bestFit_ ? FitSize(rect) : fontSize_;
    layout_ = LayoutAt(builtSize_, wrap_ ? rect.width : 0.0f);
    linkBoxes_.clear();
    texture_.reset();
    const int pixelSize = std::max(1, Mathf::RoundToInt(builtSize_ * scale));

    // Rasterise every visible run and stack the pictures in one texture, one run per row band.
    struct Placed {
        RasterizedRun picture;
        int line;
        const TextLayoutRun* run;
        int top;
    };
    std::vector<Placed> placed;
    int atlasWidth = 0;
    int atlasHeight = 0;
    for (int li = 0; li < static_cast<int>(layout_.lines.size()); ++li) {
        for (const TextLayoutRun& run : layout_.lines[static_cast<std::size_t>(li)].runs) {
            // Runs of spaces have nothing to draw, but they stay in layout_ and still get link
            // boxes below.
            if (run.text.find_first_not_of(' ') == std::string::npos) {
                continue;
            }
            const bool bold = parsed_.spans[static_cast<std::size_t>(run.span)].bold;
            RasterizedRun picture =
                TextRasterizer::Current().Rasterize(bold ? *boldFont() : *font_, pixelSize, run.text);
            if (picture.width <= 0 || picture.height <= 0) {
                continue;
            }
            atlasWidth = std::max(atlasWidth, picture.width);
            // Keeps a pointer into layout_, so layout_ must not change until the quads are
            // written. The current atlasHeight becomes this picture's top row: heights of 20 and
            // 18 give tops 0 and 21 and a total of 40.
            placed.push_back({std::move(picture), li, &run, atlasHeight});
            atlasHeight += placed.back().picture.height + 1; // a clear row keeps bilinear sampling apart
        }
    }

    const Vector2 anchor = AnchorFactors(alignment_);
    const float blockHeight = layout_.height / scale;
    // The y axis points up, so the free space above the block is taken off yMax. A 40-unit block
    // in a 100-unit rectangle starts 30 below the top when centred.
    const float blockTop = rect.yMax() - (rect.height - blockHeight) * anchor.y;
    auto lineLeft = [&](int li) {
        const float w = layout_.lines[static_cast<std::size_t>(li)].width / scale;
        return rect.xMin() + (rect.width - w) * anchor.x;
    };
    // Link boxes cover whole runs, spaces included, so a tap between two words of a link still counts.
    for (int li = 0; li < static_cast<int>(layout_.lines.size()); ++li) {
        const float top = blockTop - static_cast<float>(li) * layout_.lineStep / scale;
        for (const TextLayoutRun& run : layout_.lines[static_cast<std::size_t>(li)].runs) {
            const int link = parsed_.spans[static_cast<std::size_t>(run.span)].link;
            if (link >= 0) {
                const float height = layout_.lineStep / scale;
                linkBoxes_.push_back(
                    {link, Rect{lineLeft(li) + run.x / scale, top - height, run.width / scale, height}});
            }
        }
    }
    // Comes after the link boxes, so a link made only of spaces can still be tapped. The texture
    // was already reset and stays null.
    if (placed.empty()) {
        return;
    }

    std::vector<std::uint8_t> rgba(
        static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight) * 4u, 0u);
    for (const Placed& p : placed) {
        for (int y = 0; y < p.picture.height; ++y) {
            const auto src = static_cast<std::size_t>(y) * static_cast<std::size_t>(p.picture.width) * 4u;
            const auto dst =
                (static_cast<std::size_t>(p.top + y) * static_cast<std::size_t>(atlasWidth)) * 4u;
            // Rows are copied one by one because a picture may be narrower than the atlas; the
            // rest of each row stays transparent.
            std::copy_n(p.picture.rgba.begin() + static_cast<std::ptrdiff_t>(src), p.picture.width * 4,
                        rgba.begin() + static_cast<std::ptrdiff_t>(dst));
        }
    }
    texture_ = Texture::FromTopDownPixels(atlasWidth, atlasHeight, rgba);
    if (texture_ != nullptr) {
        texture_->SetName("Text " + gameObject().name());
    }

    const auto aw = static_cast<float>(atlasWidth);
    const auto ah = static_cast<float>(atlasHeight);
    for (const Placed& p : placed) {
        const RichTextSpan& span = parsed_.spans[static_cast<std::size_t>(p.run->span)];
        // A colour tag wins over the link colour, which wins over the label's own colour.
        Color runColor = span.color ? *span.color : (span.link >= 0 ? linkColor_ : color());
        runColor.a *= color().a * span.alpha.value_or(1.0f);
        const float top = blockTop - static_cast<float>(p.line) * layout_.lineStep / scale;
        const float left = lineLeft(p.line) + p.run->x / scale;
        const Vector2 min{left, top - static_cast<float>(p.picture.height) / scale};
        const Vector2 max{left + static_cast<float>(p.picture.width) / scale, top};
        // The atlas is stored bottom-up: a band starting `top` rows from the top spans these v values.
        const float vTop = 1.0f - static_cast<float>(p.top) / ah;
        const float vBottom = 1.0f - static_cast<float>(p.top + p.picture.height) / ah;
        AddUIQuad(out, min, max, {0.0f, vBottom}, {static_cast<float>(p.picture.width) / aw, vTop}, runColor);
    }
}

const TextLayoutResult& Text::layout() {
    mesh();
    return layout_;
}

float Text::resolvedFontSize() {
    mesh();
    return builtSize_;
}

float Text::preferredWidth() {
    // Zero width turns wrapping off. This measures at fontSize_, not at the size best fit would
    // choose.
    return LayoutAt(fontSize_, 0.0f).widestLine / PixelScale();
}

float Text::preferredHeight() {
    const Rect rect = rectTransform().rect();
    return LayoutAt(fontSize_, wrap_ ? rect.width : 0.0f).height / PixelScale();
}

std::string Text::FindLinkAt(Vector2 screen) {
    // Brings the boxes up to date with parsed_.links before a box's index is used on it.
    mesh();
    const Vector2 local = rectTransform().WorldToLocal(screen);
    for (const LinkBox& box : linkBoxes_) {
        if (box.rect.Contains(local)) {
            return parsed_.links[static_cast<std::size_t>(box.link)];
        }
    }
    return {};
}

void Text::OnPointerDown(const PointerEventData& event) {
    pressedLink_ = FindLinkAt(event.position);
}

void Text::OnPointerClick(const PointerEventData& event) {
    const std::string link = FindLinkAt(event.position);
    // Press and release must find the same id, so sliding from one link to another reports
    // nothing. An empty id means no link was hit.
    if (!link.empty() && link == pressedLink_) {
        onLinkClicked.Invoke(link);
    }
    pressedLink_.clear();
}
