// Colour modifier of UI images: one material per image, values sent only after a change.
#include "effects/ImageHsvModifier.h"

#include "effects/EffectShaders.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

// Leaves spriteRenderer and hsvMaterial null, so a copy finds its own image and makes its own
// material in Awake instead of sharing the source's.
ImageHsvModifier::ImageHsvModifier(const ImageHsvModifier& other)
    : Cloneable<ImageHsvModifier, HsvColorModifier>(other) {}

void ImageHsvModifier::Awake() {
    EffectShaders::Register();
    spriteRenderer = gameObject().GetComponent<Image>();
    hsvMaterial = Material::Create("Custom/HsvEffect");
    hsvMaterial->SetName("HsvEffect (" + gameObject().name() + ")");
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetMaterial(hsvMaterial);
    }
    isDirty = true;
}

// Puts back the material that OnDisable took off, and marks the values for sending again.
void ImageHsvModifier::OnEnable() {
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetMaterial(hsvMaterial);
    }
    isDirty = true;
}

void ImageHsvModifier::OnDisable() {
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetMaterial(nullptr);
    }
}

void ImageHsvModifier::Update() {
    // Without an image the flag stays set.
    if (!isDirty || spriteRenderer == nullptr) {
        return;
    }
    // The values go to the material the image draws with now.
    if (const std::shared_ptr<Material>& drawn = spriteRenderer->material()) {
        ShaderValues().WriteTo(*drawn);
    }
    isDirty = false;
}

void ImageHsvModifier::OnDestroy() {
    // Takes the material off only if the image still draws with this one; a material set by
    // someone else in the meantime stays in place.
    if (spriteRenderer != nullptr && spriteRenderer->material() == hsvMaterial) {
        spriteRenderer->SetMaterial(nullptr);
    }
    hsvMaterial.reset();
}
