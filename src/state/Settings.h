// The player's own settings: volumes, render quality, switches and the chosen language.
#pragma once

#include <string>

class Settings {
public:
    /// Back to the values of a new record; the chosen language stays.
    void Init() {
        bgmVolume = 1.0f;
        sfxVolume = 1.0f;
        quality = 1.0f;
        isNotificationsEnabled = true;
        isCloudSaveEnabled = true;
    }

    /// Music volume factor, 0..1.
    float bgmVolume = 1.0f;
    /// Sound-effect volume factor, 0..1.
    float sfxVolume = 1.0f;
    /// Render-resolution quality factor, 0..1.
    float quality = 1.0f;
    /// Kept and stored; nothing reads it.
    bool isNotificationsEnabled = true;
    bool isCloudSaveEnabled = true;
    /// English name of the language chosen by the player; empty until one is chosen.
    std::string locale;

    bool operator==(const Settings&) const = default;
};
