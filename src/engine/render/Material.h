// A shader chosen by name with its property values, render queue and blending; shared by renderers.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <vector>

class Material {
public:
    /// An unknown shader name is logged and draws with "Sprites/Default".
    explicit Material(std::string_view shaderName = "Sprites/Default");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;
    static std::shared_ptr<Material> Create(std::string_view shaderName = "Sprites/Default");

    const Shader& shader() const { return *shader_; }
    void SetShader(std::string_view shaderName);
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetChanged(), properties_.SetTexture(name, std::move(texture));
    }
    void SetColor(std::string_view name, Color value) { SetChanged(), properties_.SetColor(name, value); }
    void SetFloat(std::string_view name, float value) { SetChanged(), properties_.SetFloat(name, value); }
    void SetVector(std::string_view name, Vector4 value) { SetChanged(), properties_.SetVector(name, value); }
    /// The value set, or the default (null texture, white, 0, zero vector).
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return properties_.Has(name); }
    const MaterialProperties& properties() const { return properties_; }

    /// "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// Sorted, so equal sets compare equal.
    const std::vector<std::string>& keywords() const { return keywords_; }

    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
    /// -1 returns to the shader's queue.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode mode) { blend_ = mode; }

    /// Moves with every change; lets backends cache per-material state.
    std::uint64_t version() const { return version_; }

private:
    void SetChanged() { ++version_; }

    const Shader* shader_;
    std::string name_;
    MaterialProperties properties_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
    BlendMode blend_;
    std::uint64_t version_ = 1;
};
