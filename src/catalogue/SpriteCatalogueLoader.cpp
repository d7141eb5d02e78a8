// Reading the catalogue asset; its pictures are sized from their headers and decoded when first shown.
#include "catalogue/SpriteCatalogueLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/image/ImageCodec.h"
#include "tools/AssetJson.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns the names in the catalogue file into sprites in two stages. Read fills the name lists, and
// LoadBuiltIn, LoadBundle and LoadTags work from those lists later, so before a successful Read
// they find nothing to load. Lists of pictures go through MakeSprite, which checks the header and
// leaves the pixels to a callback, while LoadPicture decodes at once. A picture or name that
// cannot be used is logged and left out, so one bad item does not cost the rest.
constexpr const char* kPictureExtension = ".jpg";

// A value that is not an array yields an empty list, and entries that are not non-empty strings
// are dropped, so the result can be shorter than the list in the file.
std::vector<std::string> ReadNames(const nlohmann::json& list, const char* what,
                                   const std::filesystem::path& file) {
    std::vector<std::string> names;
    if (!list.is_array()) {
        Log::Error("Catalogue file " + file.string() + ": \"" + what + "\" is not a list");
        return names;
    }
    for (const auto& item : list) {
        if (item.is_string() && !item.get<std::string>().empty()) {
            names.push_back(item.get<std::string>());
        } else {
            Log::Warning("Catalogue file " + file.string() + ": \"" + what + "\" entry " + item.dump() +
                         " is not a name; skipped");
        }
    }
    return names;
}

/// Bottom-up RGBA8 pixels of a catalogue picture, decoded now; empty (logged) when it cannot be.
std::vector<std::uint8_t> DecodePicture(const std::filesystem::path& file) {
    constexpr int side = SpriteCatalogueLoader::kPictureSize;
    PixelImage image;
    if (const ImageStatus status = ImageCodec::Load(file, image, ImageSizeLimit::Exactly(side, side));
        !status) {
        Log::Error("Failed to load catalogue picture " + file.string() + ": " + status.error);
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(image.width) * 4U;
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    // Flips the image vertically: output row y comes from row height - 1 - y, so with 512 rows the
    // first output row is a copy of row 511.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&bottomUp[static_cast<std::size_t>(y) * row],
                    &image.pixels[static_cast<std::size_t>(image.height - 1 - y) * row], row);
    }
    return bottomUp;
}

/// The picture's sprite, sized from its file's header and decoded only when first drawn or read; null
/// after logging why when the header already rules it out.
SpriteListData::SpritePtr MakeSprite(const std::filesystem::path& file, const std::string& name) {
    constexpr int side = SpriteCatalogueLoader::kPictureSize;
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    ImageStatus status = ImageCodec::ReadFile(file, bytes);
    if (status) {
        status = ImageCodec::ReadSize(bytes, width, height);
    }
    // Compared only when both earlier steps succeeded, so the message of the first failure is the
    // one that reaches the log.
    if (status && (width != side || height != side)) {
        status = ImageStatus::Fail("it is " + std::to_string(width) + " x " + std::to_string(height) +
                                   ", not " + std::to_string(side) + " x " + std::to_string(side));
    }
    if (!status) {
        Log::Error("Failed to load catalogue picture " + file.string() + ": " + status.error + "; skipped");
        return nullptr;
    }
    // The callback owns a copy of the path because it runs after this function has returned. The
    // bytes read above are not kept, so the file is opened again at that time and must still be in
    // place.
    auto texture = Texture::Deferred(width, height, [file] { return DecodePicture(file); });
    texture->SetName(name);
    // At 100 pixels per unit a 512-pixel side spans 5.12 world units.
    auto sprite = Sprite::Create(std::move(texture), 100.0f);
    sprite->SetName(name);
    return sprite;
}

} // namespace

// The folder is taken from file_ because the parameter has been moved from by then. This relies on
// file_ being declared before folder_ in the class, since members are initialised in declaration
// order.
SpriteCatalogueLoader::SpriteCatalogueLoader(std::filesystem::path catalogueFile)
    : file_(std::move(catalogueFile)), folder_(file_.parent_path()) {}

std::filesystem::path SpriteCatalogueLoader::DefaultFile() {
    return Paths::AssetsPath() / "pictures" / "catalogue.json";
}

bool SpriteCatalogueLoader::Read() {
    // Cleared before the file is opened, so a failed read leaves the loader empty instead of
    // holding the names of an earlier one.
    builtInNames_.clear();
    bundles_.clear();
    tagEntries_.clear();
    const auto json = AssetJson::ReadObject(file_);
    if (!json) {
        return false;
    }
    if (auto list = json->find("spriteList"); list != json->end()) {
        builtInNames_ = ReadNames(*list, "spriteList", file_);
    }
    if (auto list = json->find("spriteTagsList"); list != json->end()) {
        tagEntries_ = ReadNames(*list, "spriteTagsList", file_);
    }
    if (auto bundles = json->find("bundles"); bundles != json->end() && bundles->is_object()) {
        for (const auto& [bundle, names] : bundles->items()) {
            bundles_[bundle] = ReadNames(names, "bundles", file_);
        }
    }
    return true;
}

std::vector<std::string> SpriteCatalogueLoader::BundleNames(const std::string& bundle) const {
    auto it = bundles_.find(bundle);
    return it == bundles_.end() ? std::vector<std::string>{} : it->second;
}

void SpriteCatalogueLoader::LoadBuiltIn(SpriteListData& catalogue) const {
    catalogue.spriteList = LoadPictures(BuiltInFolder(), builtInNames_);
    // Init indexes whatever spriteList holds, so it has to follow the assignment.
    catalogue.Init();
}

// Reload resolves names through the catalogue and uses sourceName in its messages, so the fields
// are set before it runs. Load the pictures into the catalogue first: ones added afterwards stay
// out of the tag table until the next Reload.
void SpriteCatalogueLoader::LoadTags(SpriteTagsData& tags, std::shared_ptr<SpriteListData> catalogue) const {
    tags.spriteListData = std::move(catalogue);
    tags.spriteTagsList = tagEntries_;
    tags.sourceName = file_.string();
    tags.Reload();
}

std::vector<SpriteListData::SpritePtr> SpriteCatalogueLoader::LoadBundle(const std::string& bundle) const {
    return LoadPictures(BundleFolder(bundle), BundleNames(bundle));
}

std::vector<SpriteListData::SpritePtr>
SpriteCatalogueLoader::LoadPictures(const std::filesystem::path& folder,
                                    const std::vector<std::string>& names) {
    std::vector<SpriteListData::SpritePtr> sprites;
    sprites.reserve(names.size());
    for (const std::string& name : names) {
        // A skipped picture shortens the result, so a position in it need not match the same
        // position in names.
        if (auto sprite = MakeSprite(folder / (name + kPictureExtension), name)) {
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

SpriteListData::SpritePtr SpriteCatalogueLoader::LoadPicture(const std::filesystem::path& file,
                                                             const std::string& name) {
    std::vector<std::uint8_t> pixels = DecodePicture(file);
    // DecodePicture has already logged the reason.
    if (pixels.empty()) {
        return nullptr;
    }
    auto texture = Texture::FromPixels(kPictureSize, kPictureSize, std::move(pixels));
    texture->SetName(name);
    auto sprite = Sprite::Create(std::move(texture), 100.0f);
    sprite->SetName(name);
    return sprite;
}
