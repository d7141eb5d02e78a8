// Batching: which consecutive draw items share a draw call, and what the shared vertices hold.
#include "engine/render/Batcher.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// One quad serves as the mesh for almost all items, so an item adds four vertices and six indices,
// and the expected counts and offsets in the tests follow from the number of items.
class BatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The corners run lower left, upper left, upper right, lower right. The two triangles
        // share the diagonal from corner 0 to corner 2.
        quad.SetVertices({{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
        quad.SetUVs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
        quad.SetTriangles({0, 1, 2, 0, 2, 3});
    }

    // The item stores plain pointers to the quad, the material and the texture, so all three must
    // outlive the call to Build. Only the translation of the world matrix is set.
    DrawItem Item(const Material& material, const Texture& texture, Vector3 at = {}) const {
        DrawItem item;
        item.mesh = &quad;
        item.material = &material;
        item.texture = &texture;
        item.world.tx = at.x;
        item.world.ty = at.y;
        item.world.tz = at.z;
        return item;
    }

    std::vector<Batch> Build(const std::vector<DrawItem>& items) {
        // The geometry is a member so that tests can inspect it after the call. Clearing it first
        // makes the offsets of each build start at zero.
        geometry.Clear();
        std::vector<Batch> batches;
        Batcher::Build(items, geometry, batches);
        return batches;
    }

    // Reduces the batches to their item counts, which shows at a glance where the runs were split.
    static std::vector<std::uint32_t> ItemCounts(const std::vector<Batch>& batches) {
        std::vector<std::uint32_t> counts;
        for (const Batch& b : batches) {
            counts.push_back(b.itemCount);
        }
        return counts;
    }

    Mesh quad;
    BatchGeometry geometry;
    // The two textures have the same size, so a split between them comes from their identity and
    // not from their dimensions.
    Texture atlas{4, 4};
    Texture other{4, 4};
    Material sprite{"Sprites/Default"};
};
} // namespace

TEST_F(BatcherTest, MergesRunsAndBreaksOnTextureShaderBlendAndUniformChanges) {
    Shader custom;
    custom.name = "Test/Custom";
    custom.vertexSource = "void main() {}";
    custom.fragmentSource = "void main() {}";
    Shader::Register(custom);
    const Material customMaterial("Test/Custom");
    Material additive("Sprites/Default");
    additive.SetBlend(BlendMode::Additive);
    Material keyworded("Sprites/Default");
    keyworded.EnableKeyword("SUPPORT_HSV_EFFECT");
    Material sameAsSprite("Sprites/Default"); // another material with equal values still merges

    // A value other than the colour cannot be carried by the vertices of this shader, so the block
    // that holds it needs a draw call of its own.
    MaterialPropertyBlock withFloat;
    withFloat.SetFloat("_Hue", 0.5f);

    std::vector<DrawItem> items;
    items.push_back(Item(sprite, atlas));
    items.push_back(Item(sprite, atlas));
    items.push_back(Item(sameAsSprite, atlas));
    items.push_back(Item(sprite, other));         // texture change
    items.push_back(Item(customMaterial, other)); // shader change
    items.push_back(Item(additive, other));       // blend change
    items.push_back(Item(keyworded, other));      // keyword change
    items.push_back(Item(sprite, other));
    items.push_back(Item(sprite, other));
    items.back().block = &withFloat; // an extra uniform value
    items.push_back(Item(sprite, atlas));
    items.push_back(Item(sprite, atlas)); // a clip rectangle (a scroll view) breaks the run
    items.back().hasClip = true;
    items.back().clip = {0, 0, 10, 10};
    // This copy keeps the same clip rectangle and joins the clipped item before it. The next copy
    // gets a rectangle that starts at y = 10 and opens a new batch.
    items.push_back(items.back());
    items.push_back(items.back());
    items.back().clip = {0, 10, 10, 10};

    const std::vector<Batch> batches = Build(items);
    // Only neighbours are merged: the plain sprite with the atlas turns up again after the block
    // item, but does not rejoin the first batch, since that would change the drawing order.
    EXPECT_EQ(ItemCounts(batches), (std::vector<std::uint32_t>{3, 1, 1, 1, 1, 1, 1, 1, 2, 1}));
    EXPECT_TRUE(batches[8].hasClip);
    EXPECT_EQ(batches[9].clip, (RectInt{0, 10, 10, 10}));
    // Three quads give 3 x 4 = 12 vertices and 3 x 6 = 18 indices. The second batch starts right
    // after them in the shared buffers.
    EXPECT_EQ(batches[0].vertexCount, 12U);
    EXPECT_EQ(batches[0].indexCount, 18U);
    EXPECT_EQ(batches[1].firstVertex, 12U);
    EXPECT_EQ(batches[1].firstIndex, 18U);
    EXPECT_EQ(batches[2].shader->name, "Test/Custom");
    EXPECT_EQ(batches[3].blend, BlendMode::Additive);
    EXPECT_EQ(batches[6].block, &withFloat);
    // The 13 items add four vertices each, whichever batch they fall into.
    EXPECT_EQ(geometry.vertices.size(), 52U);
}

TEST_F(BatcherTest, ABlendChangeAloneBreaksTheRun) {
    Material additive("Sprites/Default");
    additive.SetBlend(BlendMode::Additive);
    const std::vector<Batch> batches =
        Build({Item(sprite, atlas), Item(additive, atlas), Item(additive, atlas), Item(sprite, atlas)});
    // Shader and texture are the same throughout, so blending alone causes both splits.
    ASSERT_EQ(ItemCounts(batches), (std::vector<std::uint32_t>{1, 2, 1}));
    EXPECT_EQ(batches[0].blend, sprite.blend());
    EXPECT_EQ(batches[1].blend, BlendMode::Additive);
    EXPECT_EQ(batches[2].blend, sprite.blend());
}

TEST_F(BatcherTest, PropertyBlockColoursMergeIntoOneCallWithEachItemsColourInItsVertices) {
    MaterialPropertyBlock red;
    // Neither the texture entry in this block nor the different colours may split the run; the
    // texture drawn is the one stored in the item.
    red.SetTexture("_MainTex", nullptr);
    red.SetColor("_Color", {1.0f, 0.0f, 0.0f, 1.0f});
    MaterialPropertyBlock halfBlue;
    halfBlue.SetColor("_Color", {0.0f, 0.0f, 1.0f, 0.5f});

    // Only the third corner is grey, which makes the mesh colour visible as a factor of its own in
    // the checks below.
    quad.SetColors({Color::white(), Color::white(), {0.5f, 0.5f, 0.5f, 1.0f}, Color::white()});
    std::vector<DrawItem> items{Item(sprite, atlas, {0.0f, 0.0f, 1.0f}),
                                Item(sprite, atlas, {5.0f, 0.0f, 2.0f})};
    items[0].block = &red;
    // The batcher reads the colour from the item, so the test copies it out of the block by hand.
    items[0].color = red.GetColor("_Color");
    items[1].block = &halfBlue;
    items[1].color = halfBlue.GetColor("_Color");
    items[1].tint = {1.0f, 1.0f, 1.0f, 0.5f}; // a sprite renderer's own colour multiplies in too

    const std::vector<Batch> batches = Build(items);
    ASSERT_EQ(batches.size(), 1U);
    // Vertices 0 to 3 belong to the first item and 4 to 7 to the second.
    const auto colour = [&](std::size_t i) {
        const BatchVertex& v = geometry.vertices[i];
        return Color{v.r, v.g, v.b, v.a};
    };
    EXPECT_EQ(colour(0), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(colour(2), (Color{0.5f, 0.0f, 0.0f, 1.0f})) << "mesh colour times block colour";
    // The vertex colour is the product of mesh colour, item colour and tint, here with alpha 1 x
    // 0.5 x 0.5 = 0.25.
    EXPECT_EQ(colour(4), (Color{0.0f, 0.0f, 1.0f, 0.25f})) << "block alpha times the renderer's own";
    // Vertices are in world space, and indices point at each item's own vertices.
    EXPECT_FLOAT_EQ(geometry.vertices[6].x, 6.0f);
    // Vertex 6 is the third corner of the second item: (1, 1, 0) moved by (5, 0, 2) is (6, 1, 2).
    EXPECT_FLOAT_EQ(geometry.vertices[6].z, 2.0f);
    // Each item's indices are shifted by the vertices before it in the batch: the second quad
    // starts at 0 + 4 = 4 and ends at 3 + 4 = 7.
    EXPECT_EQ(geometry.indices[6], 4U);
    EXPECT_EQ(geometry.indices.back(), 7U);
}

TEST_F(BatcherTest, ShadersThatReadColourAsAUniformDoNotMergeDifferentColours) {
    // colorInVertices is not set here, so one draw call can hold only one item colour.
    Shader tinted;
    tinted.name = "Test/UniformColour";
    Shader::Register(tinted);
    const Material material("Test/UniformColour");
    std::vector<DrawItem> items{Item(material, atlas), Item(material, atlas), Item(material, atlas)};
    // The first two items have equal colours and merge; the third differs and splits off.
    items[2].color = {1.0f, 0.0f, 0.0f, 1.0f};
    items[2].tint = {0.5f, 0.5f, 0.5f, 1.0f};
    const std::vector<Batch> batches = Build(items);
    EXPECT_EQ(ItemCounts(batches), (std::vector<std::uint32_t>{2, 1}));
    // Only the renderer's own tint goes into the vertices; "_Color" stays a uniform.
    EXPECT_FLOAT_EQ(geometry.vertices[8].r, 0.5f);
}

TEST_F(BatcherTest, BrokenAndEmptyMeshesAreSkippedWithoutBreakingTheRun) {
    Mesh broken = quad;
    // Index 7 points past the four vertices of the copied quad, which makes the whole mesh
    // unusable for the batcher.
    broken.triangles = {0, 1, 7};
    Mesh empty;
    std::vector<DrawItem> items{Item(sprite, atlas), Item(sprite, atlas), Item(sprite, atlas)};
    items[1].mesh = &broken;
    // The insertion moves the broken mesh to index 2, so the order is good, empty, broken, good.
    // The two good items still end up in one batch, with eight vertices in total.
    items.insert(items.begin() + 1, Item(sprite, atlas));
    items[1].mesh = &empty;
    const std::vector<Batch> batches = Build(items);
    EXPECT_EQ(ItemCounts(batches), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(geometry.vertices.size(), 8U);
}

TEST_F(BatcherTest, VertexPropertiesKeepDifferentValuesInOneCallAndUniformsStillSplit) {
    Shader packed;
    packed.name = "Test/VertexProperties";
    packed.vertexSource = "void main() {}";
    packed.fragmentSource = "void main() {}";
    packed.colorInVertices = true;
    // Each string describes one slot of four floats: one for _shift, two for _pivot in swapped
    // order, one for _amount. _rect fills the second slot alone, so a vertex carries eight floats.
    packed.vertexProperties = {VertexPropertySlot::Parse("_shift _pivot.yx _amount"),
                               VertexPropertySlot::Parse("_rect")};
    Shader::Register(packed);
    Material shared("Test/VertexProperties");
    shared.SetFloat("_amount", 9.0f); // the material's value where a block has none

    MaterialPropertyBlock first;
    first.SetFloat("_shift", 0.25f);
    first.SetVector("_pivot", {1.0f, 2.0f, 3.0f, 4.0f});
    first.SetVector("_rect", {5.0f, 6.0f, 7.0f, 8.0f});
    // The second block starts as a copy, so only _shift and _amount differ from the first.
    MaterialPropertyBlock second = first;
    second.SetFloat("_shift", -0.5f);
    second.SetFloat("_amount", 3.0f);
    MaterialPropertyBlock uniform = first;
    // This name is in neither slot and must be set as a uniform, which forces the third item out
    // of the batch although its packed values equal those of the first.
    uniform.SetFloat("_notInVertices", 1.0f);

    std::vector<DrawItem> items{Item(shared, atlas), Item(shared, atlas), Item(shared, atlas)};
    items[0].block = &first;
    items[1].block = &second;
    items[2].block = &uniform;
    const std::vector<Batch> batches = Build(items);
    ASSERT_EQ(ItemCounts(batches), (std::vector<std::uint32_t>{2, 1})) << "a uniform of its own splits";
    EXPECT_EQ(batches[0].paramSlots, 2U);
    // The offset counts floats, not bytes: 8 vertices x 2 slots x 4 floats = 64.
    EXPECT_EQ(batches[1].paramOffset, 2U * 4U * 8U) << "after eight vertices of two vec4s";
    const auto slots = [&](std::size_t vertex) {
        // The stride of eight floats matches the two slots declared above and has to change with
        // them.
        const float* p = geometry.params.data() + vertex * 8;
        return std::vector<float>(p, p + 8);
    };
    // _pivot.yx takes 2 and then 1 from (1, 2, 3, 4). The 9 comes from the material, since the
    // first block has no _amount.
    EXPECT_EQ(slots(0), (std::vector<float>{0.25f, 2.0f, 1.0f, 9.0f, 5.0f, 6.0f, 7.0f, 8.0f}));
    EXPECT_EQ(slots(7), (std::vector<float>{-0.5f, 2.0f, 1.0f, 3.0f, 5.0f, 6.0f, 7.0f, 8.0f}));
    EXPECT_EQ(geometry.indices[6], 4U) << "indices count from their batch's first vertex";
    // Index 12 is the first of the second batch. It is 0 again although its vertex is the ninth in
    // the buffer, so a draw has to add the batch's first vertex.
    EXPECT_EQ(geometry.indices[12], 0U);
}
