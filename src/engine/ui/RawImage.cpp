// A raw image is one quad with the chosen texture coordinates.
#include "engine/ui/RawImage.h"

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) {
    AddUIQuad(out, rect.min(), rect.max(), uvRect_.min(), uvRect_.max(), color());
}
