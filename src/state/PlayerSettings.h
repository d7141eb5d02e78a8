// The rules of the player's volumes and render quality over the settings in the save: each clamped to
// 0..1 when set, and the render-resolution factor the quality asks for on a screen.
#pragma once

#include "state/Settings.h"

class PlayerSettings {
public:
    /// settings must outlive this; it may be replaced in place (a load or a cloud restore).
    explicit PlayerSettings(Settings& settings) : settings_(settings) {}

    /// The saved music volume times volume.
    float GetBgmVolume(float volume) const { return settings_.bgmVolume * volume; }
    void SetBgmVolume(float volume);
    /// The saved sound-effect volume times volume.
    float GetSfxVolume(float volume) const { return settings_.sfxVolume * volume; }
    void SetSfxVolume(float volume);
    void SetQuality(float quality);
    float GetQuality() const { return settings_.quality; }
    /// The render-resolution factor for a screen of that density: 0.15 at the lowest quality, up to 1
    /// at full quality on screens of 480 DPI and more.
    float RenderScale(float screenDpi) const;

private:
    Settings& settings_;
};
