// One corner radius for a raw image: its size and radius go to the rounded-corner shader.
#include "effects/RawImageWithRoundedCorners.h"

#include "effects/EffectShaders.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

// Gives the object's raw image a material of its own and sends it the rectangle's width and height
// with the radius. Enabling runs Validate first, since Refresh returns early without a material,
// and later size changes go straight to Refresh. There is no per-frame pass, so after changing the
// radius call Refresh to send it. A copy takes the radius but not the material or the image
// pointer.
RawImageWithRoundedCorners::RawImageWithRoundedCorners(const RawImageWithRoundedCorners& other)
    : Cloneable<RawImageWithRoundedCorners>(other), radius(other.radius) {}

void RawImageWithRoundedCorners::Validate() {
    if (material == nullptr) {
        EffectShaders::Register();
        material = Material::Create("UI/RoundedCorners/RoundedCorners");
        material->SetName("RoundedCorners (" + gameObject().name() + ")");
    }
    if (image == nullptr) {
        image = gameObject().GetComponent<RawImage>();
    }
    if (image != nullptr) {
        image->SetMaterial(material);
    }
}

void RawImageWithRoundedCorners::Refresh() {
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (rt == nullptr || material == nullptr) {
        return;
    }
    const Rect rect = rt->rect();
    material->SetVector("_WidthHeightRadius", {rect.width, rect.height, radius, 0.0f});
}

void RawImageWithRoundedCorners::OnEnable() {
    Validate();
    Refresh();
}

void RawImageWithRoundedCorners::OnRectTransformDimensionsChange() {
    // A size change can be reported before the first enabling has made the material; OnEnable then
    // sends the size itself.
    if (isActiveAndEnabled() && material != nullptr) {
        Refresh();
    }
}

void RawImageWithRoundedCorners::OnDestroy() {
    // Takes the material off only while the image still carries this one, so a material set by
    // other code stays.
    if (image != nullptr && image->material() == material) {
        image->SetMaterial(nullptr);
    }
    material.reset();
    image = nullptr;
}
