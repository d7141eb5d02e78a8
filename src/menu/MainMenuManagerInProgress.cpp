// The list of unfinished puzzles: opening and closing it. Its tiles are built by the in-progress
// panel itself; continuing one of them is an entry to a puzzle (MainMenuManagerPuzzleEntry.cpp).
#include "engine/core/GameObject.h"
#include "menu/MainMenuManager.h"
#include "state/GameManager.h"

void MainMenuManager::OpenInProgress() {
    if (currentMenuState != MainMenuStateType::Main || inProgressPanel == nullptr || gameManager == nullptr) {
        return;
    }
    inProgressPanel->SetActive(true);
    PlayClickSound();
    currentMenuState = MainMenuStateType::InProgress;
    gameManager->GameAnalyticsSendEvent("Menu:OpenedInProgress");
}

void MainMenuManager::CloseInProgress() {
    if (currentMenuState != MainMenuStateType::InProgress) {
        return;
    }
    inProgressPanel->SetActive(false);
    PlayClickSound();
    currentMenuState = MainMenuStateType::Main;
}
