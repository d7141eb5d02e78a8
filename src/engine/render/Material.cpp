// Materials: a shader by name, values and keywords.
#include "engine/render/Material.h"

#include <algorithm>

namespace {
// Keeps a material's shader, values and keywords consistent as they change. Shader names are
// resolved to a pointer that is never null, with the default sprite shader as fallback, and
// changes made here raise the version. Keywords form a sorted list without duplicates, which the
// binary searches depend on.
const Shader& ShaderOrDefault(std::string_view name) {
    const Shader* found = Shader::Find(name);
    return found != nullptr ? *found : Shader::SpritesDefault();
}
} // namespace

// blend_ is read through shader_, so shader_ must stay declared before blend_ in the class.
Material::Material(std::string_view shaderName)
    : shader_(&ShaderOrDefault(shaderName)), blend_(shader_->blend) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(shaderName);
}

void Material::SetShader(std::string_view shaderName) {
    shader_ = &ShaderOrDefault(shaderName);
    // A blend mode set earlier is replaced by the new shader's; properties, keywords and an
    // explicit render queue are kept.
    blend_ = shader_->blend;
    SetChanged();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* t = properties_.FindTexture(name);
    // Null means either not set or set to null; HasProperty tells them apart.
    return t != nullptr ? *t : nullptr;
}
Color Material::GetColor(std::string_view name) const {
    const Color* c = properties_.FindColor(name);
    return c != nullptr ? *c : Color::white();
}
float Material::GetFloat(std::string_view name) const {
    const float* f = properties_.FindFloat(name);
    return f != nullptr ? *f : 0.0f;
}
Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* v = properties_.FindVector(name);
    return v != nullptr ? *v : Vector4{};
}

void Material::EnableKeyword(std::string_view keyword) {
    const auto at = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    // Inserting at the lower bound keeps the order: "B" added to {"A", "C"} lands at index 1.
    // Enabling a keyword again leaves the version alone.
    if (at == keywords_.end() || *at != keyword) {
        keywords_.insert(at, std::string(keyword));
        SetChanged();
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto at = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    if (at != keywords_.end() && *at == keyword) {
        keywords_.erase(at);
        SetChanged();
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}
