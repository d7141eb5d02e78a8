// Capped-rate rendering of one camera.
#include "screen/CameraTargetFps.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void CameraTargetFps::Awake() {
    cam = gameObject().GetComponent<Camera>();
}

void CameraTargetFps::Start() {
    if (cam != nullptr) {
        cam->SetEnabled(false); // a disabled camera is rendered only by Render()
    }
}

void CameraTargetFps::Update() {
    if (targetFps <= 0) {
        return;
    }
    const float interval = 1.0f / static_cast<float>(targetFps);
    elapsedTime += Time::unscaledDeltaTime();
    if (elapsedTime < interval) {
        // Frames keep coming until a changed view has been rendered; an unchanged one lets the loop sleep.
        if (cam != nullptr && cam->ViewChangedSinceRender()) {
            FrameScheduler::RequestFrame();
        }
        return;
    }
    // The remainder is kept so the rate holds at frame rates that are not a multiple of the target; after
    // a long stall the backlog is dropped rather than rendered in a burst.
    elapsedTime -= interval;
    if (elapsedTime >= interval) {
        elapsedTime = 0.0f;
    }
    RenderCamera();
}

void CameraTargetFps::OnEnable() {
    RenderCamera();
}

void CameraTargetFps::RenderCamera() const {
    if (cam != nullptr) {
        cam->Render();
    }
}
