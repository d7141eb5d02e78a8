// The tag table of the gallery filter: which catalogue images carry which tag.
#pragma once

#include "catalogue/SpriteListData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class SpriteTagsData {
public:
    using TagSprites = std::pair<std::string, std::vector<SpriteListData::SpritePtr>>;

    /// The catalogue the names refer to.
    std::shared_ptr<SpriteListData> spriteListData;
    /// One entry per image: its name, a colon, then its tags separated by commas ("beach:sea,summer").
    std::vector<std::string> spriteTagsList;
    /// Built by Reload: tags in the order they first appear in spriteTagsList, each with its images.
    std::vector<TagSprites> tagSpriteDict;
    /// Where the entries came from, named in the log when one is malformed.
    std::string sourceName = "tag table";

    /// Rebuilds tagSpriteDict. Tags are taken exactly as written. An entry without a colon is logged and
    /// skipped; a tag whose image is missing from the catalogue is still listed, with fewer images. An
    /// image is listed once per tag even when an entry names that tag twice.
    void Reload();

    /// The images of a tag; null when the tag is unknown.
    const std::vector<SpriteListData::SpritePtr>* GetTagSprites(const std::string& tag) const;
};
