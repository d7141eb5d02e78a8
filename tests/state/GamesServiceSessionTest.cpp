// The games-service session on its own: which copy wins a restore and what the rest of the game is
// asked to do, in which order; sign-in answers; one cloud copy a day.
#include "state/GamesServiceSession.h"

#include "platform/games/FakeGamesService.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"
#include "state/StateTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Runs the session against a fake games service and a plain local save, with hooks that write each
// request into one list so that the order can be compared. A restore depends on days played: the
// local save has 3, and a cloud copy must have more to win. The session works directly on the
// local save, so tests read the outcome there, while calls shows what it asked of the rest of the
// game.
class GamesServiceSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        local.Init();
        local.profile.playerStats.DaysPlayed = 3;
        local.profile.playerStats.timePlayed = 50.0f;
        local.playerAge = 18;
    }

    GamesServiceSession::Hooks Recording() {
        // The hooks are given by position: save, event, opt out, cloud switch, restored. The save
        // hook returns true, so these tests follow the path where saving succeeds.
        return {[this] {
                    calls.push_back("save");
                    return true;
                },
                [this](const std::string& name) { calls.push_back("event " + name); },
                [this] {
                    calls.push_back("opt out");
                    // The hook sets the flag itself. When only the local side opted out, the
                    // restored copy arrives with the flag off, and this call is what turns it back
                    // on.
                    local.optedOutAnalytics = true;
                },
                [this] { calls.push_back("cloud switch"); }, [this] { calls.push_back("restored"); }};
    }

    void CloudHolds(int daysPlayed, bool optedOut, int coins) {
        SaveData cloud;
        cloud.Init();
        cloud.isGivenConsent = true;
        cloud.profile.playerStats.DaysPlayed = daysPlayed;
        cloud.optedOutAnalytics = optedOut;
        cloud.profile.coins = coins;
        // Differs from the local age of 18, so a restore that took the cloud's age would show.
        cloud.playerAge = 40;
        const std::string text = SaveDataJson::Write(cloud);
        games.cloudData.assign(text.begin(), text.end());
    }

    state_test::ClockAt clock{DateTime::FromParts(2026, 12, 22, 10, 0, 0)};
    FakeGamesService games;
    SaveData local;
    std::vector<std::string> calls;
    // Declared last because members are built in order and the session is given games and local.
    GamesServiceSession session{games, local, Recording()};
};
} // namespace

TEST_F(GamesServiceSessionTest, ARestoreAsksForTheOptOutThenTheSaveThenTheMenuAndKeepsTheLocalAge) {
    struct Case {
        bool localOptedOut;
        bool cloudOptedOut;
        std::vector<std::string> calls;
    };
    // The save comes before the menu is told, and the event is sent last. An opt-out goes in front
    // of all three, so the saved copy already contains it.
    const std::vector<std::string> restore = {"save", "restored", "event AppState:cloudLoad"};
    std::vector<std::string> withOptOut = {"opt out"};
    withOptOut.insert(withOptOut.end(), restore.begin(), restore.end());
    for (const Case& c :
         {Case{false, false, restore}, Case{false, true, withOptOut}, Case{true, false, withOptOut}}) {
        SCOPED_TRACE(std::string("local ") + (c.localOptedOut ? "out" : "in") + ", cloud " +
                     (c.cloudOptedOut ? "out" : "in"));
        // Called again by hand because each pass overwrites the local save. Without the reset, the
        // second pass would compare 7 days with 7, the local side would win and nothing would be
        // restored.
        SetUp();
        local.optedOutAnalytics = c.localOptedOut;
        calls.clear();
        CloudHolds(7, c.cloudOptedOut, 321);
        session.isSignedIn = true;
        session.CloudLoad();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(local.profile.coins, 321);
        EXPECT_EQ(local.playerAge, 18);
        // An opt-out on either side survives the merge; only two opted-in copies leave analytics
        // on.
        EXPECT_EQ(local.optedOutAnalytics, c.localOptedOut || c.cloudOptedOut);
    }
}

TEST_F(GamesServiceSessionTest, AnOlderOrDamagedCloudCopyLeavesTheSaveAndIsOverwrittenOnce) {
    // Nothing at all, text cut off inside a string, and valid JSON of the wrong kind.
    const std::vector<std::string> damaged = {"", "{\"x", "[]"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE("cloud text '" + text + "'");
        games.cloudData.assign(text.begin(), text.end());
        session.isSignedIn = true;
        session.CloudLoad();
    }
    CloudHolds(3, false, 999); // as many days as here: the local save wins
    session.CloudLoad();
    EXPECT_EQ(local.profile.coins, 0);
    // Four loads end with the local side winning, yet there is one commit. The first writes the
    // cloud copy and stamps the time, and the others find a copy already made that day.
    EXPECT_EQ(games.commits.size(), 1u) << "the local save replaces the cloud copy, once a day";
    EXPECT_EQ(calls, (std::vector<std::string>{"save"})) << "only the cloud write's time is saved";
    EXPECT_EQ(local.lastCloudSaveTime, DateTime::Now());
}

TEST_F(GamesServiceSessionTest, SignInAnswers) {
    games.signInStatus = SignInStatus::Canceled;
    session.SignIn();
    EXPECT_FALSE(session.isSignedIn);
    // A cancelled sign-in also turns the cloud setting off, so the switch on screen has to be
    // refreshed.
    EXPECT_FALSE(local.settings.isCloudSaveEnabled);
    EXPECT_EQ(calls, (std::vector<std::string>{"cloud switch"}));

    calls.clear();
    games.signInStatus = SignInStatus::Success;
    games.achievements = {{"first", false}};
    bool ranAfterSignIn = false;
    session.SignInManual([&] { ranAfterSignIn = true; });
    EXPECT_TRUE(session.isSignedIn);
    EXPECT_TRUE(local.settings.isCloudSaveEnabled);
    EXPECT_TRUE(ranAfterSignIn);
    EXPECT_EQ(session.achievementsProgress.size(), 1u);
    ASSERT_EQ(games.commits.size(), 1u) << "a played save is copied to the cloud at sign-in";
    // The manual route turns the setting back on without asking for the switch to be refreshed.
    // The save entry comes from storing the time of the cloud write.
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "event AppState:googleSignIn"}));
}
