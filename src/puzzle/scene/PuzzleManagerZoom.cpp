// Zoom and pan of the board camera: pinches, the desktop's Ctrl + wheel and touchpad pinch, tap-to-zoom,
// and panning the zoomed board, always inside the view the board had at start.
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Finger.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"
#include "tools/Tools.h"

#include <algorithm>
#include <cmath>

// The tolerance is relative to the original size, so rounding left by dividing and multiplying the
// size does not count as zoom.
bool PuzzleManager::IsZoomed() const {
    return std::fabs(mainCamera->orthographicSize() - camOrigSize) > camOrigSize * 1e-5f;
}

// An amount above 1 zooms in and one below 1 zooms out. The size and position are set before
// ClampView, which then pulls the view back if centring on the target pushed it past the starting
// view.
void PuzzleManager::ZoomOrthoCamera(Vector3 zoomTowards, float amount) {
    // The closest view shrinks as the puzzle grows: with an original size of 8 and an average of
    // 16 pieces a side it is 2, a zoom of 4. The clamp needs this to be no larger than
    // camOrigSize, that is an average of at least 4; the callers compare the average with
    // kNoZoomPuzzleSize first.
    const float closest = camOrigSize / puzzleSizeAvg * 4.0f;
    mainCamera->SetOrthographicSize(
        std::clamp(mainCamera->orthographicSize() / amount, closest, camOrigSize));
    mainCamera->transform().SetPosition({zoomTowards.x, zoomTowards.y, camOrigPos.z});
    ClampView();
    SendFirstTimeEvent(gameManager->saveData.profile.firstTimeUserExperience.firstZoom, "Ftue:firstZoom");
    MarkStateChanged();
}

void PuzzleManager::ZoomIn(float zoomRate) {
    if (puzzleSizeAvg > kNoZoomPuzzleSize) {
        ZoomOrthoCamera({zoomPos.x, zoomPos.y, 0.0f}, zoomRate);
    }
}

void PuzzleManager::ZoomOut(float zoomRate) {
    if (puzzleSizeAvg > kNoZoomPuzzleSize) {
        // Zooming out passes the reciprocal: a rate of 1.25 gives 0.8, which makes the view 1.25
        // times as large.
        ZoomOrthoCamera({zoomPos.x, zoomPos.y, 0.0f}, 1.0f / zoomRate);
    }
}

// The position is not set here; at full size, clamping to the starting view is what brings a
// panned camera back.
void PuzzleManager::ResetZoomOrthoCamera() {
    mainCamera->SetOrthographicSize(camOrigSize);
    ClampView();
    MarkStateChanged();
}

void PuzzleManager::ClampView() {
    Tools::ClampView(*mainCamera, Tools::GetViewRect(*mainCamera, camOrigPos, camOrigSize));
}

void PuzzleManager::HandleFingerGesture(const std::vector<Finger>& fingers) {
    if (isPuzzleCompleted || IsBoardBlocked()) {
        return;
    }
    const float s = Input::PinchScale();
    // A scale of 1 means no change. 0 has to be left out as well, because s is a divisor below.
    if (s == 1.0f || s == 0.0f) {
        return;
    }
    if (fingers.size() < 2) {
        // The desktop's zoom (Ctrl + wheel, a touchpad pinch) has no fingers to follow: each step zooms
        // at once, towards the pointer.
        zoomPos = WorldPoint(*mainCamera, Input::PointerPosition());
        if (s > 1.0f) {
            // The lower limit of 1 keeps a small pinch from turning into a step the other way once
            // the gain is applied.
            ZoomIn(std::max(s * kPinchInGain, 1.0f));
        } else {
            ZoomOut(std::max(kPinchOutGain / s, 1.0f));
        }
        return;
    }
    const bool firstFrame = !inMiddleOfGesture;
    if (firstFrame) {
        gestureStep = 0;
    }
    if (gestureStep == 0) {
        if (s > 1.0f) {
            // The point between the fingers is fixed on the gesture's first frame, so the zoom
            // keeps to one spot even if the fingers drift.
            if (firstFrame) {
                const Vector2 mid{(fingers[0].screenPosition.x + fingers[1].screenPosition.x) * 0.5f,
                                  (fingers[0].screenPosition.y + fingers[1].screenPosition.y) * 0.5f};
                zoomPos = WorldPoint(*mainCamera, mid);
            }
            ZoomIn(std::max(s * kPinchInGain, 1.0f));
        } else {
            ZoomOut(std::max(kPinchOutGain / s, 1.0f));
        }
    }
    inMiddleOfGesture = true;
    // The step alternates between 0 and 1, so a pinch zooms on every second call: the first, third
    // and fifth act, the second and fourth do not. Release clears inMiddleOfGesture, which starts
    // the count again.
    gestureStep = gestureStep == 1 ? 0 : gestureStep + 1;
}

void PuzzleManager::Pan(Vector2 pointer) {
    if (inMiddleOfGesture || !inMiddleOfTouch || touchStartedInTray_ || touchStartedOnUI_ ||
        IsInPieceScrollArea(pointer.y) || !IsZoomed()) {
        return;
    }
    // The gain shrinks with the view, so at a zoom of 2 the same finger movement covers half the
    // world distance.
    const float gain = kPanGain * mainCamera->orthographicSize() / camOrigSize;
    const Vector3 start = zoomScrollCamStartPos;
    mainCamera->transform().SetPosition(
        {start.x + (touchStartPos.x - pointer.x) / static_cast<float>(Screen::width()) * gain,
         start.y + (touchStartPos.y - pointer.y) / static_cast<float>(Screen::height()) * gain, start.z});
    ClampView();
    SendFirstTimeEvent(gameManager->saveData.profile.firstTimeUserExperience.firstZoomScroll,
                       "Ftue:firstZoomScroll");
    MarkStateChanged();
}
