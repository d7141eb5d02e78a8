// One thing to draw in a frame: a mesh with its material, overrides, world matrix and sort keys.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/RectInt.h"

#include <cstdint>

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class Texture;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    /// Null when the renderer has no overrides.
    const MaterialPropertyBlock* block = nullptr;
    /// "_MainTex" as resolved from block, material or the renderer (never null once collected).
    const Texture* texture = nullptr;
    /// "_Color", the block's over the material's.
    Color color = Color::white();
    /// The renderer's own colour (a sprite renderer's), always multiplied into the vertices.
    Color tint = Color::white();
    Affine2D world;
    const Camera* camera = nullptr;

    int renderQueue = 3000;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// World z of the renderer's position: larger z is farther and drawn first.
    float z = 0.0f;
    std::uint64_t serial = 0;
    /// Drawing is limited to this rectangle of the target, in pixels (scroll views, masks).
    bool hasClip = false;
    RectInt clip;
};
