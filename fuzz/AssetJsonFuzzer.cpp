// Fuzzes the readers of the JSON config assets and the picture catalogue: each reads the same bytes as
// its file and must log what it cannot use, never crash.
#include "FuzzScratchFolder.h"
#include "catalogue/SpriteCatalogueLoader.h"
#include "catalogue/SpriteListData.h"
#include "catalogue/SpriteTagsData.h"
#include "engine/core/Log.h"
#include "menu/ShopItemsData.h"
#include "puzzle/PuzzlePresetsData.h"
#include "puzzle/SharedAssetsData.h"

#include <cstdint>
#include <fstream>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratchFolder folder("asset-json");
    const auto file = folder.path() / "asset.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PuzzlePresetsData().LoadFromFile(file);
    SharedAssetsData().LoadFromFile(file);
    ShopItemsData().LoadFromFile(file);

    // The catalogue's pictures are not there: only the asset and its tag table are read.
    SpriteCatalogueLoader catalogue(file);
    if (catalogue.Read()) {
        SpriteTagsData tags;
        catalogue.LoadTags(tags, std::make_shared<SpriteListData>());
        for (const std::string& bundle : {std::string("PuzzleBundle1"), std::string()}) {
            catalogue.BundleNames(bundle);
        }
    }
    return 0;
}
