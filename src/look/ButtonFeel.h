// The answer a button gives under the finger: it shrinks a little while held (the tint of its
// Selectable darkens it at the same time) and eases back when let go.
#pragma once

#include "engine/core/Component.h"

class Selectable;

class ButtonFeel : public Cloneable<ButtonFeel> {
public:
    ButtonFeel() = default;
    ButtonFeel(const ButtonFeel& other) : Cloneable(other) {}

    /// The scale the object is drawn at now (1 at rest).
    float currentScale() const { return scale_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(float scale);

    Selectable* selectable_ = nullptr;
    float scale_ = 1.0f;
};
