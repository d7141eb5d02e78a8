// Content loading at start-up.
#include "app/GameContent.h"

#include "engine/core/Log.h"

// Fills the catalogue before loading the tags, which are given that catalogue. A list that cannot
// be read leaves both unfilled, and failed shared or preset files only log a warning, so
// construction carries on.
GameContent::GameContent() : reader_(SpriteCatalogueLoader::DefaultFile()) {
    if (reader_.Read()) {
        reader_.LoadBuiltIn(*catalogue_);
        reader_.LoadTags(tags_, catalogue_);
    }
    if (!shared_.LoadFromFile(SharedAssetsData::DefaultFile())) {
        Log::Warning("Shared asset defaults in use");
    }
    shared_.LoadSounds();
    if (!presets_.LoadFromFile(PuzzlePresetsData::DefaultFile())) {
        Log::Warning("Puzzle size preset defaults in use");
    }
    Log::Info("Catalogue: " + std::to_string(catalogue_->spriteList.size()) + " pictures");
}
