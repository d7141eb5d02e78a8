// A texture on the canvas (a render texture, a photo) with the part of it shown given as a uv rectangle.
#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// Texture coordinates of the part shown: (0, 0, 1, 1) is the whole texture.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);

    const Texture* mainTexture() const override { return texture_.get(); }

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};
