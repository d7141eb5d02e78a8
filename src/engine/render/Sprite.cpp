// Sprites: texture rectangles with a pivot, in world units through pixels per unit.
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

// Builds sprites and converts their pixel rectangle into texture coordinates and world-unit
// corners. Both factories end in this overload, whose checks keep a null texture or a zero scale
// away from the divisions in uvRect and localBounds. A rejected sprite is logged and returned as
// null, so callers must test the result.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (texture == nullptr || pixelsPerUnit <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
        Log::Error("A sprite needs a texture, a non-empty rectangle and positive pixels per unit");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    sprite->name_ = sprite->texture_->name();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (texture == nullptr) {
        Log::Error("A sprite needs a texture");
        return nullptr;
    }
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

// On a 64 x 32 texture, a rect at (16, 8) sized 32 x 16 gives (0.25, 0.25, 0.75, 0.75).
Vector4 Sprite::uvRect() const {
    const auto w = static_cast<float>(texture_->width());
    const auto h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h};
}

// Places the pivot at the local origin: a 200 x 100 rect at 100 pixels per unit with pivot (0.5,
// 0) gives (-1, 0, 1, 1).
Vector4 Sprite::localBounds() const {
    const float left = -pivot_.x * rect_.width / pixelsPerUnit_;
    const float bottom = -pivot_.y * rect_.height / pixelsPerUnit_;
    return {left, bottom, left + rect_.width / pixelsPerUnit_, bottom + rect_.height / pixelsPerUnit_};
}
