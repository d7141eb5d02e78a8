// Sign-in, the cloud copy and its conflict rule, achievements and the review routine.
#include "state/GPGSIds.h"
#include "state/SaveDataJson.h"
#include "state/SaveFile.h"
#include "support/GameManagerFixture.h"
#include "support/LogCapture.h"

namespace {
// Plays the device's save against a cloud copy held by the fixture's games service, then covers
// achievements and the review routine. CloudHolds writes a full save as JSON into games.cloudData.
// GiveConsent starts the sign-in that reads it, after which either the cloud copy replaces the
// local save or the local save is kept and committed to the cloud. Tests tell the outcomes apart
// by the AppState:cloudLoad event, the days played and the number of commits. Deferred services
// hold their answers back until a test releases them.
class GameManagerCloud : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Application::SetProductName("Tessellune");
    }
    /// A cloud copy as another device would have written it on the given day, after its player's consent.
    void CloudHolds(int daysPlayed, DateTime giftDay, bool optedOut = false) {
        SaveData cloud;
        cloud.Init();
        cloud.isGivenConsent = true;
        cloud.optedOutAnalytics = optedOut;
        cloud.profile.playerStats.DaysPlayed = daysPlayed;
        cloud.profile.prizeStart = giftDay;
        cloud.playerAge = 40;
        cloud.Update();
        // Filled in after Update, so the written copy carries the requested gift day regardless of
        // what Update left in this field.
        cloud.profile.prizeStartStr = giftDay.ToText();
        const std::string text = SaveDataJson::Write(cloud);
        games.cloudData.assign(text.begin(), text.end());
    }
    static std::vector<std::string> AllAchievements() {
        return {GPGSIds::achievement_first_puzzle,      GPGSIds::achievement_100_pieces_puzzle,
                GPGSIds::achievement_144_pieces_puzzle, GPGSIds::achievement_256_pieces_puzzle,
                GPGSIds::achievement_400_pieces_puzzle, GPGSIds::achievement_625_pieces_puzzle,
                GPGSIds::achievement_900_pieces_puzzle, GPGSIds::achievement_finish_10_puzzles,
                GPGSIds::achievement_finish_50_puzzles, GPGSIds::achievement_finish_100_puzzles};
    }
};
} // namespace

TEST_F(GameManagerCloud, NewDeviceTakesTheCloudSaveButKeepsItsAge) {
    CloudHolds(12, DateTime::FromParts(2026, 12, 22));
    // Holds the service's answers until RunQueued, which leaves a gap to check what is sent before
    // the cloud copy arrives.
    games.deferred = true;
    GameManager& gm = Launch();
    gm.GiveConsent(10);
    EXPECT_TRUE(Sent("Spec:aspectRatio:169"))
        << "the first launch reports the device before the cloud answers";
    games.RunQueued();
    EXPECT_EQ(gm.saveData.profile.playerStats.DaysPlayed, 12);
    // The cloud copy says 40, so 18 can only come from the consent given on this device.
    EXPECT_EQ(gm.saveData.playerAge, 18);
    EXPECT_TRUE(Sent("AppState:cloudLoad"));
    EXPECT_FALSE(gm.checkedImages);
    // Loads into a fresh SaveData, so the check sees the file and not the manager's memory.
    SaveData onDisk;
    SaveFile().Load(onDisk);
    EXPECT_EQ(onDisk.profile.playerStats.DaysPlayed, 12) << "the cloud save is written locally";
    Frames();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
}

TEST_F(GameManagerCloud, TiesKeepTheLocalSaveAndAnEarlierGiftDayCountsOneMore) {
    struct Case {
        DateTime cloudGiftDay;
        bool cloudWins;
    };
    // Both sides have played 5 days, so the gift day decides. On 22 December it is a tie and the
    // local save stays at 5; on 20 December the cloud counts as 5 + 1 and wins with 6.
    for (const Case c :
         {Case{DateTime::FromParts(2026, 12, 22), false}, Case{DateTime::FromParts(2026, 12, 20), true}}) {
        Restart();
        ForgetSave();
        analytics.events.clear();
        games.commits.clear();
        CloudHolds(5, c.cloudGiftDay);
        GameManager& gm = Launch();
        gm.saveData.profile.playerStats.DaysPlayed = 5;
        gm.GiveConsent(30);
        EXPECT_EQ(Sent("AppState:cloudLoad"), c.cloudWins);
        EXPECT_EQ(gm.saveData.profile.playerStats.DaysPlayed, c.cloudWins ? 6 : 5);
        // A restored cloud copy is not sent straight back, whereas a kept local save yields one
        // commit.
        EXPECT_EQ(games.commits.size(), c.cloudWins ? 0u : 1u) << "the kept local save is backed up";
    }
}

TEST_F(GameManagerCloud, AnOptOutOnEitherSideSurvivesTheRestoreAndARestart) {
    struct Case {
        bool localOptedOut;
        bool cloudOptedOut;
    };
    // An opt-out on one side is enough. The last case, with none on either side, guards against an
    // opt-out that would be set by any restore.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string("local ") + (c.localOptedOut ? "out" : "in") + ", cloud " +
                     (c.cloudOptedOut ? "out" : "in"));
        const bool optedOut = c.localOptedOut || c.cloudOptedOut;
        Restart();
        ForgetSave();
        analytics.submissionEnabled = true;
        analytics.initializeCalls = 0;
        attribution.shutdowns.clear();
        mediation.metaData.clear();
        CloudHolds(12, DateTime::FromParts(2026, 12, 22), c.cloudOptedOut);
        GameManager& gm = Launch();
        if (c.localOptedOut) {
            // Done before consent and so before the restore, which replaces the local save and
            // could lose this choice.
            gm.AnalyticsOptOut();
        }
        gm.GiveConsent(30);
        // Without a restore, a local opt-out would survive trivially and the checks below would
        // prove nothing.
        ASSERT_EQ(gm.saveData.profile.playerStats.DaysPlayed, 12) << "the cloud save was restored";
        EXPECT_EQ(gm.saveData.optedOutAnalytics, optedOut);
        EXPECT_EQ(analytics.submissionEnabled, !optedOut) << "this run's analytics is told";
        EXPECT_EQ(attribution.shutdowns.empty(), !optedOut);

        analytics.submissionEnabled = true; // a fresh service at the next start
        analytics.initializeCalls = 0;
        // Emptied so that the first entry examined below is one sent by the relaunched manager.
        mediation.metaData.clear();
        GameManager& again = Relaunch();
        EXPECT_EQ(again.saveData.optedOutAnalytics, optedOut) << "the restored save on disk";
        EXPECT_EQ(analytics.initializeCalls, optedOut ? 0 : 1);
        again.GameAnalyticsSendEvent("Menu:OpenedSettings");
        EXPECT_EQ(analytics.events.empty(), optedOut);
        ASSERT_FALSE(mediation.metaData.empty());
        EXPECT_EQ(mediation.metaData.front(),
                  (std::pair<std::string, std::string>{"do_not_sell", optedOut ? "true" : "false"}))
            << "personalised adverts follow the opt-out";
    }
}

TEST_F(GameManagerCloud, BadCloudDataNeverReplacesTheLocalSave) {
    // These two bytes are not valid JSON, so the copy cannot be read; the 77 coins set below show
    // that the local save stayed.
    games.cloudData = {'{', 'x'};
    GameManager& gm = Launch();
    gm.saveData.profile.coins = 77;
    gm.GiveConsent(30);
    EXPECT_EQ(gm.saveData.profile.coins, 77);
    EXPECT_FALSE(Sent("AppState:cloudLoad"));
}

TEST_F(GameManagerCloud, BackupCarriesOnlyTheLastFiveUnfinishedPuzzles) {
    GameManager& gm = Launch();
    gm.saveData.profile.playerStats.timePlayed = 100.0f;
    gm.saveData.profile.playerStats.DaysPlayed = 3;
    // Indexes run from 0 to 19, so the last five are 15 to 19 and the backup must begin with 15.
    // The manager's own save keeps all 20, which means that trimming may touch only the copy sent
    // out.
    for (int i = 0; i < 20; ++i) {
        PuzzleSave save;
        save.isPuzzleCompleted = false;
        save.progressSaveIndex = i;
        gm.saveData.prevPuzzleSaves.push_back(save);
    }
    gm.GiveConsent(30);
    ASSERT_EQ(games.commits.size(), 1u);
    const SaveData backup =
        SaveDataJson::Read(std::string(games.commits[0].data.begin(), games.commits[0].data.end()));
    ASSERT_EQ(backup.prevPuzzleSaves.size(), 5u);
    EXPECT_EQ(backup.prevPuzzleSaves.front().progressSaveIndex, 15);
    EXPECT_EQ(gm.saveData.prevPuzzleSaves.size(), 20u);
    EXPECT_EQ(games.commits[0].description.rfind("Saved game at ", 0), 0u);
    gm.CloudSaveIfNeeded();
    EXPECT_EQ(games.commits.size(), 1u) << "one backup per calendar day";
}

TEST_F(GameManagerCloud, ACloudSaveIsReportedSavedOnlyWhenItsTimeIsSavedOnThisDeviceToo) {
    for (const bool localSaveWorks : {true, false}) {
        SCOPED_TRACE(localSaveWorks ? "the local save works" : "the local save fails");
        Restart();
        ForgetSave();
        games.commits.clear();
        // A folder in the way of the temporary file makes every local save fail, also for root.
        std::filesystem::remove_all(dataDir / "save.bin.tmp");
        if (!localSaveWorks) {
            // The inner folder keeps the obstacle from being empty, so a plain remove of the
            // temporary file's path fails too.
            std::filesystem::create_directories(dataDir / "save.bin.tmp" / "in-the-way");
        }
        // Created inside the loop, so lines from the case that works cannot satisfy the checks of
        // the one that fails.
        LogCapture log;
        GameManager& gm = Launch();
        Log::SetEnabled(true); // a non-test build switches the log off at its start
        gm.GiveConsent(30);
        ASSERT_EQ(games.commits.size(), 1u) << "the cloud copy is written either way";
        EXPECT_EQ(log.HasLine("Cloud Save is saved successfully"), localSaveWorks);
        EXPECT_EQ(log.HasLine("Cloud Save is saved, but the time of it could not be saved on this device"),
                  !localSaveWorks);
        EXPECT_EQ(log.HasLineStartingWith("Failed to save. "), !localSaveWorks);
    }
    // Takes the obstacle away again, as it would make any later save in this folder fail.
    std::filesystem::remove_all(dataDir / "save.bin.tmp");
}

TEST_F(GameManagerCloud, CancelledSignInSwitchesCloudSaveOff) {
    games.signInStatus = SignInStatus::Canceled;
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    // The menu has to be there before the manual sign-in, since the cancelled attempt also updates
    // its cloud switch, exactly once.
    EnterMenuScene();
    gm.SignInManual(nullptr);
    EXPECT_FALSE(gm.isSignedIn);
    EXPECT_FALSE(gm.saveData.settings.isCloudSaveEnabled);
    EXPECT_EQ(menu.cloudSwitchUpdates, 1);
}

TEST_F(GameManagerCloud, AchievementsWaitForTheirStatesThenReportInOrder) {
    // Keeps the callback for the states in pendingAchievements until the test calls it.
    games.deferAchievements = true;
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    ASSERT_TRUE(gm.isSignedIn);
    // Ten by ten is 100 pieces, so of the size achievements only the one for 100 pieces may be
    // reported.
    gm.puzzleSettings.puzzleSize = {10, 10};
    gm.FinishGame(SessionStats{});
    EXPECT_TRUE(games.reports.empty()) << "states not loaded yet";

    std::vector<AchievementState> states;
    for (const auto& id : AllAchievements()) {
        // Only the one for 50 finished puzzles is marked true, and it is the one that must be
        // absent from the reports.
        states.push_back({id, id == GPGSIds::achievement_finish_50_puzzles});
    }
    games.deferAchievements = false;
    games.achievements = states;
    games.pendingAchievements(states);
    // The four reports come from this finish alone. The earlier one, made before the states were
    // known, is not caught up on.
    gm.FinishGame(SessionStats{});
    std::vector<std::string> reported;
    for (const auto& r : games.reports) {
        reported.push_back(r.kind + " " + r.id);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"unlock " + GPGSIds::achievement_first_puzzle,
                                                  "unlock " + GPGSIds::achievement_100_pieces_puzzle,
                                                  "increment " + GPGSIds::achievement_finish_10_puzzles,
                                                  "increment " + GPGSIds::achievement_finish_100_puzzles}));
}

TEST_F(GameManagerCloud, ReviewRoutineErrorsLeaveItForLaterSuccessRunsOnce) {
    GameManager& gm = Launch();
    gm.GiveConsent(30);
    // Fails first at the request and then at the launch. Neither may set reviewShown, or the
    // player would not be asked again.
    review.requestResult = ReviewErrorCode::ErrorRequestingFlow;
    gm.OpenReviewAppMenu();
    EXPECT_FALSE(gm.saveData.reviewShown);
    review.requestResult = ReviewErrorCode::NoError;
    review.launchResult = ReviewErrorCode::ErrorLaunchingFlow;
    gm.OpenReviewAppMenu();
    EXPECT_FALSE(gm.saveData.reviewShown);
    review.launchResult = ReviewErrorCode::NoError;
    review.deferred = true;
    gm.OpenReviewAppMenu();
    gm.OpenReviewAppMenu();
    // One request for the failed request, one for the failed launch and one for the routine now
    // waiting.
    EXPECT_EQ(review.requests, 3) << "a second call while the routine waits starts nothing";
    review.RunQueued();
    // Called once more after success: the launches stay at two, the failed one and the good one,
    // and the event is sent once.
    gm.OpenReviewAppMenu();
    EXPECT_TRUE(gm.saveData.reviewShown);
    EXPECT_EQ(CountSent("ReviewRequestShown"), 1);
    EXPECT_EQ(review.launches, 2);
    EXPECT_EQ(review.launchedWith, 7);
}
