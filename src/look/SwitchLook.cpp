// The switch follows its toggle's value, however it was set.
#include "look/SwitchLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISprites.h"
#include "look/LookWidgets.h"

// Keeps look by reference and the widgets by raw pointer, so all of them have to outlive this
// component. Start paints through Show, then Update polls the toggle, which also catches values
// set without notification.
SwitchLook::SwitchLook(const GameLook& look, Toggle* toggle, Image* track, RectTransform* knob)
    : look_(look), toggle_(toggle), track_(track), knob_(knob) {}

Toggle* SwitchLook::Create(RectTransform* parent, const std::string& name, Vector2 size,
                           const GameLook& look) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* track = rect->gameObject().AddComponent<Image>();
    track->SetSprite(UISprites::RoundedRect(static_cast<int>(size.y * 0.5f)));
    track->SetType(Image::Type::Sliced);
    auto* toggle = rect->gameObject().AddComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->colors.pressedColor = {0.85f, 0.85f, 0.85f, 1.0f};
    RectTransform* knob = RectTransform::Create("Knob", rect);
    // Leaves 8 units free above and below the knob: a 96-high switch gets an 80 knob.
    const float knobSize = size.y - 16.0f;
    LookWidgets::Place(knob, {0.0f, 0.5f}, {8.0f + knobSize * 0.5f, 0.0f}, {knobSize, knobSize});
    auto* knobImage = knob->gameObject().AddComponent<Image>();
    knobImage->SetSprite(UISprites::Circle());
    // A light knob on both schemes; the evening surface would vanish on its track.
    knobImage->SetColor(look.scheme == LookScheme::Dark ? look.text : look.surface);
    // Lets presses through to the track, which shares its object with the toggle.
    knobImage->raycastTarget = false;
    rect->gameObject().AddComponent<SwitchLook>(look, toggle, track, knob);
    return toggle;
}

void SwitchLook::Update() {
    if (!shown_ || toggle_->isOn() != shownOn_) {
        Show();
    }
}

void SwitchLook::Show() {
    shown_ = true;
    shownOn_ = toggle_->isOn();
    track_->SetColor(shownOn_ ? look_.primary : look_.border);
    // sizeDelta equals the width only while the track's anchors do not stretch. For a 176 x 96
    // switch the knob centre sits at 8 + 40 = 48 when off and 176 - 8 - 40 = 128 when on.
    const float width = RectTransform::Of(track_->gameObject())->sizeDelta().x;
    const float knobSize = knob_->sizeDelta().x;
    const float x = shownOn_ ? width - 8.0f - knobSize * 0.5f : 8.0f + knobSize * 0.5f;
    knob_->SetAnchoredPosition({x, 0.0f});
}
