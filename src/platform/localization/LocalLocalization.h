// The localization service of this machine: locales and string tables read from assets/locales/.
#pragma once

#include "platform/localization/LocalizationStore.h"

#include <filesystem>

/// The folder holds "locales.json" ({"defaultLocale": "en", "locales": ["en", "de", ...]}, the order
/// of the language list) and one "<code>.json" per locale:
/// {"code": "de", "englishName": "German", "nativeName": "Deutsch", "tables": {"Main Table": {...}}}.
/// A locale file that is missing or unreadable is logged with its name and left out.
class LocalLocalization : public LocalizationStore {
public:
    /// Reads from Paths::AssetsPath() / "locales".
    LocalLocalization();
    explicit LocalLocalization(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool Initialize() override;

private:
    bool LoadLocaleFile(const std::string& code);

    std::filesystem::path folder_;
};
