// The desktop window's keys: F11 switches full screen on and off.
#pragma once

#include "engine/core/Component.h"

class WindowControls : public Component {
public:
    /// An object that survives scene loads, holding this component.
    static WindowControls* Create();

protected:
    void Update() override;
};
