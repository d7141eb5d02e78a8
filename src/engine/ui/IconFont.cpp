// Reading icon code point lists and encoding code points as UTF-8.
#include "engine/ui/IconFont.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <fstream>
#include <sstream>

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
        if (!(fields >> name >> hex)) {
            continue;
        }
        try {
            codepoints_[name] = static_cast<char32_t>(std::stoul(hex, nullptr, 16));
        } catch (const std::exception&) {
            // A malformed line names no glyph.
        }
    }
}

const IconFont& IconFont::MaterialIcons() {
    static const IconFont icons(Paths::AssetsPath() / "fonts" / "MaterialIcons-Regular.codepoints");
    return icons;
}

std::filesystem::path IconFont::MaterialIconsFontFile() {
    return Paths::AssetsPath() / "fonts" / "MaterialIcons-Regular.ttf";
}

std::string IconFont::Glyph(std::string_view name) const {
    const auto it = codepoints_.find(std::string(name));
    return it != codepoints_.end() ? EncodeUtf8(it->second) : std::string();
}

std::string IconFont::EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}
