// Scene builders. The demo stands in for the first scene until the real scenes exist.
#include "app/SceneRegistry.h"

#include "app/demo/DemoScene.h"
#include "engine/core/SceneManager.h"

void SceneRegistry::RegisterAll() {
    SceneManager::Register(DemoScene::kName, &DemoScene::Build);
}

const char* SceneRegistry::FirstScene() {
    return DemoScene::kName;
}
