// The game's own start-up on the headless backend with its local services: the first launch asks for
// consent, and two data folders sharing one cloud folder act as two devices of one player.
#include "app/GameSession.h"

#include "app/StartScene.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "platform/localization/Localization.h"
#include "platform/overlay/OverlayPanel.h"
#include "puzzle/SessionStats.h"
#include "state/DateTime.h"
#include "state/GameManager.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

class GameSessionTest : public ::testing::Test {
protected:
    using Play = std::function<void(GameSession&, GameManager&)>;

    void SetUp() override {
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        Log::KeepOn(true);
    }
    void TearDown() override {
        Log::KeepOn(false);
        Log::SetEnabled(true);
        ResetEngine();
    }

    static void ResetEngine() {
        SceneManager::Reset();
        Application::Reset();
        Time::Reset();
        DelayedCalls::Clear();
        MainThreadQueue::Clear();
        AttributionStartComponent::Instance = nullptr;
        AttributionStartComponent::saveLoaded = false;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_->Step();
        }
    }

    /// One launch of the game on a data folder at a moment of the wall clock: it answers the consent
    /// card when asked, lets the services answer, plays, and quits.
    void Launch(const fs::path& dataFolder, DateTime when, const Play& play = {}) {
        ResetEngine();
        const auto wall = when.ToWallClock();
        Time::SetWallClock([wall] { return wall; });
        Paths::SetPersistentDataPath(dataFolder);
        HeadlessBackend backend(540, 960);
        engine_ = std::make_unique<Engine>(backend);
        {
            GameSessionOptions options;
            options.cloudFolder = cloud_.path();
            GameSession session(options);
            Frames(3);
            askedForConsent = session.services().overlay().isShown();
            if (askedForConsent) {
                EXPECT_TRUE(session.services().overlay().Press(StartScene::kConsentButton));
            }
            Frames(60); // a second: sign-in and the cloud copy answer within it
            ASSERT_NE(GameManager::Instance, nullptr);
            EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
            if (play) {
                play(session, *GameManager::Instance);
                Frames(60);
            }
            Application::RaiseQuit();
        }
        engine_.reset();
    }

    TempDir cloud_;
    TempDir firstDevice_;
    TempDir secondDevice_;
    std::unique_ptr<Engine> engine_;
    bool askedForConsent = false;
};

TEST_F(GameSessionTest, StartsInTheSystemLanguageWhenTheGameHasIt) {
    const std::pair<const char*, const char*> cases[] = {{"German", "German"}, {"Unknown", "English"}};
    for (const auto& [system, expected] : cases) {
        ResetEngine();
        Paths::SetPersistentDataPath(firstDevice_.path());
        Application::deviceInfo().systemLanguage = system;
        GameSessionOptions options;
        options.cloudFolder = cloud_.path();
        GameSession session(options);
        const Locale* selected = session.services().services().localization.SelectedLocale();
        ASSERT_NE(selected, nullptr) << system;
        EXPECT_EQ(selected->englishName, expected) << system;
    }
}

TEST_F(GameSessionTest, ConsentIsAskedOnceAndTheAnswerIsKept) {
    const DateTime day = DateTime::FromParts(2026, 12, 20, 10, 0, 0);
    Launch(firstDevice_.path(), day, [](GameSession&, GameManager& manager) {
        EXPECT_TRUE(manager.saveData.isGivenConsent);
        EXPECT_EQ(manager.saveData.playerAge, 18);
        EXPECT_TRUE(manager.isInitDone());
    });
    EXPECT_TRUE(askedForConsent);
    EXPECT_TRUE(fs::exists(firstDevice_ / "save.bin"));
    EXPECT_TRUE(fs::exists(firstDevice_ / "analytics.jsonl"));

    Launch(firstDevice_.path(), day.AddSeconds(5 * 60.0));
    EXPECT_FALSE(askedForConsent);
}

TEST_F(GameSessionTest, ProgressOnOneDeviceReachesASecondDeviceThroughTheSharedCloud) {
    const DateTime firstDay = DateTime::FromParts(2026, 12, 20, 10, 0, 0);
    const DateTime secondDay = DateTime::FromParts(2026, 12, 21, 18, 30, 0);
    int coinsOnFirstDevice = 0;
    Launch(firstDevice_.path(), firstDay, [&](GameSession&, GameManager& manager) {
        EXPECT_TRUE(manager.isSignedIn);
        SessionStats finished;
        finished.puzzleSolveTime = 420.0f;
        manager.FinishGame(finished);
        manager.AddCoins(275);
        manager.Save();
        coinsOnFirstDevice = manager.GetCoins();
    });
    // The next day's start-up signs in and keeps the day's cloud copy.
    int daysOnFirstDevice = 0;
    Launch(firstDevice_.path(), secondDay, [&](GameSession&, GameManager& manager) {
        daysOnFirstDevice = manager.saveData.profile.playerStats.DaysPlayed;
        EXPECT_EQ(manager.saveData.lastCloudSaveTime.Date(), secondDay.Date());
    });
    ASSERT_TRUE(fs::exists(cloud_ / "saves" / "save.data"));

    Launch(secondDevice_.path(), secondDay.AddSeconds(20 * 60.0), [&](GameSession&, GameManager& manager) {
        EXPECT_EQ(manager.GetCoins(), coinsOnFirstDevice);
        EXPECT_EQ(manager.saveData.profile.playerStats.puzzlesCompleted, 1);
        EXPECT_EQ(manager.saveData.profile.playerStats.DaysPlayed, daysOnFirstDevice);
        EXPECT_TRUE(manager.saveData.isGivenConsent);
    });
    EXPECT_TRUE(askedForConsent) << "a new device asks before anything starts";

    // The copy became the second device's own save.
    Launch(secondDevice_.path(), secondDay.AddSeconds(40 * 60.0),
           [&](GameSession&, GameManager& manager) { EXPECT_EQ(manager.GetCoins(), coinsOnFirstDevice); });
    EXPECT_FALSE(askedForConsent);
}
} // namespace
