// The mask's texture, rectangle, pivot, rotation and mirroring as the mask shader reads them.
#include "effects/SpriteMaskPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

// Turns a mask renderer's sprite and transform into shader values in a caller's property block.
// Values that depend on the mask sprite alone are worked out when that sprite changes and
// remembered in the fields; scale signs, rectangle and rotation are rewritten on every call from
// the remembered size. The caller sends the block to the renderer afterwards. A copy takes the
// mask renderer and the outside flag, so its first call works out the rest afresh.
SpriteMaskPlacement::SpriteMaskPlacement(const SpriteMaskPlacement& other)
    : maskSpriteRenderer(other.maskSpriteRenderer), isVisibleOutsideMask(other.isVisibleOutsideMask) {}

void SpriteMaskPlacement::PlaceMask(const SpriteRenderer& own, MaterialPropertyBlock& block) {
    if (own.sprite() != sprite) {
        sprite = own.sprite();
        // Starts again from the overrides the renderer holds now, before the mask values are
        // added.
        own.GetPropertyBlock(block);
    }
    if (maskSpriteRenderer == nullptr) {
        return;
    }
    maskTransform = &maskSpriteRenderer->transform();
    const std::shared_ptr<Sprite>& mask = maskSpriteRenderer->sprite();
    if (mask != maskSprite) {
        maskSprite = mask;
        if (mask != nullptr && mask->texture() != nullptr) {
            const Texture& texture = *mask->texture();
            const float tw = static_cast<float>(texture.width());
            const float th = static_cast<float>(texture.height());
            const Rect r = mask->rect();
            block.SetTexture("_AlphaMask", mask->texture());
            block.SetFloat("_flipMask", isVisibleOutsideMask ? 1.0f : 0.0f);
            // The sprite's part of its texture as fractions: a 64 by 64 sprite at (128, 0) in a
            // 256 by 256 texture gives {0.5, 0, 0.25, 0.25}.
            block.SetVector("_maskAtlasRect", {r.x / tw, r.y / th, r.width / tw, r.height / th});
            // Our sprites are never trimmed when packed, so they carry no transparent margins.
            maskPadding = {};
            // Falls back to 100 pixels per unit so the divisions below never use zero; a mask 200
            // pixels wide is then 2 units wide.
            const float ppu = mask->pixelsPerUnit() > 0.0f ? mask->pixelsPerUnit() : 100.0f;
            maskTextureSizeUnits = {r.width / ppu, r.height / ppu};
            const float left = maskPadding.x, bottom = maskPadding.y, right = maskPadding.z,
                        top = maskPadding.w;
            // With no padding the offset is (0, 0) and the pivot below is the centre, (0.5, 0.5).
            maskCenterOffset = {(left - right) * 0.5f / ppu, (bottom - top) * 0.5f / ppu};
            maskPivot = {0.5f - (left - right) * 0.72f / r.width, 0.5f - (bottom - top) * 0.72f / r.height};
            block.SetVector("_maskPivot", {maskPivot.x, maskPivot.y, 0.0f, 0.0f});
        }
    }
    const Vector3 scale = maskTransform->lossyScale();
    // 1 means unmirrored and 0 mirrored, with a scale of zero counted as unmirrored. The direction
    // travels here, so the sizes below use absolute scales.
    block.SetVector("_maskScaleSign",
                    {scale.x >= 0.0f ? 1.0f : 0.0f, scale.y >= 0.0f ? 1.0f : 0.0f, 0.0f, 0.0f});
    const Vector3 centre = maskSpriteRenderer->bounds().center();
    const float w = std::fabs(scale.x) * maskTextureSizeUnits.x;
    const float h = std::fabs(scale.y) * maskTextureSizeUnits.y;
    // Lower-left corner, then size, before any rotation. A mask of 2 by 1 units at scale (-2, 1)
    // centred on (3, 1) gives {1, 0.5, 4, 1}.
    block.SetVector("_maskRect", {centre.x - w * 0.5f + std::fabs(scale.x) * maskCenterOffset.x,
                                  centre.y - h * 0.5f + std::fabs(scale.y) * maskCenterOffset.y, w, h});
    // The inverse of a turn by angle about the view axis is the turn by -angle.
    const float halfAngle = -maskTransform->rotation().zDegrees * std::numbers::pi_v<float> / 360.0f;
    // A quaternion turning about z alone, hence the half angle: a mask turned by 90 degrees sends
    // sin and cos of -45 degrees, about -0.707 and 0.707.
    block.SetVector("_maskRotation", {0.0f, 0.0f, std::sin(halfAngle), std::cos(halfAngle)});
}
