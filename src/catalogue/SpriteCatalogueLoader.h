// Reads the catalogue asset (assets/pictures/catalogue.json) and turns its pictures into sprites.
#pragma once

#include "catalogue/SpriteListData.h"
#include "catalogue/SpriteTagsData.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// catalogue.json: {"spriteList": [built-in names], "bundles": {"PuzzleBundle1": [names]},
/// "spriteTagsList": ["name:tag1,tag2", ...]}. Built-in pictures live in catalogue/<name>.jpg and a
/// bundle's in bundle/<bundle>/<name>.jpg, next to the file.
class SpriteCatalogueLoader {
public:
    /// Every catalogue picture is this many pixels on each side.
    static constexpr int kPictureSize = 512;

    explicit SpriteCatalogueLoader(std::filesystem::path catalogueFile);
    /// assets/pictures/catalogue.json under Paths::AssetsPath().
    static std::filesystem::path DefaultFile();

    /// Reads the asset; false (logged with the file name) when it is missing or malformed.
    bool Read();

    const std::vector<std::string>& BuiltInNames() const { return builtInNames_; }
    const std::vector<std::string>& TagEntries() const { return tagEntries_; }
    /// Names of a bundle's pictures; empty for an unknown bundle.
    std::vector<std::string> BundleNames(const std::string& bundle) const;
    std::filesystem::path BuiltInFolder() const { return folder_ / "catalogue"; }
    /// The folder holding one folder per bundle.
    std::filesystem::path BundlesFolder() const { return folder_ / "bundle"; }
    std::filesystem::path BundleFolder(const std::string& bundle) const { return BundlesFolder() / bundle; }

    /// Fills the catalogue's built-in list (and its name index) with the pictures that load.
    void LoadBuiltIn(SpriteListData& catalogue) const;
    /// The tag entries with the catalogue they refer to, and the table built once (Reload).
    void LoadTags(SpriteTagsData& tags, std::shared_ptr<SpriteListData> catalogue) const;
    /// The pictures of a bundle that load, in the asset's order (for SpriteListData::AddSprites).
    std::vector<SpriteListData::SpritePtr> LoadBundle(const std::string& bundle) const;

    /// The named pictures of a folder as centred sprites named like the files. Only each file's header is
    /// read now: a picture that is missing, unreadable or not 512 x 512 by its header is logged with its
    /// file name and left out; the pixels are decoded when the picture is first drawn or read (one whose
    /// data is broken past its header then shows grey, logged).
    static std::vector<SpriteListData::SpritePtr> LoadPictures(const std::filesystem::path& folder,
                                                               const std::vector<std::string>& names);
    /// One picture as a sprite; null (and a log line) when it cannot be used.
    static SpriteListData::SpritePtr LoadPicture(const std::filesystem::path& file, const std::string& name);

private:
    std::filesystem::path file_;
    std::filesystem::path folder_;
    std::vector<std::string> builtInNames_;
    std::map<std::string, std::vector<std::string>> bundles_;
    std::vector<std::string> tagEntries_;
};
