// A world sprite cut out by a mask sprite and recoloured like the colour modifier, through one shared
// material; the mask placement and the colour values travel in the renderer's property block.
#pragma once

#include "effects/HsvColorModifier.h"
#include "effects/SpriteMaskPlacement.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>

class GameObject;
class Material;
class SpriteRenderer;
class Transform;

class SpriteMaskHsv : public Cloneable<SpriteMaskHsv, HsvColorModifier>, public SpriteMaskPlacement {
public:
    SpriteMaskHsv() = default;
    SpriteMaskHsv(const SpriteMaskHsv& other);

    /// Shared for the run: "Custom/QuickMask" with the colour shift switched on.
    static std::shared_ptr<Material> hsvMaterial;
    MaterialPropertyBlock propertyBlock;
    SpriteRenderer* spriteRenderer = nullptr;

    Vector3 GetHSV() const { return {m_Hue, m_Saturation, m_Value}; }

    static SpriteMaskHsv* AddComponent(GameObject& object, Color targetColor, float range);
    static SpriteMaskHsv* AddComponent(Transform& transform, Color targetColor, float range);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static void CreateSharedMaterials();
};
