// Start-up cost of the picture catalogue: reading and decoding the built-in pictures and the bundle.
#include "catalogue/SpriteCatalogueLoader.h"

#include <benchmark/benchmark.h>

namespace {

// The source tree's assets folder: this file lives in bench/, next to assets/.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

SpriteCatalogueLoader ShippedLoader() {
    SpriteCatalogueLoader loader(kAssets / "pictures" / "catalogue.json");
    loader.Read();
    return loader;
}

void BM_LoadBuiltInCatalogue(benchmark::State& state) {
    const SpriteCatalogueLoader loader = ShippedLoader();
    for (auto _ : state) {
        SpriteListData catalogue;
        loader.LoadBuiltIn(catalogue);
        benchmark::DoNotOptimize(catalogue.spriteList.data());
    }
    state.counters["pictures"] = static_cast<double>(loader.BuiltInNames().size());
}
BENCHMARK(BM_LoadBuiltInCatalogue)->Unit(benchmark::kMillisecond);

void BM_LoadBundle(benchmark::State& state) {
    const SpriteCatalogueLoader loader = ShippedLoader();
    for (auto _ : state) {
        auto sprites = loader.LoadBundle("PuzzleBundle1");
        benchmark::DoNotOptimize(sprites.data());
    }
}
BENCHMARK(BM_LoadBundle)->Unit(benchmark::kMillisecond);

} // namespace
