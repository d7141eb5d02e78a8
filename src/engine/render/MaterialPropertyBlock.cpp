// Property-block getters with the same defaults as materials.
#include "engine/render/MaterialPropertyBlock.h"

// Looks values up by name and falls back to null, white, zero or the zero vector when absent, so a
// caller that must tell an unset value from a stored default has to ask HasProperty first.
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const auto* t = properties.FindTexture(name);
    return t != nullptr ? *t : nullptr;
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const Color* c = properties.FindColor(name);
    return c != nullptr ? *c : Color::white();
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const float* f = properties.FindFloat(name);
    return f != nullptr ? *f : 0.0f;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const Vector4* v = properties.FindVector(name);
    return v != nullptr ? *v : Vector4{};
}
