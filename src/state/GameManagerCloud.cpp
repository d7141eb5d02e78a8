// Games-service sign-in, the cloud copy of the save, achievements and the in-app review.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "platform/games/GamesService.h"
#include "platform/review/ReviewService.h"
#include "state/GPGSIds.h"
#include "state/GameManager.h"
#include "state/GameServices.h"
#include "state/MenuController.h"
#include "state/SaveDataJson.h"
#include "state/SaveFile.h"

#include <algorithm>
#include <exception>

void GameManager::SignIn() {
    services_.games.Activate();
    services_.games.Authenticate(true, [this](SignInStatus status) { GoogleProcessAuthentication(status); });
}

void GameManager::SignInManual(VoidMethod afterSignin) {
    afterSigninMethod = std::move(afterSignin);
    services_.games.Authenticate(false, [this](SignInStatus status) { GoogleProcessAuthentication(status); });
}

void GameManager::GoogleProcessAuthentication(SignInStatus status) {
    if (status != SignInStatus::Success) {
        isSignedIn = false;
        if (status == SignInStatus::Canceled) {
            saveData.settings.isCloudSaveEnabled = false;
            if (SceneManager::ActiveScene().name() == "MainMenu" && MenuController::Instance != nullptr) {
                MenuController::Instance->UpdateCloudSaveVisual();
            }
        }
        Log::Info(std::string("Failed to Sign in: ") + SignInStatusName(status));
        return;
    }
    isSignedIn = true;
    saveData.settings.isCloudSaveEnabled = true;
    Log::Info("Signed in successfully");
    const PlayerStats& stats = saveData.profile.playerStats;
    if (stats.timePlayed < 1.0f || stats.DaysPlayed == 0) {
        CloudLoad();
    } else {
        CloudSaveIfNeeded();
    }
    GameAnalyticsSendEvent("AppState:googleSignIn");
    LoadAchievementStates();
    if (afterSigninMethod) {
        afterSigninMethod();
    }
}

void GameManager::LoadAchievementStates() {
    services_.games.LoadAchievements([this](const std::vector<AchievementState>& states) {
        achievementsProgress = states;
        achievementsLoaded_ = true;
        Log::Info("Achievements loaded: " + std::to_string(states.size()));
    });
}

void GameManager::CloudSave() {
    if (saveData.settings.isCloudSaveEnabled && isSignedIn) {
        GoogleOpenSavedGame(cloudSaveName, true);
    }
}

void GameManager::CloudLoad() {
    if (saveData.settings.isCloudSaveEnabled && isSignedIn) {
        GoogleOpenSavedGame(cloudSaveName, false);
    }
}

void GameManager::CloudSaveIfNeeded() {
    if (!saveData.lastCloudSaveTimeStr.empty() &&
        saveData.lastCloudSaveTime.Date() == DateTime::Now().Date()) {
        return;
    }
    CloudSave();
}

void GameManager::GoogleOpenSavedGame(const std::string& filename, bool isSave) {
    services_.games.OpenSavedGame(filename,
                                  [this, isSave](SavedGameRequestStatus status, const SavedGame& game) {
                                      if (isSave) {
                                          GoogleOnSavedGameOpenedSave(status, game);
                                      } else {
                                          GoogleOnSavedGameOpenedLoad(status, game);
                                      }
                                  });
}

std::string GameManager::CloudSaveText() const {
    constexpr std::size_t kCloudPuzzles = 5;
    SaveData cloudCopy = saveData;
    auto& list = cloudCopy.prevPuzzleSaves;
    if (list.size() > kCloudPuzzles) {
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kCloudPuzzles));
    }
    return SaveDataJson::Write(cloudCopy);
}

void GameManager::GoogleOnSavedGameOpenedSave(SavedGameRequestStatus status, const SavedGame& game) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Failed to access cloud save file for save: ") +
                  SavedGameRequestStatusName(status));
        return;
    }
    Log::Info("Accessed cloud save file for save successfully");
    std::string text;
    try {
        text = CloudSaveText();
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to make the cloud save text. ") + error.what());
        return;
    }
    const double played = DateTime::Now().SecondsSince(saveData.startPlayTime);
    GoogleSaveGame(game, GamesService::Bytes(text.begin(), text.end()), played);
}

void GameManager::GoogleSaveGame(const SavedGame& game, const GamesService::Bytes& savedData,
                                 double totalPlaytime) {
    services_.games.CommitSavedGame(game, savedData, totalPlaytime,
                                    "Saved game at " + DateTime::Now().ToText(),
                                    [this](SavedGameRequestStatus status, const SavedGame& written) {
                                        GoogleOnSavedGameWritten(status, written);
                                    });
}

void GameManager::GoogleOnSavedGameWritten(SavedGameRequestStatus status, const SavedGame&) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Cloud Save failed to save: ") + SavedGameRequestStatusName(status));
        return;
    }
    saveData.lastCloudSaveTime = DateTime::Now();
    saveData.lastCloudSaveTimeStr = saveData.lastCloudSaveTime.ToText();
    if (Save()) {
        Log::Info("Cloud Save is saved successfully");
    } else {
        // The cloud copy is written; only the note of when it was is not kept on this device, so the
        // next start writes the cloud copy again.
        Log::Info("Cloud Save is saved, but the time of it could not be saved on this device");
    }
}

void GameManager::GoogleOnSavedGameOpenedLoad(SavedGameRequestStatus status, const SavedGame& game) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Failed to access cloud save file for load: ") +
                  SavedGameRequestStatusName(status));
        CloudSaveIfNeeded();
        return;
    }
    Log::Info("Accessed cloud save file for load successfully");
    GoogleLoadGameData(game);
}

void GameManager::GoogleLoadGameData(const SavedGame& game) {
    services_.games.ReadSavedGame(game,
                                  [this](SavedGameRequestStatus status, const GamesService::Bytes& data) {
                                      GoogleOnSavedGameDataRead(status, data);
                                  });
}

void GameManager::GoogleOnSavedGameDataRead(SavedGameRequestStatus status, const GamesService::Bytes& data) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Cloud Save failed to load: ") + SavedGameRequestStatusName(status));
        CloudSaveIfNeeded();
        return;
    }
    Log::Info("Cloud Save is loaded successfully");
    const std::string text(data.begin(), data.end());
    Log::Info("The cloud save data: " + text);
    SaveData cloud;
    try {
        cloud = SaveDataJson::Read(text);
        cloud.AfterLoad();
    } catch (const std::exception&) {
        // An empty or damaged cloud copy never replaces the local save.
        Log::Info("Cloud save has bad data - failed to transform to json");
        CloudSaveIfNeeded();
        return;
    }
    if (saveData.profile.playerStats.DaysPlayed >= cloud.profile.playerStats.DaysPlayed) {
        CloudSaveIfNeeded();
        return;
    }
    Log::Info("Cloud Save is used instead of local save");
    const int localAge = saveData.playerAge;
    saveData = std::move(cloud);
    saveData.playerAge = localAge;
    if (saveData.optedOutAnalytics) {
        saveData.optedOutAnalytics = false;
        AnalyticsOptOut(); // tells this run's services, and saves
    }
    Save();
    checkedImages = false;
    SceneManager::LoadScene("MainMenu");
    GameAnalyticsSendEvent("AppState:cloudLoad");
}

const AchievementState* GameManager::FindOpenAchievement(const std::string& achievementID) const {
    if (!isSignedIn || !achievementsLoaded_ || achievementsProgress.empty()) {
        return nullptr;
    }
    auto it = std::find_if(achievementsProgress.begin(), achievementsProgress.end(),
                           [&](const AchievementState& s) { return s.id == achievementID; });
    return it == achievementsProgress.end() || it->completed ? nullptr : &*it;
}

void GameManager::OnAchievementReported(const std::string& achievementID, bool success) {
    Log::Info("Achievement " + achievementID + " updated successfully: " + (success ? "True" : "False"));
    if (success) {
        LoadAchievementStates();
    }
}

void GameManager::UnlockAchievement(const std::string& achievementID) {
    if (FindOpenAchievement(achievementID) == nullptr) {
        return;
    }
    services_.games.ReportProgress(
        achievementID, 100.0, [this, achievementID](bool ok) { OnAchievementReported(achievementID, ok); });
}

void GameManager::IncrementAchievement(const std::string& achievementID, int steps) {
    if (FindOpenAchievement(achievementID) == nullptr) {
        return;
    }
    services_.games.IncrementAchievement(
        achievementID, steps, [this, achievementID](bool ok) { OnAchievementReported(achievementID, ok); });
}

void GameManager::ReportFinishAchievements(int pieces) {
    if (!isSignedIn) {
        return;
    }
    using ids = GPGSIds;
    UnlockAchievement(ids::achievement_first_puzzle);
    const std::pair<int, const std::string*> bySize[] = {
        {100, &ids::achievement_100_pieces_puzzle}, {144, &ids::achievement_144_pieces_puzzle},
        {256, &ids::achievement_256_pieces_puzzle}, {400, &ids::achievement_400_pieces_puzzle},
        {625, &ids::achievement_625_pieces_puzzle}, {900, &ids::achievement_900_pieces_puzzle}};
    for (const auto& [count, id] : bySize) {
        if (pieces == count) {
            UnlockAchievement(*id);
        }
    }
    IncrementAchievement(ids::achievement_finish_10_puzzles, 1);
    IncrementAchievement(ids::achievement_finish_50_puzzles, 1);
    IncrementAchievement(ids::achievement_finish_100_puzzles, 1);
}

void GameManager::ShowAchievementsUI() {
    if (isSignedIn) {
        services_.games.ShowAchievementsUI();
    }
}

void GameManager::ShowLeaderboardUI() {
    if (isSignedIn) {
        services_.games.ShowLeaderboardUI();
    }
}

// The review routine waits for each answer before the next step; the answers come on later frames.
void GameManager::OpenReviewAppMenu() {
    if (saveData.reviewShown || isReviewRunning_) {
        return;
    }
    isReviewRunning_ = true;
    services_.review.RequestReviewFlow([this](ReviewErrorCode requestError, const ReviewInfo& info) {
        if (requestError != ReviewErrorCode::NoError) {
            Log::Info(ReviewErrorCodeName(requestError));
            isReviewRunning_ = false;
            return;
        }
        services_.review.LaunchReviewFlow(info, [this](ReviewErrorCode launchError) {
            isReviewRunning_ = false;
            if (launchError != ReviewErrorCode::NoError) {
                Log::Info(ReviewErrorCodeName(launchError));
                return;
            }
            saveData.reviewShown = true;
            Save();
            GameAnalyticsSendEvent("ReviewRequestShown");
        });
    });
}
