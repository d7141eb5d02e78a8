// A texture that cameras and command lists draw into; it lives on the graphics device only.
#pragma once

#include "engine/render/Texture.h"

#include <memory>

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 0);
    bool isRenderTexture() const override { return true; }
    int depthBits() const { return depthBits_; }

    /// A render texture of the size from a pool of released ones, or a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    /// Gives a temporary texture back to the pool; null is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Empties the pool (scene unload, tests).
    static void ClearTemporaryPool();
    static std::size_t temporaryPoolSize();

private:
    int depthBits_;
};
