// Reading and writing the window's saved size and full-screen state.
#include "app/WindowSettings.h"

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace {
// Restores the window's size and full-screen flag from a small JSON file and writes them back.
// Loading checks first that both sizes are whole numbers, then that they lie within the limits,
// both ends included. A missing file gives no settings without a word, while a failed check also
// logs a warning.
bool InRange(int side) {
    return side >= WindowSettings::kMinSide && side <= WindowSettings::kMaxSide;
}
} // namespace

std::filesystem::path WindowSettings::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "window.json";
}

std::optional<WindowSettings> WindowSettings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code passed in, a failed lookup does not throw and counts as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file);
    // The last argument turns off parse exceptions: broken or empty text gives a discarded value,
    // which the object check below rejects.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // The object check must come first, since value() throws on other types. A missing size
    // becomes null and fails the integer test, as 540.5 does.
    if (!json.is_object() || !json.value("width", nlohmann::json()).is_number_integer() ||
        !json.value("height", nlohmann::json()).is_number_integer()) {
        Log::Warning("Window settings unreadable, using the default window: " + file.string());
        return std::nullopt;
    }
    WindowSettings settings;
    settings.width = json["width"].get<int>();
    settings.height = json["height"].get<int>();
    settings.fullScreen = json.value("fullScreen", false);
    if (!InRange(settings.width) || !InRange(settings.height)) {
        Log::Warning("Window settings out of range, using the default window: " + file.string());
        return std::nullopt;
    }
    return settings;
}

bool WindowSettings::Save(const std::filesystem::path& file) const {
    const nlohmann::json json = {{"width", width}, {"height", height}, {"fullScreen", fullScreen}};
    const std::string text = json.dump(2) + "\n";
    try {
        AtomicFileWriter().Write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("Cannot save the window settings: " + std::string(error.what()));
        return false;
    }
}
