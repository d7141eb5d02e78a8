// Frame counting, the read-out timer and the background switcher.
#include "screen/FpsCounter.h"

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool kMobilePlatform = true;
#else
constexpr bool kMobilePlatform = false;
#endif

constexpr int kMobileFrameRate = 60;

// A background that is not assigned counts as hidden.
bool IsShowing(const GameObject* object) {
    return object != nullptr && object->activeSelf();
}

void Show(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}
} // namespace

void FpsCounter::Start() {
    ScheduleDraw();
    if (kMobilePlatform) {
        Application::SetTargetFrameRate(kMobileFrameRate);
    }
}

// Each call queues one draw, which then queues the next, so the single call in Start keeps the
// read-out going. A second call would start a parallel chain, and the two would split the frame
// count between them.
void FpsCounter::ScheduleDraw() {
    // On unscaled time so the read-out counts frames per real second whatever the game's time scale.
    DelayedCalls::Invoke(
        [this] {
            FpsDraw();
            ScheduleDraw();
        },
        1.0f, this, true);
}

void FpsCounter::FpsDraw() {
    if (fpsText != nullptr) {
        fpsText->SetText("Fps: " + std::to_string(fpsCounter));
    }
    // Cleared even without a text, so a text assigned later does not show the frames piled up
    // since the start.
    fpsCounter = 0;
}

// The current step is read from the objects' active flags, not from a stored index. When neither
// automn nor night is showing, the last branch runs.
void FpsCounter::DPIUpdate() {
    if (IsShowing(automn)) {
        Show(automn, false);
        Show(night, true);
    } else if (IsShowing(night)) {
        Show(normalBG, true);
        Show(night, false);
    } else {
        Show(normalBG, false);
        Show(automn, true);
    }
}
