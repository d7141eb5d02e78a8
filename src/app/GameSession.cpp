// Scene registration and the order of a run's start and end.
#include "app/GameSession.h"

#include "app/StartScene.h"
#include "app/demo/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "puzzle/scene/PuzzleManager.h"
#include "puzzle/scene/PuzzleSceneBuilder.h"

std::filesystem::path GameSessionOptions::DefaultAdSettingsFile() {
    return Paths::PersistentDataPath() / DemoAdSettings::kFileName;
}

LocalServicesOptions GameSession::ServicesOptions(const GameSessionOptions& options) {
    LocalServicesOptions services;
    services.dataFolder = Paths::PersistentDataPath();
    services.cloudFolder = options.cloudFolder.empty()
                               ? LocalGamesService::DefaultFolderFor(services.dataFolder)
                               : options.cloudFolder;
    services.ads = options.ads;
    return services;
}

GameSession::GameSession(const GameSessionOptions& options)
    : services_(ServicesOptions(options), content_.catalogueReader()) {
    SceneManager::Register(StartScene::kName,
                           [this](Scene& scene) { StartScene::Build(scene, services_, content_); });
    // The demo stands in for the main menu and the puzzle until their scenes exist.
    SceneManager::Register("MainMenu", &DemoScene::Build);
    SceneManager::Register(PuzzleManager::kSceneName, [this](Scene& scene) {
        PuzzleSceneBuilder::Build(scene, &services_.services().localization);
    });
    SceneManager::LoadSceneImmediately(StartScene::kName);
}

GameSession::~GameSession() {
    // Scene objects (the game manager first of all) hold on to the services and the content.
    SceneManager::Reset();
}
