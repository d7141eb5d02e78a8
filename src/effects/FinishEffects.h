// The particle effects of the finish celebration, by the shop's item type: confetti, fireworks, falling
// stars and bubbles over the area of the finished picture.
#pragma once

#include "engine/core/Rect.h"

#include <string_view>

class GameObject;
class Transform;

class FinishEffects {
public:
    /// Builds the effect for an item type ("" or "finishEffect_confetti" for confetti,
    /// "finishEffect_fireworks", "finishEffect_stars", "finishEffect_bubbles") over area (world units),
    /// playing at once. Each emitter is a child of the returned object; the object is destroyed once
    /// every emitter has stopped. Null for a type without particles (the shine is a sprite effect).
    static GameObject* Create(std::string_view type, const Rect& area, Transform* parent = nullptr);
};
