// Look-ups in a string table with fallback.
#include "platform/localization/StringTable.h"

// Looks in the table's own entries, then asks the fallback; an entry with empty text counts as
// found and stops the search.
std::optional<std::string> StringTable::GetEntry(std::string_view key) const {
    if (auto it = entries_.find(key); it != entries_.end()) {
        return it->second;
    }
    if (fallback_ != nullptr && fallback_ != this) {
        return fallback_->GetEntry(key);
    }
    return std::nullopt;
}

std::string StringTable::GetLocalizedString(std::string_view key) const {
    if (auto text = GetEntry(key)) {
        return *text;
    }
    return std::string(key);
}
