// Per-renderer overrides of material values ("_MainTex", "_Color", effect values) without copying materials.
#pragma once

#include "engine/render/MaterialProperties.h"

// Wraps a set of named values that take precedence over a material's for one draw, forwarding its
// calls to that set. When a command list runs, a block that holds nothing is passed on as a null
// pointer.
class MaterialPropertyBlock {
public:
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        properties.SetTexture(name, std::move(texture));
    }
    void SetColor(std::string_view name, Color value) { properties.SetColor(name, value); }
    void SetFloat(std::string_view name, float value) { properties.SetFloat(name, value); }
    void SetVector(std::string_view name, Vector4 value) { properties.SetVector(name, value); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return properties.Has(name); }
    // A value set to its default still counts, so a block holding a white "_Color" is not empty.
    bool isEmpty() const { return properties.empty(); }
    void Clear() { properties.Clear(); }

    MaterialProperties properties;
};
