// Named shader values (textures, colours, floats, vectors) held by materials and property blocks.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MaterialProperties {
public:
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);

    /// Null when the property is not set.
    const std::shared_ptr<Texture>* FindTexture(std::string_view name) const;
    const Color* FindColor(std::string_view name) const;
    const float* FindFloat(std::string_view name) const;
    const Vector4* FindVector(std::string_view name) const;
    bool Has(std::string_view name) const;

    /// Sets every value of other here, replacing values of the same name.
    void Overlay(const MaterialProperties& other);
    void Clear();
    bool empty() const { return textures.empty() && colors.empty() && floats.empty() && vectors.empty(); }
    bool operator==(const MaterialProperties&) const = default;

    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures;
    std::vector<std::pair<std::string, Color>> colors;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, Vector4>> vectors;
};
