// The real main menu scene on the headless harness, over a game manager on fakes of every outside
// service and a catalogue of plain pictures; tests tap the menu's buttons by their names.
#pragma once

#include "ads/AdsManager.h"
#include "catalogue/SpriteListData.h"
#include "catalogue/SpriteTagsData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/RoundedPicture.h"
#include "menu/MainMenuLayout.h"
#include "menu/MainMenuManager.h"
#include "menu/PuzzleSettingsManager.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "puzzle/PuzzlePresetsData.h"
#include "puzzle/SharedAssetsData.h"
#include "state/DateTime.h"
#include "state/FakeGameServices.h"
#include "state/GameManager.h"
#include "state/GameServices.h"
#include "support/GameHarness.h"
#include "support/ShownObjects.h"
#include "support/TempDir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class MenuSceneFixture : public ::testing::Test, protected FakeGameServices {
protected:
    static constexpr int kPictures = 15;

    /// Runs while the menu scene is built, before its first frame (stand-ins for panels built elsewhere).
    using SceneAddition = std::function<void(MainMenuManager&)>;

    void SetUp() override { StartHarness(540, 960); }
    void TearDown() override {
        harness_.reset();
        AttributionStartComponent::Instance = nullptr;
        AttributionStartComponent::saveLoaded = false;
    }

    /// A fresh engine with a screen of that size on a fresh install (the previous run is ended).
    void StartHarness(int width, int height) {
        harness_.reset();
        manager = nullptr;
        menu = nullptr;
        std::filesystem::remove(dataDir.path() / "save.bin");
        std::filesystem::remove(dataDir.path() / "save.bin.bak");
        harness_ = std::make_unique<GameHarness>(width, height);
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        Paths::SetPersistentDataPath(dataDir.path());
        Application::SetProductName("Tessellune Test");
        const auto wall = DateTime::FromParts(2026, 12, 22, 10, 0, 0).ToWallClock();
        Time::SetWallClock([wall] { return wall; });
        AttributionStartComponent::Instance = nullptr;
        AttributionStartComponent::saveLoaded = false;
        SceneManager::Register("First", [this](Scene&) {
            GameObject* object = GameObject::Create("GameManager");
            manager = object->AddComponent<GameManager>(services, catalogue.get(), &sharedAssets, &tags);
        });
        SceneManager::Register(MainMenuLayout::kSceneName, [this](Scene&) {
            menu = MainMenuLayout::Build(
                {*menuLocalization, assetDelivery, *catalogue, tags, sharedAssets, presets});
            if (addToScene) {
                addToScene(*menu);
            }
        });
        SceneManager::Register("Puzzle", [](Scene&) { GameObject::Create("Board"); });
    }

    MenuSceneFixture() {
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        localization.AddEnglishAndGerman();
        localization.Initialize();
        for (int i = 0; i < kPictures; ++i) {
            const auto shade = static_cast<float>(i) / kPictures;
            auto sprite =
                Sprite::Create(std::make_shared<Texture>(8, 8, Color{shade, 0.5f, 1.0f - shade, 1.0f}));
            sprite->SetName(PictureName(i));
            catalogue->spriteList.push_back(sprite);
        }
        catalogue->Init();
        sharedAssets.LoadFromFile(SharedAssetsData::DefaultFile());
        presets.LoadFromFile(PuzzlePresetsData::DefaultFile());
    }

    static std::string PictureName(int i) { return "picture" + std::to_string(100 + i); }

    /// A first launch: the game manager on a fresh save, consent given, the menu loaded. prepare may
    /// change the save before the menu starts.
    void LaunchToMenu(const std::function<void(SaveData&)>& prepare = {}) {
        harness().LoadScene("First");
        ASSERT_NE(manager, nullptr);
        if (prepare) {
            prepare(manager->saveData);
        }
        manager->GiveConsent(18);
        harness().Step(3);
        // Adverts on (a test build switches them off), and the network has answered its start.
        manager->adsManager->isInterstitialAdsDisabled = false;
        manager->adsManager->isRewardAdsDisabled = false;
        manager->adsManager->Init(false);
        manager->adsManager->isAdsWork = true;
        ASSERT_EQ(SceneManager::ActiveScene().name(), MainMenuLayout::kSceneName);
        ASSERT_NE(menu, nullptr);
    }

    /// Comes back to the menu as from a puzzle: prepare changes the game manager first.
    void ReturnToMenu(const std::function<void(GameManager&)>& prepare = {}) {
        if (prepare) {
            prepare(*manager);
        }
        harness().LoadScene(MainMenuLayout::kSceneName);
    }

    /// The active object of that name in the loaded scene (null when none is shown).
    static GameObject* Shown(const std::string& name) { return ShownObjects::Find(name); }

    /// Taps the middle of the shown object of that name, through the pointer.
    void Tap(const std::string& name) { ShownObjects::Tap(harness(), name); }

    static void Click(const std::string& name) {
        GameObject* object = Shown(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        object->GetComponent<Button>()->onClick.Invoke();
    }

    PuzzleSettingsManager& settings() const { return *menu->puzzleSettingsManager; }
    MainMenuStateType state() const { return menu->currentMenuState; }
    std::string SceneName() const { return SceneManager::ActiveScene().name(); }

    /// One-shot sounds played so far (the click; the music loops).
    static int ClicksPlayed() {
        auto* device = dynamic_cast<NullAudioDevice*>(&Audio::device());
        if (device == nullptr) {
            return 0;
        }
        return static_cast<int>(
            std::count_if(device->calls().begin(), device->calls().end(),
                          [](const NullAudioDevice::Call& c) { return c.op == "play" && !c.loop; }));
    }

    bool Sent(const std::string& event) const {
        const auto names = analytics.Names();
        return std::find(names.begin(), names.end(), event) != names.end();
    }

    /// An unfinished current puzzle of that size with the given share of its pieces in place.
    static void GiveUnfinishedPuzzle(SaveData& save, const std::string& picture, int columns, int rows,
                                     int percentInPlace) {
        PuzzleSave& puzzle = save.puzzleSave;
        puzzle.isPuzzleCompleted = false;
        puzzle.puzzleSettings.puzzleImageName = picture;
        puzzle.puzzleSettings.puzzleSize = {static_cast<float>(columns), static_cast<float>(rows)};
        puzzle.puzzlePiecesArr.assign(static_cast<std::size_t>(columns * rows), PuzzlePieceSerialized());
        const int inPlace = columns * rows * percentInPlace / 100;
        for (int i = 0; i < inPlace; ++i) {
            puzzle.puzzlePiecesArr[static_cast<std::size_t>(i)].isInPlace = true;
        }
    }

    GameHarness& harness() { return *harness_; }

    TempDir dataDir;
    std::shared_ptr<SpriteListData> catalogue = std::make_shared<SpriteListData>();
    SpriteTagsData tags;
    SharedAssetsData sharedAssets;
    PuzzlePresetsData presets;
    SceneAddition addToScene;
    /// The string tables the menu's labels come from.
    Localization* menuLocalization = &localization;
    GameManager* manager = nullptr;
    MainMenuManager* menu = nullptr;

private:
    std::unique_ptr<GameHarness> harness_;
};
