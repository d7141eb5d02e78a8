// Font assets found in the assets folder.
#include "engine/ui/Font.h"

#include "engine/core/Paths.h"

std::shared_ptr<Font> Font::FromAssets(const std::string& fileName) {
    return std::make_shared<Font>(Paths::AssetsPath() / "fonts" / fileName);
}

namespace {
/// A font below the assets folder that follows the folder, which the app sets after start-up code
/// may already have asked for it.
const std::shared_ptr<Font>& Following(std::shared_ptr<Font>& slot, const char* fileName) {
    const std::filesystem::path file = Paths::AssetsPath() / "fonts" / fileName;
    if (slot == nullptr || slot->file() != file) {
        slot = std::make_shared<Font>(file);
    }
    return slot;
}
} // namespace

const std::shared_ptr<Font>& Font::Default() {
    static std::shared_ptr<Font> font;
    return Following(font, "Inter-Regular.otf");
}

const std::shared_ptr<Font>& Font::DefaultBold() {
    static std::shared_ptr<Font> font;
    return Following(font, "Inter-SemiBold.otf");
}
