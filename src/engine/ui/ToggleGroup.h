// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
#pragma once

#include "engine/core/Component.h"

#include <vector>

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other);
    ~ToggleGroup() override;

    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    /// A member was switched on: the others go off.
    void NotifyOn(Toggle* toggle, bool notify);

    std::vector<Toggle*> toggles_;
};
