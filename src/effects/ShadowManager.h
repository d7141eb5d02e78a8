// The scene's cache of rendered shadows by id, so equal shadows are rendered once.
#pragma once

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>

class RenderTexture;
class Sprite;

class ShadowManager : public Component {
public:
    std::map<std::string, std::shared_ptr<Sprite>> spriteDict;
    std::map<std::string, std::shared_ptr<RenderTexture>> textureDict;
    /// The scene's cache, or null.
    static ShadowManager* Instance;

    std::shared_ptr<Sprite> GetSprite(const std::string& shadowId) const;
    void SetSprite(const std::string& shadowId, std::shared_ptr<Sprite> sprite);
    std::shared_ptr<RenderTexture> GetRenderTexture(const std::string& shadowId) const;
    void SetRenderTexture(const std::string& shadowId, std::shared_ptr<RenderTexture> texture);

protected:
    void Awake() override;
    void OnDestroy() override;
};
