// Building the tag table from its "name:tag1,tag2" entries.
#include "catalogue/SpriteTagsData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

// Builds the tag table by splitting each entry at its first colon and then at its commas, and
// resolving the name through the catalogue. Reload stores the sprites it finds at that moment, so
// it has to run again after the entries or the catalogue change. GetTagSprites returns a pointer
// into the table, which must not be kept across a Reload.
std::vector<std::string> SplitTags(std::string_view text) {
    std::vector<std::string> tags;
    std::size_t start = 0;
    while (true) {
        // Empty pieces are kept: "sea,,summer" gives three tags with an empty one in the middle,
        // and an empty text gives one empty tag. Reload drops them with a warning.
        const std::size_t comma = text.find(',', start);
        tags.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return tags;
        }
        start = comma + 1;
    }
}

} // namespace

void SpriteTagsData::Reload() {
    Log::Info("Reloading filter tags");
    tagSpriteDict.clear();
    std::unordered_map<std::string, std::size_t> tagIndex;
    for (const std::string& entry : spriteTagsList) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            Log::Error(sourceName + ": tag entry \"" + entry +
                       "\" has no colon (expected name:tag1,tag2); skipped");
            continue;
        }
        const std::string name = entry.substr(0, colon);
        const auto sprite = spriteListData ? spriteListData->GetSprite(name) : nullptr;
        for (std::string& tag : SplitTags(std::string_view(entry).substr(colon + 1))) {
            if (tag.empty()) {
                Log::Warning(sourceName + ": tag entry \"" + entry + "\" has an empty tag; skipped that tag");
                continue;
            }
            // The table's current size is the position a new tag's row is about to get; for a
            // known tag it is ignored and the stored position is used.
            auto [it, isNew] = tagIndex.try_emplace(tag, tagSpriteDict.size());
            if (isNew) {
                tagSpriteDict.emplace_back(std::move(tag), std::vector<SpriteListData::SpritePtr>{});
            }
            auto& sprites = tagSpriteDict[it->second].second;
            if (sprite && std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) {
                sprites.push_back(sprite);
            }
        }
    }
}

const std::vector<SpriteListData::SpritePtr>* SpriteTagsData::GetTagSprites(const std::string& tag) const {
    for (const auto& [name, sprites] : tagSpriteDict) {
        if (name == tag) {
            return &sprites;
        }
    }
    return nullptr;
}
