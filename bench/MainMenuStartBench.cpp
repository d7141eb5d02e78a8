// Cost of entering the main menu once the content is loaded: building the scene's objects in code and
// running its first frame (the controller's scene start, the settings panel's set-up, text layout).
// Goal: under 20 ms on the development machine.
#include "catalogue/SpriteCatalogueLoader.h"
#include "catalogue/SpriteTagsData.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "menu/MainMenuLayout.h"
#include "platform/ads/AdSdks.h"
#include "platform/ads/FakeAdQualitySdk.h"
#include "platform/ads/FakeAdSourceDataProcessing.h"
#include "platform/ads/FakeFullscreenAdSdk.h"
#include "platform/ads/FakeMediationAdSdk.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/assets/FakeAssetDelivery.h"
#include "platform/attribution/FakeAttributionTracker.h"
#include "platform/games/FakeGamesService.h"
#include "platform/localization/LocalLocalization.h"
#include "platform/review/FakeReviewService.h"
#include "platform/services/FakeGamingServicesCore.h"
#include "puzzle/PuzzlePresetsData.h"
#include "puzzle/SharedAssetsData.h"
#include "state/GameManager.h"
#include "state/GameServices.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

// __FILE__ is the path given at build time, so the source tree must still be there at run time; a
// relative path resolves against the working directory.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

/// The run's content and a consented game manager on local fakes, as when the menu is entered.
struct MenuWorld {
    MenuWorld() : strings(kAssets / "locales") {
        // The paths are set before anything else, so the DefaultFile() calls further down happen
        // with the assets path already in place.
        Paths::SetAssetsPath(kAssets);
        Paths::SetPersistentDataPath(dataDir);
        Application::SetProductName("Tessellune Bench");
        TextRasterizer::SetCurrent(std::make_shared<SdlTextRasterizer>());
        strings.Initialize();
        SpriteCatalogueLoader reader(SpriteCatalogueLoader::DefaultFile());
        reader.Read();
        reader.LoadBuiltIn(*catalogue);
        shared.LoadFromFile(SharedAssetsData::DefaultFile());
        shared.LoadSounds();
        presets.LoadFromFile(PuzzlePresetsData::DefaultFile());
        // Registering only stores the function; its body runs when the scene is loaded. It
        // captures this, so the MenuWorld has to stay at the same address and outlive the
        // registration.
        SceneManager::Register("First", [this](Scene&) {
            GameObject::Create("GameManager")
                ->AddComponent<GameManager>(services, catalogue.get(), &shared, &tags);
        });
        SceneManager::Register(MainMenuLayout::kSceneName, [this](Scene&) {
            MainMenuLayout::Build({strings, assetDelivery, *catalogue, tags, shared, presets});
        });
        // Loading this scene creates the GameManager, which is what makes Instance usable on the
        // next line. Consent is given before the first Step, so no frame runs without it.
        SceneManager::LoadSceneImmediately("First");
        GameManager::Instance->GiveConsent(18);
        engine.Step(1.0f / 60.0f);
    }
    ~MenuWorld() {
        // The scenes go first, while the services, catalogue and shared data handed to their
        // objects still exist: members are destroyed only after this body ends.
        SceneManager::Reset();
        TextRasterizer::SetCurrent(nullptr);
        std::filesystem::remove_all(dataDir);
    }

    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tessellune-menu-bench";
    FakeAnalyticsService analytics;
    FakeAttributionTracker attribution;
    FakeGamingServicesCore gamingServices;
    FakeGamesService games;
    FakeReviewService review;
    LocalLocalization strings;
    FakeAssetDelivery assetDelivery;
    FakeMediationAdSdk mediation;
    FakeAdQualitySdk adQuality;
    FakeAdSourceDataProcessing adSource;
    FakeFullscreenAdSdk fullscreen;
    // Members are initialised in declaration order. adSdks is built from the four fakes above it
    // and services from adSdks and the others, so these lines cannot be moved up.
    AdSdks adSdks{mediation, adQuality, adSource, fullscreen};
    GameServices services{analytics, attribution, gamingServices, games,
                          review,    strings,     assetDelivery,  adSdks};
    std::shared_ptr<SpriteListData> catalogue = std::make_shared<SpriteListData>();
    SpriteTagsData tags;
    SharedAssetsData shared;
    PuzzlePresetsData presets;
    HeadlessBackend backend{540, 960};
    // Declared after the backend it is built on, and last of all, so it is the first member to be
    // destroyed.
    Engine engine{backend};
};

// The world is built outside the loop, so loading the content and entering the first scene are not
// timed. Each iteration loads the menu anew and runs one frame; whatever the load does with the
// menu of the previous iteration is included in the time.
void BM_MainMenuSceneStart(benchmark::State& state) {
    MenuWorld world;
    for (auto _ : state) {
        SceneManager::LoadSceneImmediately(MainMenuLayout::kSceneName);
        world.engine.Step(1.0f / 60.0f);
    }
    // Read once after the loop, so it describes the menu left by the last iteration.
    state.counters["objects"] = static_cast<double>(SceneManager::ActiveScene().objectCount());
}
BENCHMARK(BM_MainMenuSceneStart)->Unit(benchmark::kMillisecond);

} // namespace
