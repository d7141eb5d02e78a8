// Games service and review: the games-service session and the review flow do the work; the game
// manager forwards and answers what the session asks of the rest of the game.
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "state/GameManager.h"
#include "state/MenuController.h"

// Passes every public games-service call straight to gamesSession_, and supplies the hooks through
// which that session reaches back into the game. The hooks are filled by position, so their order
// here must stay in step with the members of Hooks. Three of the callbacks that touch the manager
// call its methods, while the last one clears checkedImages before it loads the main menu. They
// hold a bare pointer to the manager, which must therefore outlive the session's use of them.
GamesServiceSession::Hooks GameManager::GamesSessionHooks() {
    return {
        [this] { return Save(); },
        [this](const std::string& eventName) { GameAnalyticsSendEvent(eventName); },
        [this] { AnalyticsOptOut(); },
        [] {
            // The menu is refreshed only while the main menu is the active scene and its
            // controller exists; in another scene the changed setting needs no redraw here.
            if (SceneManager::ActiveScene().name() == "MainMenu" && MenuController::Instance != nullptr) {
                MenuController::Instance->UpdateCloudSaveVisual();
            }
        },
        [this] {
            // Cleared before the scene load, so whatever consults the flag once the menu is back
            // sees the pictures of the restored save as unchecked.
            checkedImages = false;
            SceneManager::LoadScene("MainMenu");
        },
    };
}

void GameManager::SignIn() {
    gamesSession_.SignIn();
}
void GameManager::SignInManual(VoidMethod afterSignin) {
    gamesSession_.SignInManual(std::move(afterSignin));
}
void GameManager::CloudSave() {
    gamesSession_.CloudSave();
}
void GameManager::CloudLoad() {
    gamesSession_.CloudLoad();
}
void GameManager::CloudSaveIfNeeded() {
    gamesSession_.CloudSaveIfNeeded();
}
void GameManager::UnlockAchievement(const std::string& achievementID) {
    gamesSession_.UnlockAchievement(achievementID);
}
void GameManager::IncrementAchievement(const std::string& achievementID, int steps) {
    gamesSession_.IncrementAchievement(achievementID, steps);
}
void GameManager::ShowAchievementsUI() {
    gamesSession_.ShowAchievementsUI();
}
void GameManager::ShowLeaderboardUI() {
    gamesSession_.ShowLeaderboardUI();
}
// The session's own service callbacks call its steps directly and do not pass through here. This
// and the Google methods below are further entries into those same steps, so a change to the
// sequence belongs in the session.
void GameManager::GoogleProcessAuthentication(SignInStatus status) {
    gamesSession_.ProcessAuthentication(status);
}
void GameManager::GoogleOpenSavedGame(const std::string& filename, bool isSave) {
    gamesSession_.OpenSavedGame(filename, isSave);
}
void GameManager::GoogleOnSavedGameOpenedSave(SavedGameRequestStatus status, const SavedGame& game) {
    gamesSession_.OnSavedGameOpenedSave(status, game);
}
void GameManager::GoogleOnSavedGameOpenedLoad(SavedGameRequestStatus status, const SavedGame& game) {
    gamesSession_.OnSavedGameOpenedLoad(status, game);
}
void GameManager::GoogleSaveGame(const SavedGame& game, const GamesService::Bytes& savedData,
                                 double totalPlaytime) {
    gamesSession_.SaveGame(game, savedData, totalPlaytime);
}
void GameManager::GoogleOnSavedGameWritten(SavedGameRequestStatus status, const SavedGame& game) {
    gamesSession_.OnSavedGameWritten(status, game);
}
void GameManager::GoogleLoadGameData(const SavedGame& game) {
    gamesSession_.LoadGameData(game);
}
void GameManager::GoogleOnSavedGameDataRead(SavedGameRequestStatus status, const GamesService::Bytes& data) {
    gamesSession_.OnSavedGameDataRead(status, data);
}

void GameManager::OpenReviewAppMenu() {
    reviewFlow_.Open();
}
