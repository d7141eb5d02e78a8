// Base of the interactive widgets: the interactable switch, the pressed state and colour-tint looks.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentLink.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public PointerHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// Interactable, and no canvas group above switches interaction off.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic that shows the tint; the object's own graphic when none is set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void OnEnable() override { ApplyTint(true); }
    void Update() override { ApplyTint(false); }
    Color CurrentTintTarget() const;

private:
    void ApplyTint(bool instant);

    bool interactable_ = true;
    bool pressed_ = false;
    ComponentLink<Graphic> targetGraphic_;
    Color shownTint_ = Color::white();
};
