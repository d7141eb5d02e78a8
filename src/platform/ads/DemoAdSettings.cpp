// Reading the demo ad network's settings file.
#include "platform/ads/DemoAdSettings.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// Builds the demo settings by starting from the defaults and passing each numeric JSON member
// through Set, which checks its range. One rejected member is logged and does not stop the others.
DemoAdSettings DemoAdSettings::Load(const std::filesystem::path& file) {
    DemoAdSettings settings;
    std::ifstream in(file);
    if (!in) {
        return settings;
    }
    // Parsing is told not to throw; malformed text yields a discarded value, which fails the
    // object test below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Demo ads: " + file.string() + " is not a JSON object; using the defaults");
        return settings;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_number() || !settings.Set(key, value.get<double>())) {
            Log::Warning("Demo ads: ignoring setting " + key + " = " + value.dump());
        }
    }
    return settings;
}

bool DemoAdSettings::Set(std::string_view key, double value) {
    const auto seconds = [value](float& field) {
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // as well.
        if (!(value >= 0.0 && value <= 3600.0)) {
            return false;
        }
        field = static_cast<float>(value);
        return true;
    };
    if (key == "initDelaySeconds") {
        return seconds(initDelaySeconds);
    }
    if (key == "loadDelaySeconds") {
        return seconds(loadDelaySeconds);
    }
    if (key == "countdownSeconds") {
        return seconds(countdownSeconds);
    }
    if (key == "rewardedCountdownSeconds") {
        return seconds(rewardedCountdownSeconds);
    }
    if (key == "fillRate") {
        if (!(value >= 0.0 && value <= 1.0)) {
            return false;
        }
        fillRate = static_cast<float>(value);
        return true;
    }
    if (key == "seed") {
        // The upper limit is the largest 32-bit unsigned value, checked first because converting
        // an out-of-range double is undefined. A fraction is cut off, so 3.7 becomes 3.
        if (!(value >= 0.0 && value <= 4294967295.0)) {
            return false;
        }
        seed = static_cast<unsigned>(value);
        return true;
    }
    return false;
}
