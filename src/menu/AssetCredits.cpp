// Reading the tab-separated credit tables.
#include "menu/AssetCredits.h"

#include "engine/core/Log.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

// Turns the tab-separated credit tables into a list of credits and formats them as text. Load
// empties the list and runs LoadTable for pictures, sounds and fonts, each appending its rows.
// LoadTable maps header names to column positions, so the column order is free, and skips
// incomplete rows. ForPicture and CreditsText then read the same list, in the order it was loaded.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Empty cells are kept so that later columns don't shift: "a", two tabs and "b" give three
        // cells, the middle one empty.
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

// getline removes only the line feed, so a file with CRLF endings would otherwise leave a carriage
// return in the last column's name and cells.
std::string StripCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

} // namespace

std::string AssetCredit::Line() const {
    const std::string licenceName = licence == "public-domain" ? "public domain" : licence;
    std::string line = title + " by " + author + " (" + licenceName + ")";
    if (!sourceUrl.empty()) {
        line += ", " + sourceUrl;
    }
    return line;
}

bool AssetCredits::Load(const std::filesystem::path& assetsFolder) {
    entries_.clear();
    bool any = false;
    // The |= operator does not short-circuit, so the later tables are read even after one has
    // succeeded.
    any |= LoadTable(assetsFolder / "pictures" / "catalogue.tsv", "pictures");
    any |= LoadTable(assetsFolder / "sounds" / "sounds.tsv", "");
    any |= LoadTable(assetsFolder / "fonts" / "fonts.tsv", "");
    return any;
}

// Appends without clearing, so calling it twice for one table lists its credits twice.
bool AssetCredits::LoadTable(const std::filesystem::path& table, const std::string& folderBelowAssets) {
    std::ifstream in(table);
    std::string header;
    if (!in || !std::getline(in, header)) {
        Log::Error("Failed to read credit table " + table.string());
        return false;
    }
    std::map<std::string, std::size_t> column;
    const auto names = SplitTabs(StripCarriageReturn(header));
    for (std::size_t i = 0; i < names.size(); ++i) {
        column[names[i]] = i;
    }
    // source_url is not required; without it the credit has an empty source, which Line leaves
    // out.
    for (const char* needed : {"file", "title", "author", "licence"}) {
        if (!column.contains(needed)) {
            Log::Error("Credit table " + table.string() + " has no \"" + needed + "\" column");
            return false;
        }
    }
    int lineNumber = 1;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        line = StripCarriageReturn(line);
        if (line.empty()) {
            continue;
        }
        const auto cells = SplitTabs(line);
        auto cell = [&](const char* name) {
            auto it = column.find(name);
            // A row may have fewer cells than the header; a missing cell reads as empty.
            return it != column.end() && it->second < cells.size() ? cells[it->second] : std::string();
        };
        AssetCredit credit{cell("file"), cell("title"), cell("author"), cell("licence"), cell("source_url")};
        if (credit.file.empty() || credit.title.empty() || credit.author.empty() || credit.licence.empty()) {
            Log::Warning("Credit table " + table.string() + ": line " + std::to_string(lineNumber) +
                         " lacks a file, title, author or licence; skipped");
            continue;
        }
        // Makes the path relative to the assets folder, which the "pictures/" test in ForPicture
        // depends on: "catalogue/owl.jpg" becomes "pictures/catalogue/owl.jpg".
        if (!folderBelowAssets.empty()) {
            credit.file = folderBelowAssets + "/" + credit.file;
        }
        entries_.push_back(std::move(credit));
    }
    return true;
}

std::optional<AssetCredit> AssetCredits::ForPicture(const std::string& pictureName) const {
    for (const auto& credit : entries_) {
        const std::filesystem::path file(credit.file);
        // The stem drops folder and extension, so "owl" finds "pictures/catalogue/owl.jpg". The
        // first match wins if two folders hold the same name.
        if (credit.file.starts_with("pictures/") && file.stem().string() == pictureName) {
            return credit;
        }
    }
    return std::nullopt;
}

std::string AssetCredits::CreditsText() const {
    std::ostringstream text;
    for (const auto& credit : entries_) {
        text << credit.Line() << '\n';
    }
    return text.str();
}
