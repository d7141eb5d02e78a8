// A named table of localized texts for one locale, with an optional table to fall back on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class StringTable {
public:
    StringTable() = default;
    StringTable(std::string name, std::map<std::string, std::string, std::less<>> entries)
        : name_(std::move(name)), entries_(std::move(entries)) {}

    const std::string& Name() const { return name_; }

    /// The text of an entry; the fallback table's when this one lacks it; none when neither has it.
    std::optional<std::string> GetEntry(std::string_view key) const;
    bool HasEntry(std::string_view key) const { return GetEntry(key).has_value(); }
    /// The entry's text, or the key itself when no table has it (labels then read unlocalized).
    std::string GetLocalizedString(std::string_view key) const;

    /// Entries of this table only, without the fallback.
    const std::map<std::string, std::string, std::less<>>& OwnEntries() const { return entries_; }
    void SetEntry(std::string key, std::string text) { entries_[std::move(key)] = std::move(text); }
    /// The table consulted for missing keys; it must outlive this one. Null for none.
    void SetFallback(const StringTable* fallback) { fallback_ = fallback; }

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> entries_;
    const StringTable* fallback_ = nullptr;
};
