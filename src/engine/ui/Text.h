// A text label: font, size, colour, alignment, wrapping, optional best fit, and rich-text links that
// report taps.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Cloneable<Text, Graphic>, public PointerHandler {
public:
    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    /// In canvas units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    /// Wrap words at the rectangle's width (otherwise only line feeds break lines).
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    /// Read <link> and <color> tags (otherwise the text is shown as written).
    bool richText() const { return richText_; }
    void SetRichText(bool rich);
    /// Shrink (or grow) the size between the two limits to the largest that fits the rectangle.
    void SetBestFit(bool bestFit, float minSize = 10.0f, float maxSize = 72.0f);
    bool bestFit() const { return bestFit_; }
    /// Colour of link text unless a <color> tag says otherwise.
    Color linkColor() const { return linkColor_; }
    void SetLinkColor(Color c);

    /// A tap (press and release) on a link, with the link's id.
    UIEvent<const std::string&> onLinkClicked;
    /// The id of the link under a screen point, or "" when none.
    std::string FindLinkAt(Vector2 screen);

    /// The size the text would take unwrapped, in canvas units (at the current font size).
    float preferredWidth();
    float preferredHeight();
    /// The font size the last layout used (differs from fontSize with best fit).
    float resolvedFontSize();
    const TextLayoutResult& layout();
    const RichText& parsed() const { return parsed_; }

    const Texture* mainTexture() const override { return texture_.get(); }

    bool HandlesPress() const override { return !parsed_.links.empty(); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) override;
    bool NeedsRebuild() const override;

private:
    struct LinkBox {
        int link;
        Rect rect; // element space
    };
    void Changed();
    float PixelScale() const;
    TextLayoutResult LayoutAt(float size, float widthUnits) const;
    float FitSize(const Rect& rect) const;

    std::string text_;
    std::shared_ptr<Font> font_ = Font::Default();
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    bool bestFit_ = false;
    float minSize_ = 10.0f;
    float maxSize_ = 72.0f;
    Color linkColor_{0.29f, 0.56f, 0.89f, 1.0f};

    RichText parsed_;
    TextLayoutResult layout_;
    float builtScale_ = 0.0f;
    float builtSize_ = 0.0f;
    std::shared_ptr<Texture> texture_;
    std::vector<LinkBox> linkBoxes_;
    std::string pressedLink_;
};
