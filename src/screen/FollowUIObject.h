// Keeps a UI element's anchored position on that of another UI element, every frame.
#pragma once

#include "engine/core/Component.h"

class RectTransform;

class FollowUIObject : public Component {
public:
    /// The element to follow; nothing happens while it is not set.
    RectTransform* obj = nullptr;

protected:
    void Update() override;
};
