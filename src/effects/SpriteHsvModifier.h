// Recolours a world sprite, or every sprite below an object, through the shared colour-shifting
// material; each renderer carries its values in its property block.
#pragma once

#include "effects/HsvColorModifier.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

class GameObject;
class Material;
class SpriteRenderer;
class Transform;

class SpriteHsvModifier : public Cloneable<SpriteHsvModifier, HsvColorModifier> {
public:
    SpriteHsvModifier() = default;
    SpriteHsvModifier(const SpriteHsvModifier& other);

    /// Recolour every sprite renderer of the object and its descendants (set before the object wakes, or
    /// call UpdateRenderersInHierarchy after changing it).
    bool isAllHierarchy = false;
    std::vector<SpriteRenderer*> spriteRenderers;
    SpriteRenderer* spriteRenderer = nullptr;
    MaterialPropertyBlock propertyBlock;

    /// Shared for the run: "Custom/HsvEffect" and "Sprites/Default".
    static std::shared_ptr<Material> hsvMaterial;
    static std::shared_ptr<Material> spriteDefaultMaterial;
    /// Makes the two shared materials if they do not exist yet.
    static void CreateSharedMaterials();

    Vector3 GetHSV() const { return {m_Hue, m_Saturation, m_Value}; }
    /// Collects the renderers of the hierarchy again.
    void UpdateRenderersInHierarchy();

    static SpriteHsvModifier* AddComponent(GameObject& object, Color targetColor, float range);
    static SpriteHsvModifier* AddComponent(Transform& transform, Color targetColor, float range);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CollectRenderers();
    /// The listed renderers that still exist.
    std::vector<SpriteRenderer*> LiveRenderers() const;
    SpriteRenderer* OwnRenderer();

    std::vector<LifetimeToken::Watch> rendererLifetimes_;
    bool collected_ = false;
};
