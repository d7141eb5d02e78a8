// Rounds the corners of a raw UI image (a render texture, a photo) with one radius for all four.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectSizeListener.h"

#include <memory>

class Material;
class RawImage;

class RawImageWithRoundedCorners : public Cloneable<RawImageWithRoundedCorners>, public RectSizeListener {
public:
    RawImageWithRoundedCorners() = default;
    RawImageWithRoundedCorners(const RawImageWithRoundedCorners& other);

    /// In UI units.
    float radius = 0.0f;
    /// This component's own "UI/RoundedCorners/RoundedCorners" material.
    std::shared_ptr<Material> material;
    RawImage* image = nullptr;

    /// Makes the material if missing, finds the raw image if none is held, gives it the material.
    void Validate();
    /// Sends "_WidthHeightRadius" for the current size.
    void Refresh();

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
