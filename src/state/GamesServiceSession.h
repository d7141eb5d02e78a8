// The player's session with the games service: sign-in, the cloud copy of the save with its rule for
// which copy wins, and achievements. It holds the session's state; what it needs of the rest of the
// game (writing the save, analytics, the opt-out, the menu) it asks through its hooks.
#pragma once

#include "platform/games/AchievementState.h"
#include "platform/games/GamesService.h"

#include <functional>
#include <string>
#include <vector>

class SaveData;

class GamesServiceSession {
public:
    using VoidMethod = std::function<void()>;

    struct Hooks {
        /// Writes the save file; false when it could not be written.
        std::function<bool()> save;
        /// Sends one analytics design event (the opt-out is the sender's business).
        std::function<void(const std::string&)> sendEvent;
        /// Opts out of analytics on this run's services; writes the save.
        VoidMethod optOut;
        /// The player turned the cloud copy off by cancelling the sign-in.
        VoidMethod cloudSwitchChanged;
        /// The cloud copy replaced the save and was written to disk.
        VoidMethod restored;
    };

    /// games and saveData must outlive the session; saveData may be replaced in place.
    GamesServiceSession(GamesService& games, SaveData& saveData, Hooks hooks);

    static constexpr const char* cloudSaveName = "save";
    bool isSignedIn = false;
    /// As last loaded from the games service.
    std::vector<AchievementState> achievementsProgress;
    /// Runs after the next successful sign-in.
    VoidMethod afterSigninMethod;

    void SignIn();
    void SignInManual(VoidMethod afterSignin);
    void CloudSave();
    void CloudLoad();
    /// Writes the cloud copy unless it was already written today.
    void CloudSaveIfNeeded();
    void UnlockAchievement(const std::string& achievementID);
    void IncrementAchievement(const std::string& achievementID, int steps);
    /// The achievements of a finished puzzle of that many pieces.
    void ReportFinishAchievements(int pieces);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    // The steps of sign-in and of the cloud copy, each the answer to the one before.
    void ProcessAuthentication(SignInStatus status);
    void OpenSavedGame(const std::string& filename, bool isSave);
    void OnSavedGameOpenedSave(SavedGameRequestStatus status, const SavedGame& game);
    void OnSavedGameOpenedLoad(SavedGameRequestStatus status, const SavedGame& game);
    void SaveGame(const SavedGame& game, const GamesService::Bytes& savedData, double totalPlaytime);
    void OnSavedGameWritten(SavedGameRequestStatus status, const SavedGame& game);
    void LoadGameData(const SavedGame& game);
    /// Replaces the save by the cloud copy when the cloud copy has more days played.
    void OnSavedGameDataRead(SavedGameRequestStatus status, const GamesService::Bytes& data);

private:
    void LoadAchievementStates();
    const AchievementState* FindOpenAchievement(const std::string& achievementID) const;
    void OnAchievementReported(const std::string& achievementID, bool success);
    /// The save data's text with only the last five unfinished puzzles.
    std::string CloudSaveText() const;

    GamesService& games_;
    SaveData& saveData_;
    Hooks hooks_;
    bool achievementsLoaded_ = false;
};
