// Waits for the game manager to finish its start (consent given, services started), then hands it the
// puzzle and starts it as the settings screen would.
#include "app/PuzzleLaunch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"

PuzzleLaunch* PuzzleLaunch::Create(Request request) {
    GameObject* object = GameObject::Create("PuzzleLaunch");
    GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<PuzzleLaunch>(std::move(request));
}

void PuzzleLaunch::Update() {
    GameManager* gm = GameManager::Instance;
    if (done_ || gm == nullptr || !gm->isInitDone()) {
        return;
    }
    done_ = true;
    PuzzleManager::nextPuzzleSeed = request_.seed;
    if (request_.newPuzzle) {
        gm->puzzleSettings = *request_.newPuzzle;
        gm->preChosenPuzzleType = PreChosenPuzzleType::NotPrechosen;
        gm->continuePuzzle = false;
        gm->StartGame();
    } else if (gm->saveData.puzzleSave.isPuzzleCompleted || gm->saveData.puzzleSave.puzzlePiecesArr.empty()) {
        Log::Warning("No unfinished puzzle to continue");
    } else {
        gm->continuePuzzle = true;
        gm->puzzleSettings = gm->saveData.puzzleSave.puzzleSettings;
        gm->ContinueGame();
    }
    GameObject::Destroy(&gameObject());
}
