// Masked world sprites: the mask placement is re-sent every frame, since the mask may move.
#include "effects/QuickSpriteMask.h"

#include "effects/EffectShaders.h"
#include "effects/SpriteHsvModifier.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

// Made by the first Awake and then used by all masks. Values of a single sprite must go into
// propertyBlock, not in here.
std::shared_ptr<Material> QuickSpriteMask::maskMaterial;

// The renderer and the block are not copied: the clone looks up its own renderer in OnEnable.
QuickSpriteMask::QuickSpriteMask(const QuickSpriteMask& other)
    : Cloneable<QuickSpriteMask>(other), SpriteMaskPlacement(other) {}

void QuickSpriteMask::Awake() {
    EffectShaders::Register();
    if (maskMaterial == nullptr) {
        maskMaterial = Material::Create("Custom/QuickMask");
        maskMaterial->SetName("QuickMask (shared)");
    }
    // OnDisable hands the sprite back to spriteDefaultMaterial, so the shared materials are
    // requested before that can happen.
    SpriteHsvModifier::CreateSharedMaterials();
    propertyBlock.Clear();
}

void QuickSpriteMask::OnEnable() {
    if (spriteRenderer == nullptr) {
        spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
        sprite = spriteRenderer != nullptr ? spriteRenderer->sprite() : nullptr;
    }
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetSharedMaterial(maskMaterial);
        // Starts from what the renderer already holds, so that LateUpdate adds the mask values to
        // it.
        spriteRenderer->GetPropertyBlock(propertyBlock);
    }
    maskTransform = maskSpriteRenderer != nullptr ? &maskSpriteRenderer->transform() : nullptr;
}

void QuickSpriteMask::OnDisable() {
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetSharedMaterial(SpriteHsvModifier::spriteDefaultMaterial);
    }
}

void QuickSpriteMask::LateUpdate() {
    if (spriteRenderer == nullptr) {
        return;
    }
    // Fills the block first; the renderer gets the new placement only through the call after it.
    PlaceMask(*spriteRenderer, propertyBlock);
    spriteRenderer->SetPropertyBlock(propertyBlock);
}
