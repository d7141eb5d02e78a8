// A catalogue picture shown with rounded corners: the sprite's texture in a raw image clipped by the
// rounded-corner effect, so thumbnails and picture slots sit in their frames like cards.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <memory>

class RawImage;
class RectTransform;

class RoundedPicture : public Component {
public:
    explicit RoundedPicture(RawImage* image) : image_(image) {}

    /// Makes rect show pictures with corners of that radius (reference units).
    static RoundedPicture* AddTo(RectTransform* rect, float radius);

    /// Shows the sprite's part of its texture (null: nothing).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    RawImage& image() const { return *image_; }

private:
    RawImage* image_;
    std::shared_ptr<Sprite> sprite_;
};
