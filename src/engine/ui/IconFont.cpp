// Reading icon code point lists.
#include "engine/ui/IconFont.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Utf8.h"

#include <fstream>
#include <memory>
#include <sstream>

// Parses a "name hex" list into a table once, at construction; Glyph then looks names up and
// encodes the code point as UTF-8. MaterialIcons shares one table but replaces it when the assets
// path changes, so a reference it returned earlier does not survive that change.
IconFont::IconFont(const std::filesystem::path& codepointsFile) {
    std::ifstream in(codepointsFile);
    if (!in) {
        Log::Error("Failed to read icon names from " + codepointsFile.string());
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string hex;
        // Blank lines and lines with a single field are skipped, and anything after the second
        // field is ignored.
        if (!(fields >> name >> hex)) {
            continue;
        }
        try {
            // "e8b8" is stored as 0xE8B8, and a repeated name keeps its last value. The right side
            // is evaluated first, so a throw adds no entry.
            codepoints_[name] = static_cast<char32_t>(std::stoul(hex, nullptr, 16));
        } catch (const std::exception&) {
            // A malformed line names no glyph.
        }
    }
}

const IconFont& IconFont::MaterialIcons() {
    // Read again if the assets folder moved since (it is set early by the app, but after statics).
    static std::filesystem::path readFrom;
    static std::unique_ptr<IconFont> icons;
    const std::filesystem::path file = Paths::AssetsPath() / "fonts" / "MaterialIcons-Regular.codepoints";
    if (icons == nullptr || readFrom != file) {
        icons = std::make_unique<IconFont>(file);
        readFrom = file;
    }
    return *icons;
}

std::filesystem::path IconFont::MaterialIconsFontFile() {
    return Paths::AssetsPath() / "fonts" / "MaterialIcons-Regular.ttf";
}

std::string IconFont::Glyph(std::string_view name) const {
    const auto it = codepoints_.find(std::string(name));
    std::string glyph;
    if (it != codepoints_.end()) {
        Utf8::Append(glyph, it->second);
    }
    return glyph;
}
