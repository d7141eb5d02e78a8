// Pressed-state motion: a quick ease towards the pressed scale, so a tap reads even when short.
#include "look/ButtonFeel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "look/GameLook.h"

#include <cmath>

namespace {
/// Share of the remaining way covered per second; about 80 ms to settle.
constexpr float kEaseRate = 40.0f;
} // namespace

void ButtonFeel::Awake() {
    selectable_ = gameObject().GetComponent<Selectable>();
}

void ButtonFeel::Update() {
    if (selectable_ == nullptr) {
        selectable_ = gameObject().GetComponent<Selectable>();
    }
    const bool held = selectable_ != nullptr && selectable_->isPressed() && selectable_->IsInteractable();
    const float target = held ? GameLook::kPressedScale : 1.0f;
    if (scale_ == target) {
        return;
    }
    const float step = Mathf::Clamp01(Time::unscaledDeltaTime() * kEaseRate);
    float next = scale_ + (target - scale_) * step;
    if (std::fabs(next - target) < 0.002f) {
        next = target;
    }
    Apply(next);
}

void ButtonFeel::OnDisable() {
    Apply(1.0f);
}

void ButtonFeel::Apply(float scale) {
    scale_ = scale;
    transform().SetLocalScale({scale, scale, 1.0f});
}
