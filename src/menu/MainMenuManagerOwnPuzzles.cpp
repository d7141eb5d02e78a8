// The player's own puzzles (bought, created and generated pictures): opening and closing the list
// and starting a puzzle from it. The list's tiles are built by the own-puzzles panel itself.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainMenuManager.h"
#include "state/GameManager.h"

void MainMenuManager::OpenBoughtPuzzles() {
    if (currentMenuState != MainMenuStateType::Main || boughtPuzzlesPanel == nullptr ||
        gameManager == nullptr) {
        return;
    }
    boughtPuzzlesPanel->SetActive(true);
    PlayClickSound();
    currentMenuState = MainMenuStateType::MyPuzzles;
    gameManager->GameAnalyticsSendEvent("Menu:OpenedMyPuzzles");
}

void MainMenuManager::CloseBoughtPuzzles() {
    if (currentMenuState != MainMenuStateType::MyPuzzles) {
        return;
    }
    boughtPuzzlesPanel->SetActive(false);
    PlayClickSound();
    currentMenuState = MainMenuStateType::Main;
}

namespace {
float ScrollOf(const RectTransform* content) {
    return content != nullptr ? content->anchoredPosition().y : 0.0f;
}
} // namespace

void MainMenuManager::StartOwnedPuzzle(const std::string& imageName) {
    StartFromList(PreChosenPuzzleType::BoughtImage, imageName, ScrollOf(boughtPuzzlesContentTransform),
                  false);
}

void MainMenuManager::StartCreatedPuzzle(const std::string& imageName) {
    StartFromList(PreChosenPuzzleType::CreatedPuzzle, imageName, ScrollOf(boughtPuzzlesContentTransform),
                  false);
}

void MainMenuManager::StartGeneratedPuzzle(const std::string& imageName) {
    StartFromList(PreChosenPuzzleType::GeneratedPuzzle, imageName, ScrollOf(boughtPuzzlesContentTransform),
                  false);
}
