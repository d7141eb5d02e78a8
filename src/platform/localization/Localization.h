// The localization service: the available locales, the selected one and its string tables.
#pragma once

#include "platform/localization/Locale.h"
#include "platform/localization/StringTable.h"

#include <functional>
#include <string_view>
#include <vector>

class Localization {
public:
    /// The string table every screen uses.
    static constexpr std::string_view kMainTable = "Main Table";

    using LocaleChanged = std::function<void(const Locale&)>;

    virtual ~Localization() = default;

    /// Loads the locales and tables; false when nothing usable was found. Safe to call again.
    virtual bool Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    /// The locales in the order the language list shows them.
    virtual const std::vector<Locale>& AvailableLocales() const = 0;
    /// The selected locale; null before one is selected or when there is none.
    virtual const Locale* SelectedLocale() const = 0;
    /// The project's default locale (English); null when there are no locales.
    virtual const Locale* DefaultLocale() const = 0;
    /// Selects the available locale at index; false (nothing changes) for an index out of range.
    virtual bool SelectLocale(int index) = 0;
    /// The named table of the selected locale, falling back to the default locale's entries; null when
    /// no locale is selected or the table exists in neither.
    virtual const StringTable* GetTable(std::string_view tableName) const = 0;
    /// Called after every change of the selected locale.
    virtual void SetLocaleChangedListener(LocaleChanged listener) = 0;

    /// Index of the selected locale in AvailableLocales(), -1 when none.
    int SelectedIndex() const;
    /// Selects the first locale whose English name matches; false when none does.
    bool SelectLocaleByEnglishName(std::string_view englishName);
    /// Selects the default locale; false when there is none.
    bool SelectDefaultLocale();
    /// The text of key in the Main Table of the selected locale, or the key itself.
    std::string GetLocalizedString(std::string_view key) const;
};
