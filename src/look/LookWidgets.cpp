// Widget trees in the game's look, made of the stock UI sprites (rounded rectangles, circles and the
// soft shadow) tinted from the scheme.
#include "look/LookWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISprites.h"
#include "look/ButtonFeel.h"
#include "look/GameLook.h"

#include <algorithm>

namespace {
/// How far the shadow reaches past the card, and how far it sits below it.
constexpr float kShadowSpread = 20.0f;
constexpr float kShadowDrop = 10.0f;

// The radius loses its fraction and RoundedRect clamps it to 1 to 256. Images with the same whole
// radius share one cached sprite, so colour goes on the image and never into the sprite.
Image* Rounded(RectTransform* rect, Color color, float radius) {
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetSprite(UISprites::RoundedRect(static_cast<int>(radius)));
    image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

/// The pressed look: darker by the Selectable's tint, and a faded look when switched off.
void Tint(Button* button) {
    button->colors.pressedColor = {0.82f, 0.82f, 0.82f, 1.0f};
    button->colors.disabledColor = {1.0f, 1.0f, 1.0f, 0.45f};
    button->colors.fadeDuration = 0.06f;
}
} // namespace

// With both anchors on one point, the size delta is the full size, and the middle pivot makes the
// anchored position the rectangle's centre.
void LookWidgets::Place(RectTransform* rect, Vector2 anchor, Vector2 centre, Vector2 size) {
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(centre);
    rect->SetSizeDelta(size);
}

RectTransform* LookWidgets::Node(RectTransform* parent, const std::string& name, Vector2 anchor,
                                 Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    Place(rect, anchor, position, size);
    return rect;
}

// Sets only the card's size; its position is left to the caller. The shadow is created before the
// surface because earlier siblings draw first, which keeps it behind.
RectTransform* LookWidgets::Card(RectTransform* parent, const std::string& name, Vector2 size,
                                 const GameLook& look, float radius) {
    RectTransform* card = RectTransform::Create(name, parent);
    card->SetSizeDelta(size);
    RectTransform* shadow = RectTransform::Create("Shadow", card);
    // Negative insets grow the shadow past the card: 20 units left and right, 30 at the bottom (20
    // + 10) and 10 at the top (20 - 10). It is thus 40 units larger each way and sits 10 lower.
    shadow->StretchToParent(-kShadowSpread, -kShadowSpread - kShadowDrop, -kShadowSpread,
                            -kShadowSpread + kShadowDrop);
    auto* shadowImage = shadow->gameObject().AddComponent<Image>();
    shadowImage->SetSprite(UISprites::SoftShadow());
    shadowImage->SetType(Image::Type::Sliced);
    shadowImage->SetColor(look.shadow);
    // The shadow reaches past the card's edge, so as a raycast target it would catch taps that
    // land beside the card.
    shadowImage->raycastTarget = false;
    RectTransform* surface = RectTransform::Create("Surface", card);
    surface->StretchToParent();
    // A radius of zero, the default, or below selects kCardRadius.
    Rounded(surface, look.surface, radius > 0.0f ? radius : GameLook::kCardRadius);
    return card;
}

// Searches direct children by the name Card gives them, so renaming "Surface" there breaks this
// lookup. Returns null when no child has that name.
Image* LookWidgets::CardSurface(RectTransform* card) {
    for (Transform* child : card->transform().children()) {
        if (child->gameObject().name() == "Surface") {
            return child->gameObject().GetComponent<Image>();
        }
    }
    return nullptr;
}

RectTransform* LookWidgets::Scrim(RectTransform* parent, const std::string& name, const GameLook& look) {
    RectTransform* scrim = RectTransform::Create(name, parent);
    scrim->StretchToParent();
    // Taps on the backdrop land on this image and go no further.
    scrim->gameObject().AddComponent<Image>()->SetColor(look.scrim);
    return scrim;
}

Button* LookWidgets::PillButton(RectTransform* parent, const std::string& name, const std::string& label,
                                Vector2 size, const GameLook& look) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    // Half the height gives fully round ends: a height of 152 gives radius 76. Above a height of
    // 192 the radius stays at 96 and the sides gain a straight part.
    Rounded(rect, look.primary, std::min(size.y * 0.5f, 96.0f));
    auto* button = rect->gameObject().AddComponent<Button>();
    Tint(button);
    RectTransform* text = RectTransform::Create("Text", rect);
    // Side padding of 0.4 times the height keeps the label off the round ends; at a height of 152
    // that is 60.8 units on each side.
    text->StretchToParent(size.y * 0.4f, 0.0f, size.y * 0.4f, 0.0f);
    rect->gameObject().AddComponent<ButtonFeel>();
    Text* caption = text->gameObject().AddComponent<Text>();
    caption->raycastTarget = false;
    caption->SetFont(GameLook::SemiBold());
    caption->SetColor(look.onPrimary);
    caption->SetAlignment(TextAnchor::MiddleCenter);
    // With rich text off, markup characters in a label are shown as they are.
    caption->SetRichText(false);
    caption->SetBestFit(true, GameLook::kMinTextSize, GameLook::kHeadingSize);
    caption->SetFontSize(GameLook::kHeadingSize);
    caption->SetText(label);
    return button;
}

Button* LookWidgets::IconButton(RectTransform* parent, const std::string& name, const std::string& icon,
                                const GameLook& look, float diameter, bool filled) {
    // Zero, the default, or a negative diameter selects the standard kIconButton size.
    const float side = diameter > 0.0f ? diameter : GameLook::kIconButton;
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta({side, side});
    auto* disc = rect->gameObject().AddComponent<Image>();
    disc->SetSprite(UISprites::Circle());
    disc->SetColor(filled ? look.primary : look.secondary);
    auto* button = rect->gameObject().AddComponent<Button>();
    Tint(button);
    rect->gameObject().AddComponent<ButtonFeel>();
    RectTransform* glyph = RectTransform::Create("Icon", rect);
    glyph->StretchToParent();
    // Icon adds its own child, so the Text component sits on "Glyph" below "Icon", not on "Icon"
    // itself. The glyph is half the disc's size: 68 for a diameter of 136.
    Icon(glyph, "Glyph", icon, side * 0.5f, filled ? look.onPrimary : look.onSecondary);
    return button;
}

Button* LookWidgets::TextButton(RectTransform* parent, const std::string& name, const std::string& label,
                                Vector2 size, const GameLook& look) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    // A clear rounded plate, so the pressed tint has something to darken and taps have an area.
    Rounded(rect, {look.surfaceMuted.r, look.surfaceMuted.g, look.surfaceMuted.b, 0.0f}, size.y * 0.5f);
    auto* button = rect->gameObject().AddComponent<Button>();
    Tint(button);
    rect->gameObject().AddComponent<ButtonFeel>();
    Text* text = Label(rect, "Text", label, size, GameLook::kBodySize, look.primary, true);
    // Replaces the fixed size Label has just set, so the caption follows the button when it is
    // resized later.
    RectTransform::Of(text->gameObject())->StretchToParent();
    return button;
}

// Overwrites the button's pressed and disabled colours and its fade time, so set custom values
// after this call.
void LookWidgets::AddFeel(Button* button) {
    Tint(button);
    // Calling this twice must not add a second ButtonFeel: each one writes the object's local
    // scale, and two would work on the same value.
    if (button->gameObject().GetComponent<ButtonFeel>() == nullptr) {
        button->gameObject().AddComponent<ButtonFeel>();
    }
}

Image* LookWidgets::Chip(RectTransform* parent, const std::string& name, const std::string& label,
                         Vector2 size, Color fill, Color textColor, float fontSize) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    // Chips up to 56 units high get fully round ends; taller ones keep a radius of 28.
    Image* chip = Rounded(rect, fill, std::min(size.y * 0.5f, GameLook::kChipRadius));
    // Neither the chip nor its label takes pointer events, so a badge placed over a button does
    // not block it.
    chip->raycastTarget = false;
    Text* text = Label(rect, "Text", label, size, fontSize > 0.0f ? fontSize : GameLook::kCaptionSize,
                       textColor, true);
    RectTransform::Of(text->gameObject())->StretchToParent(size.y * 0.3f, 0.0f, size.y * 0.3f, 0.0f);
    return chip;
}

Text* LookWidgets::Label(RectTransform* parent, const std::string& name, const std::string& value,
                         Vector2 size, float fontSize, Color color, bool semiBold, TextAnchor anchor) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* text = rect->gameObject().AddComponent<Text>();
    text->raycastTarget = false;
    text->SetFont(semiBold ? GameLook::SemiBold() : GameLook::Regular());
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(anchor);
    text->SetRichText(false);
    // The lower bound never exceeds the upper one: a font size of 34 fits between 28 and 34, while
    // 20 gives 20 for both and stays fixed.
    text->SetBestFit(true, std::min(GameLook::kMinTextSize, fontSize), fontSize);
    text->SetText(value);
    return text;
}

Text* LookWidgets::Icon(RectTransform* parent, const std::string& name, const std::string& icon, float size,
                        Color color) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->StretchToParent();
    auto* glyph = rect->gameObject().AddComponent<Text>();
    glyph->raycastTarget = false;
    // The font and the glyph lookup below must both belong to Material Icons, since the looked-up
    // text only shows the right symbol in that font.
    glyph->SetFont(GameLook::Icons());
    glyph->SetRichText(false);
    glyph->SetWrap(false);
    glyph->SetFontSize(size);
    glyph->SetColor(color);
    glyph->SetAlignment(TextAnchor::MiddleCenter);
    glyph->SetText(IconFont::MaterialIcons().Glyph(icon));
    return glyph;
}
