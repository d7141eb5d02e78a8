// The game's content read from the assets folder at start-up: the picture catalogue and its tags, the
// shared asset (prices, rewards, sounds) and the puzzle size presets. Bad entries are logged and left
// out; the game still runs.
#pragma once

#include "catalogue/SpriteCatalogueLoader.h"
#include "catalogue/SpriteListData.h"
#include "catalogue/SpriteTagsData.h"
#include "puzzle/PuzzlePresetsData.h"
#include "puzzle/SharedAssetsData.h"

#include <memory>

class GameContent {
public:
    /// Reads everything under Paths::AssetsPath(); needs the renderer for the pictures' textures.
    GameContent();

    const SpriteCatalogueLoader& catalogueReader() const { return reader_; }
    SpriteListData& catalogue() { return *catalogue_; }
    SpriteTagsData& tags() { return tags_; }
    SharedAssetsData& sharedAssets() { return shared_; }
    const PuzzlePresetsData& presets() const { return presets_; }

private:
    SpriteCatalogueLoader reader_;
    std::shared_ptr<SpriteListData> catalogue_ = std::make_shared<SpriteListData>();
    SpriteTagsData tags_;
    SharedAssetsData shared_;
    PuzzlePresetsData presets_;
};
