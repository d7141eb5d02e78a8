// Where a mask sprite lies in the world, in the values the mask shader reads; shared by the two
// masking components, which re-send it every frame because the mask may move.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

#include <memory>

class MaterialPropertyBlock;
class Sprite;
class SpriteRenderer;
class Transform;

class SpriteMaskPlacement {
public:
    /// The renderer whose sprite is the mask (set in the scene).
    SpriteRenderer* maskSpriteRenderer = nullptr;
    /// Show the sprite outside the mask instead of inside.
    bool isVisibleOutsideMask = false;
    std::shared_ptr<Sprite> maskSprite;
    Vector2 maskPivot;
    Vector2 maskTextureSizeUnits;
    std::shared_ptr<Sprite> sprite;
    Transform* maskTransform = nullptr;
    /// Transparent margins cut from the mask sprite (left, bottom, right, top), in pixels.
    Vector4 maskPadding;
    Vector2 maskCenterOffset;

protected:
    SpriteMaskPlacement() = default;
    SpriteMaskPlacement(const SpriteMaskPlacement& other);

    /// Own sprite change (block refilled from the renderer), mask sprite change (texture, flip, atlas
    /// rectangle, size, centre offset, pivot), scale signs, mask rectangle and inverse rotation.
    void PlaceMask(const SpriteRenderer& own, MaterialPropertyBlock& block);
};
