// An orthographic camera looking towards +z: what part of the world it shows, where on screen, and when.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/RectInt.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RenderTexture;
class CommandBuffer;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Cloneable<Camera> {
public:
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    /// Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    /// Width / height: set explicitly, or from the pixel rectangle.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    /// Viewport as fractions of the target (x, y, width, height), origin lower-left.
    Rect rect() const { return rect_; }
    void SetRect(Rect viewport) { rect_ = viewport; }
    /// The viewport in pixels of the target (the screen, or the target texture).
    RectInt pixelRect() const;
    /// The viewport in pixels of a target of the given size.
    RectInt PixelRectIn(int targetWidth, int targetHeight) const;
    int pixelWidth() const { return pixelRect().width; }
    int pixelHeight() const { return pixelRect().height; }

    /// Lower depths render first.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    /// Bit n shows objects of layer n.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }
    /// Draw range in front of the camera, in world units along +z.
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void SetClipPlanes(float zNear, float zFar) { near_ = zNear, far_ = zFar; }

    /// Null renders to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    /// Renders this camera now, whether enabled or not (a disabled camera renders only this way).
    void Render();
    /// Whether Render would now draw something other than what its last call drew (always true
    /// before the first). A camera rendered by hand at its own pace keeps frames coming while it is.
    bool ViewChangedSinceRender() const;
    /// Called after each render with the picture (source) and where it must end up (destination,
    /// null = the camera's own target); the hook records the copies into the command list. While a
    /// hook is set the camera renders into a temporary texture first.
    using RenderImageHook =
        std::function<void(const std::shared_ptr<RenderTexture>& source,
                           const std::shared_ptr<RenderTexture>& destination, CommandBuffer&)>;
    void SetRenderImageHook(RenderImageHook hook) { renderImageHook_ = std::move(hook); }
    const RenderImageHook& renderImageHook() const { return renderImageHook_; }

    /// Screen pixels (origin lower-left; z = distance in front of the camera) to world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Viewport fractions (0..1 over the camera's rect) to world, z as above.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    /// World to clip space of this camera.
    Matrix4x4 viewProjection() const;
    /// The world rectangle seen: (left, bottom, width, height).
    Rect worldViewRect() const;

    /// Marks this camera as the main one (see main()).
    void SetMain(bool isMain) { isMain_ = isMain; }
    bool isMain() const { return isMain_; }
    /// The enabled camera marked main, else the first enabled screen camera by depth, else null.
    static Camera* main();
    /// Enabled cameras of active objects, by depth (ties in enabling order).
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float aspectOverride_ = 0.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    int cullingMask_ = -1;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::shared_ptr<RenderTexture> target_;
    RenderImageHook renderImageHook_;
    std::optional<std::uint64_t> lastRenderedView_;
    bool isMain_ = false;
};
