// The sprite's rectangle becomes the raw image's texture coordinates.
#include "look/RoundedPicture.h"

#include "effects/RawImageWithRoundedCorners.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

// Builds the raw image, its corner effect and this component on one object; the radius is set
// before Validate and Refresh so that they work with it.
RoundedPicture* RoundedPicture::AddTo(RectTransform* rect, float radius) {
    auto* image = rect->gameObject().AddComponent<RawImage>();
    auto* corners = rect->gameObject().AddComponent<RawImageWithRoundedCorners>();
    corners->radius = radius;
    corners->Validate();
    corners->Refresh();
    return rect->gameObject().AddComponent<RoundedPicture>(image);
}

void RoundedPicture::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Also catches a sprite without a texture, before the size is read below.
    if (sprite_ == nullptr || sprite_->texture() == nullptr) {
        image_->SetTexture(nullptr);
        return;
    }
    const Texture& texture = *sprite_->texture();
    const Rect r = sprite_->rect();
    const auto w = static_cast<float>(texture.width());
    const auto h = static_cast<float>(texture.height());
    image_->SetTexture(sprite_->texture());
    // Pixels become shares of the texture: x 512 and width 256 in a 1024-wide texture give 0.5 and
    // 0.25.
    image_->SetUvRect({r.x / w, r.y / h, r.width / w, r.height / h});
}
