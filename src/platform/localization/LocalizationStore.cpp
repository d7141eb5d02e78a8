// In-memory locales with English (the default locale) filling the gaps of every other table.
#include "platform/localization/LocalizationStore.h"

// Keeps the locales in a list, the selection as an index into it, and the tables in a map by
// locale code. Look-ups go to the selected locale first; missing entries are found through a
// pointer from each table to the default locale's table of the same name. Changes to the tables or
// the default code end in LinkFallbacks(), which sets those pointers anew.
const Locale* LocalizationStore::SelectedLocale() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(locales_.size())) {
        return nullptr;
    }
    return &locales_[static_cast<std::size_t>(selected_)];
}

// A default code that matches no locale gives the first one: with "fr" set but only en and de
// added, the result is en.
const Locale* LocalizationStore::DefaultLocale() const {
    for (const Locale& locale : locales_) {
        if (locale.code == defaultCode_) {
            return &locale;
        }
    }
    return locales_.empty() ? nullptr : &locales_.front();
}

bool LocalizationStore::SelectLocale(int index) {
    if (index < 0 || index >= static_cast<int>(locales_.size())) {
        return false;
    }
    // Stored before the listener runs, so the listener already sees the new locale through
    // SelectedLocale() and GetTable().
    selected_ = index;
    if (listener_) {
        listener_(locales_[static_cast<std::size_t>(index)]);
    }
    return true;
}

const StringTable* LocalizationStore::FindTable(const std::string& code, std::string_view tableName) const {
    auto byCode = tables_.find(code);
    if (byCode == tables_.end()) {
        return nullptr;
    }
    auto table = byCode->second.find(tableName);
    return table == byCode->second.end() ? nullptr : &table->second;
}

const StringTable* LocalizationStore::GetTable(std::string_view tableName) const {
    const Locale* selected = SelectedLocale();
    if (selected == nullptr) {
        return nullptr;
    }
    if (const StringTable* own = FindTable(selected->code, tableName)) {
        return own;
    }
    // A locale without this table at all still reads the default locale's texts.
    const Locale* fallback = DefaultLocale();
    return fallback == nullptr ? nullptr : FindTable(fallback->code, tableName);
}

void LocalizationStore::AddLocale(const Locale& locale, const std::map<std::string, Entries>& tables) {
    bool known = false;
    for (Locale& existing : locales_) {
        if (existing.code == locale.code) {
            // Overwriting in place keeps the locale's index, so a current selection stays valid.
            existing = locale;
            known = true;
        }
    }
    if (!known) {
        locales_.push_back(locale);
    }
    if (defaultCode_.empty()) {
        defaultCode_ = locale.code;
    }
    auto& byName = tables_[locale.code];
    // Other locales' tables may point at the ones destroyed here; those pointers must not be used
    // until LinkFallbacks() below has replaced them.
    byName.clear();
    for (const auto& [name, entries] : tables) {
        byName.emplace(name, StringTable(name, entries));
    }
    LinkFallbacks();
}

void LocalizationStore::SetDefaultLocaleCode(std::string code) {
    defaultCode_ = std::move(code);
    LinkFallbacks();
}

// The listener is kept, so it needn't be set again after a reload.
void LocalizationStore::Clear() {
    locales_.clear();
    tables_.clear();
    defaultCode_.clear();
    selected_ = -1;
    initialized_ = false;
}

void LocalizationStore::LinkFallbacks() {
    const Locale* fallback = DefaultLocale();
    for (auto& [code, byName] : tables_) {
        for (auto& [name, table] : byName) {
            // The default locale's own tables get no fallback, which ends the chain: a look-up
            // visits at most two tables.
            const bool isDefault = fallback == nullptr || code == fallback->code;
            table.SetFallback(isDefault ? nullptr : FindTable(fallback->code, name));
        }
    }
}
