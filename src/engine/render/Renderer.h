// The renderer the backends implement: the frame's camera loop, command lists and read-back are shared
// here; a backend only binds targets, clears, draws batches and copies textures.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Batch.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/RectInt.h"

#include <cstdint>
#include <optional>
#include <vector>

class Camera;
class RenderTexture;
class Texture;
class Material;

class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer Camera::Render and ExecuteCommandBuffer use (set by the backend; may be null).
    static Renderer* current();
    static void SetCurrent(Renderer* renderer);
    /// Runs the command list on the current renderer; logged and skipped when there is none.
    static void ExecuteCommandBuffer(const CommandBuffer& commands);

    /// Renders every enabled camera by depth into its target, then the overlay sources, for a
    /// framebuffer of the given size.
    void RenderFrame(int framebufferWidth, int framebufferHeight);
    /// RenderFrame, skipped when the frame would draw exactly what the last frame drawn here drew
    /// (same cameras, draw items and versions of their meshes, materials and textures) unless forced.
    /// Returns whether the frame differed from that one.
    bool RenderFrameIfChanged(int framebufferWidth, int framebufferHeight, bool force);
    /// Renders one camera now (Camera::Render).
    void RenderCamera(const Camera& camera);
    /// Digest of what RenderCamera would draw for this camera now.
    std::uint64_t ViewSignature(const Camera& camera);
    /// Runs the commands in order. Until a SetRenderTarget they draw on the screen; a mesh is drawn
    /// in the target's pixels unless the SetRenderTarget gave a view rectangle.
    void Execute(const CommandBuffer& commands);
    /// The whole target (null = the screen) as RGBA8, first row at the top.
    virtual std::vector<std::uint8_t> ReadPixels(const RenderTexture* source) = 0;

    /// Draw calls issued during the last RenderFrame (and the manual renders since the one before).
    int drawCallsLastFrame() const { return lastFrameDrawCalls_; }
    int framebufferWidth() const { return framebufferWidth_; }
    int framebufferHeight() const { return framebufferHeight_; }

protected:
    Renderer();

    /// Binds target (null = screen) and limits drawing to viewport (viewport and scissor).
    virtual void BindTarget(const RenderTexture* target, RectInt viewport) = 0;
    virtual void ClearTarget(bool color, bool depth, Color value) = 0;
    /// Issues the batches (vertices in world space) with the given world-to-clip matrix.
    virtual void DrawBatches(const BatchGeometry& geometry, const std::vector<Batch>& batches,
                             const Matrix4x4& viewProjection, const Camera* camera) = 0;
    /// Draws source over the whole of destination through material, or copies it. A null destination
    /// is the screen: the rendering camera's viewport inside a render-image hook, else the whole screen;
    /// screenViewport() says which.
    virtual void BlitTexture(const Texture& source, const RenderTexture* destination,
                             const Material* material) = 0;
    /// sourceRect and the destination block lie inside their textures (the caller cuts them).
    virtual void CopyTextureRegion(const Texture& source, RectInt sourceRect,
                                   const RenderTexture& destination, int destX, int destY) = 0;
    /// Hooks around a RenderFrame (make the context current, present is the backend's business).
    virtual void BeginFrame() {}
    virtual void EndFrame() {}
    /// Where a blit to the screen lands.
    RectInt screenViewport() const {
        return screenBlitViewport_.value_or(RectInt{0, 0, framebufferWidth_, framebufferHeight_});
    }

private:
    struct PreparedCamera {
        const Camera* camera = nullptr;
        RectInt viewport;
        std::vector<DrawItem> items;
    };
    /// Collects every camera's and the overlay's draw items; returns the frame's digest.
    std::uint64_t PrepareFrame(int framebufferWidth, int framebufferHeight);
    void DrawPreparedFrame();
    void RenderPreparedCamera(const Camera& camera, RectInt viewport, const std::vector<DrawItem>& items);
    void RenderCameraInto(const Camera& camera, const RenderTexture* target, RectInt viewport,
                          const std::vector<DrawItem>& items);
    void DrawItems(const std::vector<DrawItem>& items, const Matrix4x4& viewProjection, const Camera* camera);
    RectInt TargetSize(const RenderTexture* target) const;

    int framebufferWidth_ = 1;
    int framebufferHeight_ = 1;
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
    DrawList drawList_;
    BatchGeometry geometry_;
    std::vector<Batch> batches_;
    std::optional<RectInt> screenBlitViewport_;
    std::vector<PreparedCamera> prepared_;
    std::size_t preparedCount_ = 0;
    std::vector<DrawItem> preparedOverlay_;
    std::optional<std::uint64_t> lastDrawnSignature_;
};
