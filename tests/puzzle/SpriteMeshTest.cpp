// SpriteMesh: one quad of the whole picture, its tint and picture in the block, a material of its own.
#include "puzzle/SpriteMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "puzzle/PuzzlePiece.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

class SpriteMeshTest : public ::testing::Test {
protected:
    GameHarness harness;
};

} // namespace

TEST_F(SpriteMeshTest, StartDrawsThePictureCentredAndTinted) {
    // A 300 x 200 picture in the upper right of a 600 x 400 texture.
    auto texture = std::make_shared<Texture>(600, 400);
    auto sprite = Sprite::Create(texture, Rect(300, 200, 300, 200));
    GameObject* object = GameObject::Create("ImageBG");
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto* spriteMesh = object->AddComponent<SpriteMesh>();
    spriteMesh->sprite = sprite;
    spriteMesh->color = Color(1, 1, 1, 0.25f);
    EXPECT_EQ(renderer->sharedMaterial(), SpriteMesh::material);
    EXPECT_EQ(SpriteMesh::material->shader().name, "Sprites/Default");
    EXPECT_NE(SpriteMesh::material, PuzzlePiece::material);

    harness.Step();
    ASSERT_NE(renderer->sharedMesh(), nullptr);
    const Mesh& mesh = *renderer->sharedMesh();
    const std::vector<Vector3> vertices{{-1.5f, -1, 0}, {-1.5f, 1, 0}, {1.5f, 1, 0}, {1.5f, -1, 0}};
    const std::vector<Vector2> uvs{{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}};
    EXPECT_EQ(mesh.vertices, vertices);
    EXPECT_EQ(mesh.uv, uvs);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 1, 0, 3, 2}));
    EXPECT_EQ(renderer->propertyBlock().GetTexture("_MainTex"), texture);
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Color"), Color(1, 1, 1, 0.25f));

    // A new picture replaces texture and quad at once.
    auto square = Sprite::Create(std::make_shared<Texture>(512, 512));
    spriteMesh->SetSprite(square);
    EXPECT_EQ(renderer->sharedMesh()->vertices[2], Vector3(2.56f, 2.56f, 0));
    EXPECT_EQ(renderer->propertyBlock().GetTexture("_MainTex"), square->texture());
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Color"), Color(1, 1, 1, 0.25f));
}
