// The OpenGL ES 3 renderer (desktop GL 3.3 core where ES is missing); needs a current GL context.
#pragma once

#include "engine/render/Renderer.h"

#include <memory>

class GlRenderer : public Renderer {
public:
    /// Loads the GL functions through SDL from the context current on this thread. Check ok().
    GlRenderer();
    ~GlRenderer() override;

    /// False when the functions could not be loaded or the built-in shader did not compile (logged).
    bool ok() const;
    /// "OpenGL ES 3.x ..." or "3.3 ..." as the driver reports it.
    const char* versionString() const;
    /// Waits until the device has carried out everything issued so far (benchmarks, read-back timing).
    void WaitUntilDrawn();

    std::vector<std::uint8_t> ReadPixels(const RenderTexture* source) override;

    /// Where the game's screen lies in the window's drawable (in pixels from its lower left): all of
    /// it, or a centred portrait rectangle on a window too wide for the portrait layout. The rest of
    /// the window is cleared black every frame.
    void SetScreenArea(int windowWidth, int windowHeight, RectInt area);

protected:
    void BindTarget(const RenderTexture* target, RectInt viewport) override;
    void ClearTarget(bool color, bool depth, Color value) override;
    void DrawBatches(const BatchGeometry& geometry, const std::vector<Batch>& batches,
                     const Matrix4x4& viewProjection, const Camera* camera) override;
    void BlitTexture(const Texture& source, const RenderTexture* destination,
                     const Material* material) override;
    void CopyTextureRegion(const Texture& source, RectInt sourceRect, const RenderTexture& destination,
                           int destX, int destY) override;
    void BeginFrame() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};
