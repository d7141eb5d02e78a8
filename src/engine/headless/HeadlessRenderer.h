// A renderer without a graphics device: it records the draw calls it would issue, for tests and benchmarks.
#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <string>

class HeadlessRenderer : public Renderer {
public:
    /// One draw call as it would reach the device.
    struct RecordedDraw {
        const Camera* camera = nullptr;
        const RenderTexture* target = nullptr;
        RectInt viewport;
        Batch batch;
        std::string shaderName;
        /// The batch's vertices (world space, tints baked in) and indices into them.
        std::vector<BatchVertex> vertices;
        std::vector<std::uint32_t> indices;
        /// The batch's vertex properties: paramSlots vec4s per vertex.
        std::vector<float> params;
        Matrix4x4 viewProjection;
    };
    struct RecordedClear {
        const RenderTexture* target = nullptr;
        RectInt viewport;
        Color value;
    };
    struct RecordedCopy {
        const Texture* source = nullptr;
        const RenderTexture* destination = nullptr;
        const Material* material = nullptr;
        RectInt sourceRect;
        int destX = 0;
        int destY = 0;
        bool blit = true;
    };

    HeadlessRenderer() = default;

    /// Clears the records (RenderFrame does not: tests clear when they want a fresh frame).
    void ClearRecords();
    const std::vector<RecordedDraw>& draws() const { return draws_; }
    const std::vector<RecordedClear>& clears() const { return clears_; }
    const std::vector<RecordedCopy>& copies() const { return copies_; }
    /// Each frame drawn replaces the records of the one before (a long game run must not pile them up).
    void SetKeepOnlyLastFrame(bool keep) { keepOnlyLastFrame_ = keep; }
    /// Keeps vertex copies in the records (on by default; benchmarks may switch it off).
    void SetRecordVertices(bool record) { recordVertices_ = record; }

    /// The target filled with the colour of its last full clear (clear black when never cleared).
    std::vector<std::uint8_t> ReadPixels(const RenderTexture* source) override;

protected:
    void BeginFrame() override;
    void BindTarget(const RenderTexture* target, RectInt viewport) override;
    void ClearTarget(bool color, bool depth, Color value) override;
    void DrawBatches(const BatchGeometry& geometry, const std::vector<Batch>& batches,
                     const Matrix4x4& viewProjection, const Camera* camera) override;
    void BlitTexture(const Texture& source, const RenderTexture* destination,
                     const Material* material) override;
    void CopyTextureRegion(const Texture& source, RectInt sourceRect, const RenderTexture& destination,
                           int destX, int destY) override;

private:
    const RenderTexture* target_ = nullptr;
    RectInt viewport_;
    bool recordVertices_ = true;
    bool keepOnlyLastFrame_ = false;
    std::vector<RecordedDraw> draws_;
    std::vector<RecordedClear> clears_;
    std::vector<RecordedCopy> copies_;
    std::map<const RenderTexture*, Color> lastClear_;
    // Vertex and index lists of cleared records, kept for reuse so a frame allocates nothing new.
    std::vector<std::vector<BatchVertex>> spareVertices_;
    std::vector<std::vector<std::uint32_t>> spareIndices_;
};
