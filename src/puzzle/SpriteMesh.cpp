// Draws a whole picture as one quad centred on its object.
#include "puzzle/SpriteMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

// Turns the sprite's pixel size and UV rectangle into a four-vertex mesh and hands it, along with
// a property block holding texture and tint, to the MeshRenderer on the same object. Awake has to
// find that renderer first, because block and mesh go nowhere while it is null. Start then pushes
// the sprite and colour set by that time, and SetSprite does the same for a later picture. A copy
// takes over sprite, colour and block, but starts with no renderer and no mesh.
SpriteMesh::SpriteMesh(const SpriteMesh& other)
    : Cloneable<SpriteMesh>(other), sprite(other.sprite), color(other.color),
      propertyBlock(other.propertyBlock) {}

void SpriteMesh::Awake() {
    meshRenderer = gameObject().GetComponent<MeshRenderer>();
    if (meshRenderer == nullptr) {
        Log::Warning("Sprite mesh " + gameObject().name() + " has no mesh renderer");
        return;
    }
    // The first instance to wake creates the static material and later ones reuse it; texture and
    // tint differ per instance through the property block.
    if (material == nullptr) {
        material = Material::Create("Sprites/Default");
    }
    meshRenderer->SetSharedMaterial(material);
    meshRenderer->GetPropertyBlock(propertyBlock);
}

void SpriteMesh::Start() {
    if (sprite != nullptr) {
        RebuildMesh();
        propertyBlock.SetTexture("_MainTex", sprite->texture());
    }
    propertyBlock.SetColor("_Color", color);
    ApplyPropertyBlock();
}

void SpriteMesh::ApplyPropertyBlock() {
    if (meshRenderer != nullptr) {
        meshRenderer->SetPropertyBlock(propertyBlock);
    }
}

// Passing null leaves the previous texture in the block and the previous mesh on the renderer.
void SpriteMesh::SetSprite(std::shared_ptr<Sprite> newSprite) {
    sprite = std::move(newSprite);
    if (sprite != nullptr) {
        propertyBlock.SetTexture("_MainTex", sprite->texture());
    }
    ApplyPropertyBlock();
    RebuildMesh();
}

void SpriteMesh::RebuildMesh() {
    if (sprite == nullptr) {
        return;
    }
    const Vector4 uv = sprite->uvRect();
    // A picture 400 pixels wide gives 2.0 here, so the quad runs from x = -2 to x = 2.
    const float halfWidth = sprite->rect().width / 200.0f;
    const float halfHeight = sprite->rect().height / 200.0f;
    vertices = {{-halfWidth, -halfHeight, 0.0f},
                {-halfWidth, halfHeight, 0.0f},
                {halfWidth, halfHeight, 0.0f},
                {halfWidth, -halfHeight, 0.0f}};
    // Same corner order as the vertices: x and y are the low corner, z and w the high one.
    UVs = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    // Both triangles share the diagonal from 0 to 2 and wind the same way, so they face the same
    // side.
    triangles = {0, 2, 1, 0, 3, 2};
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "SpriteMesh";
    mesh_->SetVertices(vertices);
    mesh_->SetTriangles(triangles);
    mesh_->SetUVs(UVs);
    if (meshRenderer != nullptr) {
        meshRenderer->SetSharedMesh(mesh_);
    }
}
