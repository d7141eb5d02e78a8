// The ways from the menu into a puzzle: a new one through the puzzle-settings panel, the current one,
// or one of the earlier unfinished puzzles; and backing out of the settings panel.
#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menu/MainMenuManager.h"
#include "state/GameManager.h"

#include <algorithm>

// Leads from the menu to a puzzle by two routes. For a new puzzle, StartRandomPuzzle and
// StartFromList first record the choice in the game manager and then call StartGame, which shows
// the settings panel; ClosePuzzleSettings reads the recorded type to decide which state to go back
// to. The two continue operations skip that panel but take the PuzzleSettings state as well, so
// other entries refuse input while the puzzle is being resumed.
void MainMenuManager::StartGame() {
    if (currentMenuState != MainMenuStateType::Main || gameManager == nullptr) {
        return;
    }
    PlayClickSound();
    ShowPuzzleSettingsPanel();
    currentMenuState = MainMenuStateType::PuzzleSettings;
}

void MainMenuManager::StartRandomPuzzle() {
    if (gameManager == nullptr || currentMenuState != MainMenuStateType::Main) {
        return;
    }
    // Wipes a choice left from a list, so that closing the settings panel leads back to Main and
    // not to that list.
    gameManager->preChosenPuzzleType = PreChosenPuzzleType::NotPrechosen;
    gameManager->preChosenPuzzleImageName.clear();
    currentMenuState = MainMenuStateType::Main;
    StartGame();
}

void MainMenuManager::StartFromList(PreChosenPuzzleType type, const std::string& imageName,
                                    float scrollPosition, bool isGallery) {
    if (gameManager == nullptr) {
        return;
    }
    gameManager->preChosenPuzzleImageName = imageName;
    gameManager->preChosenPuzzleType = type;
    if (isGallery) {
        gameManager->galleryScrollPos = scrollPosition;
    } else {
        gameManager->myPuzzlesScrollPos = scrollPosition;
    }
    // StartGame accepts only Main, so a call from the gallery or the own-puzzles list would
    // otherwise be ignored. The list's panel is left active underneath.
    currentMenuState = MainMenuStateType::Main;
    StartGame();
}

void MainMenuManager::ClosePuzzleSettings() {
    if (puzzleSettingsPanel != nullptr) {
        puzzleSettingsPanel->SetActive(false);
    }
    const PreChosenPuzzleType type =
        gameManager != nullptr ? gameManager->preChosenPuzzleType : PreChosenPuzzleType::NotPrechosen;
    switch (type) {
    case PreChosenPuzzleType::BoughtImage:
    case PreChosenPuzzleType::CreatedPuzzle:
    case PreChosenPuzzleType::GeneratedPuzzle:
        // Only the state is restored: StartFromList never switched the list's panel off, so it
        // shows again by itself.
        currentMenuState = MainMenuStateType::MyPuzzles;
        break;
    case PreChosenPuzzleType::Gallery:
        currentMenuState = MainMenuStateType::Gallery;
        break;
    case PreChosenPuzzleType::MysteryPuzzle:
    case PreChosenPuzzleType::NotPrechosen:
        currentMenuState = MainMenuStateType::Main;
        break;
    }
}

void MainMenuManager::ContinueGame() {
    if (gameManager == nullptr ||
        (currentMenuState != MainMenuStateType::Main && currentMenuState != MainMenuStateType::InProgress)) {
        return;
    }
    gameManager->continuePuzzle = true;
    gameManager->puzzleSettings = gameManager->saveData.puzzleSave.puzzleSettings;
    PlayClickSound();
    currentMenuState = MainMenuStateType::PuzzleSettings;
    gameManager->ContinueGame();
}

// The entry is remembered by its serial number, not only its position: while the advert shows, a
// cloud load or a bundle clean-up can change the list, and a stale position would resume the wrong
// puzzle or none, leaving the menu locked.
void MainMenuManager::ContinuePrevGame(int index) {
    if (gameManager == nullptr || currentMenuState != MainMenuStateType::InProgress) {
        return;
    }
    const std::vector<PuzzleSave>& list = gameManager->saveData.prevPuzzleSaves;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;
    }
    gameManager->GameAnalyticsSendEvent("Menu:ClickContinuePrevGame");
    const int serial = list[static_cast<std::size_t>(index)].progressSaveIndex;
    // Taken before the advert, so a second tap on a tile fails the state check above.
    currentMenuState = MainMenuStateType::PuzzleSettings;
    LifetimeToken::Watch alive = lifetime();
    auto resume = [this, alive, serial] {
        // The callback may run after the menu is destroyed, so the watch is asked before any
        // member is touched.
        if (!alive.alive()) {
            return;
        }
        const std::vector<PuzzleSave>& now = gameManager->saveData.prevPuzzleSaves;
        const auto found = std::find_if(now.begin(), now.end(), [serial](const PuzzleSave& save) {
            return save.progressSaveIndex == serial;
        });
        if (found == now.end()) {
            Log::Warning("The chosen unfinished puzzle is gone; back to the list");
            currentMenuState = MainMenuStateType::InProgress;
            return;
        }
        // The position is worked out afresh: an entry tapped at 3 that has moved to 2 is resumed
        // as 2.
        gameManager->ContinuePrevGame(static_cast<int>(found - now.begin()));
    };
    if (gameManager->saveData.puzzleSave.isPuzzleCompleted) {
        resume();
    } else {
        // The advert's result is ignored; the puzzle resumes with either value.
        gameManager->adsManager->ShowInterstitialAd([resume](bool) { resume(); });
    }
}
