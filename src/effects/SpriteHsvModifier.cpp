// Colour modifier of world sprites: shared material, per-renderer values, upload only after a change.
#include "effects/SpriteHsvModifier.h"

#include "effects/EffectShaders.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

// Swaps a shared colour-shifting material onto one sprite renderer or a whole hierarchy of them,
// and writes the colour values into each renderer's property block. Awake and OnEnable assign the
// material and mark the values dirty; the next Update uploads them once and then idles until
// something marks them again. In hierarchy mode the renderers come from a list paired with
// lifetime tokens, so destroyed ones are skipped. Disabling puts the shared default sprite
// material back.
std::shared_ptr<Material> SpriteHsvModifier::hsvMaterial;
std::shared_ptr<Material> SpriteHsvModifier::spriteDefaultMaterial;

SpriteHsvModifier::SpriteHsvModifier(const SpriteHsvModifier& other)
    : Cloneable<SpriteHsvModifier, HsvColorModifier>(other), isAllHierarchy(other.isAllHierarchy) {}

void SpriteHsvModifier::CreateSharedMaterials() {
    EffectShaders::Register();
    if (hsvMaterial == nullptr) {
        hsvMaterial = Material::Create("Custom/HsvEffect");
        hsvMaterial->SetName("HsvEffect (shared)");
    }
    if (spriteDefaultMaterial == nullptr) {
        spriteDefaultMaterial = Material::Create("Sprites/Default");
        spriteDefaultMaterial->SetName("Sprites-Default (shared)");
    }
}

SpriteRenderer* SpriteHsvModifier::OwnRenderer() {
    if (spriteRenderer == nullptr) {
        spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    }
    return spriteRenderer;
}

// A modifier that wakes disabled leaves its renderers untouched; OnEnable does the collecting and
// assigning later. Lists filled beforehand are dropped in hierarchy mode.
void SpriteHsvModifier::Awake() {
    CreateSharedMaterials();
    propertyBlock.Clear();
    if (isAllHierarchy) {
        spriteRenderers.clear();
        rendererLifetimes_.clear();
        if (enabled()) {
            CollectRenderers();
        }
    } else if (enabled() && OwnRenderer() != nullptr) {
        spriteRenderer->SetSharedMaterial(hsvMaterial);
        spriteRenderer->GetPropertyBlock(propertyBlock);
    }
    // Keeps a mark set before waking even when the component is disabled.
    isDirty = enabled() || isDirty;
}

void SpriteHsvModifier::CollectRenderers() {
    spriteRenderers.clear();
    rendererLifetimes_.clear();
    for (SpriteRenderer* renderer : gameObject().GetComponentsInChildren<SpriteRenderer>()) {
        // A sprite with a modifier of its own is left to that one.
        const auto* own = renderer->gameObject().GetComponent<SpriteHsvModifier>();
        // The object's own renderer finds this very modifier and is kept. A child's modifier
        // claims its sprite even while that modifier is disabled.
        if (own != nullptr && own != this) {
            continue;
        }
        renderer->SetSharedMaterial(hsvMaterial);
        spriteRenderers.push_back(renderer);
        // Pushed in step with the renderer, because LiveRenderers matches the two lists by index.
        rendererLifetimes_.push_back(renderer->lifetime());
    }
    collected_ = true;
}

std::vector<SpriteRenderer*> SpriteHsvModifier::LiveRenderers() const {
    std::vector<SpriteRenderer*> live;
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
        // The token is asked before the pointer is handed out, since the pointer alone cannot tell
        // that its renderer is gone. An entry without a token is left out too.
        if (i < rendererLifetimes_.size() && rendererLifetimes_[i].alive()) {
            live.push_back(spriteRenderers[i]);
        }
    }
    return live;
}

void SpriteHsvModifier::UpdateRenderersInHierarchy() {
    CreateSharedMaterials();
    CollectRenderers();
    // Newly collected renderers have the material but not yet the values; this makes the next
    // Update write them to the whole list.
    isDirty = true;
}

void SpriteHsvModifier::OnEnable() {
    CreateSharedMaterials();
    if (isAllHierarchy) {
        // A modifier that woke disabled has not collected its renderers yet.
        if (!collected_) {
            // Runs once, so children added later are not picked up by enabling again but by
            // UpdateRenderersInHierarchy.
            CollectRenderers();
        }
        for (SpriteRenderer* renderer : LiveRenderers()) {
            renderer->SetSharedMaterial(hsvMaterial);
        }
    } else if (OwnRenderer() != nullptr) {
        spriteRenderer->SetSharedMaterial(hsvMaterial);
    }
    isDirty = true;
}

void SpriteHsvModifier::OnDisable() {
    if (isAllHierarchy) {
        for (SpriteRenderer* renderer : LiveRenderers()) {
            renderer->SetSharedMaterial(spriteDefaultMaterial);
        }
    } else if (spriteRenderer != nullptr) {
        // The default material exists by now, because Awake and OnEnable both create the shared
        // pair.
        spriteRenderer->SetSharedMaterial(spriteDefaultMaterial);
    }
}

void SpriteHsvModifier::Update() {
    if (!isDirty) {
        return;
    }
    const HsvShaderValues values = ShaderValues();
    if (isAllHierarchy) {
        for (SpriteRenderer* renderer : LiveRenderers()) {
            // One block serves all the renderers in turn, so it is loaded from each before the
            // colour values are added. Without this, one sprite's overrides would be carried over
            // to the next.
            renderer->GetPropertyBlock(propertyBlock);
            values.WriteTo(propertyBlock);
            renderer->SetPropertyBlock(propertyBlock);
        }
    } else if (spriteRenderer != nullptr) {
        // Taken afresh, so overrides others set since (a colour, a texture) are kept.
        spriteRenderer->GetPropertyBlock(propertyBlock);
        values.WriteTo(propertyBlock);
        spriteRenderer->SetPropertyBlock(propertyBlock);
    }
    isDirty = false;
}

SpriteHsvModifier* SpriteHsvModifier::AddComponent(GameObject& object, Color targetColor, float range) {
    auto* modifier = object.AddComponent<SpriteHsvModifier>();
    modifier->SetTargetColor(targetColor);
    modifier->SetRange(range);
    return modifier;
}

SpriteHsvModifier* SpriteHsvModifier::AddComponent(Transform& transform, Color targetColor, float range) {
    return AddComponent(transform.gameObject(), targetColor, range);
}
