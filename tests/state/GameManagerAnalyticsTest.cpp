// The opt-out and the start of analytics and attribution in a normal build.
#include "support/GameManagerFixture.h"

#include <filesystem>

namespace {
class GameManagerAnalytics : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Application::SetProductName("Tessellune");
    }
    /// Brings up the attribution component in a scene of its own.
    AttributionStartComponent* AttributionComponentComesUp() {
        GameObject* object = GameObject::Create("Attribution");
        return object->AddComponent<AttributionStartComponent>(attribution, "app-id");
    }
};
} // namespace

TEST_F(GameManagerAnalytics, NormalBuildStartsEverythingInOrderAndSilencesTheLog) {
    AttributionComponentComesUp();
    Launch().GiveConsent(30);
    EXPECT_EQ(journal, (Journal{"gaming services", "analytics", "sign-in", "mediation", "attribution",
                                "second network"}));
    EXPECT_EQ(analytics.initializeCalls, 1);
    EXPECT_EQ(gamingServices.starts.at(0).environmentName, "");
    EXPECT_EQ(games.authentications, std::vector<bool>{true});
    EXPECT_EQ(mediation.initCalls, 1);
    EXPECT_FALSE(Log::IsEnabled());
}

TEST_F(GameManagerAnalytics, OptOutStopsEveryEventAndSurvivesARestart) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    // With the save gone, a file found after the opt-out can only have been written by the opt-out
    // itself.
    std::filesystem::remove(dataDir / "save.bin");
    gm.AnalyticsOptOut();
    ASSERT_TRUE(std::filesystem::exists(dataDir / "save.bin")) << "the opt-out is written at once";
    EXPECT_FALSE(analytics.submissionEnabled);
    EXPECT_EQ(attribution.shutdowns, std::vector<bool>{false});
    const auto written = std::filesystem::last_write_time(dataDir / "save.bin");
    const auto size = std::filesystem::file_size(dataDir / "save.bin");
    // Moving the save away makes a write by the second opt-out visible as a new file, even where
    // the file time is too coarse to tell two quick writes apart.
    std::filesystem::rename(dataDir / "save.bin", dataDir / "kept.bin");
    gm.AnalyticsOptOut();
    EXPECT_FALSE(std::filesystem::exists(dataDir / "save.bin")) << "a second opt-out writes nothing";
    std::filesystem::rename(dataDir / "kept.bin", dataDir / "save.bin");
    EXPECT_EQ(std::filesystem::last_write_time(dataDir / "save.bin"), written);
    EXPECT_EQ(std::filesystem::file_size(dataDir / "save.bin"), size);

    // With submission switched on again, the silence after the relaunch must come from the opt-out
    // in the save, not from a flag left over from the first run.
    analytics.submissionEnabled = true; // a fresh service at the next start
    analytics.initializeCalls = 0;
    Relaunch();
    manager->GameAnalyticsSendEvent("Menu:OpenedSettings");
    manager->GameAnalyticsSendEvent("AppState:Quit:time", 3.0f);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(analytics.initializeCalls, 0);
}

TEST_F(GameManagerAnalytics, AttributionStartsOnceWhicheverSideComesSecond) {
    // The component first: the game manager's load starts the tracker.
    SceneManager::Register("Attribution", [this](Scene&) {
        // The component is created before the GameManager, so it is already there when the save
        // gets loaded.
        AttributionComponentComesUp();
        GameObject::Create("GameManager")->AddComponent<GameManager>(services, nullptr, nullptr, nullptr);
    });
    SceneManager::LoadSceneImmediately("Attribution");
    GameManager::Instance->GiveConsent(30);
    EXPECT_EQ(attribution.startedWith.size(), 1u);

    // The save first: the component starts the tracker when it comes up.
    Restart();
    // The list still holds the start from the first half, which would spoil the emptiness check
    // below.
    attribution.startedWith.clear();
    AttributionStartComponent::Instance = nullptr;
    Launch();
    EXPECT_TRUE(attribution.startedWith.empty());
    // Without a component nothing can start yet. The flag remains set, and the component that
    // comes up later starts the tracker at once.
    EXPECT_TRUE(AttributionStartComponent::saveLoaded);
    AttributionComponentComesUp();
    AttributionComponentComesUp(); // a second copy removes itself
    // Lets frames pass before counting, so a late start by the second copy would be caught as
    // well.
    Frames();
    EXPECT_EQ(attribution.startedWith, std::vector<std::string>{"app-id"});
}

TEST_F(GameManagerAnalytics, AttributionIsOnlyForNewPlayers) {
    struct Case {
        int daysPlayed;
        bool starts;
    };
    // The two sides of the limit: two days played still start attribution, three no longer do.
    for (const Case c : {Case{2, true}, Case{3, false}}) {
        Restart();
        ForgetSave();
        attribution.startedWith.clear();
        AttributionStartComponent::saveLoaded = false;
        AttributionStartComponent::Instance = nullptr;
        AttributionComponentComesUp();
        GameManager& gm = Launch();
        // Set between Launch and GiveConsent, so the values are in the loaded save by the time
        // consent triggers the start.
        gm.saveData.profile.playerStats.DaysPlayed = c.daysPlayed;
        gm.saveData.profile.firstTimeUserExperience.firstAppOpen = true;
        gm.GiveConsent(30);
        EXPECT_EQ(!attribution.startedWith.empty(), c.starts) << c.daysPlayed;
    }
}
