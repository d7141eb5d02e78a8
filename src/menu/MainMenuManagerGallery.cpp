// The catalogue gallery: opening and closing it, and starting a puzzle from one of its pictures.
// The gallery panel's grid and tags are built by the gallery panel itself.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainMenuManager.h"
#include "state/GameManager.h"

void MainMenuManager::OpenGallery() {
    if (currentMenuState != MainMenuStateType::Main || galleryPanel == nullptr || gameManager == nullptr) {
        return;
    }
    gameManager->GameAnalyticsSendEvent("Menu:StartOpenGallery");
    galleryPanel->SetActive(true);
    PlayClickSound();
    currentMenuState = MainMenuStateType::Gallery;
    FirstTimeUserExperience& ftue = gameManager->saveData.profile.firstTimeUserExperience;
    if (!ftue.firstGalleryOpen) {
        gameManager->GameAnalyticsSendEvent("Ftue:firstGalleryOpen");
        ftue.firstGalleryOpen = true;
    }
}

void MainMenuManager::CloseGallery() {
    if (currentMenuState != MainMenuStateType::Gallery) {
        return;
    }
    galleryPanel->SetActive(false);
    PlayClickSound();
    currentMenuState = MainMenuStateType::Main;
}

void MainMenuManager::StartGalleryPuzzle(const std::string& imageName) {
    const float scroll =
        galleryContentTransform != nullptr ? galleryContentTransform->anchoredPosition().y : 0.0f;
    StartFromList(PreChosenPuzzleType::Gallery, imageName, scroll, true);
}
