// Turns sorted draw items into as few draw calls as the shader, texture and blend changes allow.
#pragma once

#include "engine/render/Batch.h"
#include "engine/render/DrawItem.h"

#include <vector>

class Batcher {
public:
    /// Appends the items' transformed vertices to geometry and their batches to batches. Items merge
    /// with the previous one when shader, texture, blend, keywords and uniforms match; for shaders
    /// with colorInVertices the tint goes into the vertex colours so differing colours still merge.
    static void Build(const std::vector<DrawItem>& items, BatchGeometry& geometry,
                      std::vector<Batch>& batches);
    /// Appends the item's vertex properties (its shader's slots, block over material) for each of its
    /// vertexCount vertices.
    static void AppendVertexProperties(const DrawItem& item, std::size_t vertexCount,
                                       std::vector<float>& params);
};
