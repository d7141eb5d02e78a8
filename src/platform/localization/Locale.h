// One language the game can be shown in: its code and the culture's English and native names.
#pragma once

#include <string>

struct Locale {
    /// Short identifier, also the name of the locale's file ("de" for assets/locales/de.json).
    std::string code;
    /// The culture's name in English ("German"); this is what the save data stores.
    std::string englishName;
    /// The culture's name in its own language ("Deutsch"); what the language list shows.
    std::string nativeName;

    bool operator==(const Locale&) const = default;
};
