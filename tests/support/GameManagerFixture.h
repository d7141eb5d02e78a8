// A running game manager on fakes of every outside service, in a temporary data folder, with
// stand-in menu and puzzle scenes whose controllers the tests drive.
#pragma once

#include "ads/AdsManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "platform/ads/AdSdks.h"
#include "platform/ads/FakeAdQualitySdk.h"
#include "platform/ads/FakeAdSourceDataProcessing.h"
#include "platform/ads/FakeFullscreenAdSdk.h"
#include "platform/ads/FakeMediationAdSdk.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/assets/FakeAssetDelivery.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "platform/attribution/FakeAttributionTracker.h"
#include "platform/games/FakeGamesService.h"
#include "platform/localization/FakeLocalization.h"
#include "platform/review/FakeReviewService.h"
#include "platform/services/FakeGamingServicesCore.h"
#include "puzzle/SharedAssetsData.h"
#include "state/DateTime.h"
#include "state/GameManager.h"
#include "state/GameServices.h"
#include "state/MenuController.h"
#include "state/PuzzleController.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Lets tests run a real GameManager against fakes and drive it through launches, restarts and
// scene changes. The fixture owns the fakes, the data folder and the wall clock, while the harness
// owns the engine, so Restart can replace the engine and leave the rest as it was. A test calls
// Launch first, then Frames to let time pass, and EnterMenuScene or EnterPuzzleScene to put a fake
// controller in place. The controllers count or record the calls they get, and the journalling
// fakes write their start calls to one shared list before passing them on.
class FakePuzzleController : public PuzzleController {
public:
    void SavePuzzle() override { ++saves; }
    bool IsPaused() const override { return paused; }
    int saves = 0;
    bool paused = false;
};

class FakeMenuController : public MenuController {
public:
    std::string CurrentMenuStateName() const override { return state; }
    // Derived from state, so a test sets one string and the two answers cannot contradict each
    // other.
    bool IsInGenerateImageState() const override { return state == "GenerateImage"; }
    void BundleLoaded() override { ++bundleLoaded; }
    void AnimateCoinsAmountText(int amount) override { coinAnimations.push_back(amount); }
    void AnimateHintsAmountText(int amount) override { hintAnimations.push_back(amount); }
    void UpdateCoinsAmountText() override { ++coinLabelUpdates; }
    void UpdateCloudSaveVisual() override { ++cloudSwitchUpdates; }
    std::string state = "Main";
    int bundleLoaded = 0;
    std::vector<int> coinAnimations;
    std::vector<int> hintAnimations;
    int coinLabelUpdates = 0;
    int cloudSwitchUpdates = 0;
};

/// One record of the services' start calls across all fakes, to check their order.
using Journal = std::vector<std::string>;

// Adds its entry before calling the base, so the journal keeps the order of the calls even if the
// completion runs at once and starts another service. The other journalling fakes below work the
// same way. The journal is held by reference and must outlive the fake.
struct JournalGamingServices : FakeGamingServicesCore {
    explicit JournalGamingServices(Journal& j) : journal(j) {}
    void InitializeAsync(const GamingServicesOptions& options, Completion done) override {
        journal.push_back("gaming services");
        FakeGamingServicesCore::InitializeAsync(options, std::move(done));
    }
    Journal& journal;
};
struct JournalAnalytics : FakeAnalyticsService {
    explicit JournalAnalytics(Journal& j) : journal(j) {}
    void Initialize() override {
        journal.push_back("analytics");
        FakeAnalyticsService::Initialize();
    }
    Journal& journal;
};
struct JournalGames : FakeGamesService {
    explicit JournalGames(Journal& j) : journal(j) {}
    // Silent and interactive sign-ins leave the same entry, so the journal alone cannot tell them
    // apart.
    void Authenticate(bool silent, SignInCallback done) override {
        journal.push_back("sign-in");
        FakeGamesService::Authenticate(silent, std::move(done));
    }
    Journal& journal;
};
struct JournalMediation : FakeMediationAdSdk {
    explicit JournalMediation(Journal& j) : journal(j) {}
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override {
        journal.push_back("mediation");
        FakeMediationAdSdk::Init(appKey, adUnits);
    }
    Journal& journal;
};
struct JournalSecondNetwork : FakeFullscreenAdSdk {
    explicit JournalSecondNetwork(Journal& j) : journal(j) {}
    void Initialize(InitCompletion completion) override {
        journal.push_back("second network");
        FakeFullscreenAdSdk::Initialize(std::move(completion));
    }
    Journal& journal;
};
struct JournalAttribution : FakeAttributionTracker {
    explicit JournalAttribution(Journal& j) : journal(j) {}
    void Start(const std::string& appId) override {
        journal.push_back("attribution");
        FakeAttributionTracker::Start(appId);
    }
    Journal& journal;
};

class GameManagerFixture : public ::testing::Test {
protected:
    // The harness already exists here, built with the fixture's members, and its constructor has
    // reset the engine. Configuring must come after that reset. The attribution statics are set by
    // hand because ResetEngineState does not touch them.
    void SetUp() override {
        ConfigureEngine();
        localization.AddEnglishAndGerman();
        localization.Initialize();
        AttributionStartComponent::Instance = nullptr;
        AttributionStartComponent::saveLoaded = false;
    }

    // Clears what the harness does not: the controller instances, which may point at members of
    // this fixture and would dangle in the next test, the log sink and the attribution flag.
    void TearDown() override {
        harness.reset(); // the game manager goes before the services it holds
        PuzzleController::Instance = nullptr;
        MenuController::Instance = nullptr;
        Log::SetSink({});
        AttributionStartComponent::saveLoaded = false;
    }

    // Sets a fixed time that does not advance with the frames. It is kept in wallClock, so a later
    // Restart applies it again.
    void SetClock(DateTime now) {
        wallClock = now.ToWallClock();
        ApplyWallClock();
    }

    /// The app quits and a fresh engine starts: the same build (product name) on the same device (its
    /// facts, screen density and, unless given, screen size), data folder and wall clock. Launch starts
    /// the game manager again.
    void Restart(int width = Screen::width(), int height = Screen::height()) {
        // Read before the harness goes, because its destructor resets the application state and
        // the screen density. The size arguments are evaluated even earlier, at the call, so they
        // still see the old screen.
        const std::string product = Application::productName();
        const DeviceInfo device = Application::deviceInfo();
        const float dpi = Screen::dpi();
        // The old harness must be gone before the new one is built. With the assignment alone, the
        // new one would be constructed first, and the old one's destructor would then reset the
        // engine and screen under it.
        harness.reset();
        harness = std::make_unique<GameHarness>(width, height);
        ConfigureEngine();
        // Comes after ConfigureEngine, which sets the default test name and would overwrite a name
        // chosen by the test.
        Application::SetProductName(product);
        Application::deviceInfo() = device;
        Screen::SetDpi(dpi);
    }

    /// Starts the app: the first scene with the game manager, as at a launch.
    GameManager& Launch() {
        // Registered at every launch, because a restart drops all scene builders. The builder also
        // renews manager, which points to the old engine's object after a Restart.
        SceneManager::Register("First", [this](Scene&) {
            GameObject* object = GameObject::Create("GameManager");
            manager = object->AddComponent<GameManager>(services, nullptr, &sharedAssets, nullptr);
        });
        // Loads without stepping a frame, unlike the harness's LoadScene, so a test can look at
        // the state before the first frame and then call Frames.
        SceneManager::LoadSceneImmediately("First");
        return *GameManager::Instance;
    }

    /// Removes the save and its backup, as on a new device.
    void ForgetSave() {
        // A file that does not exist is no error here: remove just returns false, so this also
        // works before the first save.
        std::filesystem::remove(dataDir / "save.bin");
        std::filesystem::remove(dataDir / "save.bin.bak");
    }

    /// Quits and launches again on the same data folder.
    GameManager& Relaunch() {
        Restart();
        // Cleared between the two steps, so that events sent while the old engine shuts down are
        // dropped and those of the new launch are kept. The journal is not cleared and goes on
        // growing.
        analytics.events.clear();
        return Launch();
    }

    void Frames(int count = 1) { harness->Step(count); }

    // Needs a Launch before it, since it writes through manager. The completed flag is set before
    // the load, so code that runs during the scene change already sees it, while the fake
    // controller is put in place only afterwards.
    void EnterPuzzleScene(bool completed) {
        manager->saveData.puzzleSave.isPuzzleCompleted = completed;
        SceneManager::LoadSceneImmediately("Puzzle");
        PuzzleController::Instance = &puzzle;
    }

    void EnterMenuScene() {
        SceneManager::LoadSceneImmediately("MainMenu");
        MenuController::Instance = &menu;
    }

    bool Sent(const std::string& name) const {
        const auto names = analytics.Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // Counts exact matches of the name among the events recorded since the last clearing, which
    // Relaunch does.
    int CountSent(const std::string& name) const {
        const auto names = analytics.Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Declared first and so destroyed last: the folder is still there while the members below are
    // torn down.
    TempDir dataDir;
    Journal journal;
    JournalAnalytics analytics{journal};
    JournalAttribution attribution{journal};
    JournalGamingServices gamingServices{journal};
    JournalGames games{journal};
    FakeReviewService review;
    FakeLocalization localization;
    FakeAssetDelivery assetDelivery;
    JournalMediation mediation{journal};
    FakeAdQualitySdk adQuality;
    FakeAdSourceDataProcessing adSource;
    JournalSecondNetwork fullscreen{journal};
    AdSdks adSdks{mediation, adQuality, adSource, fullscreen};
    // The order of the declarations matters: the fakes and adSdks must be constructed before this
    // bundle is built from them.
    GameServices services{analytics, attribution,  gamingServices, games,
                          review,    localization, assetDelivery,  adSdks};
    SharedAssetsData sharedAssets;
    FakePuzzleController puzzle;
    FakeMenuController menu;
    // Null until Launch runs the first scene's builder.
    GameManager* manager = nullptr;
    Time::WallClock wallClock = DateTime::FromParts(2026, 12, 22, 10, 0, 0).ToWallClock();
    // Last, so that it goes first: scene objects hold the services above.
    std::unique_ptr<GameHarness> harness = std::make_unique<GameHarness>(1080, 1920);

private:
    /// What the app sets up before its first scene: data folder, product name, clock, scene builders.
    void ConfigureEngine() {
        // Has to run after each new harness, as the harness's reset removes scene builders and
        // application settings. The folder stays the same, which is how a save lives through a
        // Restart.
        Paths::SetPersistentDataPath(dataDir.path());
        Application::SetProductName("Tessellune Test");
        ApplyWallClock();
        // Both scenes hold a single plain object. The controllers are fixture members, put in
        // place by EnterMenuScene and EnterPuzzleScene.
        SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("Menu"); });
        SceneManager::Register("Puzzle", [](Scene&) { GameObject::Create("Board"); });
    }
    void ApplyWallClock() {
        // The lambda captures a copy and not the fixture, so the clock stays valid however long
        // the engine keeps it. For the same reason a change to wallClock has no effect until this
        // method runs again.
        const auto wall = wallClock;
        Time::SetWallClock([wall] { return wall; });
    }
};
