// Four corner radii for a raw image, with the derived values the shader receives.
#include "effects/RawImageWithIndependentRoundedCorners.h"

#include "effects/EffectShaders.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

// Gives the object's raw image a material of its own and feeds it the rectangle's size, the radii
// and values derived from both. Validate comes before Refresh, which does nothing without a
// material; both run on enabling and in every Update, so changed radii or a replaced image
// material are picked up there. Of this class's fields a copy takes just the radii, so it makes
// its own material.
RawImageWithIndependentRoundedCorners::RawImageWithIndependentRoundedCorners(
    const RawImageWithIndependentRoundedCorners& other)
    : Cloneable<RawImageWithIndependentRoundedCorners>(other), r(other.r) {}

void RawImageWithIndependentRoundedCorners::Validate() {
    if (material == nullptr) {
        EffectShaders::Register();
        material = Material::Create("UI/RoundedCorners/IndependentRoundedCorners");
        material->SetName("IndependentRoundedCorners (" + gameObject().name() + ")");
    }
    if (image == nullptr) {
        image = gameObject().GetComponent<RawImage>();
    }
    if (image != nullptr) {
        image->SetMaterial(material);
    }
}

void RawImageWithIndependentRoundedCorners::RecalculateProps(Vector2 size) {
    const float w = size.x;
    const float h = size.y;
    // Half the distance between the top-left and bottom-right corner cuts along wNorm; w is the
    // same for the other two corners along hNorm. A 100 by 50 image with four radii of 10 gives
    // about 45.96 for both.
    rect2props.z = (w * wNorm.x + (r.x - h + r.z) * wNorm.y) * 0.5f;
    rect2props.w = (w * hNorm.x + (h - r.w - r.y) * hNorm.y) * 0.5f;
    const float k = (w - r.x - r.y) * hNorm.x;
    // x and y are the centre of that turned rectangle, measured from the image's centre. Equal
    // radii give (0, 0); a 100 by 100 image with r.x = 20 and the rest 0 gives (5, -5), away from
    // the cut corner.
    rect2props.x = r.x - w / 2.0f + k * hNorm.x + rect2props.z * wNorm.x - rect2props.w * hNorm.x;
    rect2props.y = h / 2.0f + k * hNorm.y + rect2props.z * wNorm.y - rect2props.w * hNorm.y;
}

void RawImageWithIndependentRoundedCorners::Refresh() {
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (rt == nullptr || material == nullptr) {
        return;
    }
    const Rect rect = rt->rect();
    RecalculateProps({rect.width, rect.height});
    material->SetVector("_rect2props", rect2props);
    material->SetVector("_halfSize", {rect.width / 2.0f, rect.height / 2.0f, 0.0f, 0.0f});
    material->SetVector("_r", r);
}

void RawImageWithIndependentRoundedCorners::OnEnable() {
    Validate();
    Refresh();
}

void RawImageWithIndependentRoundedCorners::Update() {
    Validate();
    Refresh();
}

void RawImageWithIndependentRoundedCorners::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled() && material != nullptr) {
        Refresh();
    }
}

void RawImageWithIndependentRoundedCorners::OnDestroy() {
    if (image != nullptr && image->material() == material) {
        image->SetMaterial(nullptr);
    }
    material.reset();
    image = nullptr;
}
