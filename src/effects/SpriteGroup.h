// Fades every sprite below an object together by one alpha value (set in the scene or by an animation).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <vector>

class SpriteRenderer;

class SpriteGroup : public Cloneable<SpriteGroup> {
public:
    SpriteGroup() = default;
    SpriteGroup(const SpriteGroup& other);

    float m_alpha = 1.0f;
    /// Set in the scene, or collected from the active sprites of the hierarchy when the group wakes.
    std::vector<SpriteRenderer*> spriteRenderers;
    /// The renderers' colours when the group took them, in the same order.
    std::vector<Color> origColors;
    float lastAlpha = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyAlpha();
};
