// Camera geometry (pixel rectangle, aspect, world view) and the list of enabled cameras.
#include "engine/render/Camera.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {
// Non-owning pointers in enabling order, which allCameras relies on for ties in depth. The list is
// created on first use.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Unregister(Camera* camera) {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}
} // namespace

// The list holds raw pointers, so a destroyed camera must leave it. Unregistering one that is
// already gone does nothing.
Camera::~Camera() {
    Unregister(this);
}

void Camera::OnEnable() {
    // Keeps each camera in the list once, so it is not returned twice by allCameras.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) {
        Enabled().push_back(this);
    }
}

void Camera::OnDisable() {
    Unregister(this);
}

RectInt Camera::pixelRect() const {
    if (target_ != nullptr) {
        return PixelRectIn(target_->width(), target_->height());
    }
    return PixelRectIn(Screen::width(), Screen::height());
}

RectInt Camera::PixelRectIn(int targetWidth, int targetHeight) const {
    // Rounds the edges rather than the width, so neighbouring viewports meet without gap or
    // overlap. On 101 pixels, 0 to 0.5 gives 0 to 51 and 0.5 to 1 gives 51 to 101.
    const auto edge = [](float fraction, int size) {
        return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(size))), 0, size);
    };
    const int x0 = edge(rect_.x, targetWidth);
    const int x1 = edge(rect_.x + rect_.width, targetWidth);
    const int y0 = edge(rect_.y, targetHeight);
    const int y1 = edge(rect_.y + rect_.height, targetHeight);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

float Camera::aspect() const {
    // Zero or a negative override means "not set". An empty pixel rectangle yields 1 instead of a
    // division by zero.
    if (aspectOverride_ > 0.0f) {
        return aspectOverride_;
    }
    const RectInt r = pixelRect();
    return r.width > 0 && r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
}

Rect Camera::worldViewRect() const {
    const Vector3 p = transform().position();
    // The height is fixed by orthographicSize and the width follows the aspect: size 5 at aspect 2
    // shows 20 by 10 units, centred on the camera.
    const float halfWidth = orthographicSize_ * aspect();
    return {p.x - halfWidth, p.y - orthographicSize_, 2.0f * halfWidth, 2.0f * orthographicSize_};
}

Matrix4x4 Camera::viewProjection() const {
    const Rect view = worldViewRect();
    const float z = transform().position().z;
    // The clip planes are relative to the camera, so its z is added: at z = -10, a near plane of
    // 0.3 lies at world z -9.7.
    return Matrix4x4::Ortho(view.xMin(), view.xMax(), view.yMin(), view.yMax(), z + near_, z + far_);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const RectInt r = pixelRect();
    // An empty viewport divides by 1 instead of 0.
    const float w = r.width > 0 ? static_cast<float>(r.width) : 1.0f;
    const float h = r.height > 0 ? static_cast<float>(r.height) : 1.0f;
    return {(screen.x - static_cast<float>(r.x)) / w, (screen.y - static_cast<float>(r.y)) / h, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Rect view = worldViewRect();
    // Fractions outside 0 to 1 are not clamped and give points beyond the view.
    return {view.x + viewport.x * view.width, view.y + viewport.y * view.height,
            transform().position().z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Rect view = worldViewRect();
    // Inverse of ViewportToWorldPoint. It divides by the view's size, so orthographicSize must not
    // be 0.
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height,
            world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const RectInt r = pixelRect();
    return {static_cast<float>(r.x) + v.x * static_cast<float>(r.width),
            static_cast<float>(r.y) + v.y * static_cast<float>(r.height), v.z};
}

void Camera::Render() {
    Renderer* renderer = Renderer::current();
    if (renderer == nullptr) {
        Log::Warning("Camera " + gameObject().name() + " cannot render: no renderer");
        return;
    }
    // Recorded before drawing, so a change made during the render shows up as a difference in
    // ViewChangedSinceRender.
    lastRenderedView_ = renderer->ViewSignature(*this);
    renderer->RenderCamera(*this);
    FrameScheduler::RequestRedraw(); // a render outside the frame changed what its target shows
}

bool Camera::ViewChangedSinceRender() const {
    Renderer* renderer = Renderer::current();
    // Without a renderer, or before the first Render, nothing can be compared and the view counts
    // as changed.
    return renderer == nullptr || !lastRenderedView_ || *lastRenderedView_ != renderer->ViewSignature(*this);
}

// Returns a fresh list, so enabling or disabling cameras while walking it does not disturb the
// loop.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    cameras.reserve(Enabled().size());
    for (Camera* c : Enabled()) {
        if (c->isActiveAndEnabled()) {
            cameras.push_back(c);
        }
    }
    // The sort must be stable to keep enabling order among equal depths.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

Camera* Camera::main() {
    const std::vector<Camera*> cameras = allCameras();
    for (Camera* c : cameras) {
        if (c->isMain_) {
            return c;
        }
    }
    // No camera is marked, so the lowest-depth one drawing to the screen stands in; those with a
    // target texture are passed over.
    for (Camera* c : cameras) {
        if (c->target_ == nullptr) {
            return c;
        }
    }
    return nullptr;
}
