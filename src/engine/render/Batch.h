// Consecutive draw items merged into one draw call over a shared, pre-transformed vertex buffer.
#pragma once

#include "engine/render/RectInt.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <vector>

class Material;
class MaterialPropertyBlock;
class Texture;

/// A vertex in world space with its texture coordinate and final colour (tints baked in).
struct BatchVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

/// The vertices and indices of a frame's (or one camera's) batches. Indices count from their batch's
/// first vertex. Batches whose shader takes properties in the vertices keep them in params: per vertex,
/// paramSlots vec4s, from the batch's paramOffset on.
struct BatchGeometry {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<float> params;
    void Clear() { vertices.clear(), indices.clear(), params.clear(); }
};

struct Batch {
    const Shader* shader = nullptr;
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    /// Material whose values become the shader's uniforms.
    const Material* material = nullptr;
    /// Overrides applied over the material's values (null when none, or baked into vertices).
    const MaterialPropertyBlock* block = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    /// Where the batch's vertex properties start in BatchGeometry::params, and how many vec4s a vertex has.
    std::uint32_t paramOffset = 0;
    std::uint32_t paramSlots = 0;
    /// Draw items merged here.
    std::uint32_t itemCount = 0;
    /// Pixels of the target the batch may touch besides the viewport (see DrawItem::clip).
    bool hasClip = false;
    RectInt clip;
};
