// Render textures and the pool of temporary ones.
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace {
// Effects borrow a few textures a frame (a blurred camera: its picture, its levels and a blur pass);
// sizes change when the window does, so the oldest of a
// larger pool are let go instead of kept for every size ever seen.
constexpr std::size_t kMaxPooled = 8;

std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height, false), depthBits_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = Pool();
    const int w = std::max(1, width);
    const int h = std::max(1, height);
    const auto found = std::find_if(pool.begin(), pool.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->width() == w && t->height() == h && t->depthBits() == depthBits;
    });
    if (found != pool.end()) {
        auto texture = *found;
        pool.erase(found);
        return texture;
    }
    return std::make_shared<RenderTexture>(w, h, depthBits);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture == nullptr) {
        return;
    }
    auto& pool = Pool();
    if (std::find(pool.begin(), pool.end(), texture) == pool.end()) {
        pool.push_back(texture);
    }
    if (pool.size() > kMaxPooled) {
        pool.erase(pool.begin(), pool.end() - static_cast<std::ptrdiff_t>(kMaxPooled));
    }
}

void RenderTexture::ClearTemporaryPool() {
    Pool().clear();
}

std::size_t RenderTexture::temporaryPoolSize() {
    return Pool().size();
}
