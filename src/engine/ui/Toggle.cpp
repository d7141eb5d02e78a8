// Toggle state, its check mark and its group.
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ToggleGroup.h"

Toggle::Toggle(const Toggle& other)
    : Cloneable<Toggle, Selectable>(other), onValueChanged(other.onValueChanged), isOn_(other.isOn_),
      graphic_(ComponentLink<Graphic>::ForClone(other.graphic_, other.gameObject())) {
    if (other.group_ == nullptr) {
        return;
    }
    // A group on the toggle's own object or above it may be copied along (a whole panel cloned): the
    // clone then joins the copy once the cloned tree is complete, at its first enable.
    int steps = 0;
    for (const Transform* t = &other.gameObject().transform(); t != nullptr; t = t->parent(), ++steps) {
        if (&t->gameObject() == &other.group_->gameObject()) {
            pendingGroup_ = other.group_;
            pendingGroupLifetime_ = other.group_->lifetime();
            pendingStepsUp_ = steps;
            return;
        }
    }
    JoinOriginalGroup(other.group_);
}

// A copied template row joins its original's group, off, so the group keeps its one toggle on.
void Toggle::JoinOriginalGroup(ToggleGroup* group) {
    isOn_ = false;
    group_ = group;
    group_->Register(this);
}

void Toggle::JoinPendingGroup() {
    ToggleGroup* original = pendingGroup_;
    pendingGroup_ = nullptr;
    const Transform* t = &gameObject().transform();
    for (int i = 0; i < pendingStepsUp_ && t != nullptr; ++i) {
        t = t->parent();
    }
    ToggleGroup* copy = t != nullptr ? t->gameObject().GetComponent<ToggleGroup>() : nullptr;
    if (copy != nullptr && copy != original) {
        group_ = copy;
        group_->Register(this);
    } else if (pendingGroupLifetime_.alive()) {
        JoinOriginalGroup(original);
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
    if (pendingGroup_ != nullptr) {
        JoinPendingGroup();
    }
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
