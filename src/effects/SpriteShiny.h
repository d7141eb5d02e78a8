// Sweeps a band of light across a world sprite, once or in a loop; the band's values ride in the
// vertices, so several shining sprites still share a draw call.
#pragma once

#include "engine/core/Component.h"

#include <memory>

class Material;
class SpriteRenderer;

class SpriteShiny : public Cloneable<SpriteShiny> {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    SpriteShiny() = default;
    SpriteShiny(const SpriteShiny& other);

    float m_EffectFactor = 0.5f;
    float m_Width = 0.25f;
    float m_Rotation = 135.0f;
    float m_Softness = 1.0f;
    float m_Brightness = 1.0f;
    float m_Gloss = 1.0f;
    bool play = false;
    /// Seconds of one sweep; 0 or less sweeps at once.
    float duration = 1.0f;
    float initialPlayDelay = 0.0f;
    bool loop = false;
    float loopDelay = 0.0f;
    UpdateMode updateMode = UpdateMode::Normal;
    /// This component's own "Custom/ShinyEffect" material, destroyed with it.
    std::shared_ptr<Material> shinyMaterial;
    static std::shared_ptr<Material> spriteDefaultMaterial;
    bool isDirty = false;
    SpriteRenderer* spriteRenderer = nullptr;
    /// Seconds into the current sweep; negative while waiting for it.
    float _time = 0.0f;

    /// Setters clamp to their ranges (effect factor, width, brightness, gloss 0..1; softness 0.01..1;
    /// rotation unclamped) and set isDirty only on a change.
    float effectFactor() const { return m_EffectFactor; }
    void SetEffectFactor(float value);
    float width() const { return m_Width; }
    void SetWidth(float value);
    float rotation() const { return m_Rotation; }
    void SetRotation(float value);
    float softness() const { return m_Softness; }
    void SetSoftness(float value);
    float brightness() const { return m_Brightness; }
    void SetBrightness(float value);
    float gloss() const { return m_Gloss; }
    void SetGloss(float value);
    void SetEffectParamsDirty() { isDirty = true; }

    void Play(bool reset);
    void Stop(bool reset);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Advance(float dt);
    /// Frames while the shine sweeps, and a wake-up at the end of the pause between loops.
    void RequestFrames() const;
    void SendParameters();
};
