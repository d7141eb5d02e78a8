// A camera that renders at a capped rate and blurs its picture: shrunk through levels of filtered
// copies, a small separable blur at the smallest, and back up.
#pragma once

#include "engine/core/Component.h"

#include <memory>

class Camera;
class Material;

class FastCameraBlur : public Cloneable<FastCameraBlur> {
public:
    FastCameraBlur() = default;
    FastCameraBlur(const FastCameraBlur& other);

    /// Size divisor per level.
    float downsample = 1.0f;
    /// Levels including the full-size one; with one level the picture is copied through unblurred.
    int iterations = 1;
    int targetFps = 60;
    float elapsedTime = 0.0f;
    Camera* cam = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RenderCamera() const;
    std::shared_ptr<Material> blur_;
};
