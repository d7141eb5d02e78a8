// Small named-value lists: a material has a handful of properties, so a linear search is fastest.
#include "engine/render/MaterialProperties.h"

#include <algorithm>

namespace {
// Stores named values in four separate lists, one per type, through two shared templates: SetIn
// replaces or appends, FindIn returns a pointer to the stored value or null. A name is unique
// within its list, but the same name may exist in several lists with different types.
template <class T> void SetIn(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
    for (auto& entry : list) {
        if (entry.first == name) {
            // A replaced value keeps its place in the list, which matters because operator==
            // compares the lists in order.
            entry.second = std::move(value);
            return;
        }
    }
    list.emplace_back(std::string(name), std::move(value));
}

template <class T>
const T* FindIn(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (const auto& entry : list) {
        if (entry.first == name) {
            // This points into the vector, so do not hold it across a Set that may append or
            // across Clear.
            return &entry.second;
        }
    }
    return nullptr;
}
} // namespace

void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetIn(textures, name, std::move(texture));
}
void MaterialProperties::SetColor(std::string_view name, Color value) {
    SetIn(colors, name, value);
}
void MaterialProperties::SetFloat(std::string_view name, float value) {
    SetIn(floats, name, value);
}
void MaterialProperties::SetVector(std::string_view name, Vector4 value) {
    SetIn(vectors, name, value);
}

// The result is a pointer to a shared pointer: null means the property is not set, while a pointer
// to an empty one means it was set to no texture.
const std::shared_ptr<Texture>* MaterialProperties::FindTexture(std::string_view name) const {
    return FindIn(textures, name);
}
const Color* MaterialProperties::FindColor(std::string_view name) const {
    return FindIn(colors, name);
}
const float* MaterialProperties::FindFloat(std::string_view name) const {
    return FindIn(floats, name);
}
const Vector4* MaterialProperties::FindVector(std::string_view name) const {
    return FindIn(vectors, name);
}

bool MaterialProperties::Has(std::string_view name) const {
    return FindTexture(name) != nullptr || FindColor(name) != nullptr || FindFloat(name) != nullptr ||
           FindVector(name) != nullptr;
}

// Values that other lacks are left alone: {_Color red, _Alpha 0.5} overlaid with {_Color blue}
// gives {_Color blue, _Alpha 0.5}. A null texture in other also replaces the one here.
void MaterialProperties::Overlay(const MaterialProperties& other) {
    for (const auto& [name, value] : other.textures) {
        SetTexture(name, value);
    }
    for (const auto& [name, value] : other.colors) {
        SetColor(name, value);
    }
    for (const auto& [name, value] : other.floats) {
        SetFloat(name, value);
    }
    for (const auto& [name, value] : other.vectors) {
        SetVector(name, value);
    }
}

void MaterialProperties::Clear() {
    // Clearing a vector keeps its capacity, so refilling the same set need not grow the lists
    // again.
    textures.clear();
    colors.clear();
    floats.clear();
    vectors.clear();
}
