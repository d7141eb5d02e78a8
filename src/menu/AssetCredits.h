// Credits of the shipped pictures, sounds and fonts, read from the credit tables next to them, so the
// game can show who made each one (attribution licences ask for it).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AssetCredit {
    /// The asset's path below assets/ ("pictures/catalogue/owl.jpg", "sounds/click.ogg").
    std::string file;
    std::string title;
    std::string author;
    /// SPDX identifier, or "public-domain".
    std::string licence;
    std::string sourceUrl;

    /// "Title by Author (Licence), Source" with "public domain" spelled out.
    std::string Line() const;
};

class AssetCredits {
public:
    /// Reads pictures/catalogue.tsv, sounds/sounds.tsv and fonts/fonts.tsv under the assets folder.
    /// A table that is missing, or a row without the needed columns, is logged with the file name and
    /// skipped. False when no table could be read.
    bool Load(const std::filesystem::path& assetsFolder);
    /// Reads one tab-separated table whose file paths are relative to folderBelowAssets.
    bool LoadTable(const std::filesystem::path& table, const std::string& folderBelowAssets);

    const std::vector<AssetCredit>& Entries() const { return entries_; }
    /// The credit of a catalogue picture by its name (the file name without ".jpg").
    std::optional<AssetCredit> ForPicture(const std::string& pictureName) const;
    /// Every credit as one line each, pictures first: the text of the credits panel.
    std::string CreditsText() const;

private:
    std::vector<AssetCredit> entries_;
};
