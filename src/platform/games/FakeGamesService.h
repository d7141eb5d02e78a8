// A games service for tests: answers at once with the statuses and data the test sets, and records
// every request.
#pragma once

#include "platform/games/GamesService.h"

#include <string>
#include <vector>

// Answers each request inside the call itself, so a callback normally runs before the request
// method returns, with whatever the public status and data fields hold at that moment. Tests set
// those fields first, then read the counters and vectors, which grow in call order. Only the
// achievement list can be held back for later. Sign-in is not tracked, so saved-game calls answer
// by their own statuses whatever Authenticate reported.
class FakeGamesService : public GamesService {
public:
    struct Report {
        std::string id;
        std::string kind; // "unlock" or "increment"
        int steps = 0;
    };

    void Activate() override { ++activations; }
    void Authenticate(bool silent, SignInCallback done) override {
        authentications.push_back(silent);
        done(signInStatus);
    }
    void OpenSavedGame(const std::string& name, OpenCallback done) override {
        opened.push_back(name);
        SavedGame game;
        game.name = name;
        // Follows openStatus, so a test that sets a failure there also hands the callback a closed
        // handle.
        game.isOpen = openStatus == SavedGameRequestStatus::Success;
        done(openStatus, game);
    }
    // Passes cloudData along even with a failing readStatus. Commits go to their own list and
    // leave cloudData unchanged.
    void ReadSavedGame(const SavedGame&, ReadCallback done) override { done(readStatus, cloudData); }
    void CommitSavedGame(const SavedGame& game, const Bytes& data, double playedTimeSeconds,
                         const std::string& description, CommitCallback done) override {
        commits.push_back({data, playedTimeSeconds, description});
        done(commitStatus, game);
    }
    void LoadAchievements(AchievementsCallback done) override {
        ++achievementLoads;
        // A deferred load parks its callback for the test to call; a second deferred load replaces
        // the first.
        if (deferAchievements) {
            pendingAchievements = std::move(done);
        } else {
            done(achievements);
        }
    }
    void ReportProgress(const std::string& id, double, ReportCallback done) override {
        // The progress value is not recorded: each report is listed as "unlock" with 0 steps.
        reports.push_back({id, "unlock", 0});
        done(reportSuccess);
    }
    void IncrementAchievement(const std::string& id, int steps, ReportCallback done) override {
        reports.push_back({id, "increment", steps});
        done(reportSuccess);
    }
    void ShowAchievementsUI() override { ++achievementScreens; }
    void ShowLeaderboardUI() override { ++leaderboardScreens; }

    struct Commit {
        Bytes data;
        double playedTimeSeconds;
        std::string description;
    };

    SignInStatus signInStatus = SignInStatus::Success;
    SavedGameRequestStatus openStatus = SavedGameRequestStatus::Success;
    SavedGameRequestStatus readStatus = SavedGameRequestStatus::Success;
    SavedGameRequestStatus commitStatus = SavedGameRequestStatus::Success;
    Bytes cloudData;
    std::vector<AchievementState> achievements;
    bool deferAchievements = false;
    AchievementsCallback pendingAchievements;
    bool reportSuccess = true;

    int activations = 0;
    std::vector<bool> authentications;
    std::vector<std::string> opened;
    std::vector<Commit> commits;
    int achievementLoads = 0;
    std::vector<Report> reports;
    int achievementScreens = 0;
    int leaderboardScreens = 0;
};
