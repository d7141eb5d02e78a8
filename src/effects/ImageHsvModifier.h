// Recolours a UI image through a colour-shifting material of its own; the values ride in the vertices,
// so images with different shifts still share a draw call.
#pragma once

#include "effects/HsvColorModifier.h"

#include <memory>

class Image;
class Material;

class ImageHsvModifier : public Cloneable<ImageHsvModifier, HsvColorModifier> {
public:
    ImageHsvModifier() = default;
    ImageHsvModifier(const ImageHsvModifier& other);

    Image* spriteRenderer = nullptr;
    /// This component's own "Custom/HsvEffect" material, destroyed with it.
    std::shared_ptr<Material> hsvMaterial;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
};
