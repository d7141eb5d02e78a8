// Names of an icon font's glyphs ("settings", "share") from its "name hex" code point list, as UTF-8
// text a label in that font draws as the icon.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

class IconFont {
public:
    /// Reads the list; a missing or unreadable file is logged and leaves the table empty.
    explicit IconFont(const std::filesystem::path& codepointsFile);
    /// The shipped Material Icons list, read once.
    static const IconFont& MaterialIcons();
    /// The shipped Material Icons font file.
    static std::filesystem::path MaterialIconsFontFile();

    /// The glyph as UTF-8, or "" for an unknown name.
    std::string Glyph(std::string_view name) const;
    std::size_t size() const { return codepoints_.size(); }

private:
    std::unordered_map<std::string, char32_t> codepoints_;
};
