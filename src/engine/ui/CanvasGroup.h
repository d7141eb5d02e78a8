// Fades a UI subtree and switches its interaction and hit-testing off as one.
#pragma once

#include "engine/core/Component.h"

class GameObject;

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Product of the alphas of every enabled group from the object up to the root.
    static float EffectiveAlpha(const GameObject& object);
    /// False when an enabled group on the object or above switches interaction off.
    static bool AllowsInteraction(const GameObject& object);
    /// False when an enabled group on the object or above stops hit-testing.
    static bool AllowsRaycasts(const GameObject& object);
};
