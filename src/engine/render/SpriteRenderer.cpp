// Sprite renderers: the sprite's quad, mirrored about the pivot when flipped.
#include "engine/render/SpriteRenderer.h"

// Turns a sprite and its flip flags into a cached quad. The setters only mark the quad dirty, and
// drawMesh rebuilds it on the next request, so a new setter that affects geometry must set
// quadDirty_ too. A copy takes the sprite, colour and flips but not the quad, and builds its own
// when first drawn.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable<SpriteRenderer, RendererComponent>(other), sprite_(other.sprite_), color_(other.color_),
      flipX_(other.flipX_), flipY_(other.flipY_) {}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    quadDirty_ = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
    flipX_ = flip;
    quadDirty_ = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
    flipY_ = flip;
    quadDirty_ = true;
}

const Texture* SpriteRenderer::ownTexture() const {
    return sprite_ != nullptr ? sprite_->texture().get() : nullptr;
}

const Mesh* SpriteRenderer::drawMesh() const {
    if (sprite_ == nullptr) {
        return nullptr;
    }
    if (quadDirty_) {
        Vector4 b = sprite_->localBounds();
        // Negating and swapping the edges mirrors about the pivot and keeps left below right, so
        // the winding is unchanged: -0.25 to 0.75 becomes -0.75 to 0.25. The image itself is
        // mirrored by the UV swap below.
        if (flipX_) {
            b = {-b.z, b.y, -b.x, b.w};
        }
        if (flipY_) {
            b = {b.x, -b.w, b.z, -b.y};
        }
        Vector4 uv = sprite_->uvRect();
        if (flipX_) {
            std::swap(uv.x, uv.z);
        }
        if (flipY_) {
            std::swap(uv.y, uv.w);
        }
        quad_.SetVertices({{b.x, b.y, 0.0f}, {b.x, b.w, 0.0f}, {b.z, b.w, 0.0f}, {b.z, b.y, 0.0f}});
        quad_.SetUVs({{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}});
        quad_.SetTriangles({0, 1, 2, 0, 2, 3});
        quadDirty_ = false;
    }
    return &quad_;
}
