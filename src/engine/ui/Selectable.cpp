// Pressed and disabled looks of interactive widgets, faded over unscaled time.
#include "engine/ui/Selectable.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

// Turns the interactable switch, canvas groups and the press flag into one tint on the target
// graphic. The pointer handlers and the switch set flags, then call ApplyTint, which works out the
// target colour afresh and moves the shown tint towards it. Update repeats that call, so a canvas
// group change shows without any notification.
Selectable::Selectable(const Selectable& other)
    : Component(other), PointerHandler(other), transition(other.transition), colors(other.colors),
      interactable_(other.interactable_),
      targetGraphic_(ComponentLink<Graphic>::ForClone(other.targetGraphic_, other.gameObject())) {}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) {
        // Dropping the press here means that enabling the widget again mid-press shows the normal
        // colour.
        pressed_ = false;
    }
    ApplyTint(true);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    Graphic* graphic = targetGraphic_.Get(gameObject());
    return graphic != nullptr ? graphic : gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        pressed_ = true;
        ApplyTint(false);
    }
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    // Not guarded by IsInteractable: a press begun before a canvas group switched off must still
    // end.
    pressed_ = false;
    ApplyTint(false);
}

Color Selectable::CurrentTintTarget() const {
    if (!IsInteractable()) {
        return colors.disabledColor;
    }
    return pressed_ ? colors.pressedColor : colors.normalColor;
}

void Selectable::ApplyTint(bool instant) {
    Graphic* graphic = targetGraphic();
    if (graphic == nullptr || transition != Transition::ColorTint) {
        return;
    }
    const Color target = CurrentTintTarget();
    if (instant || colors.fadeDuration <= 0.0f) {
        shownTint_ = target;
    } else {
        // The step is a share of what remains: with a 0.1 s fade and 0.02 s frames, 1.0 heads for
        // 0.78 through 0.956 and 0.921. The clamp keeps a frame longer than the fade from
        // overshooting.
        const float step = Mathf::Clamp01(Time::unscaledDeltaTime() / colors.fadeDuration);
        shownTint_ = Color::Lerp(shownTint_, target, step);
        // The fade nears its target ever more slowly: snap once no 8-bit channel would differ.
        constexpr float kInvisible = 0.5f / 255.0f;
        if (std::fabs(shownTint_.r - target.r) < kInvisible &&
            std::fabs(shownTint_.g - target.g) < kInvisible &&
            std::fabs(shownTint_.b - target.b) < kInvisible &&
            std::fabs(shownTint_.a - target.a) < kInvisible) {
            shownTint_ = target;
        } else {
            FrameScheduler::RequestFrame(); // the fade goes on next frame
        }
    }
    graphic->SetTint(shownTint_);
}
