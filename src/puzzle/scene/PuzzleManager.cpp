// The controller's life cycle and the frame's order of work.
#include "puzzle/scene/PuzzleManager.h"

#include "animation/QuickAnimationManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "puzzle/PuzzlePiece.h"
#include "state/GameManager.h"

PuzzleManager::PuzzleManager(PuzzleSceneObjects objects) : scene(std::move(objects)) {}

PuzzleManager::~PuzzleManager() = default;

void PuzzleManager::Awake() {
    // Pieces take their board when they wake, so it must be known before the first one is cloned.
    SceneInstance<PuzzleManager>::Instance = this;
    PuzzleBoard::Instance = this;
    PuzzleController::Instance = this;
    SceneStateReporter::Instance = this;
    quickAnimationManager = std::make_unique<QuickAnimationManager>();
}

void PuzzleManager::OnDestroy() {
    // Pieces die with the scene; nothing may reach them through this controller any more.
    selectedPiece = nullptr;
    lastSelectedPiece = nullptr;
}

void PuzzleManager::Update() {
    if (Input::KeyPressed(Key::Escape)) {
        OnBackKey();
    }
    UpdatePlay();
    if (isPuzzleCompleted) {
        quickAnimationManager->Update();
        return;
    }
    if (IsBoardBlocked()) {
        return;
    }
    if (Input::PinchScale() != 1.0f) {
        HandleFingerGesture(Input::Fingers());
    }
    HandleTouch();
}

void PuzzleManager::OnBackKey() {
    if (isPuzzleCompleted) {
        return;
    }
    if (isNoAdPanelShown) {
        CloseNoAdPanel();
    } else if (isTutorialShown) {
        CloseTutorial();
    } else if (isPaused) {
        UnPause();
    } else {
        Pause();
    }
}

float PuzzleManager::Now() const {
    return Time::time();
}

float PuzzleManager::GetMainCameraAspect() const {
    return mainCamera != nullptr ? mainCamera->aspect() : 1.0f;
}

PuzzleSave& PuzzleManager::CurrentSave() const {
    return gameManager->saveData.puzzleSave;
}

void PuzzleManager::SendFirstTimeEvent(bool& flag, const char* eventName) {
    if (flag || gameManager == nullptr) {
        return;
    }
    flag = true;
    gameManager->GameAnalyticsSendEvent(eventName);
}

void PuzzleManager::ReportPieceConnection() {
    if (gameManager != nullptr) {
        SendFirstTimeEvent(gameManager->saveData.profile.firstTimeUserExperience.firstPieceConnection,
                           "Ftue:firstPieceConnection");
    }
}
