// Font assets found in the assets folder.
#include "engine/ui/Font.h"

#include "engine/core/Paths.h"

// Each FromAssets call makes a new Font, while Default() builds one on first use and shares it.
std::shared_ptr<Font> Font::FromAssets(const std::string& fileName) {
    return std::make_shared<Font>(Paths::AssetsPath() / "fonts" / fileName);
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = FromAssets("Inter-Regular.otf");
    return font;
}
