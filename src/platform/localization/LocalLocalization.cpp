// Reads the locale index and each locale's tables; bad files are logged and skipped.
#include "platform/localization/LocalLocalization.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Turns the JSON files of the locale folder into locales held by the base store. Initialize()
// reads the index first, then hands each listed code to LoadLocaleFile(), which checks one file
// and passes its tables to AddLocale(). A file that fails is logged and skipped, so the service
// starts as long as one locale loads.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Failed to read locale file " + file.string() + ": cannot open it");
        return false;
    }
    try {
        out = nlohmann::json::parse(in);
        return true;
    } catch (const std::exception& e) {
        Log::Error("Failed to read locale file " + file.string() + ": " + e.what());
        return false;
    }
}

// A missing field and one of another type both give an empty string, so callers need only test for
// empty.
std::string StringField(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

LocalLocalization::LocalLocalization() : folder_(Paths::AssetsPath() / "locales") {}

bool LocalLocalization::Initialize() {
    // Starting from nothing lets a repeated call reload cleanly; it also drops the selection, so a
    // locale has to be selected again afterwards.
    Clear();
    nlohmann::json index;
    const auto indexFile = folder_ / "locales.json";
    if (!ReadJsonFile(indexFile, index)) {
        return false;
    }
    const auto locales = index.find("locales");
    if (!index.is_object() || locales == index.end() || !locales->is_array()) {
        Log::Error("Failed to read locale file " + indexFile.string() + ": no \"locales\" list");
        return false;
    }
    // The index order becomes the order of AvailableLocales(). The result of each load is ignored
    // so that one bad file doesn't stop the rest.
    for (const auto& code : *locales) {
        if (code.is_string()) {
            LoadLocaleFile(code.get<std::string>());
        }
    }
    // AddLocale() has already made the first loaded locale the default; the index overrides that
    // only when it names one.
    if (std::string defaultCode = StringField(index, "defaultLocale"); !defaultCode.empty()) {
        SetDefaultLocaleCode(std::move(defaultCode));
    }
    SetInitialized(!AvailableLocales().empty());
    return IsInitialized();
}

bool LocalLocalization::LoadLocaleFile(const std::string& code) {
    const auto file = folder_ / (code + ".json");
    nlohmann::json data;
    if (!ReadJsonFile(file, data)) {
        return false;
    }
    Locale locale{code, StringField(data, "englishName"), StringField(data, "nativeName")};
    const auto tables = data.find("tables");
    if (!data.is_object() || locale.englishName.empty() || tables == data.end() || !tables->is_object()) {
        Log::Error("Failed to read locale file " + file.string() + ": needs englishName and tables");
        return false;
    }
    if (locale.nativeName.empty()) {
        locale.nativeName = locale.englishName;
    }
    std::map<std::string, Entries> byName;
    for (const auto& [name, entries] : tables->items()) {
        if (!entries.is_object()) {
            Log::Warning("Locale file " + file.string() + ": table \"" + name + "\" is not an object");
            continue;
        }
        // Creates the table even when it has no entries.
        Entries& table = byName[name];
        for (const auto& [key, text] : entries.items()) {
            if (text.is_string()) {
                // Entries that are not strings stay out of the table, so their keys are looked up
                // in the default locale instead.
                table.emplace(key, text.get<std::string>());
            } else {
                Log::Warning("Locale file " + file.string() + ": entry \"" + key + "\" is not a text");
            }
        }
    }
    AddLocale(locale, byName);
    return true;
}
