// A rectangle of a texture with a pivot and a scale in pixels per world unit.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

class Sprite {
public:
    /// rect in texture pixels (origin lower-left), pivot as a fraction of rect (0.5, 0.5 = centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});
    /// The whole texture, centred.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    /// Pivot in pixels from the rect's lower-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Slicing border in pixels: left, bottom, right, top.
    Vector4 border() const { return border_; }
    /// rect divided by the texture size: (uMin, vMin, uMax, vMax).
    Vector4 uvRect() const;
    /// Local-space corners of the sprite in world units: (left, bottom, right, top).
    Vector4 localBounds() const;
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    std::string name_;
};
