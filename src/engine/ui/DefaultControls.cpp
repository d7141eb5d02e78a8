// Building the stock widgets out of rect transforms, images, texts and the widget components.
#include "engine/ui/DefaultControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UITheme.h"

namespace {
const UITheme& Theme() {
    return UITheme::Default();
}

// The size goes in as a size delta, so it is the real width and height only where the rect's
// anchors coincide; on an axis whose anchors are apart it is added to their span.
RectTransform* Make(RectTransform* parent, const std::string& name, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    return rt;
}

// The radius is cut to a whole number for the sprite lookup. Slicing keeps the corners at that
// radius whatever the size of the rect, so one sprite serves widgets of different sizes.
Image* Rounded(RectTransform* rt, Color color, float radius) {
    Image* image = rt->gameObject().AddComponent<Image>();
    image->SetSprite(UISprites::RoundedRect(static_cast<int>(radius)));
    image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

// The text opts out of hit tests, so a tap on it lands on whatever graphic lies behind.
Text* Label(RectTransform* rt, const std::string& text, float size, Color color, TextAnchor anchor) {
    Text* label = rt->gameObject().AddComponent<Text>();
    label->raycastTarget = false;
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(anchor);
    label->SetText(text);
    return label;
}

// The font is loaded on the first call and then shared by all icons; the static keeps it alive
// until the program ends.
const std::shared_ptr<Font>& IconFontAsset() {
    static const std::shared_ptr<Font> font = std::make_shared<Font>(IconFont::MaterialIconsFontFile());
    return font;
}

// The icon name is turned into a glyph string and drawn by Label, which knows nothing of the icon
// font, so the font has to be replaced afterwards. Markup and wrapping are off because the string
// is a symbol, not prose.
Text* Icon(RectTransform* rt, const std::string& icon, float size, Color color) {
    Text* glyph = Label(rt, IconFont::MaterialIcons().Glyph(icon), size, color, TextAnchor::MiddleCenter);
    glyph->SetFont(IconFontAsset());
    glyph->SetRichText(false);
    glyph->SetWrap(false);
    return glyph;
}
} // namespace

// Only an enabled event system counts as present, because current() reads a registry that systems
// join in OnEnable and leave in OnDisable.
Canvas* DefaultControls::CreateCanvas(const std::string& name, int sortingOrder) {
    if (EventSystem::current() == nullptr) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    RectTransform* rt = RectTransform::Create(name);
    Canvas* canvas = rt->gameObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // The scaler keeps its defaults, a reference width of 1080 and a match of 0, so only the width
    // counts: a screen 540 wide gives log2(540 / 1080) = -1 and a factor of 2^-1 = 0.5.
    rt->gameObject().AddComponent<CanvasScaler>();
    // No setter of the scaler has run, so nothing has yet refreshed the canvas on its behalf; this
    // call does it once both components are in place.
    canvas->Refresh();
    return canvas;
}

Image* DefaultControls::CreatePanel(RectTransform* parent, const std::string& name, Vector2 size) {
    return Rounded(Make(parent, name, size), Theme().panel, Theme().cornerRadius);
}

// A font size of zero, the default in the header, or below it selects the theme's size.
Text* DefaultControls::CreateText(RectTransform* parent, const std::string& name, const std::string& text,
                                  Vector2 size, float fontSize) {
    return Label(Make(parent, name, size), text, fontSize > 0.0f ? fontSize : Theme().fontSize, Theme().text,
                 TextAnchor::MiddleCenter);
}

Button* DefaultControls::CreateButton(RectTransform* parent, const std::string& name,
                                      const std::string& label, Vector2 size) {
    RectTransform* rt = Make(parent, name, size);
    Rounded(rt, Theme().primary, Theme().cornerRadius);
    Button* button = rt->gameObject().AddComponent<Button>();
    RectTransform* text = RectTransform::Create("Text", rt);
    // The label follows the button's size with 16 units free at the left and right: a button 300
    // wide leaves 268 for the text. Best fit may then shrink a long caption, with 16 and the
    // theme's size as its bounds.
    text->StretchToParent(16.0f, 0.0f, 16.0f, 0.0f);
    Label(text, label, Theme().fontSize, Theme().primaryText, TextAnchor::MiddleCenter)
        ->SetBestFit(true, 16.0f, Theme().fontSize);
    return button;
}

// The glyph is sized from the disc, so both scale together: the default diameter of 120 gives an
// icon of 66.
Button* DefaultControls::CreateIconButton(RectTransform* parent, const std::string& name,
                                          const std::string& icon, float diameter) {
    RectTransform* rt = Make(parent, name, {diameter, diameter});
    Image* disc = rt->gameObject().AddComponent<Image>();
    disc->SetSprite(UISprites::Circle());
    disc->SetColor(Theme().primary);
    Button* button = rt->gameObject().AddComponent<Button>();
    RectTransform* glyph = RectTransform::Create("Icon", rt);
    glyph->StretchToParent();
    Icon(glyph, icon, diameter * 0.55f, Theme().primaryText);
    return button;
}

// The knob size also sets the height of the whole slider, while the track and fill are a thinner
// band of 18 across its middle. The parts are built first and handed to the slider at the end.
Slider* DefaultControls::CreateSlider(RectTransform* parent, const std::string& name, float width) {
    const float knob = 64.0f;
    RectTransform* rt = Make(parent, name, {width, knob});
    Slider* slider = rt->gameObject().AddComponent<Slider>();

    RectTransform* background = RectTransform::Create("Background", rt);
    // The anchors span the full width at mid-height, so the zero in the size delta means "as wide
    // as the slider" and 18 is the real height. The radius of 9 is half of that, which makes the
    // ends round.
    background->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    background->SetSizeDelta({0.0f, 18.0f});
    Rounded(background, Theme().track, 9.0f);

    RectTransform* fillArea = RectTransform::Create("Fill Area", rt);
    fillArea->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    fillArea->SetSizeDelta({0.0f, 18.0f});
    RectTransform* fill = RectTransform::Create("Fill", fillArea);
    // With a zero size delta the fill is exactly as large as the span between its anchors, so
    // moving the anchors is enough to resize it.
    fill->SetSizeDelta({0.0f, 0.0f});
    // The fill ignores hits, so a tap on it reaches the background behind it, and the handler
    // search climbs from there to the slider.
    Rounded(fill, Theme().primary, 9.0f)->raycastTarget = false;

    RectTransform* handleArea = RectTransform::Create("Handle Slide Area", rt);
    // The slide area is shorter by half a knob at each end. At a width of 600 it covers 32 to 568,
    // so a knob centred on either end still stays within the slider.
    handleArea->StretchToParent(knob * 0.5f, 0.0f, knob * 0.5f, 0.0f);
    RectTransform* handle = RectTransform::Create("Handle", handleArea);
    // The handle is stretched over the height of the area, 64, and given a width of 64, which
    // keeps the circle round.
    handle->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    handle->SetSizeDelta({knob, 0.0f});
    Image* knobImage = handle->gameObject().AddComponent<Image>();
    knobImage->SetSprite(UISprites::Circle());
    knobImage->SetColor(Theme().knob);
    RectTransform* ring = RectTransform::Create("Ring", handle);
    // This is the same circle sprite as the knob, inset by 10 on each side. At 44 across it covers
    // the middle of the knob and leaves a rim of the knob colour 10 wide.
    ring->StretchToParent(10.0f, 10.0f, 10.0f, 10.0f);
    Image* ringImage = ring->gameObject().AddComponent<Image>();
    ringImage->SetSprite(UISprites::Circle());
    ringImage->SetColor(Theme().primary);
    ringImage->raycastTarget = false;

    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetTargetGraphic(knobImage);
    return slider;
}

Toggle* DefaultControls::CreateToggle(RectTransform* parent, const std::string& name,
                                      const std::string& label, Vector2 size) {
    RectTransform* rt = Make(parent, name, size);
    Toggle* toggle = rt->gameObject().AddComponent<Toggle>();
    // The parts follow from the row height: a row of 90 gives a box of 63, a tick of 50.4 and a
    // label that starts at 63 + 24 = 87.
    const float box = size.y * 0.7f;
    RectTransform* background = RectTransform::Create("Background", rt);
    // Anchor and pivot both sit at the middle of the left edge, so the box touches the left end of
    // the row and stays centred if the row's height changes.
    background->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    background->SetPivot({0.0f, 0.5f});
    background->SetSizeDelta({box, box});
    Image* boxImage = Rounded(background, Theme().track, 14.0f);
    RectTransform* check = RectTransform::Create("Checkmark", background);
    check->StretchToParent();
    Text* checkGlyph = Icon(check, "check", box * 0.8f, Theme().primary);
    RectTransform* text = RectTransform::Create("Label", rt);
    text->StretchToParent(box + 24.0f, 0.0f, 0.0f, 0.0f);
    Label(text, label, Theme().fontSize, Theme().text, TextAnchor::MiddleLeft);
    // The whole row takes the tap, not only the box.
    Image* row = rt->gameObject().AddComponent<Image>();
    row->SetColor(Color::clear());
    // The target graphic is the visible box, not the clear image that fills the row.
    toggle->SetTargetGraphic(boxImage);
    toggle->SetGraphic(checkGlyph);
    return toggle;
}

Dropdown* DefaultControls::CreateDropdown(RectTransform* parent, const std::string& name,
                                          const std::vector<std::string>& options, Vector2 size) {
    RectTransform* rt = Make(parent, name, size);
    Rounded(rt, Theme().panelShade, Theme().cornerRadius);
    Dropdown* dropdown = rt->gameObject().AddComponent<Dropdown>();
    RectTransform* caption = RectTransform::Create("Label", rt);
    // The right inset equals the width of the square arrow field, so the caption never runs under
    // the arrow. At the default size of 600 by 110 the caption gets 600 - 32 - 110 = 458.
    caption->StretchToParent(32.0f, 0.0f, size.y, 0.0f);
    Text* captionText = Label(caption, "", Theme().fontSize, Theme().text, TextAnchor::MiddleLeft);
    captionText->SetWrap(false);
    RectTransform* arrow = RectTransform::Create("Arrow", rt);
    arrow->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    arrow->SetPivot({1.0f, 0.5f});
    arrow->SetSizeDelta({size.y, size.y});
    Icon(arrow, "expand_more", size.y * 0.55f, Theme().mutedText);
    // Setting the caption and adding options each refresh the shown text. A new dropdown has the
    // value 0, so the first option appears; with no options the caption stays blank.
    dropdown->SetCaptionText(captionText);
    dropdown->AddOptions(options);
    dropdown->itemFontSize = Theme().fontSize * 0.95f;
    return dropdown;
}

// The view scrolls along exactly one axis, chosen by the flag, and the content is pinned to the
// edge where that axis starts.
ScrollRect* DefaultControls::CreateScrollView(RectTransform* parent, const std::string& name, Vector2 size,
                                              bool vertical) {
    RectTransform* rt = Make(parent, name, size);
    Rounded(rt, Theme().panelShade, Theme().cornerRadius);
    ScrollRect* scroll = rt->gameObject().AddComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    RectTransform* viewport = RectTransform::Create("Viewport", rt);
    viewport->StretchToParent(12.0f, 12.0f, 12.0f, 12.0f);
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = RectTransform::Create("Content", viewport);
    if (vertical) {
        // The content is as wide as the viewport and hangs from its top edge. With the pivot at
        // the top too, a larger height extends it downwards and leaves the first rows in place.
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, size.y});
    } else {
        // The same arrangement turned sideways: full height, pinned to the left edge, and a larger
        // width extends it to the right.
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({size.x, 0.0f});
    }
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    return scroll;
}
