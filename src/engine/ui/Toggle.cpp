// Toggle state, its check mark and its group.
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

Toggle::Toggle(const Toggle& other)
    : Cloneable<Toggle, Selectable>(other), onValueChanged(other.onValueChanged), isOn_(other.isOn_),
      graphic_(ComponentLink<Graphic>::ForClone(other.graphic_, other.gameObject())) {
    // A clone joins the same group, as a copied template row should; off, so the group keeps one on.
    if (other.group_ != nullptr) {
        group_ = other.group_;
        isOn_ = false;
        group_->Register(this);
    }
}

Toggle::~Toggle() {
    if (group_ != nullptr) {
        group_->Unregister(this);
    }
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ != nullptr) {
        group_->Unregister(this);
    }
    group_ = group;
    if (group_ != nullptr) {
        group_->Register(this);
        if (isOn_) {
            group_->NotifyOn(this, false);
        }
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    // The last toggle on in a group that must keep one stays on.
    if (!on && group_ != nullptr && !group_->allowSwitchOff) {
        return;
    }
    isOn_ = on;
    UpdateGraphic();
    if (on && group_ != nullptr) {
        group_->NotifyOn(this, notify);
    }
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::UpdateGraphic() {
    if (Graphic* check = graphic()) {
        check->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}
