// Blurs a picture by filtered copies into ever smaller textures and back up again, recorded into a
// command list; optionally with a small separable Gaussian at the smallest level.
#pragma once

#include <memory>
#include <vector>

class CommandBuffer;
class Material;
class RenderTexture;
class Texture;

class DownsampleChain {
public:
    /// Records the copies from source (width x height) down through levels of size / downsample (while
    /// fewer than `levels` levels and both sides at least 2) and back up into destination (null = the
    /// screen). With one level, or when the first step down is already too small, source is copied
    /// straight through. blur, when given, is a "Hidden/SeparableBlur" material run across and down at
    /// the smallest level, which then goes to destination in one filtered copy. Returns the temporaries
    /// used, to give back once the list has run.
    static std::vector<std::shared_ptr<RenderTexture>>
    Record(CommandBuffer& commands, const std::shared_ptr<const Texture>& source, int width, int height,
           const std::shared_ptr<RenderTexture>& destination, float downsample, int levels,
           const std::shared_ptr<Material>& blur = nullptr);
    static void Release(const std::vector<std::shared_ptr<RenderTexture>>& temporaries);
};
