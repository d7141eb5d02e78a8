// Sprite renderers: the quad a sprite becomes (pivot, pixels per unit, flips) and which texture it draws.
#include "engine/render/SpriteRenderer.h"

#include "RenderScene.h"
#include "engine/render/DrawItem.h"

using SpriteRendererTest = RenderScene;

TEST_F(SpriteRendererTest, QuadFollowsRectPivotAndPixelsPerUnitAndFlipsAboutThePivot) {
    auto texture = std::make_shared<Texture>(200, 100);
    // The right half of the texture, pivot at its lower-left quarter point, 50 pixels per unit: 2 x 2 units.
    auto sprite = Sprite::Create(texture, {100.0f, 0.0f, 100.0f, 100.0f}, {0.25f, 0.25f}, 50.0f);
    auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>(sprite);

    const Mesh* quad = renderer->drawMesh();
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->IsValid());
    // 100 pixels at 50 per unit make 2 units. The pivot sits a quarter of the way in, at 0.5, so
    // the quad runs from -0.5 to 1.5 on both axes.
    EXPECT_EQ(quad->bounds(), (Bounds{{-0.5f, -0.5f, 0.0f}, {1.5f, 1.5f, 0.0f}}));
    // Corner 0 is the lower left: the rectangle starts at pixel 100 of 200, so u is 0.5. Corner 2,
    // the upper right, ends at 200 of 200.
    EXPECT_EQ(quad->uv[0], (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(quad->uv[2], (Vector2{1.0f, 1.0f}));

    // Flipping mirrors x about the pivot, turning -0.5 to 1.5 into -1.5 to 0.5. Corner 0 is still
    // the lower left but now takes the picture's right edge, u 1.
    renderer->SetFlipX(true);
    // The mesh is fetched again after each change rather than relying on the earlier pointer.
    quad = renderer->drawMesh();
    EXPECT_EQ(quad->bounds(), (Bounds{{-1.5f, -0.5f, 0.0f}, {0.5f, 1.5f, 0.0f}}));
    EXPECT_EQ(quad->uv[0], (Vector2{1.0f, 0.0f})) << "the picture is mirrored, not just moved";

    renderer->SetFlipY(true);
    EXPECT_EQ(renderer->drawMesh()->bounds(), (Bounds{{-1.5f, -1.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}));

    // Without a sprite there is no quad, so callers of drawMesh must expect null.
    renderer->SetSprite(nullptr);
    EXPECT_EQ(renderer->drawMesh(), nullptr);
}

TEST_F(SpriteRendererTest, TextureAndColourComeFromBlockThenSpriteThenMaterial) {
    auto spriteTexture = std::make_shared<Texture>(4, 4);
    auto blockTexture = std::make_shared<Texture>(4, 4);
    auto materialTexture = std::make_shared<Texture>(4, 4);
    auto* renderer =
        GameObject::Create("Sprite")->AddComponent<SpriteRenderer>(Sprite::Create(spriteTexture));
    renderer->SetColor({1.0f, 0.5f, 1.0f, 1.0f});
    // Calling material() gives this renderer its own copy, so the default material is not changed
    // for others.
    renderer->material().SetMainTexture(materialTexture);
    renderer->material().SetColor({0.0f, 1.0f, 0.0f, 1.0f});

    DrawItem item;
    renderer->FillDrawItem(item);
    // The sprite's texture wins over the material's while no property block is set.
    EXPECT_EQ(item.texture, spriteTexture.get());
    // The two colours travel separately: the material's goes into color and the renderer's own
    // into tint, so neither overwrites the other.
    EXPECT_EQ(item.color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(item.tint, (Color{1.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(item.block, nullptr);

    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", blockTexture);
    block.SetColor("_Color", {0.0f, 0.0f, 1.0f, 1.0f});
    // The block now wins over both the sprite's texture and the material's colour.
    renderer->SetPropertyBlock(block);
    renderer->FillDrawItem(item);
    EXPECT_EQ(item.texture, blockTexture.get());
    EXPECT_EQ(item.color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));

    renderer->SetPropertyBlock(MaterialPropertyBlock{});
    renderer->SetSprite(nullptr);
    auto* meshRenderer = GameObject::Create("Mesh")->AddComponent<MeshRenderer>(UnitQuad());
    meshRenderer->FillDrawItem(item);
    EXPECT_EQ(item.texture, Texture::white().get()) << "nothing set anywhere draws white";
    // A mesh renderer has no sprite, so with no block set the material's texture is used, the last
    // choice before plain white.
    meshRenderer->SetSharedMaterial(renderer->sharedMaterial());
    meshRenderer->FillDrawItem(item);
    EXPECT_EQ(item.texture, materialTexture.get());
}

TEST_F(SpriteRendererTest, MaterialMakesAPrivateCopyButSharedMaterialsStayShared) {
    auto shared = Material::Create();
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>(UnitQuad());
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>(UnitQuad());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Written through the shared material, so the change shows up in every renderer that uses it.
    shared->SetFloat("_Shine", 1.0f);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Shine"), 1.0f);

    // The first call to material() copies the shared material and makes the copy this renderer's
    // own. The original keeps 1, and sharedMaterial() returns the copy from then on.
    a->material().SetFloat("_Shine", 2.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Shine"), 1.0f);
    EXPECT_FLOAT_EQ(a->material().GetFloat("_Shine"), 2.0f);
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(&a->material(), a->sharedMaterial().get()) << "the copy is made once";

    // A clone of an object with its own material copy gets its own copy too.
    GameObject* clone = GameObject::Instantiate(a->gameObject());
    auto* cloned = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(cloned, nullptr);
    // Writing 3 to the clone must leave the 2 in the source object. Only the material is split;
    // the mesh stays shared between them.
    cloned->material().SetFloat("_Shine", 3.0f);
    EXPECT_FLOAT_EQ(a->material().GetFloat("_Shine"), 2.0f);
    EXPECT_EQ(cloned->sharedMesh(), a->sharedMesh());
}
