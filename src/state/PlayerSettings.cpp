// Clamping of the player's volumes and quality, and the render factor the quality gives.
#include "state/PlayerSettings.h"

#include "engine/core/Mathf.h"

#include <algorithm>

void PlayerSettings::SetBgmVolume(float volume) {
    settings_.bgmVolume = Mathf::Clamp01(volume);
}

void PlayerSettings::SetSfxVolume(float volume) {
    settings_.sfxVolume = Mathf::Clamp01(volume);
}

void PlayerSettings::SetQuality(float quality) {
    settings_.quality = Mathf::Clamp01(quality);
}

float PlayerSettings::RenderScale(float screenDpi) const {
    return settings_.quality * std::min(screenDpi / 480.0f, 1.0f) * 0.85f + 0.15f;
}
