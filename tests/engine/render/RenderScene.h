// Test helpers: a harness on a 400 x 800 screen, and quick ways to make cameras and quads.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <memory>

// Supplies the shared setup of the rendering tests, a fresh 400 x 800 harness for each test plus
// helpers that put scene objects together. MakeCamera and MakeQuad create a named object, place it
// and hand back the component they added, so a test reaches the object through gameObject().
// UnitQuad builds the mesh that MakeQuad is usually given, and one mesh can serve several quads.
// The harness is a member, so it exists before a derived SetUp runs and outlives TearDown.
class RenderScene : public ::testing::Test {
protected:
    GameHarness harness{400, 800};

public:
    static Camera* MakeCamera(const char* name, Vector3 position = {0.0f, 0.0f, -10.0f}, float size = 5.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }

    /// A unit square centred on its origin.
    static std::shared_ptr<Mesh> UnitQuad() {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(
            {{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
        mesh->SetUVs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
        // Both triangles share the diagonal from the lower left corner (0) to the upper right one
        // (2), and follow the same winding.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    static MeshRenderer* MakeQuad(const char* name, Vector3 position, const std::shared_ptr<Mesh>& mesh) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        return object->AddComponent<MeshRenderer>(mesh);
    }
};
