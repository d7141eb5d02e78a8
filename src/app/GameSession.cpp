// Scene registration and the order of a run's start and end.
#include "app/GameSession.h"

#include "app/StartScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "menu/MainMenuLayout.h"
#include "puzzle/scene/PuzzleManager.h"
#include "puzzle/scene/PuzzleSceneBuilder.h"
#include "state/GameServices.h"

// Turns the run's options into local services, registers three scene builders and loads the start
// scene. The builders capture the session and reach its services and content through it whenever
// their scene is built. For that reason the destructor drops the scenes while both members still
// exist.
std::filesystem::path GameSessionOptions::DefaultAdSettingsFile() {
    return Paths::PersistentDataPath() / DemoAdSettings::kFileName;
}

LocalServicesOptions GameSession::ServicesOptions(const GameSessionOptions& options) {
    LocalServicesOptions services;
    services.dataFolder = Paths::PersistentDataPath();
    // Derived from the data folder, so that must be set first; a folder given in the options is
    // used unchanged.
    services.cloudFolder = options.cloudFolder.empty()
                               ? LocalGamesService::DefaultFolderFor(services.dataFolder)
                               : options.cloudFolder;
    services.ads = options.ads;
    return services;
}

// The content member is declared before the services, so its catalogue reader already exists here
// and outlives them.
GameSession::GameSession(const GameSessionOptions& options)
    : services_(ServicesOptions(options), content_.catalogueReader()) {
    SceneManager::Register(StartScene::kName,
                           [this](Scene& scene) { StartScene::Build(scene, services_, content_); });
    SceneManager::Register(MainMenuLayout::kSceneName, [this](Scene& /*scene*/) {
        GameServices& services = services_.services();
        MainMenuLayout::Build({services.localization, services.assetDelivery, content_.catalogue(),
                               content_.tags(), content_.sharedAssets(), content_.presets()});
    });
    SceneManager::Register(PuzzleManager::kSceneName, [this](Scene& scene) {
        PuzzleSceneBuilder::Build(scene, &services_.services().localization);
    });
    // Comes last because the scene's builder must be registered and the services ready by now.
    SceneManager::LoadSceneImmediately(StartScene::kName);
}

GameSession::~GameSession() {
    // Scene objects (the game manager first of all) hold on to the services and the content.
    SceneManager::Reset();
}
