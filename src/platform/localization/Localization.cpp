// Selection helpers shared by every localization implementation.
#include "platform/localization/Localization.h"

// Turns a locale, a name or the default into an index, so that each selection goes through the
// virtual SelectLocale() with its range check and notification. Locales are compared by value, in
// all three fields, and the first match wins.
int Localization::SelectedIndex() const {
    const Locale* selected = SelectedLocale();
    if (selected == nullptr) {
        return -1;
    }
    const auto& locales = AvailableLocales();
    for (std::size_t i = 0; i < locales.size(); ++i) {
        if (locales[i] == *selected) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Localization::SelectLocaleByEnglishName(std::string_view englishName) {
    const auto& locales = AvailableLocales();
    for (std::size_t i = 0; i < locales.size(); ++i) {
        if (locales[i].englishName == englishName) {
            return SelectLocale(static_cast<int>(i));
        }
    }
    return false;
}

// Returns what SelectLocale() returns, so selecting the default notifies the listener like any
// other selection.
bool Localization::SelectDefaultLocale() {
    const Locale* fallback = DefaultLocale();
    if (fallback == nullptr) {
        return false;
    }
    const auto& locales = AvailableLocales();
    for (std::size_t i = 0; i < locales.size(); ++i) {
        if (locales[i] == *fallback) {
            return SelectLocale(static_cast<int>(i));
        }
    }
    return false;
}

// The key comes back unchanged both when there is no table and, through StringTable, when no entry
// is found.
std::string Localization::GetLocalizedString(std::string_view key) const {
    if (const StringTable* table = GetTable(kMainTable)) {
        return table->GetLocalizedString(key);
    }
    return std::string(key);
}
