// Reading the catalogue asset and decoding its pictures on a few worker threads.
#include "catalogue/SpriteCatalogueLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "platform/image/ImageCodec.h"
#include "tools/AssetJson.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

constexpr const char* kPictureExtension = ".jpg";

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

/// A decoded picture, or the reason it cannot be used. Touches nothing shared, so workers may run it.
struct DecodedPicture {
    PixelImage image;
    std::string error;
};

DecodedPicture DecodePicture(const std::filesystem::path& file) {
    DecodedPicture result;
    // A picture of another size is refused from its header, before its pixels are decoded.
    constexpr int side = SpriteCatalogueLoader::kPictureSize;
    if (const ImageStatus status = ImageCodec::Load(file, result.image, ImageSizeLimit::Exactly(side, side));
        !status) {
        result.error =
            "Failed to load catalogue picture " + file.string() + ": " + status.error + "; skipped";
    }
    return result;
}

/// The picture's sprite, or null after logging why.
SpriteListData::SpritePtr MakeSprite(const DecodedPicture& picture, const std::string& name) {
    if (!picture.error.empty()) {
        Log::Error(picture.error);
        return nullptr;
    }
    const PixelImage& image = picture.image;
    auto texture = Texture::FromTopDownPixels(image.width, image.height, image.pixels);
    if (!texture) {
        Log::Error("Catalogue picture " + name + " could not become a texture; skipped");
        return nullptr;
    }
    texture->SetName(name);
    auto sprite = Sprite::Create(std::move(texture), 100.0f);
    sprite->SetName(name);
    return sprite;
}

} // namespace

SpriteCatalogueLoader::SpriteCatalogueLoader(std::filesystem::path catalogueFile)
    : file_(std::move(catalogueFile)), folder_(file_.parent_path()) {}

std::filesystem::path SpriteCatalogueLoader::DefaultFile() {
    return Paths::AssetsPath() / "pictures" / "catalogue.json";
}

bool SpriteCatalogueLoader::Read() {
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
    catalogue.Init();
}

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
    // Decoding is the slow part and touches nothing shared; textures are made afterwards on this thread.
    std::vector<DecodedPicture> decoded(names.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < names.size(); i = next++) {
            decoded[i] = DecodePicture(folder / (names[i] + kPictureExtension));
        }
    };
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min<std::size_t>({4, hardware, names.size()});
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (auto& thread : threads) {
        thread.join();
    }

    std::vector<SpriteListData::SpritePtr> sprites;
    sprites.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (auto sprite = MakeSprite(decoded[i], names[i])) {
            sprites.push_back(std::move(sprite));
        }
        decoded[i] = {}; // frees the decoded pixels as we go
    }
    return sprites;
}

SpriteListData::SpritePtr SpriteCatalogueLoader::LoadPicture(const std::filesystem::path& file,
                                                             const std::string& name) {
    return MakeSprite(DecodePicture(file), name);
}
