// Capped-rate rendering of a camera through the downsample blur.
#include "effects/FastCameraBlur.h"

#include "effects/DownsampleChain.h"
#include "effects/EffectShaders.h"
#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

FastCameraBlur::FastCameraBlur(const FastCameraBlur& other)
    : Cloneable<FastCameraBlur>(other), downsample(other.downsample), iterations(other.iterations),
      targetFps(other.targetFps) {}

void FastCameraBlur::OnDestroy() {
    // The hook refers to this component; the camera may outlive it.
    if (cam != nullptr) {
        cam->SetRenderImageHook(nullptr);
    }
}

void FastCameraBlur::Awake() {
    cam = gameObject().GetComponent<Camera>();
    EffectShaders::Register();
    blur_ = Material::Create("Hidden/SeparableBlur");
    if (cam == nullptr) {
        return;
    }
    cam->SetRenderImageHook([this](const std::shared_ptr<RenderTexture>& source,
                                   const std::shared_ptr<RenderTexture>& destination,
                                   CommandBuffer& commands) {
        const auto temporaries = DownsampleChain::Record(commands, source, source->width(), source->height(),
                                                         destination, downsample, iterations, blur_);
        // The renderer runs the list as soon as this hook returns, before anything can take a texture
        // from the pool again, and the list holds them till then: they can go back now.
        DownsampleChain::Release(temporaries);
    });
}

void FastCameraBlur::Start() {
    if (cam != nullptr) {
        cam->SetEnabled(false); // rendered only by this component from now on
    }
}

void FastCameraBlur::OnEnable() {
    RenderCamera();
}

void FastCameraBlur::Update() {
    elapsedTime += Time::unscaledDeltaTime();
    if (targetFps > 0 && elapsedTime >= 1.0f / static_cast<float>(targetFps)) {
        elapsedTime = 0.0f;
        RenderCamera();
    } else if (cam != nullptr && cam->ViewChangedSinceRender()) {
        FrameScheduler::RequestFrame(); // a changed view is rendered at the next slot; an unchanged one waits
    }
}

void FastCameraBlur::RenderCamera() const {
    if (cam != nullptr && Renderer::current() != nullptr) {
        cam->Render();
    }
}
