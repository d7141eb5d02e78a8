// Locales and their string tables held in memory; the shared core of the local and the fake service.
#pragma once

#include "platform/localization/Localization.h"

#include <map>
#include <string>

class LocalizationStore : public Localization {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    LocalizationStore() = default;
    // Tables point at the default locale's tables for their fallback; a copy would point into the original.
    LocalizationStore(const LocalizationStore&) = delete;
    LocalizationStore& operator=(const LocalizationStore&) = delete;

    bool IsInitialized() const override { return initialized_; }
    const std::vector<Locale>& AvailableLocales() const override { return locales_; }
    const Locale* SelectedLocale() const override;
    const Locale* DefaultLocale() const override;
    bool SelectLocale(int index) override;
    const StringTable* GetTable(std::string_view tableName) const override;
    void SetLocaleChangedListener(LocaleChanged listener) override { listener_ = std::move(listener); }

    /// Adds a locale (replacing the tables of one with the same code) with its tables by name.
    void AddLocale(const Locale& locale, const std::map<std::string, Entries>& tables);
    /// The locale whose entries fill the gaps of the others; the first added one until set.
    void SetDefaultLocaleCode(std::string code);
    /// Drops every locale and the selection.
    void Clear();

protected:
    void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    const StringTable* FindTable(const std::string& code, std::string_view tableName) const;
    void LinkFallbacks();

    std::vector<Locale> locales_;
    // code -> table name -> table. std::map keeps the addresses that fallbacks point at stable.
    std::map<std::string, std::map<std::string, StringTable, std::less<>>> tables_;
    std::string defaultCode_;
    int selected_ = -1;
    bool initialized_ = false;
    LocaleChanged listener_;
};
