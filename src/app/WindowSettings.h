// The desktop window's size and full-screen state, kept in "window.json" in the data folder so the
// game opens as the player left it.
#pragma once

#include <filesystem>
#include <optional>

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool fullScreen = false;

    /// The file in a data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);
    /// The settings saved there; none when the file is missing or unreadable (logged), or a size is
    /// out of range.
    static std::optional<WindowSettings> Load(const std::filesystem::path& file);
    /// Writes the settings (atomically); false, logged, when it cannot.
    bool Save(const std::filesystem::path& file) const;

    /// Sizes outside this range are not restored (a damaged file must not open a useless window).
    static constexpr int kMinSide = 64;
    static constexpr int kMaxSide = 16384;
};
