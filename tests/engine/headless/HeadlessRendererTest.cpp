// The shared frame flow seen through the headless renderer: cameras by depth, targets, manual renders,
// command lists, draw-call counts and read-back.
#include "engine/headless/HeadlessRenderer.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"

namespace {
class HeadlessRendererTest : public RenderScene {
protected:
    // The base scene is set up first, then this renderer becomes the current one, so that manual
    // camera renders and static command execution reach it.
    void SetUp() override {
        RenderScene::SetUp();
        Renderer::SetCurrent(&renderer);
    }
    // The pointer is cleared before the fixture's renderer is destroyed, and the base is torn down
    // last, in the reverse order of SetUp.
    void TearDown() override {
        Renderer::SetCurrent(nullptr);
        RenderScene::TearDown();
    }
    HeadlessRenderer renderer;
};
} // namespace

TEST_F(HeadlessRendererTest, AFrameRendersEachCameraByDepthIntoItsViewport) {
    Camera* top = MakeCamera("Top", {0.0f, 0.0f, -10.0f}, 5.0f);
    // Rects are fractions of the target with y counted from the bottom, so on a 400 x 800 screen
    // this one starts at y = 400 and is 400 high.
    top->SetRect({0.0f, 0.5f, 1.0f, 0.5f});
    // The higher depth makes this camera render second, although it was created first.
    top->SetDepth(1.0f);
    top->SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    Camera* bottom = MakeCamera("Bottom", {100.0f, 0.0f, -10.0f}, 5.0f);
    bottom->SetRect({0.0f, 0.0f, 1.0f, 0.5f});
    bottom->SetClearFlags(CameraClearFlags::Depth);

    auto quad = UnitQuad();
    auto texture = std::make_shared<Texture>(2, 2);
    // The five quads share mesh and texture and differ only in position and colour. Both go into
    // the vertices, so the quads can share one draw call.
    for (int i = 0; i < 5; ++i) {
        MeshRenderer* piece = MakeQuad("piece", {static_cast<float>(i) * 0.1f, 0.0f, 0.0f}, quad);
        MaterialPropertyBlock block;
        block.SetTexture("_MainTex", texture);
        block.SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.2f * static_cast<float>(i)});
        piece->SetPropertyBlock(block);
    }
    MakeQuad("far away", {100.0f, 0.0f, 0.0f}, quad); // only the bottom camera sees it

    renderer.RenderFrame(400, 800);

    // One draw holds the single far quad seen by the bottom camera, the other the five merged
    // quads seen by the top one.
    ASSERT_EQ(renderer.draws().size(), 2U);
    EXPECT_EQ(renderer.draws()[0].camera, bottom);
    EXPECT_EQ(renderer.draws()[0].viewport, (RectInt{0, 0, 400, 400}));
    // The far quad has no texture set, so the shared white texture stands in.
    EXPECT_EQ(renderer.draws()[0].batch.texture, Texture::white().get());
    EXPECT_EQ(renderer.draws()[1].camera, top);
    EXPECT_EQ(renderer.draws()[1].viewport, (RectInt{0, 400, 400, 400}));
    EXPECT_EQ(renderer.draws()[1].batch.itemCount, 5U);
    EXPECT_EQ(renderer.draws()[1].batch.texture, texture.get());
    // Each quad has four vertices, so vertex 16 is the first of the fifth quad, whose alpha is 0.2
    // * 4 = 0.8.
    EXPECT_FLOAT_EQ(renderer.draws()[1].vertices[16].a, 0.8f);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 2);

    // The whole screen is cleared black first; the bottom camera clears only depth.
    ASSERT_EQ(renderer.clears().size(), 2U);
    EXPECT_EQ(renderer.clears()[0].viewport, (RectInt{0, 0, 400, 800}));
    EXPECT_EQ(renderer.clears()[0].value, Color::black());
    EXPECT_EQ(renderer.clears()[1].viewport, (RectInt{0, 400, 400, 400}));
    EXPECT_EQ(renderer.clears()[1].value, (Color{0.0f, 1.0f, 0.0f, 1.0f}));

    // The world-to-clip matrix puts the top camera's view edges on the clip edges.
    const Matrix4x4& vp = renderer.draws()[1].viewProjection;
    // A 400 x 400 viewport has aspect 1: the view is x -5..5, y -5..5.
    const Vector3 corner = vp.MultiplyPoint({5.0f, 5.0f, 0.0f});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    EXPECT_NEAR(vp.MultiplyPoint({-5.0f, -5.0f, 0.0f}).x, -1.0f, 1e-5f);
}

TEST_F(HeadlessRendererTest, DrawCallsCountPerFrameIncludingManualRendersInBetween) {
    Camera* camera = MakeCamera("Camera");
    auto quad = UnitQuad();
    MakeQuad("a", {}, quad);
    // This quad gets a material object of its own. Merging goes by the material's values and not
    // by its address, so one call is still enough.
    MakeQuad("b", {}, quad)->SetSharedMaterial(Material::Create());
    renderer.RenderFrame(400, 800);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1) << "equal materials merge";

    Camera* manual = MakeCamera("Manual");
    // RenderFrame skips a disabled camera; it draws only through the explicit Render call below.
    manual->SetEnabled(false);
    manual->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    manual->Render();
    renderer.RenderFrame(400, 800);
    // The manual render happened after the previous frame, so its call is counted with this one: 1
    // + 1 = 2.
    EXPECT_EQ(renderer.drawCallsLastFrame(), 2);
    renderer.RenderFrame(400, 800);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1) << "a disabled camera renders only when asked";
    (void)camera;
}

TEST_F(HeadlessRendererTest, TargetTexturesGetTheirOwnViewportAndReadBackTheirClearColour) {
    auto target = std::make_shared<RenderTexture>(32, 16);
    Camera* camera = MakeCamera("Share");
    camera->SetTargetTexture(target);
    // The rect is applied to the target's size and not to the screen's: half of 32 gives x = 16
    // and a width of 16, with the full height of 16.
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    camera->SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
    MakeQuad("piece", {}, UnitQuad());
    renderer.RenderFrame(400, 800);

    ASSERT_EQ(renderer.draws().size(), 1U);
    EXPECT_EQ(renderer.draws()[0].target, target.get());
    EXPECT_EQ(renderer.draws()[0].viewport, (RectInt{16, 0, 16, 16}));

    const std::vector<std::uint8_t> pixels = renderer.ReadPixels(target.get());
    ASSERT_EQ(pixels.size(), 32U * 16U * 4U);
    // The first pixel holds the clear colour in red, green, blue, alpha order, with 1.0 stored as
    // 255.
    EXPECT_EQ((std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4)),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    // The screen keeps the size given to the last RenderFrame, whatever the camera's own target
    // measures.
    EXPECT_EQ(renderer.ReadPixels(nullptr).size(), 400U * 800U * 4U);
}

TEST_F(HeadlessRendererTest, CommandListsRunInOrderAndMergeConsecutiveMeshes) {
    auto l0 = RenderTexture::GetTemporary(20, 10);
    auto small = RenderTexture::GetTemporary(8, 4);
    auto mesh = std::shared_ptr<const Mesh>(UnitQuad());
    auto material = std::shared_ptr<const Material>(Material::Create());
    auto picture = std::make_shared<Texture>(8, 4);

    CommandBuffer commands("Shadow Commands");
    // The target is set first because the clear and the mesh draws that follow apply to the target
    // in force at that point.
    commands.SetRenderTarget(l0);
    commands.ClearRenderTarget(true, true, {0.5f, 0.5f, 0.5f, 0.0f});
    Affine2D at;
    at.tx = 3.0f;
    // Two consecutive draws with the same mesh and material become one draw of two items. Their
    // different transforms do not matter, since positions are written into the vertices.
    commands.DrawMeshCommand(mesh, at, material);
    commands.DrawMeshCommand(mesh, Affine2D{}, material);
    commands.BlitCommand(picture, small, material);
    // All of the 8 x 4 texture is copied to (6, 3), where it ends at (14, 7) and fits inside the
    // 20 x 10 target.
    commands.CopyTexture(small, {0, 0, 8, 4}, l0, 6, 3);
    // The calls above only record. The list is run here by the renderer that SetUp made current.
    Renderer::ExecuteCommandBuffer(commands);

    ASSERT_EQ(renderer.clears().size(), 1U);
    EXPECT_EQ(renderer.clears()[0].target, l0.get());
    ASSERT_EQ(renderer.draws().size(), 1U);
    EXPECT_EQ(renderer.draws()[0].batch.itemCount, 2U);
    // With no camera involved, the viewport is the whole render target.
    EXPECT_EQ(renderer.draws()[0].viewport, (RectInt{0, 0, 20, 10}));
    // The unit quad's first corner lies at x = -0.5, and the first command moves it by 3.
    EXPECT_FLOAT_EQ(renderer.draws()[0].vertices[0].x, 2.5f);
    // Without a view, drawing is in the target's pixels: x = 20 maps to the right clip edge.
    EXPECT_NEAR(renderer.draws()[0].viewProjection.MultiplyPoint({20.0f, 10.0f, 0.0f}).x, 1.0f, 1e-5f);
    // Blits and plain copies share one list in command order, apart from the draws, and the blit
    // flag tells them apart.
    ASSERT_EQ(renderer.copies().size(), 2U);
    EXPECT_TRUE(renderer.copies()[0].blit);
    EXPECT_EQ(renderer.copies()[0].destination, small.get());
    EXPECT_FALSE(renderer.copies()[1].blit);
    EXPECT_EQ(renderer.copies()[1].destX, 6);

    RenderTexture::ReleaseTemporary(l0);
    RenderTexture::ReleaseTemporary(small);
    // A request for the same size returns the very object that was released, so a released texture
    // must no longer be used by its former holder.
    EXPECT_EQ(RenderTexture::GetTemporary(20, 10), l0) << "released temporaries are reused";
}

TEST_F(HeadlessRendererTest, RenderImageHookGetsThePictureAndItsCopiesLandInTheCameraViewport) {
    Camera* camera = MakeCamera("Blurred");
    camera->SetRect({0.0f, 0.5f, 1.0f, 0.5f});
    // Kept as a bare address for comparison after the frame; it does not keep the texture alive.
    const RenderTexture* seen = nullptr;
    camera->SetRenderImageHook([&](const std::shared_ptr<RenderTexture>& source,
                                   const std::shared_ptr<RenderTexture>& destination,
                                   CommandBuffer& commands) {
        seen = source.get();
        // A null destination stands for the screen.
        EXPECT_EQ(destination, nullptr);
        // The picture has the size of the camera's viewport: the upper half of 400 x 800 is 400 x
        // 400.
        EXPECT_EQ(source->width(), 400);
        EXPECT_EQ(source->height(), 400);
        // The half-size step is 200 x 200. The hook records its blits into the list it is given
        // and does not draw by itself.
        auto half = RenderTexture::GetTemporary(source->width() / 2, source->height() / 2);
        commands.BlitCommand(source, half);
        commands.BlitCommand(half, nullptr);
        RenderTexture::ReleaseTemporary(half);
    });
    MakeQuad("piece", {}, UnitQuad());
    renderer.RenderFrame(400, 800);

    ASSERT_NE(seen, nullptr);
    ASSERT_EQ(renderer.draws().size(), 1U);
    EXPECT_EQ(renderer.draws()[0].target, seen) << "the camera drew into the picture, not the screen";
    // The first copy takes the picture to the half-size texture, the second takes that to the
    // screen.
    ASSERT_EQ(renderer.copies().size(), 2U);
    EXPECT_EQ(renderer.copies()[1].destination, nullptr);
    // The two are the picture handed to the hook and the half-size texture. The count is exact, so
    // textures left in the pool by other code could upset it.
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), 2U) << "both temporaries went back";
}
