// Recording of draw calls, clears and copies instead of issuing them to a device.
#include "engine/headless/HeadlessRenderer.h"

#include "engine/core/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

// Turns each rendering command into a record. BindTarget sets the target and viewport that later
// clears and draws are stamped with, so it has to come before them. Records pile up until
// ClearRecords, which BeginFrame calls only when just the last frame is kept. ReadPixels does not
// look at the draws: it answers from the last colour clear of a target, which is held apart from
// the records and outlives them.
void HeadlessRenderer::BeginFrame() {
    if (keepOnlyLastFrame_) {
        ClearRecords();
    }
}

void HeadlessRenderer::ClearRecords() {
    for (RecordedDraw& draw : draws_) {
        // Clearing keeps the capacity, and the move hands that storage to the spare lists before
        // the draw is destroyed.
        draw.vertices.clear();
        draw.indices.clear();
        spareVertices_.push_back(std::move(draw.vertices));
        spareIndices_.push_back(std::move(draw.indices));
    }
    draws_.clear();
    clears_.clear();
    copies_.clear();
}

void HeadlessRenderer::BindTarget(const RenderTexture* target, RectInt viewport) {
    target_ = target;
    viewport_ = viewport;
}

void HeadlessRenderer::ClearTarget(bool color, bool /*depth*/, Color value) {
    // A clear of depth alone leaves no record and does not change what ReadPixels returns.
    if (!color) {
        return;
    }
    clears_.push_back({target_, viewport_, value});
    lastClear_[target_] = value;
}

void HeadlessRenderer::DrawBatches(const BatchGeometry& geometry, const std::vector<Batch>& batches,
                                   const Matrix4x4& viewProjection, const Camera* camera) {
    for (const Batch& batch : batches) {
        RecordedDraw& draw = draws_.emplace_back();
        draw.camera = camera;
        draw.target = target_;
        draw.viewport = viewport_;
        draw.batch = batch;
        draw.shaderName = batch.shader->name;
        draw.viewProjection = viewProjection;
        if (recordVertices_) {
            // Spare vertex and index lists are pushed and popped in pairs, so checking one of the
            // two stacks is enough.
            if (!spareVertices_.empty()) {
                draw.vertices = std::move(spareVertices_.back());
                spareVertices_.pop_back();
                draw.indices = std::move(spareIndices_.back());
                spareIndices_.pop_back();
            }
            const auto first = geometry.vertices.begin() + batch.firstVertex;
            draw.vertices.assign(first, first + batch.vertexCount);
            draw.indices.resize(batch.indexCount);
            for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
                // Indices are copied as they stand, without taking off firstVertex.
                draw.indices[i] = geometry.indices[batch.firstIndex + i];
            }
            const auto params = geometry.params.begin() + batch.paramOffset;
            // Each slot is four floats, so 4 vertices with 2 slots copy 32 floats starting at
            // paramOffset.
            draw.params.assign(params, params + batch.vertexCount * batch.paramSlots * 4U);
        }
    }
}

void HeadlessRenderer::BlitTexture(const Texture& source, const RenderTexture* destination,
                                   const Material* material) {
    // A blit covers the whole source, and destX and destY keep their default of 0.
    RecordedCopy copy;
    copy.source = &source;
    copy.destination = destination;
    copy.material = material;
    copy.sourceRect = {0, 0, source.width(), source.height()};
    copy.blit = true;
    copies_.push_back(copy);
}

void HeadlessRenderer::CopyTextureRegion(const Texture& source, RectInt sourceRect,
                                         const RenderTexture& destination, int destX, int destY) {
    // The closing false marks a plain region copy, which has no material; the values follow the
    // field order of RecordedCopy.
    copies_.push_back({&source, &destination, nullptr, sourceRect, destX, destY, false});
}

std::vector<std::uint8_t> HeadlessRenderer::ReadPixels(const RenderTexture* source) {
    // A null source stands for the framebuffer, and the same null is its key in lastClear_.
    const int width = source != nullptr ? source->width() : framebufferWidth();
    const int height = source != nullptr ? source->height() : framebufferHeight();
    const auto found = lastClear_.find(source);
    const Color c = found != lastClear_.end() ? found->second : Color::clear();
    const auto byte = [](float v) {
        // Clamping comes first so that a channel outside 0 to 1 cannot wrap in the byte: 1.7 gives
        // 255, and 0.2 gives 51.
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
    };
    const std::uint8_t rgba[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    // Both sizes are widened before multiplying, so the product is not computed in int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = rgba[i % 4];
    }
    return pixels;
}
