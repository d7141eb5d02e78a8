// The settings the colour modifiers share (target colour, range, shifts, goal modes) and the shader
// values they give.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class Material;
class MaterialPropertyBlock;

/// What the colour-shifting shaders receive: "_targetHsv", "_targetRange", "_hue", "_saturation", "_value".
struct HsvShaderValues {
    Color targetHsv;
    float targetRange = 0.0f;
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;

    void WriteTo(MaterialPropertyBlock& block) const;
    void WriteTo(Material& material) const;
};

class HsvColorModifier : public Component {
public:
    Color m_TargetColor{1.0f, 0.0f, 0.0f, 1.0f};
    float m_Range = 0.1f;
    float m_Hue = 0.0f;
    float m_Saturation = 0.0f;
    float m_Value = 0.0f;
    bool isDirty = false;
    bool isHueGoal = false;
    bool isSaturationGoal = false;
    bool isValueGoal = false;
    /// The colour the target colour becomes when useColorGoal is set.
    Color colorGoal = Color::white();
    bool useColorGoal = false;

    /// The setters store a changed value (range clamped to [0, 1], shifts to [-0.5, 0.5]) and set isDirty;
    /// an equal value changes nothing.
    Color targetColor() const { return m_TargetColor; }
    void SetTargetColor(Color color);
    float range() const { return m_Range; }
    void SetRange(float range);
    float hue() const { return m_Hue; }
    void SetHue(float hue);
    float saturation() const { return m_Saturation; }
    void SetSaturation(float saturation);
    float value() const { return m_Value; }
    void SetValue(float value);
    void SetHSV(float h, float s, float v) {
        SetHue(h);
        SetSaturation(s);
        SetValue(v);
    }
    void SetHSV(Vector3 hsv) { SetHSV(hsv.x, hsv.y, hsv.z); }
    void SetEffectParamsDirty() { isDirty = true; }

    /// The values for the shader from the current settings (goal modes applied).
    HsvShaderValues ShaderValues() const;

protected:
    HsvColorModifier() = default;
    HsvColorModifier(const HsvColorModifier&) = default;
};
