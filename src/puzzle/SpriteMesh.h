// Draws a whole picture as one quad centred on its object (the faint picture under the board).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

class Material;
class Mesh;
class MeshRenderer;
class Sprite;

class SpriteMesh : public Cloneable<SpriteMesh> {
public:
    SpriteMesh() = default;
    /// A clone finds its own renderer when it wakes.
    SpriteMesh(const SpriteMesh& other);

    /// Stores the picture, gives its texture to the renderer and rebuilds the quad.
    void SetSprite(std::shared_ptr<Sprite> newSprite);
    /// Four vertices at ±size/200 around the object, textured with the whole picture.
    void RebuildMesh();
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    /// Shared by every SpriteMesh of the run; apart from the pieces' material.
    static inline std::shared_ptr<Material> material;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    /// On its own object; it also holds the mesh.
    MeshRenderer* meshRenderer = nullptr;
    MaterialPropertyBlock propertyBlock;
    std::vector<Vector3> vertices;
    std::vector<Vector2> UVs;
    std::vector<int> triangles;

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyPropertyBlock();

    std::shared_ptr<Mesh> mesh_;
};
