// The shadow cache: the first live manager of a scene serves it; its render textures go with it.
#include "effects/ShadowManager.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

ShadowManager* ShadowManager::Instance = nullptr;

void ShadowManager::Awake() {
    if (Instance == nullptr) {
        Instance = this;
    }
    spriteDict.clear();
    textureDict.clear();
}

void ShadowManager::OnDestroy() {
    textureDict.clear(); // cached sprites stay with the images that show them
    if (Instance == this) {
        Instance = nullptr;
    }
}

std::shared_ptr<Sprite> ShadowManager::GetSprite(const std::string& shadowId) const {
    const auto found = spriteDict.find(shadowId);
    return found != spriteDict.end() ? found->second : nullptr;
}

void ShadowManager::SetSprite(const std::string& shadowId, std::shared_ptr<Sprite> sprite) {
    spriteDict[shadowId] = std::move(sprite);
}

std::shared_ptr<RenderTexture> ShadowManager::GetRenderTexture(const std::string& shadowId) const {
    const auto found = textureDict.find(shadowId);
    return found != textureDict.end() ? found->second : nullptr;
}

void ShadowManager::SetRenderTexture(const std::string& shadowId, std::shared_ptr<RenderTexture> texture) {
    textureDict[shadowId] = std::move(texture);
}
