// Cuts a world sprite out by the shape of another sprite through one shared mask material; the
// placement travels in the renderer's property block, so masked sprites still share draw calls.
#pragma once

#include "effects/SpriteMaskPlacement.h"
#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>

class Material;
class SpriteRenderer;

class QuickSpriteMask : public Cloneable<QuickSpriteMask>, public SpriteMaskPlacement {
public:
    QuickSpriteMask() = default;
    QuickSpriteMask(const QuickSpriteMask& other);

    /// The masked sprite's renderer; the object's own when not set.
    SpriteRenderer* spriteRenderer = nullptr;
    /// Shared for the run: "Custom/QuickMask" without the colour shift.
    static std::shared_ptr<Material> maskMaterial;
    MaterialPropertyBlock propertyBlock;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};
