// The daily gifts panel: opened by the player or by itself on a new day, and closed back to the
// main screen or on to the puzzle-settings panel when a random puzzle was waiting. Its boxes are
// bound by the daily-gifts panel itself.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuManager.h"
#include "state/GameManager.h"

void MainMenuManager::ShowHintsCounter(bool shown) {
    if (ownedHintsCounter != nullptr) {
        ownedHintsCounter->SetActive(shown);
    }
}

void MainMenuManager::OpenGiftsPanelInternal() {
    dailyGiftsPanel->SetActive(true);
    ShowHintsCounter(true);
    currentMenuState = MainMenuStateType::DailyGifts;
}

void MainMenuManager::OpenGiftsPanel() {
    if (currentMenuState != MainMenuStateType::Main || dailyGiftsPanel == nullptr || gameManager == nullptr) {
        return;
    }
    OpenGiftsPanelInternal();
    PlayClickSound();
    gameManager->GameAnalyticsSendEvent("Menu:OpenDailyGiftsPanel");
}

void MainMenuManager::CloseGiftsPanel() {
    if (currentMenuState != MainMenuStateType::DailyGifts) {
        return;
    }
    dailyGiftsPanel->SetActive(false);
    ShowHintsCounter(false);
    PlayClickSound();
    currentMenuState = MainMenuStateType::Main;
    if (gameManager != nullptr && gameManager->isStartedRandomPuzzle) {
        gameManager->isStartedRandomPuzzle = false;
        ShowPuzzleSettingsPanel();
        currentMenuState = MainMenuStateType::PuzzleSettings;
    }
}
