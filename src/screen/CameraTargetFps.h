// Renders its camera at a capped rate instead of every frame.
#pragma once

#include "engine/core/Component.h"

class Camera;

class CameraTargetFps : public Component {
public:
    int targetFps = 60;
    /// Unscaled seconds since the last render, less any whole intervals already rendered.
    float elapsedTime = 0.0f;
    Camera* cam = nullptr;

protected:
    void Awake() override;
    /// Switches the camera's automatic rendering off; from now on this component renders it.
    void Start() override;
    void Update() override;
    /// Renders at once so the picture is fresh when the camera comes back.
    void OnEnable() override;

private:
    void RenderCamera() const;
};
