// The levels of a downsample blur and the copies between them.
#include "effects/DownsampleChain.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <cmath>

namespace {
/// The separable blur across and then down, within one level (a ping-pong through a second texture).
void RecordSeparableBlur(CommandBuffer& commands, const std::shared_ptr<RenderTexture>& level,
                         const std::shared_ptr<Material>& blur,
                         std::vector<std::shared_ptr<RenderTexture>>& temporaries) {
    auto across = RenderTexture::GetTemporary(level->width(), level->height());
    temporaries.push_back(across);
    // Each pass has its own copy of the material, since the step differs and the list runs later.
    auto horizontal = std::make_shared<Material>(*blur);
    horizontal->SetVector("_BlurStep", {1.0f / static_cast<float>(level->width()), 0.0f, 0.0f, 0.0f});
    auto vertical = std::make_shared<Material>(*blur);
    vertical->SetVector("_BlurStep", {0.0f, 1.0f / static_cast<float>(level->height()), 0.0f, 0.0f});
    commands.BlitCommand(level, across, horizontal);
    commands.BlitCommand(across, level, vertical);
}
} // namespace

std::vector<std::shared_ptr<RenderTexture>>
DownsampleChain::Record(CommandBuffer& commands, const std::shared_ptr<const Texture>& source, int width,
                        int height, const std::shared_ptr<RenderTexture>& destination, float downsample,
                        int levels, const std::shared_ptr<Material>& blur) {
    std::vector<std::shared_ptr<RenderTexture>> chain;
    const float divisor = downsample > 1.0f ? downsample : 1.0f;
    int w = width;
    int h = height;
    std::shared_ptr<const Texture> previous = source;
    for (int i = 1; i < levels; ++i) {
        h = static_cast<int>(std::floor(static_cast<float>(h) / divisor));
        if (h < 2) {
            break;
        }
        w = static_cast<int>(std::floor(static_cast<float>(w) / divisor));
        if (w < 2) {
            break;
        }
        auto level = RenderTexture::GetTemporary(w, h);
        commands.BlitCommand(previous, level);
        chain.push_back(level);
        previous = level;
    }
    std::vector<std::shared_ptr<RenderTexture>> temporaries = chain;
    if (chain.empty()) {
        // Nothing to shrink into: the picture still arrives, unblurred.
        commands.BlitCommand(source, destination);
        return temporaries;
    }
    if (blur != nullptr) {
        // Blurred at the smallest level, the picture goes up in one filtered copy: stepping back up
        // through the levels would add little smoothing and, on software GL, most of the cost.
        RecordSeparableBlur(commands, chain.back(), blur, temporaries);
        commands.BlitCommand(chain.back(), destination);
        return temporaries;
    }
    for (std::size_t i = chain.size() - 1; i > 0; --i) {
        commands.BlitCommand(chain[i], chain[i - 1]);
    }
    commands.BlitCommand(chain.front(), destination);
    return temporaries;
}

void DownsampleChain::Release(const std::vector<std::shared_ptr<RenderTexture>>& temporaries) {
    for (const auto& texture : temporaries) {
        RenderTexture::ReleaseTemporary(texture);
    }
}
