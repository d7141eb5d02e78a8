// What the game needs of a games service: sign-in, one saved game by name with automatic conflict
// resolution, achievements, and the service's own achievements and leaderboards screens. Every
// callback arrives on the main thread.
#pragma once

#include "platform/games/AchievementState.h"
#include "platform/games/SavedGame.h"
#include "platform/games/SavedGameRequestStatus.h"
#include "platform/games/SignInStatus.h"

#include <functional>
#include <string>
#include <vector>

class GamesService {
public:
    using Bytes = std::vector<unsigned char>;
    using SignInCallback = std::function<void(SignInStatus)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGame&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const Bytes&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGame&)>;
    using AchievementsCallback = std::function<void(const std::vector<AchievementState>&)>;
    using ReportCallback = std::function<void(bool success)>;

    virtual ~GamesService() = default;
    /// Makes this service the platform's social service.
    virtual void Activate() = 0;
    /// silent: no dialog; otherwise the service's own sign-in screen.
    virtual void Authenticate(bool silent, SignInCallback done) = 0;
    /// Opens from the network only, keeping the version with the longest played time on a conflict.
    virtual void OpenSavedGame(const std::string& name, OpenCallback done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, ReadCallback done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const Bytes& data, double playedTimeSeconds,
                                 const std::string& description, CommitCallback done) = 0;
    virtual void LoadAchievements(AchievementsCallback done) = 0;
    /// progress 100 unlocks.
    virtual void ReportProgress(const std::string& id, double progress, ReportCallback done) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps, ReportCallback done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};
