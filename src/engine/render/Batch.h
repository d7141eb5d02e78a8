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

/// The vertices and indices of a frame's (or one camera's) batches.
struct BatchGeometry {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    void Clear() { vertices.clear(), indices.clear(); }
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
    /// Draw items merged here.
    std::uint32_t itemCount = 0;
    /// Pixels of the target the batch may touch besides the viewport (see DrawItem::clip).
    bool hasClip = false;
    RectInt clip;
};
