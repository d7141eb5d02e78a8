// A sprite on the canvas: stretched, 9-sliced (corners kept, edges and centre stretched) or filled.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where the fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
    enum class FillOrigin { Left, Right, Bottom, Top };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    /// Keeps the sprite's shape inside the rectangle (Simple only).
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep);
    /// Sliced: whether the centre piece is drawn.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    /// Sliced: border pixels are divided by this (larger values give thinner borders).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);

    /// Sets the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    const Texture* mainTexture() const override {
        return sprite_ != nullptr ? sprite_->texture().get() : nullptr;
    }

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) override;

private:
    void PopulateSimple(std::vector<UIVertex>& out, Rect rect) const;
    void PopulateSliced(std::vector<UIVertex>& out, const Rect& rect) const;
    void PopulateFilled(std::vector<UIVertex>& out, const Rect& rect) const;
    void PopulateRadial(std::vector<UIVertex>& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const;
    /// Sprite pixels per canvas unit (100 pixels per unit draws one texture pixel per canvas unit).
    float SpriteScale() const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
};
