// Draws a mesh (held here, as a mesh holder would) with the renderer's material.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

#include <memory>

class MeshRenderer : public Cloneable<MeshRenderer, RendererComponent> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}
    MeshRenderer(const MeshRenderer&) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const Mesh* drawMesh() const override { return mesh_.get(); }

private:
    std::shared_ptr<Mesh> mesh_;
};
