// Creation, placement and rendering of a UI image's static shadow.
#include "effects/UIStaticShadow.h"

#include "effects/DownsampleChain.h"
#include "effects/EffectShaders.h"
#include "effects/ShadowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
/// Companion objects of live shadows: a same-named sibling of a cloned element is one of these and
/// must not be mistaken for a leftover.
std::vector<const GameObject*>& LiveShadowObjects() {
    static std::vector<const GameObject*> live;
    return live;
}

bool IsLiveShadow(const GameObject& object) {
    const auto& live = LiveShadowObjects();
    return std::find(live.begin(), live.end(), &object) != live.end();
}
} // namespace

UIStaticShadow::UIStaticShadow(const UIStaticShadow& other)
    : Cloneable<UIStaticShadow>(other), shadowColor(other.shadowColor), shadowDistance(other.shadowDistance),
      size(other.size), downsample(other.downsample), iterations(other.iterations),
      cutDistanceX(other.cutDistanceX), cutDistanceY(other.cutDistanceY), maxDistance(other.maxDistance),
      padding(other.padding), useImage(other.useImage), isSmartPosition(other.isSmartPosition),
      isTreatFillAsSliced(other.isTreatFillAsSliced), shadowManagerId(other.shadowManagerId),
      shadowSpriteBorder(other.shadowSpriteBorder) {}

// Drops the registry entry even if OnDestroy never ran. After OnDestroy, shadowObj is null and
// nothing matches. The pointer is only compared here, not followed.
UIStaticShadow::~UIStaticShadow() {
    std::erase(LiveShadowObjects(), shadowObj);
}

// Keeps a material that already uses the right shader, so repeated calls from SetUp and OnEnable
// cost nothing. The effect shaders are registered before the material is created by shader name.
void UIStaticShadow::EnsureMaterial() {
    if (material == nullptr || material->shader().name != "Custom/AlphaDist") {
        EffectShaders::Register();
        material = Material::Create("Custom/AlphaDist");
        material->SetName("AlphaDist (" + gameObject().name() + ")");
    }
}

// The engine runs Start ahead of the update pass, so the flag set here makes Update fit and render
// the shadow within the same frame.
void UIStaticShadow::Start() {
    SetUp();
    isDirty = true;
}

void UIStaticShadow::SetUp() {
    rectTransform = RectTransform::Of(gameObject());
    EnsureMaterial();
    // The companion is made once; a second call only refreshes rectTransform and the material.
    if (shadowObj != nullptr) {
        return;
    }
    CreateShadowObject();
}

// Builds the companion in two stages: first as a child of the image, where its offset can be
// measured, then as a sibling in the image's own slot. An element without a parent keeps the
// companion as its child.
void UIStaticShadow::CreateShadowObject() {
    const std::string shadowName = gameObject().name() + "_shadow";
    Transform* parent = transform().parent();
    if (parent != nullptr) {
        // A leftover of an earlier run goes; a live shadow of a same-named sibling stays.
        for (Transform* child : parent->children()) {
            if (child->gameObject().name() == shadowName && !IsLiveShadow(child->gameObject())) {
                GameObject::Destroy(&child->gameObject());
            }
        }
    }
    shadowTransform = RectTransform::Create(shadowName, rectTransform);
    shadowObj = &shadowTransform->gameObject();
    // Registered at once, so the leftover search of a same-named sibling that is set up later
    // recognises this object and spares it.
    LiveShadowObjects().push_back(shadowObj);
    if (useImage) {
        shadowImage = shadowObj->AddComponent<Image>();
        shadowImage->raycastTarget = false;
    } else {
        shadowRawImage = shadowObj->AddComponent<RawImage>();
        shadowRawImage->raycastTarget = false;
    }
    // Hidden until there is something to show; ShowCached or ShowResult switches it on.
    SetDisplayEnabled(false);
    shadowTransform->SetAnchoredPosition({});
    // World-space gap between the image's position and the place a child with zero anchored
    // position lands. It has to be measured before the reparenting below; FollowImage subtracts it
    // when isSmartPosition is set.
    distFromObject = transform().position() - shadowObj->transform().position();
    origImage = gameObject().GetComponent<Image>();
    // The image's alpha at this moment is the reference for later fades: FollowImage divides the
    // current alpha by it.
    origColor = origImage != nullptr ? origImage->color() : Color::white();
    canvasGroup = gameObject().GetComponent<CanvasGroup>();
    if (parent != nullptr) {
        // Read before the companion joins the parent, so the index is the image's own, unaffected
        // by the new sibling.
        const int imageIndex = transform().GetSiblingIndex();
        shadowObj->transform().SetParent(parent, true);
        shadowObj->transform().SetSiblingIndex(imageIndex);
    }
}

// Just one of the two components is created, depending on useImage, hence the separate null
// checks.
void UIStaticShadow::SetDisplayEnabled(bool enabled) {
    if (shadowImage != nullptr) {
        shadowImage->SetEnabled(enabled);
    }
    if (shadowRawImage != nullptr) {
        shadowRawImage->SetEnabled(enabled);
    }
}

void UIStaticShadow::OnEnable() {
    // Enabling comes before the start that makes the companion: there may be none yet.
    if (shadowObj != nullptr) {
        shadowObj->SetActive(true);
    }
    // Before Start there is no material, and SetUp will create it; here only an existing one is
    // checked again.
    if (material != nullptr) {
        EnsureMaterial();
    }
}

void UIStaticShadow::OnDisable() {
    if (shadowObj != nullptr) {
        shadowObj->SetActive(false);
    }
}

void UIStaticShadow::OnDestroy() {
    material.reset();
    if (shadowObj != nullptr) {
        std::erase(LiveShadowObjects(), shadowObj);
        GameObject::Destroy(shadowObj);
        shadowObj = nullptr;
    }
    // With an id and a manager, the texture may also serve other shadows under that id, so it is
    // left alone. Otherwise the raw image lets go of it.
    const bool cached = !shadowManagerId.empty() && ShadowManager::Instance != nullptr;
    if (!cached && shadowRawImage != nullptr) {
        shadowRawImage->SetTexture(nullptr);
    }
    shadowRawImage = nullptr;
    shadowImage = nullptr;
}

void UIStaticShadow::Update() {
    if (shadowObj == nullptr || rectTransform == nullptr) {
        return;
    }
    // Fitted first, so the frame that shows a new shadow already has it in place.
    if (isDirty) {
        // Cleared before the work, so a SetDirty call made during rendering survives and triggers
        // another pass in the next frame.
        isDirty = false;
        FitAndRender();
    }
    FollowImage();
}

// Recomputes the placement from the image each frame instead of adjusting the last one, so the
// offsets below do not add up over time. It also passes on scale, alpha and fill, which is why
// changes to these need no new render.
void UIStaticShadow::FollowImage() {
    shadowTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + shadowDistance);
    if (isSmartPosition) {
        // Relies on the anchored position having just been rewritten; without that, the companion
        // would drift by distFromObject every frame.
        shadowObj->transform().SetPosition(shadowObj->transform().position() - distFromObject);
    }
    shadowObj->transform().SetLocalScale(transform().localScale());

    Image* image = gameObject().GetComponent<Image>();
    if (image == nullptr) {
        return;
    }
    // Relative to the alpha the image had when the shadow was made; an image that started invisible
    // (fading in) hands its alpha on as it is.
    float alpha = origColor.a > 0.0f ? image->color().a / origColor.a : image->color().a;
    // An image made at alpha 0.5 and now at 0.25 gives 0.5; one now at 0.8 gives 1.6, which is
    // held to 1. The shadow's own opacity is not part of this, as shadowColor goes into the
    // material when rendering.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (canvasGroup != nullptr) {
        alpha *= canvasGroup->alpha;
    }
    if (shadowRawImage != nullptr) {
        const Color c = shadowRawImage->color();
        shadowRawImage->SetColor({c.r, c.g, c.b, alpha});
    }
    // A raw image has no fill to follow, so its work ends here.
    if (shadowImage == nullptr) {
        return;
    }
    const Color c = shadowImage->color();
    shadowImage->SetColor({c.r, c.g, c.b, alpha});
    shadowImage->SetFillAmount(image->fillAmount());
    if (image->type() != Image::Type::Filled || !isTreatFillAsSliced) {
        return;
    }
    // A partly filled image is imitated by a narrower sliced shadow, so the borders keep their
    // shape while the width follows the fill amount.
    shadowImage->SetType(Image::Type::Sliced);
    const Rect rect = rectTransform->rect();
    float covered = rect.width * image->fillAmount();
    const Vector2 anchored = rectTransform->anchoredPosition();
    // With a width of 200, a right border of 20 and a fill of 0.05, 10 units are covered, less
    // than the border. The width becomes 10 + 20 = 30 and the centre moves left by (200 - 30) / 2
    // = 85, which keeps a centred shadow's left edge at -100.
    if (shadowSpriteBorder.z > covered) {
        shadowTransform->SetAnchoredPosition(
            {anchored.x - (rect.width - (covered + shadowSpriteBorder.z)) * 0.5f, anchored.y});
        // The anchored position was just overwritten from the image's, which undid the earlier
        // shift, so it is applied again. The other branch starts from the already shifted position
        // and must not repeat it.
        if (isSmartPosition) {
            shadowObj->transform().SetPosition(shadowObj->transform().position() - distFromObject);
        }
        covered += shadowSpriteBorder.z;
    } else {
        const Vector2 p = shadowTransform->anchoredPosition();
        // With a width of 200 and a fill of 0.25, the centre moves left by 200 * 0.75 / 2 = 75; a
        // shadow 50 wide then still starts at -100.
        shadowTransform->SetAnchoredPosition({p.x - rect.width * (1.0f - image->fillAmount()) * 0.5f, p.y});
    }
    shadowTransform->SetSizeDelta(
        {covered * size + 2.0f * boundsSize.x, size * rect.height + 2.0f * boundsSize.y});
}

// The result is never below 1 on either axis, so FitAndRender can divide by it and the render
// textures have a valid size even for a collapsed rectangle.
Vector2 UIStaticShadow::SourceSize() const {
    if (origSprite != nullptr && origSprite->texture() != nullptr) {
        const Rect r = origSprite->rect();
        return {std::max(1.0f, std::round(r.width)), std::max(1.0f, std::round(r.height))};
    }
    // An image without a sprite draws a plain rectangle: its shadow is that rectangle's.
    const Rect r = rectTransform->rect();
    return {std::max(2.0f, std::round(r.width)), std::max(2.0f, std::round(r.height))};
}

// Reads the image and sprite afresh, so SetDirty is enough after a sprite change. It must set
// boundsSize before Render, which derives the texture's margins from it.
void UIStaticShadow::FitAndRender() {
    origImage = gameObject().GetComponent<Image>();
    origSprite = origImage != nullptr ? origImage->sprite() : nullptr;
    if (rectTransform->anchorMin() == rectTransform->anchorMax()) {
        shadowTransform->SetAnchors(rectTransform->anchorMin(), rectTransform->anchorMax());
    } else {
        // With stretched anchors a size delta is relative to the parent's size. The code below
        // assigns full sizes, so the companion gets a single anchor point instead.
        shadowTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    const Vector2 source = SourceSize();
    // The vertical padding follows the source's proportions: padding 10 on a 200 x 100 source
    // gives margins of 10 and 5.
    boundsSize = {padding, padding * source.y / source.x};
    const Rect rect = rectTransform->rect();
    const float w = rect.width;
    const float h = rect.height;
    // Converts the margins from source pixels to layout units. A 200 x 100 source with margins 10
    // and 5, shown at 100 x 50, gives 110 x 55 at size 1, the same proportions as the 220 x 110
    // texture.
    shadowTransform->SetSizeDelta(
        {size * (w + w * 2.0f * boundsSize.x / source.x), size * (h + h * 2.0f * boundsSize.y / source.y)});
    if (useImage && origImage != nullptr) {
        const Vector2 slicedSize{size * w + 2.0f * boundsSize.x, size * h + 2.0f * boundsSize.y};
        // Tested before the plain filled case, which would otherwise catch it too. FollowImage
        // repeats this sizing every frame as the fill changes.
        if (origImage->type() == Image::Type::Filled && isTreatFillAsSliced) {
            shadowTransform->SetSizeDelta(
                {size * w * origImage->fillAmount() + 2.0f * boundsSize.x, size * h + 2.0f * boundsSize.y});
        } else if (origImage->type() == Image::Type::Filled) {
            // The fill amount is not copied here because FollowImage sets it each frame.
            shadowImage->SetType(Image::Type::Filled);
            shadowImage->SetFillMethod(origImage->fillMethod());
            shadowImage->SetFillClockwise(origImage->fillClockwise());
            shadowImage->SetFillOrigin(origImage->fillOrigin());
        } else if (origImage->type() == Image::Type::Sliced) {
            shadowImage->SetType(Image::Type::Sliced);
            shadowTransform->SetSizeDelta(slicedSize);
        }
    }
    Render();
}

// The id alone decides: colour, padding and blur settings are not compared. While the manager
// holds an entry for the id, SetDirty shows that entry again instead of rendering.
bool UIStaticShadow::ShowCached() {
    if (shadowManagerId.empty() || ShadowManager::Instance == nullptr) {
        return false;
    }
    if (useImage) {
        if (auto sprite = ShadowManager::Instance->GetSprite(shadowManagerId)) {
            shadowImage->SetSprite(std::move(sprite));
            SetDisplayEnabled(true);
            return true;
        }
    } else if (auto texture = ShadowManager::Instance->GetRenderTexture(shadowManagerId)) {
        shadowRawImage->SetTexture(std::move(texture));
        SetDisplayEnabled(true);
        return true;
    }
    return false;
}

// Records the whole job into one command buffer: sprite through the material into a copy, copy
// into a padded texture, optional blur, result. ShowResult then hands the result to the companion.
void UIStaticShadow::Render() {
    if (ShowCached()) {
        return;
    }
    // Update has already cleared isDirty, so after this return the next attempt comes with the
    // next SetDirty.
    if (Renderer::current() == nullptr) {
        Log::Warning("Shadow of " + gameObject().name() + " not rendered: no renderer");
        return;
    }
    material->SetColor("_Color", shadowColor);
    material->SetFloat("_CutDistanceX", cutDistanceX);
    material->SetFloat("_CutDistanceY", cutDistanceY);
    material->SetFloat("_MaxDistance", maxDistance);
    // A negative margin would make the target smaller than the sprite copied into it.
    boundsSize = {std::max(0.0f, boundsSize.x), std::max(0.0f, boundsSize.y)};

    const Vector2 source = SourceSize();
    const int sw = static_cast<int>(source.x);
    const int sh = static_cast<int>(source.y);
    const int marginX = static_cast<int>(std::floor(boundsSize.x));
    const int marginY = static_cast<int>(std::floor(boundsSize.y));
    // Rounding the doubled margin down once keeps an odd pixel: a margin of 2.6 around 100 pixels
    // gives 105, with 2 on the left and 3 on the right. The copy always fits, since twice the
    // rounded margin never exceeds the rounded double.
    const int tw = sw + static_cast<int>(std::floor(2.0f * boundsSize.x));
    const int th = sh + static_cast<int>(std::floor(2.0f * boundsSize.y));
    std::shared_ptr<const Texture> sourceTexture = Texture::white();
    Vector4 atlas{0.0f, 0.0f, 1.0f, 1.0f};
    if (origSprite != nullptr && origSprite->texture() != nullptr) {
        sourceTexture = origSprite->texture();
        const auto texW = static_cast<float>(origSprite->texture()->width());
        const auto texH = static_cast<float>(origSprite->texture()->height());
        const Rect r = origSprite->rect();
        // The sprite's rectangle as fractions of its texture: a 32 x 32 sprite at (64, 0) in a 128
        // x 128 texture gives (0.5, 0, 0.25, 0.25).
        atlas = {r.x / texW, r.y / texH, r.width / texW, r.height / texH};
    }
    material->SetVector("_atlasRect", atlas);

    auto result = std::make_shared<RenderTexture>(tw, th);
    result->SetName(gameObject().name() + " shadow");
    cmd = std::make_shared<CommandBuffer>("Shadow Commands");
    auto level0 = RenderTexture::GetTemporary(tw, th);
    auto spriteCopy = RenderTexture::GetTemporary(sw, sh);
    cmd->SetRenderTarget(level0);
    // The margin gets the shadow's own colour at zero alpha, so blurring across the edge fades the
    // alpha without mixing in another colour.
    cmd->ClearRenderTarget(true, true, {shadowColor.r, shadowColor.g, shadowColor.b, 0.0f});
    cmd->BlitCommand(sourceTexture, spriteCopy, material);
    cmd->CopyTexture(spriteCopy, {0, 0, sw, sh}, level0, marginX, marginY);
    std::vector<std::shared_ptr<RenderTexture>> temporaries;
    // With one iteration or fewer there is no blur and the padded copy is the result.
    if (iterations > 1) {
        temporaries = DownsampleChain::Record(*cmd, level0, tw, th, result, downsample, iterations);
    } else {
        cmd->CopyTexture(level0, {0, 0, tw, th}, result, 0, 0);
    }
    // Everything above is only recorded; the result has no content until this call, so it must
    // come before ShowResult reads or shows it.
    Renderer::ExecuteCommandBuffer(*cmd);
    ShowResult(result);
    // The recorded commands use these textures, so they go back only after execution. The result
    // is not a temporary and lives on through its shared pointers.
    DownsampleChain::Release(temporaries);
    RenderTexture::ReleaseTemporary(level0);
    RenderTexture::ReleaseTemporary(spriteCopy);
}

void UIStaticShadow::ShowResult(const std::shared_ptr<RenderTexture>& result) {
    if (!useImage) {
        shadowRawImage->SetTexture(result);
        SetDisplayEnabled(true);
        if (!shadowManagerId.empty() && ShadowManager::Instance != nullptr) {
            // The manager receives the same texture that is on display, so later shadows with this
            // id skip rendering.
            ShadowManager::Instance->SetRenderTexture(shadowManagerId, result);
        }
        return;
    }
    // A sprite needs pixels it owns: read the result back into a plain texture.
    const std::vector<std::uint8_t> topDown = Renderer::current()->ReadPixels(result.get());
    auto readable = Texture::FromTopDownPixels(result->width(), result->height(), topDown);
    if (readable == nullptr) {
        Log::Error("Shadow of " + gameObject().name() + " could not be read back");
        return;
    }
    // The treated-as-sliced case uses the configured border unscaled, as FollowImage compares its
    // z with the covered width. Otherwise the sprite's border grows with the texture: a result 120
    // wide from a texture 100 wide turns 10 into 12.
    Vector4 border = shadowSpriteBorder;
    if (!isTreatFillAsSliced && origSprite != nullptr && origSprite->texture() != nullptr) {
        const float scale =
            static_cast<float>(result->width()) / static_cast<float>(origSprite->texture()->width());
        border = origSprite->border() * scale;
    }
    const float ppu = origSprite != nullptr ? origSprite->pixelsPerUnit() : 100.0f;
    auto sprite = Sprite::Create(
        readable,
        Rect{0.0f, 0.0f, static_cast<float>(readable->width()), static_cast<float>(readable->height())},
        {0.5f, 0.5f}, ppu, border);
    sprite->SetName((origSprite != nullptr ? origSprite->name() : gameObject().name()) + "_shadow(gen)");
    shadowImage->SetSprite(sprite);
    SetDisplayEnabled(true);
    if (!shadowManagerId.empty() && ShadowManager::Instance != nullptr) {
        ShadowManager::Instance->SetSprite(shadowManagerId, sprite);
    }
}
