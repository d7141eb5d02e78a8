// Clamping setters of the colour modifiers and the shader values in shift and goal modes.
#include "effects/HsvColorModifier.h"

#include "effects/HsvColor.h"
#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace {
// Stores the clamped value and reports whether the setter has to mark the component dirty.
bool SetClamped(float& field, float value, float lo, float hi) {
    if (Mathf::Approximately(field, value)) {
        return false;
    }
    field = Mathf::Clamp(value, lo, hi);
    return true;
}
} // namespace

// The names must match those in the slot lists of EffectShaders. This overload serves renderers
// with a property block, the other one a material of its own.
void HsvShaderValues::WriteTo(MaterialPropertyBlock& block) const {
    block.SetColor("_targetHsv", targetHsv);
    block.SetFloat("_targetRange", targetRange);
    block.SetFloat("_hue", hue);
    block.SetFloat("_saturation", saturation);
    block.SetFloat("_value", value);
}

void HsvShaderValues::WriteTo(Material& material) const {
    material.SetColor("_targetHsv", targetHsv);
    material.SetFloat("_targetRange", targetRange);
    material.SetFloat("_hue", hue);
    material.SetFloat("_saturation", saturation);
    material.SetFloat("_value", value);
}

void HsvColorModifier::SetTargetColor(Color color) {
    if (!(color == m_TargetColor)) {
        m_TargetColor = color;
        isDirty = true;
    }
}
void HsvColorModifier::SetRange(float range) {
    // SetClamped stands first so that it runs even when isDirty is already set, since || would
    // skip it otherwise. The second operand keeps an earlier change pending when this value is
    // equal.
    isDirty = SetClamped(m_Range, range, 0.0f, 1.0f) || isDirty;
}
void HsvColorModifier::SetHue(float hue) {
    isDirty = SetClamped(m_Hue, hue, -0.5f, 0.5f) || isDirty;
}
void HsvColorModifier::SetSaturation(float saturation) {
    isDirty = SetClamped(m_Saturation, saturation, -0.5f, 0.5f) || isDirty;
}
void HsvColorModifier::SetValue(float value) {
    isDirty = SetClamped(m_Value, value, -0.5f, 0.5f) || isDirty;
}

// The shader receives shifts relative to the target colour, so a goal is turned into its distance
// from the target.
HsvShaderValues HsvColorModifier::ShaderValues() const {
    const Vector3 target = RgbToHsv(m_TargetColor);
    HsvShaderValues values;
    values.targetHsv = {target.x, target.y, target.z, 1.0f};
    values.targetRange = m_Range;
    // Overrides the three single goal modes and the stored shifts. With a red target (0, 1, 1) and
    // a white goal (0, 0, 1) the shifts are 0, -1 and 0; they are not limited to half a unit.
    if (useColorGoal) {
        const Vector3 goal = RgbToHsv(colorGoal);
        values.hue = goal.x - target.x;
        values.saturation = goal.y - target.y;
        values.value = goal.z - target.z;
        return values;
    }
    // In goal mode the setting, from -0.5 to 0.5, stands for an absolute value from 0 to 1: 0.1
    // means hue 0.6, and with a target hue of 0.25 the shift is 0.35.
    values.hue = isHueGoal ? m_Hue + 0.5f - target.x : m_Hue;
    values.saturation = isSaturationGoal ? m_Saturation + 0.5f - target.y : m_Saturation;
    values.value = isValueGoal ? m_Value + 0.5f - target.z : m_Value;
    return values;
}
