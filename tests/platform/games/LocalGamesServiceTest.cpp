// The local games service: saved games shared through a cloud folder, the longest-played-time
// conflict rule, sign-in modes and achievement progress.
#include "platform/games/LocalGamesService.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Time.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
using Bytes = GamesService::Bytes;

// Devices are LocalGamesService objects that share one temporary cloud folder, so what one commits
// another can open and read. Calls answer later through callbacks; the fixture's helpers hide that
// by calling Settle before they return, which makes a test read as a plain sequence. The order is
// sign in, open, then read or commit with the opened SavedGame, and a commit through a handle
// opened before another device's commit is a conflict. Other tests write the folder's files by
// hand to check the fallbacks.
Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

class LocalGamesServiceTest : public ::testing::Test {
protected:
    /// Lets the service's delayed answers arrive.
    void Settle() { harness.StepFor(0.5f); }
    std::unique_ptr<LocalGamesService> Device() {
        return std::make_unique<LocalGamesService>(cloud.path(), definitions, 0.01f);
    }
    SignInStatus SignIn(LocalGamesService& service) {
        SignInStatus status = SignInStatus::InternalError;
        service.Authenticate(true, [&](SignInStatus s) { status = s; });
        Settle();
        return status;
    }
    SavedGame Open(LocalGamesService& service, const std::string& name = "save") {
        SavedGame opened;
        service.OpenSavedGame(name, [&](SavedGameRequestStatus s, const SavedGame& g) {
            EXPECT_EQ(s, SavedGameRequestStatus::Success);
            opened = g;
        });
        Settle();
        return opened;
    }
    // Opens the game first, since a read needs the opened handle. An unwritten game and an empty
    // one both come back as an empty string.
    std::string Read(LocalGamesService& service) {
        std::string text;
        service.ReadSavedGame(
            Open(service), [&](SavedGameRequestStatus, const Bytes& b) { text.assign(b.begin(), b.end()); });
        Settle();
        return text;
    }
    void Commit(LocalGamesService& service, const SavedGame& game, const std::string& text, double played,
                SavedGameRequestStatus expected = SavedGameRequestStatus::Success) {
        service.CommitSavedGame(
            game, ToBytes(text), played, "Saved game at now",
            [expected](SavedGameRequestStatus s, const SavedGame&) { EXPECT_EQ(s, expected); });
        Settle();
    }

    GameHarness harness;
    TempDir cloud;
    // A target of 0 means the achievement is not counted in steps: first is reported in percent,
    // ten by increments up to 10.
    std::vector<AchievementDefinition> definitions{{"first", "First puzzle", 0}, {"ten", "Ten puzzles", 10}};
};
} // namespace

TEST_F(LocalGamesServiceTest, SecondDeviceReadsWhatTheFirstWrote) {
    auto phone = Device();
    ASSERT_EQ(SignIn(*phone), SignInStatus::Success);
    EXPECT_EQ(Read(*phone), "") << "a saved game never written reads empty";
    Commit(*phone, Open(*phone), "{\"days\":12}", 100.0);

    auto tablet = Device();
    ASSERT_EQ(SignIn(*tablet), SignInStatus::Success);
    EXPECT_EQ(Read(*tablet), "{\"days\":12}");
    EXPECT_DOUBLE_EQ(Open(*tablet).playedTimeSeconds, 100.0);
}

TEST_F(LocalGamesServiceTest, ConflictKeepsTheVersionWithTheLongestPlayedTime) {
    auto a = Device();
    auto b = Device();
    SignIn(*a);
    SignIn(*b);
    const SavedGame openedByA = Open(*a);
    const SavedGame openedByB = Open(*b);
    // Both devices opened the game before either wrote, so after b commits, a's handle is out of
    // date. 200 seconds lose against 500: a's commit gets InternalError and the text from b stays.
    Commit(*b, openedByB, "from b", 500.0);
    Commit(*a, openedByA, "from a, shorter", 200.0, SavedGameRequestStatus::InternalError);
    EXPECT_EQ(Read(*a), "from b");

    // The same race the other way round: a opens first, b commits 600 in between, and a's late
    // commit wins with 900, as the longer time counts and not who was first.
    const SavedGame again = Open(*a);
    Commit(*b, Open(*b), "b again", 600.0);
    Commit(*a, again, "from a, longer", 900.0);
    EXPECT_EQ(Read(*b), "from a, longer");
}

TEST_F(LocalGamesServiceTest, SignInModesAndRequestsWithoutSignIn) {
    struct Case {
        const char* mode;
        SignInStatus expected;
    };
    for (const Case c : {Case{"cancel", SignInStatus::Canceled}, Case{"fail", SignInStatus::InternalError},
                         Case{"succeed", SignInStatus::Success}}) {
        std::ofstream(cloud / "service.json") << "{\"signIn\":\"" << c.mode << "\"}";
        auto service = Device();
        EXPECT_EQ(SignIn(*service), c.expected) << c.mode;
    }
    auto stranger = Device();
    // Starts as Success so that a missing answer fails the test. The mode left in service.json is
    // succeed, yet nobody has signed in on this device, so the request is refused.
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    stranger->OpenSavedGame("save", [&](SavedGameRequestStatus s, const SavedGame&) { status = s; });
    Settle();
    EXPECT_EQ(status, SavedGameRequestStatus::AuthenticationError);
}

TEST_F(LocalGamesServiceTest, NamesThatCouldLeaveTheFolderAreRefused) {
    auto service = Device();
    SignIn(*service);
    for (const std::string name : {"../escape", "a/b", "", "save.bin"}) {
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        service->OpenSavedGame(name, [&](SavedGameRequestStatus s, const SavedGame&) { status = s; });
        Settle();
        EXPECT_EQ(status, SavedGameRequestStatus::BadInputError) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(cloud.path().parent_path() / "escape.data"));
}

TEST_F(LocalGamesServiceTest, AchievementsUnlockAndCountToTheirTarget) {
    auto service = Device();
    SignIn(*service);
    std::vector<AchievementState> states;
    const auto load = [&] {
        service->LoadAchievements([&](const std::vector<AchievementState>& s) { states = s; });
        Settle();
    };
    load();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].completed);
    bool ok = false;
    service->ReportProgress("first", 100.0, [&](bool success) { ok = success; });
    for (int i = 0; i < 9; ++i) {
        // Nine calls go out with no Settle between them and all have to count: the achievement is
        // still open at 9, and the tenth step below completes it.
        service->IncrementAchievement("ten", 1, [](bool) {});
    }
    Settle();
    EXPECT_TRUE(ok);
    load();
    EXPECT_TRUE(states[0].completed);
    EXPECT_FALSE(states[1].completed);
    service->IncrementAchievement("ten", 1, [](bool) {});
    service->IncrementAchievement("unknown", 1, [&](bool success) { ok = success; });
    Settle();
    EXPECT_FALSE(ok);
    load();
    EXPECT_TRUE(states[1].completed);
}

TEST_F(LocalGamesServiceTest, AchievementsScreenListsEachWithItsState) {
    auto service = Device();
    SignIn(*service);
    service->ReportProgress("first", 100.0, [](bool) {});
    service->IncrementAchievement("ten", 3, [](bool) {});
    Settle();
    std::string shownTitle;
    std::vector<std::string> shownLines;
    service->SetScreenOpener([&](const std::string& title, const std::vector<std::string>& lines) {
        shownTitle = title;
        shownLines = lines;
    });
    // The opener is called from inside this call, so no Settle is needed. The lines follow the
    // order of definitions, with a step count for the achievement that has a target.
    service->ShowAchievementsUI();
    EXPECT_EQ(shownTitle, "Achievements");
    EXPECT_EQ(shownLines, (std::vector<std::string>{"First puzzle: unlocked", "Ten puzzles: 3 of 10"}));
    service->ShowLeaderboardUI();
    EXPECT_EQ(shownTitle, "Leaderboards");
}

TEST_F(LocalGamesServiceTest, HandEditedFilesWithWrongTypesFallBackToDefaults) {
    std::ofstream(cloud / "service.json") << R"({"signIn": false})";
    auto device = Device();
    EXPECT_EQ(SignIn(*device), SignInStatus::Success) << "a sign-in mode that is not a text is ignored";

    // No commit has made the folder yet. The version given as text and the null time both read as
    // 0 instead of failing the open.
    std::filesystem::create_directories(cloud / "saves");
    std::ofstream(cloud / "saves" / "save.json") << R"({"version": "3", "playedTimeSeconds": null})";
    const SavedGame opened = Open(*device);
    EXPECT_EQ(opened.version, 0);
    EXPECT_EQ(opened.playedTimeSeconds, 0.0);

    std::ofstream(cloud / "achievements.json")
        << R"({"first": {"completed": 1}, "ten": {"steps": 2147483647}})";
    std::vector<AchievementState> states;
    device->LoadAchievements([&](const std::vector<AchievementState>& s) { states = s; });
    Settle();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].completed) << "1 is not a yes";
    bool counted = false;
    // 2147483647 is the largest 32-bit int, so adding one more step would overflow; the count is
    // held in range, the call succeeds and the achievement is completed, being far above 10.
    device->IncrementAchievement("ten", 1, [&](bool ok) { counted = ok; });
    Settle();
    EXPECT_TRUE(counted) << "steps stay within range instead of overflowing";
    device->LoadAchievements([&](const std::vector<AchievementState>& s) { states = s; });
    Settle();
    EXPECT_TRUE(states[1].completed);
}

TEST_F(LocalGamesServiceTest, ACommitThatCannotBeWrittenIsNotASuccess) {
    auto device = Device();
    ASSERT_EQ(SignIn(*device), SignInStatus::Success);
    const SavedGame opened = Open(*device);
    // This works because opening a saved game left no saves folder behind. With a plain file of
    // that name the folder cannot be made, so the commit has nowhere to write and must report an
    // error.
    std::ofstream(cloud / "saves") << "a file where the saves folder should be";
    Commit(*device, opened, "{\"days\":12}", 100.0, SavedGameRequestStatus::InternalError);
}
