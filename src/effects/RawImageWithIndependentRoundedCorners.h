// Rounds the corners of a raw UI image with a radius of its own for each corner.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/ui/RectSizeListener.h"

#include <memory>

class Material;
class RawImage;

class RawImageWithIndependentRoundedCorners : public Cloneable<RawImageWithIndependentRoundedCorners>,
                                              public RectSizeListener {
public:
    RawImageWithIndependentRoundedCorners() = default;
    RawImageWithIndependentRoundedCorners(const RawImageWithIndependentRoundedCorners& other);

    /// The four radii: top-left, top-right, bottom-right, bottom-left (UI units).
    Vector4 r;
    /// This component's own "UI/RoundedCorners/IndependentRoundedCorners" material.
    std::shared_ptr<Material> material;
    /// Derived from the size and the radii by RecalculateProps.
    Vector4 rect2props;
    RawImage* image = nullptr;
    static constexpr Vector2 wNorm{0.7071068f, -0.7071068f};
    static constexpr Vector2 hNorm{0.7071068f, 0.7071068f};

    void Validate();
    /// Sends "_rect2props", "_halfSize" and "_r" for the current size.
    void Refresh();
    void RecalculateProps(Vector2 size);

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};
