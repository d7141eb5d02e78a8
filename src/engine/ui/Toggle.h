// An on/off switch flipped by a click; optionally one of a group where only one is on.
#pragma once

#include "engine/core/LifetimeToken.h"
#include "engine/ui/ComponentLink.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable> {
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// The check mark: drawn while on, hidden while off.
    void SetGraphic(Graphic* graphic);
    Graphic* graphic() const { return graphic_.Get(gameObject()); }

    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    void JoinOriginalGroup(ToggleGroup* group);
    void JoinPendingGroup();

    bool isOn_ = true;
    ComponentLink<Graphic> graphic_;
    ToggleGroup* group_ = nullptr;
    // Set on a clone whose original's group was on its own object or an ancestor, so many steps up.
    ToggleGroup* pendingGroup_ = nullptr;
    LifetimeToken::Watch pendingGroupLifetime_;
    int pendingStepsUp_ = -1;
};
