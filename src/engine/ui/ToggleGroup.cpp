// Group membership and the one-on rule of toggles.
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

// Keeps a list of raw, non-owning toggle pointers, filled and emptied by the toggles through
// Register and Unregister, and switches the others off when one reports itself on. A copied group
// starts with no members.
ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : Cloneable<ToggleGroup>(other), allowSwitchOff(other.allowSwitchOff) {}

ToggleGroup::~ToggleGroup() {
    // Clears the back-pointers so that a toggle outliving the group does not call Unregister on
    // it.
    for (Toggle* toggle : toggles_) {
        toggle->group_ = nullptr;
    }
}

Toggle* ToggleGroup::ActiveToggle() const {
    auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
    return it != toggles_.end() ? *it : nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool previous = allowSwitchOff;
    // Toggle::Set refuses to switch off a grouped toggle while this is false.
    allowSwitchOff = true;
    // Iterates over a copy, since listeners run inside Set and may change the membership.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        toggle->Set(false, notify);
    }
    allowSwitchOff = previous;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.push_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyOn(Toggle* toggle, bool notify) {
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other != toggle && other->isOn()) {
            // Written directly because Set(false) would be refused when switching off is not
            // allowed.
            other->isOn_ = false;
            other->UpdateGraphic();
            if (notify) {
                other->onValueChanged.Invoke(false);
            }
        }
    }
}
