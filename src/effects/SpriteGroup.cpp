// One alpha over a group of sprites, applied only when it changes.
#include "effects/SpriteGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

SpriteGroup::SpriteGroup(const SpriteGroup& other) : Cloneable<SpriteGroup>(other), m_alpha(other.m_alpha) {}

void SpriteGroup::Awake() {
    if (!spriteRenderers.empty() && !origColors.empty()) {
        // Lists set in the scene: a renderer without a recorded colour keeps the one it has now, and
        // colours without a renderer are dropped, so the two stay the same length.
        origColors.resize(std::min(origColors.size(), spriteRenderers.size()));
        for (std::size_t i = origColors.size(); i < spriteRenderers.size(); ++i) {
            origColors.push_back(spriteRenderers[i] != nullptr ? spriteRenderers[i]->color()
                                                               : Color::white());
        }
        return;
    }
    origColors.clear();
    spriteRenderers = gameObject().GetComponentsInChildren<SpriteRenderer>();
    std::erase_if(spriteRenderers, [](const SpriteRenderer* r) { return !r->enabled(); });
    for (const SpriteRenderer* renderer : spriteRenderers) {
        origColors.push_back(renderer->color());
    }
}

void SpriteGroup::ApplyAlpha() {
    const std::size_t count = std::min(spriteRenderers.size(), origColors.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (SpriteRenderer* renderer = spriteRenderers[i]) {
            const Color c = renderer->color();
            renderer->SetColor({c.r, c.g, c.b, origColors[i].a * m_alpha});
        }
    }
    lastAlpha = m_alpha;
}

void SpriteGroup::Update() {
    if (m_alpha != lastAlpha) {
        ApplyAlpha();
    }
}

void SpriteGroup::OnEnable() {
    ApplyAlpha();
}

void SpriteGroup::OnDisable() {
    const std::size_t count = std::min(spriteRenderers.size(), origColors.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (SpriteRenderer* renderer = spriteRenderers[i]) {
            const Color c = renderer->color();
            renderer->SetColor({c.r, c.g, c.b, origColors[i].a});
        }
    }
}
