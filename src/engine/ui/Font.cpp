// Font assets found in the assets folder.
#include "engine/ui/Font.h"

#include "engine/core/Paths.h"

std::shared_ptr<Font> Font::FromAssets(const std::string& fileName) {
    return std::make_shared<Font>(Paths::AssetsPath() / "fonts" / fileName);
}

const std::shared_ptr<Font>& Font::Default() {
    // Follows the assets folder, which the app sets after start-up code may already have asked.
    static std::shared_ptr<Font> font;
    const std::filesystem::path file = Paths::AssetsPath() / "fonts" / "Inter-Regular.otf";
    if (font == nullptr || font->file() != file) {
        font = std::make_shared<Font>(file);
    }
    return font;
}
