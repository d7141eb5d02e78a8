// Recording of command-list entries.
#include "engine/render/CommandBuffer.h"

// Records drawing commands without running them: a call appends one variant entry to a vector, and
// Renderer::Execute later walks the entries in that order. Shared pointers are moved into the
// entries, so meshes, textures and materials stay alive until the list is cleared or destroyed.
void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
    commands_.emplace_back(SetTarget{std::move(target), false, {}});
}

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target, Rect view) {
    commands_.emplace_back(SetTarget{std::move(target), true, view});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color color) {
    // The parameters come as depth then colour, while the struct's fields are colour then depth,
    // so the two flags are swapped here on purpose.
    commands_.emplace_back(ClearTarget{clearColor, clearDepth, color});
}

void CommandBuffer::DrawMeshCommand(std::shared_ptr<const Mesh> mesh, const Affine2D& matrix,
                                    std::shared_ptr<const Material> material,
                                    const MaterialPropertyBlock* block) {
    // The block is copied, so the caller may change or destroy its own after recording. A null
    // block becomes an empty one, which Execute treats as no overrides.
    commands_.emplace_back(DrawMesh{std::move(mesh), matrix, std::move(material),
                                    block != nullptr ? *block : MaterialPropertyBlock{}});
}

void CommandBuffer::BlitCommand(std::shared_ptr<const Texture> source,
                                std::shared_ptr<RenderTexture> destination,
                                std::shared_ptr<const Material> material) {
    commands_.emplace_back(Blit{std::move(source), std::move(destination), std::move(material)});
}

void CommandBuffer::CopyTexture(std::shared_ptr<const Texture> source, RectInt sourceRect,
                                std::shared_ptr<RenderTexture> destination, int destX, int destY) {
    commands_.emplace_back(CopyRegion{std::move(source), sourceRect, std::move(destination), destX, destY});
}
