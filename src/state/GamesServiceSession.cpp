// Games-service sign-in, the cloud copy of the save and achievements.
#include "state/GamesServiceSession.h"

#include "engine/core/Log.h"
#include "state/GPGSIds.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"

#include <algorithm>
#include <exception>

// Signs the player in, keeps a cloud copy of the save and reports achievements, each as a chain of
// service callbacks. Sign-in decides whether to load or to save; both open the same named cloud
// file and then branch into writing or reading. The session works on the caller's SaveData by
// reference, so a restored cloud copy replaces the game's live data. The callbacks capture the
// session itself, which must stay alive while a request is pending. Other parts of the game are
// reached only through the hooks.
GamesServiceSession::GamesServiceSession(GamesService& games, SaveData& saveData, Hooks hooks)
    : games_(games), saveData_(saveData), hooks_(std::move(hooks)) {}

void GamesServiceSession::SignIn() {
    games_.Activate();
    games_.Authenticate(true, [this](SignInStatus status) { ProcessAuthentication(status); });
}

// The follow-up is stored before the request, so it is in place even if the service answers at
// once. ProcessAuthentication runs it only on success.
void GamesServiceSession::SignInManual(VoidMethod afterSignin) {
    afterSigninMethod = std::move(afterSignin);
    games_.Authenticate(false, [this](SignInStatus status) { ProcessAuthentication(status); });
}

// Only a cancelled sign-in switches cloud saving off; other failures leave the player's setting
// alone. On success both flags are set before the cloud calls, because CloudSave and CloudLoad do
// nothing unless both are true.
void GamesServiceSession::ProcessAuthentication(SignInStatus status) {
    if (status != SignInStatus::Success) {
        isSignedIn = false;
        if (status == SignInStatus::Canceled) {
            saveData_.settings.isCloudSaveEnabled = false;
            hooks_.cloudSwitchChanged();
        }
        Log::Info(std::string("Failed to Sign in: ") + SignInStatusName(status));
        return;
    }
    isSignedIn = true;
    saveData_.settings.isCloudSaveEnabled = true;
    Log::Info("Signed in successfully");
    const PlayerStats& stats = saveData_.profile.playerStats;
    // A save with almost no play time or no days played looks like a fresh install, so the cloud
    // copy is tried first; otherwise the local save is the one worth keeping.
    if (stats.timePlayed < 1.0f || stats.DaysPlayed == 0) {
        CloudLoad();
    } else {
        CloudSaveIfNeeded();
    }
    hooks_.sendEvent("AppState:googleSignIn");
    LoadAchievementStates();
    // Runs after the cloud and achievement requests have been issued, without waiting for their
    // answers.
    if (afterSigninMethod) {
        afterSigninMethod();
    }
}

// Each answer replaces the whole list. Until the first one arrives achievementsLoaded_ stays unset
// by this method, and FindOpenAchievement then finds nothing to report.
void GamesServiceSession::LoadAchievementStates() {
    games_.LoadAchievements([this](const std::vector<AchievementState>& states) {
        achievementsProgress = states;
        achievementsLoaded_ = true;
        Log::Info("Achievements loaded: " + std::to_string(states.size()));
    });
}

void GamesServiceSession::CloudSave() {
    if (saveData_.settings.isCloudSaveEnabled && isSignedIn) {
        OpenSavedGame(cloudSaveName, true);
    }
}

void GamesServiceSession::CloudLoad() {
    if (saveData_.settings.isCloudSaveEnabled && isSignedIn) {
        OpenSavedGame(cloudSaveName, false);
    }
}

// Limits automatic cloud saves to one per calendar day, not one per 24 hours: a copy written at
// 23:50 allows another at 00:10. An empty time text means no write is on record, so the save goes
// ahead. CloudSave itself has no such limit.
void GamesServiceSession::CloudSaveIfNeeded() {
    if (!saveData_.lastCloudSaveTimeStr.empty() &&
        saveData_.lastCloudSaveTime.Date() == DateTime::Now().Date()) {
        return;
    }
    CloudSave();
}

void GamesServiceSession::OpenSavedGame(const std::string& filename, bool isSave) {
    // isSave is captured by value because the answer can arrive after this call has returned.
    games_.OpenSavedGame(filename, [this, isSave](SavedGameRequestStatus status, const SavedGame& game) {
        if (isSave) {
            OnSavedGameOpenedSave(status, game);
        } else {
            OnSavedGameOpenedLoad(status, game);
        }
    });
}

// Trims a copy, so the local list keeps all its puzzles. Unfinished puzzles are filed at the end,
// so erasing from the front keeps the most recently filed: of 8 entries the first 3 go and 5
// remain. A device restored from this text gets at most those five.
std::string GamesServiceSession::CloudSaveText() const {
    constexpr std::size_t kCloudPuzzles = 5;
    SaveData cloudCopy = saveData_;
    auto& list = cloudCopy.prevPuzzleSaves;
    if (list.size() > kCloudPuzzles) {
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kCloudPuzzles));
    }
    return SaveDataJson::Write(cloudCopy);
}

void GamesServiceSession::OnSavedGameOpenedSave(SavedGameRequestStatus status, const SavedGame& game) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Failed to access cloud save file for save: ") +
                  SavedGameRequestStatusName(status));
        return;
    }
    Log::Info("Accessed cloud save file for save successfully");
    std::string text;
    // Caught here so that a failure to write the text ends this save and does not escape into the
    // service's callback.
    try {
        text = CloudSaveText();
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to make the cloud save text. ") + error.what());
        return;
    }
    // The play time sent with the copy is the seconds since startPlayTime, a separate figure from
    // playerStats.timePlayed.
    const double played = DateTime::Now().SecondsSince(saveData_.startPlayTime);
    SaveGame(game, GamesService::Bytes(text.begin(), text.end()), played);
}

void GamesServiceSession::SaveGame(const SavedGame& game, const GamesService::Bytes& savedData,
                                   double totalPlaytime) {
    games_.CommitSavedGame(game, savedData, totalPlaytime, "Saved game at " + DateTime::Now().ToText(),
                           [this](SavedGameRequestStatus status, const SavedGame& written) {
                               OnSavedGameWritten(status, written);
                           });
}

void GamesServiceSession::OnSavedGameWritten(SavedGameRequestStatus status, const SavedGame&) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Cloud Save failed to save: ") + SavedGameRequestStatusName(status));
        return;
    }
    // Noted only after a successful write, so a failed one leaves CloudSaveIfNeeded free to try
    // again the same day. The date and its text are set together because that test reads both. The
    // cloud text was made earlier, so the copy carries the previous write time.
    saveData_.lastCloudSaveTime = DateTime::Now();
    saveData_.lastCloudSaveTimeStr = saveData_.lastCloudSaveTime.ToText();
    if (hooks_.save()) {
        Log::Info("Cloud Save is saved successfully");
    } else {
        // The cloud copy is written; only the note of when it was is not kept on this device, so the
        // next start writes the cloud copy again.
        Log::Info("Cloud Save is saved, but the time of it could not be saved on this device");
    }
}

void GamesServiceSession::OnSavedGameOpenedLoad(SavedGameRequestStatus status, const SavedGame& game) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Failed to access cloud save file for load: ") +
                  SavedGameRequestStatusName(status));
        CloudSaveIfNeeded();
        return;
    }
    Log::Info("Accessed cloud save file for load successfully");
    LoadGameData(game);
}

void GamesServiceSession::LoadGameData(const SavedGame& game) {
    games_.ReadSavedGame(game, [this](SavedGameRequestStatus status, const GamesService::Bytes& data) {
        OnSavedGameDataRead(status, data);
    });
}

void GamesServiceSession::OnSavedGameDataRead(SavedGameRequestStatus status,
                                              const GamesService::Bytes& data) {
    if (status != SavedGameRequestStatus::Success) {
        Log::Info(std::string("Cloud Save failed to load: ") + SavedGameRequestStatusName(status));
        CloudSaveIfNeeded();
        return;
    }
    Log::Info("Cloud Save is loaded successfully");
    const std::string text(data.begin(), data.end());
    Log::Info("The cloud save data: " + text);
    // Read into a separate object, so an exception partway through leaves the local save
    // untouched. AfterLoad belongs to the same attempt and runs before the days are compared.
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
    // The copy with more days played wins, and a tie keeps the local save: 3 against 3 stays
    // local, 0 against 12 takes the cloud copy.
    if (saveData_.profile.playerStats.DaysPlayed >= cloud.profile.playerStats.DaysPlayed) {
        CloudSaveIfNeeded();
        return;
    }
    Log::Info("Cloud Save is used instead of local save");
    // The age and the opt-out must be read before the move below overwrites the local data and
    // empties the cloud object. The age entered on this device is kept.
    const int localAge = saveData_.playerAge;
    // The player's opt-out, given on either device, outlives the restore.
    const bool optedOut = saveData_.optedOutAnalytics || cloud.optedOutAnalytics;
    saveData_ = std::move(cloud);
    saveData_.playerAge = localAge;
    if (optedOut) {
        // Lowered first, so the hook meets a player not yet marked as opted out, whichever device
        // the choice came from.
        saveData_.optedOutAnalytics = false;
        hooks_.optOut(); // tells this run's services, and saves
    }
    // The save is requested before the restored hook reloads the main menu. The event comes last,
    // after any opt-out has been applied.
    hooks_.save();
    hooks_.restored();
    hooks_.sendEvent("AppState:cloudLoad");
}

// Gives null when signed out, before the states have loaded, for an unknown id and for a completed
// achievement. The pointer refers into achievementsProgress and is void once a reload replaces
// that list, so use it at once; the callers here only test it for null.
const AchievementState* GamesServiceSession::FindOpenAchievement(const std::string& achievementID) const {
    if (!isSignedIn || !achievementsLoaded_ || achievementsProgress.empty()) {
        return nullptr;
    }
    auto it = std::find_if(achievementsProgress.begin(), achievementsProgress.end(),
                           [&](const AchievementState& s) { return s.id == achievementID; });
    return it == achievementsProgress.end() || it->completed ? nullptr : &*it;
}

// Reloading after a success lets FindOpenAchievement drop an achievement that is now complete.
// Until the answer comes, the list still shows the old state.
void GamesServiceSession::OnAchievementReported(const std::string& achievementID, bool success) {
    Log::Info("Achievement " + achievementID + " updated successfully: " + (success ? "True" : "False"));
    if (success) {
        LoadAchievementStates();
    }
}

void GamesServiceSession::UnlockAchievement(const std::string& achievementID) {
    if (FindOpenAchievement(achievementID) == nullptr) {
        return;
    }
    // 100.0 reports full progress, which unlocks the achievement. The id is copied into the
    // callback, since the caller's string may be gone when the answer arrives.
    games_.ReportProgress(achievementID, 100.0,
                          [this, achievementID](bool ok) { OnAchievementReported(achievementID, ok); });
}

void GamesServiceSession::IncrementAchievement(const std::string& achievementID, int steps) {
    if (FindOpenAchievement(achievementID) == nullptr) {
        return;
    }
    games_.IncrementAchievement(achievementID, steps,
                                [this, achievementID](bool ok) { OnAchievementReported(achievementID, ok); });
}

// Size achievements need an exact piece count: 144 pieces unlocks only the 144 one, not the 100
// one as well, and 120 pieces unlocks none of them.
void GamesServiceSession::ReportFinishAchievements(int pieces) {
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
    // One finished puzzle adds a step to each of the three counters; those already completed are
    // skipped inside IncrementAchievement.
    IncrementAchievement(ids::achievement_finish_10_puzzles, 1);
    IncrementAchievement(ids::achievement_finish_50_puzzles, 1);
    IncrementAchievement(ids::achievement_finish_100_puzzles, 1);
}

void GamesServiceSession::ShowAchievementsUI() {
    if (isSignedIn) {
        games_.ShowAchievementsUI();
    }
}

void GamesServiceSession::ShowLeaderboardUI() {
    if (isSignedIn) {
        games_.ShowLeaderboardUI();
    }
}
