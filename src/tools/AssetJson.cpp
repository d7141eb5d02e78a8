// JSON config reading with the failures logged where they happen.
#include "tools/AssetJson.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

namespace {

// Reads JSON config files and picks typed values out of them without letting a bad file stop the
// caller. An unreadable file is logged as an error and gives no value. The getters share one
// pattern: a missing key quietly gives the fallback, while a key of the wrong type, null included,
// gives it with a warning. The file path passed to them serves only to name the file in that
// warning.
void WarnWrongType(const char* key, const char* expected, const std::filesystem::path& file) {
    Log::Warning("Config file " + file.string() + ": \"" + key + "\" is not " + expected +
                 "; using the default");
}

} // namespace

std::optional<nlohmann::json> AssetJson::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Failed to read config file " + file.string() + ": cannot open it");
        return std::nullopt;
    }
    try {
        // Throws on malformed text, which the catch turns into an empty result. Any JSON value is
        // accepted here, even a bare number; ReadObject narrows it to objects.
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("Failed to read config file " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> AssetJson::ReadObject(const std::filesystem::path& file) {
    auto json = Read(file);
    // An empty result passes through without a second log line, as Read has already logged the
    // cause.
    if (json && !json->is_object()) {
        Log::Error("Failed to read config file " + file.string() + ": expected a JSON object");
        return std::nullopt;
    }
    return json;
}

// Gives a value only if it is stored as an integer and fits an int: 3000000000 is above 2147483647
// and gives none, and so does 5.0, which is stored as a floating-point number.
std::optional<int> AssetJson::ToInt(const nlohmann::json& value) {
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Unsigned values are compared as unsigned: read as signed, the largest ones would wrap negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(kMax) ? std::optional<int>(static_cast<int>(number))
                                                          : std::nullopt;
    }
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    // Only signed values get this far, which for parsed text means the negative ones.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > kMax) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

int AssetJson::GetInt(const nlohmann::json& object, const char* key, int fallback,
                      const std::filesystem::path& file) {
    // On a value that is not an object, find returns end(), so the fallback is used there as well.
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    const std::optional<int> number = ToInt(*it);
    if (!number) {
        WarnWrongType(key, "a whole number", file);
        return fallback;
    }
    return *number;
}

float AssetJson::GetFloat(const nlohmann::json& object, const char* key, float fallback,
                          const std::filesystem::path& file) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // get would throw on a text or a boolean, so 0.0 stands in until the next line tests the type
    // again.
    const double value = it->is_number() ? it->get<double>() : 0.0;
    // The range is tested as a double before narrowing: 1e39 is a valid double but exceeds the
    // largest float, about 3.4e38, so it gives the fallback. Whole numbers such as 2 are accepted.
    if (!it->is_number() || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        WarnWrongType(key, "a number", file);
        return fallback;
    }
    return static_cast<float>(value);
}

bool AssetJson::GetBool(const nlohmann::json& object, const char* key, bool fallback,
                        const std::filesystem::path& file) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // Strict on type: 0, 1 and "true" are not taken as booleans.
    if (!it->is_boolean()) {
        WarnWrongType(key, "true or false", file);
        return fallback;
    }
    return it->get<bool>();
}

std::string AssetJson::GetString(const nlohmann::json& object, const char* key, const std::string& fallback,
                                 const std::filesystem::path& file) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_string()) {
        WarnWrongType(key, "a text", file);
        return fallback;
    }
    return it->get<std::string>();
}
