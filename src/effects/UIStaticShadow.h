// A soft shadow behind a UI image: rendered once into a texture (alpha turned into shadow, optionally
// blurred) and shown on a companion object that follows the image every frame.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <memory>
#include <optional>
#include <string>

class CanvasGroup;
class CommandBuffer;
class GameObject;
class Image;
class Material;
class RawImage;
class RenderTexture;
class RectTransform;
class Sprite;

class UIStaticShadow : public Cloneable<UIStaticShadow> {
public:
    UIStaticShadow() = default;
    /// Settings only: a copy makes its own companion object.
    UIStaticShadow(const UIStaticShadow& other);
    ~UIStaticShadow() override;

    GameObject* shadowObj = nullptr;
    RawImage* shadowRawImage = nullptr;
    Image* shadowImage = nullptr;
    RectTransform* shadowTransform = nullptr;
    std::shared_ptr<CommandBuffer> cmd;
    Image* origImage = nullptr;
    std::shared_ptr<Sprite> origSprite;
    std::shared_ptr<Material> material;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 shadowDistance{1.0f, -1.0f};
    float size = 1.0f;
    float downsample = 1.0f;
    int iterations = 1;
    bool isDirty = false;
    float cutDistanceX = 0.8f;
    float cutDistanceY = 0.8f;
    float maxDistance = 1.0f;
    RectTransform* rectTransform = nullptr;
    Vector2 boundsSize;
    float padding = 0.0f;
    bool useImage = false;
    bool isSmartPosition = false;
    bool isTreatFillAsSliced = false;
    /// Cache key in the ShadowManager; empty = no caching.
    std::string shadowManagerId;
    Vector4 shadowSpriteBorder;
    Vector3 distFromObject;
    Color origColor = Color::white();
    CanvasGroup* canvasGroup = nullptr;

    /// Renders the shadow again at the next frame.
    void SetDirty() { isDirty = true; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUp();
    void CreateShadowObject();
    void FollowImage();
    void FitAndRender();
    void Render();
    bool ShowCached();
    /// The source size in pixels: the sprite's rectangle, or the image's own for an image without one.
    Vector2 SourceSize() const;
    void ShowResult(const std::shared_ptr<RenderTexture>& result);
    void SetDisplayEnabled(bool enabled);
    void EnsureMaterial();
};
