// JSON config reading with the failures logged where they happen.
#include "tools/AssetJson.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fstream>
#include <limits>

namespace {

// Reads JSON config files so that bad content costs a log line and not a crash. Read turns an
// unopenable or malformed file into an empty optional, and ReadObject adds the demand for an
// object at the top level. The Get functions then take single fields from that object: a missing
// key gives the fallback silently, while a value of the wrong kind gives it with a warning from
// WarnWrongType.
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
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("Failed to read config file " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> AssetJson::ReadObject(const std::filesystem::path& file) {
    auto json = Read(file);
    // A file holding just null or an array parses well, so the optional has a value and only this
    // check rejects it.
    if (json && !json->is_object()) {
        Log::Error("Failed to read config file " + file.string() + ": expected a JSON object");
        return std::nullopt;
    }
    return json;
}

int AssetJson::GetInt(const nlohmann::json& object, const char* key, int fallback,
                      const std::filesystem::path& file) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // The type is tested first because get throws on a text. 3.0 is stored as a floating-point
    // number and is refused, and 3000000000 is refused for its range instead of wrapping.
    if (!it->is_number_integer() || it->get<long long>() < std::numeric_limits<int>::min() ||
        it->get<long long>() > std::numeric_limits<int>::max()) {
        WarnWrongType(key, "a whole number", file);
        return fallback;
    }
    return it->get<int>();
}

float AssetJson::GetFloat(const nlohmann::json& object, const char* key, float fallback,
                          const std::filesystem::path& file) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    // The 0.0 only keeps get from throwing on a non-number; the next condition still rejects the
    // field.
    const double value = it->is_number() ? it->get<double>() : 0.0;
    // Whole numbers are accepted too, so 2 gives 2.0f. 1e39 fits a double but not a float and
    // gives the fallback.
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
    // No conversion is tried: 1 and "true" both count as the wrong type.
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
