// Draws a sprite as a quad, tinted by its colour and optionally mirrored.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

#include <memory>

class SpriteRenderer : public Cloneable<SpriteRenderer, RendererComponent> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}
    SpriteRenderer(const SpriteRenderer& other);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);

    /// The sprite's quad (null without a sprite), rebuilt when sprite or flips change.
    const Mesh* drawMesh() const override;

protected:
    Color extraTint() const override { return color_; }
    const Texture* ownTexture() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    mutable Mesh quad_;
    mutable bool quadDirty_ = true;
};
