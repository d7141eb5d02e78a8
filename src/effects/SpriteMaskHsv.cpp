// Masked, colour-shifted world sprites: the mask placement is sent every frame, the colour only after a
// change.
#include "effects/SpriteMaskHsv.h"

#include "effects/EffectShaders.h"
#include "effects/SpriteHsvModifier.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

// Draws a sprite through a shared mask material and keeps two sets of values in one property
// block: the mask's placement, rewritten every frame, and the colour shift, rewritten when dirty.
// Awake and OnEnable find the renderer, assign the material and load the block; LateUpdate fills
// the block and hands it back. Disabling returns the renderer to the default material owned by
// SpriteHsvModifier.
std::shared_ptr<Material> SpriteMaskHsv::hsvMaterial;

SpriteMaskHsv::SpriteMaskHsv(const SpriteMaskHsv& other)
    : Cloneable<SpriteMaskHsv, HsvColorModifier>(other), SpriteMaskPlacement(other) {}

void SpriteMaskHsv::CreateSharedMaterials() {
    EffectShaders::Register();
    if (hsvMaterial == nullptr) {
        hsvMaterial = Material::Create("Custom/QuickMask");
        // The keyword sits on the shared material, so it holds for every sprite drawn with it.
        hsvMaterial->EnableKeyword("SUPPORT_HSV_EFFECT");
        hsvMaterial->SetName("QuickMask HSV (shared)");
    }
    // Needed for OnDisable, which uses the default material made there.
    SpriteHsvModifier::CreateSharedMaterials();
}

void SpriteMaskHsv::Awake() {
    CreateSharedMaterials();
    propertyBlock.Clear();
    if (enabled()) {
        spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
        if (spriteRenderer != nullptr) {
            spriteRenderer->SetSharedMaterial(hsvMaterial);
            spriteRenderer->GetPropertyBlock(propertyBlock);
        }
        isDirty = true;
    }
}

void SpriteMaskHsv::OnEnable() {
    CreateSharedMaterials();
    if (spriteRenderer == nullptr) {
        spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
        sprite = spriteRenderer != nullptr ? spriteRenderer->sprite() : nullptr;
    }
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetSharedMaterial(hsvMaterial);
        // The renderer still holds what was last sent, including the mask texture, which PlaceMask
        // does not send again while the mask sprite stays the same.
        spriteRenderer->GetPropertyBlock(propertyBlock);
    }
    maskTransform = maskSpriteRenderer != nullptr ? &maskSpriteRenderer->transform() : nullptr;
    isDirty = true;
}

void SpriteMaskHsv::OnDisable() {
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetSharedMaterial(SpriteHsvModifier::spriteDefaultMaterial);
    }
}

void SpriteMaskHsv::LateUpdate() {
    if (spriteRenderer == nullptr) {
        return;
    }
    // Must come before the colour is written: when the sprite has changed, PlaceMask reloads the
    // block from the renderer, which would put the old colour values back after the dirty mark was
    // cleared.
    PlaceMask(*spriteRenderer, propertyBlock);
    if (isDirty) {
        ShaderValues().WriteTo(propertyBlock);
        isDirty = false;
    }
    spriteRenderer->SetPropertyBlock(propertyBlock);
}

SpriteMaskHsv* SpriteMaskHsv::AddComponent(GameObject& object, Color targetColor, float range) {
    auto* modifier = object.AddComponent<SpriteMaskHsv>();
    modifier->SetTargetColor(targetColor);
    modifier->SetRange(range);
    return modifier;
}

SpriteMaskHsv* SpriteMaskHsv::AddComponent(Transform& transform, Color targetColor, float range) {
    return AddComponent(transform.gameObject(), targetColor, range);
}
