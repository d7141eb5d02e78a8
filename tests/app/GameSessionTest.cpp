// The game's own start-up on the headless backend with its local services: the first launch asks for
// consent, and two data folders sharing one cloud folder act as two devices of one player.
#include "app/GameSession.h"

#include "app/StartScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/attribution/AttributionStartComponent.h"
#include "platform/localization/Localization.h"
#include "platform/overlay/OverlayPanel.h"
#include "puzzle/SessionStats.h"
#include "state/DateTime.h"
#include "state/GameManager.h"
#include "support/GameHarness.h"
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

    void SetUp() override { Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR); }
    void TearDown() override { ForgetAttribution(); }

    /// A fresh process: a fresh engine, with the log kept on as the developer's --log option does.
    static std::unique_ptr<GameHarness> StartProcess() {
        ForgetAttribution();
        auto harness = std::make_unique<GameHarness>(540, 960);
        Log::KeepOn(true);
        return harness;
    }
    static void ForgetAttribution() {
        AttributionStartComponent::Instance = nullptr;
        AttributionStartComponent::saveLoaded = false;
    }

    /// One launch of the game on a data folder at a moment of the wall clock: it answers the consent
    /// card when asked, lets the services answer, plays, and quits.
    void Launch(const fs::path& dataFolder, DateTime when, const Play& play = {}) {
        const std::unique_ptr<GameHarness> harness = StartProcess();
        const auto wall = when.ToWallClock();
        Time::SetWallClock([wall] { return wall; });
        Paths::SetPersistentDataPath(dataFolder);
        {
            GameSessionOptions options;
            options.cloudFolder = cloud_.path();
            GameSession session(options);
            harness->Step(3);
            askedForConsent = session.services().overlay().isShown();
            if (askedForConsent) {
                EXPECT_TRUE(session.services().overlay().Press(StartScene::kConsentButton));
            }
            harness->StepFor(1.0f); // a second: sign-in and the cloud copy answer within it
            ASSERT_NE(GameManager::Instance, nullptr);
            EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
            if (play) {
                play(session, *GameManager::Instance);
                harness->StepFor(1.0f);
            }
            Application::RaiseQuit();
        }
    }

    TempDir cloud_;
    TempDir firstDevice_;
    TempDir secondDevice_;
    // Holds the result of the latest launch; each new one overwrites it.
    bool askedForConsent = false;
};

TEST_F(GameSessionTest, StartsInTheSystemLanguageWhenTheGameHasIt) {
    const std::pair<const char*, const char*> cases[] = {{"German", "German"}, {"Unknown", "English"}};
    for (const auto& [system, expected] : cases) {
        const std::unique_ptr<GameHarness> harness = StartProcess();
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
        // The test enters no age; accepting the card alone has to leave this value.
        EXPECT_EQ(manager.saveData.playerAge, 18);
        EXPECT_TRUE(manager.isInitDone());
    });
    EXPECT_TRUE(askedForConsent);
    EXPECT_TRUE(fs::exists(firstDevice_ / "save.bin"));
    EXPECT_TRUE(fs::exists(firstDevice_ / "analytics.jsonl"));

    // The same data folder five minutes later: the kept answer must stop the card from showing.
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
        // The total is read back instead of assuming 275, since it may also hold starting coins or
        // a reward for the finished game.
        coinsOnFirstDevice = manager.GetCoins();
    });
    // The next day's start-up signs in and keeps the day's cloud copy.
    int daysOnFirstDevice = 0;
    Launch(firstDevice_.path(), secondDay, [&](GameSession&, GameManager& manager) {
        daysOnFirstDevice = manager.saveData.profile.playerStats.DaysPlayed;
        // Only the day is compared, so the time of the copy within it does not matter.
        EXPECT_EQ(manager.saveData.lastCloudSaveTime.Date(), secondDay.Date());
    });
    // The second device has nothing else to get the progress from, so the test stops here if the
    // copy is absent.
    ASSERT_TRUE(fs::exists(cloud_ / "saves" / "save.data"));

    // Twenty minutes later is 18:50 on the same day, so this launch must not add to the days
    // played.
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
    // The second device now has a save in its own folder, so it starts without asking.
    EXPECT_FALSE(askedForConsent);
}
} // namespace
