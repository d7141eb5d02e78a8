// Reading the game's JSON config assets: a file that is missing or malformed is logged with its name.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class AssetJson {
public:
    /// The parsed file, or none (and an error line naming the file and the reason).
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file);
    /// Reads a file that must hold one JSON object; anything else is logged and gives none.
    static std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file);

    /// The value as an int when it is a whole number that fits one; none otherwise.
    static std::optional<int> ToInt(const nlohmann::json& value);

    /// Field readers: the field's value when it exists with the right type; otherwise the fallback,
    /// with a warning naming the file when the field exists but has the wrong type.
    static int GetInt(const nlohmann::json& object, const char* key, int fallback,
                      const std::filesystem::path& file);
    static float GetFloat(const nlohmann::json& object, const char* key, float fallback,
                          const std::filesystem::path& file);
    static bool GetBool(const nlohmann::json& object, const char* key, bool fallback,
                        const std::filesystem::path& file);
    static std::string GetString(const nlohmann::json& object, const char* key, const std::string& fallback,
                                 const std::filesystem::path& file);
};
