// The GL renderer on a real (hidden, offscreen) context: pixels drawn, blended, rendered into textures
// and read back in the right orientation.
#include "engine/sdl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/GlOffscreenContext.h"

#include <array>

namespace {
// Draws real frames with GlRenderer into a 64 x 64 offscreen context and compares single pixels
// with colours worked out by hand. The fixture makes a new renderer for each test on one context
// shared by the run, and makes it the current renderer so that cameras and command buffers reach
// it. Tests build a scene, render, read the pixels back top row first and look them up through At,
// which counts from the lower left. GL objects belong to a context, so the order of teardown and
// of context switches matters.
constexpr int kSize = 64;

class GlRendererTest : public RenderScene {
protected:
    // The backend is resized from the harness's 400 x 800 to a square, so a camera of size 1 shows
    // -1..1 on both axes. Skipping or failing here keeps the test body from running, but gtest
    // still calls TearDown, which therefore has to cope with an empty renderer_.
    void SetUp() override {
        harness.backend().Resize(kSize, kSize);
        // Asking for the context comes first because the first call is what fills contextError_.
        if (Context() == nullptr) {
            Log::Info("GL renderer test skipped: " + contextError_);
            GTEST_SKIP() << contextError_;
        }
        renderer_ = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer_->ok());
        Renderer::SetCurrent(renderer_.get());
    }

    void TearDown() override {
        Renderer::SetCurrent(nullptr);
        GameHarness::ResetEngineState(); // renderers and their textures go before the context
        renderer_.reset();
    }

    /// A 2 x 2 texture: red and green along the bottom row, blue and white along the top.
    static std::shared_ptr<Texture> FourColours() {
        auto texture =
            Texture::FromPixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
        texture->SetFilterMode(FilterMode::Point);
        return texture;
    }

    /// Pixel (x, y) counted from the lower left of a top-down RGBA8 picture of the given width/height.
    static std::array<int, 4> At(const std::vector<std::uint8_t>& topDown, int width, int height, int x,
                                 int y) {
        // The picture lists its top row first, so y is turned over before indexing. In a 64 x 64
        // picture, pixel (20, 20) is in listed row 64 - 1 - 20 = 43 and starts at byte (43 * 64 +
        // 20) * 4 = 11088.
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4U;
        return {topDown[i], topDown[i + 1], topDown[i + 2], topDown[i + 3]};
    }

    static void ExpectColour(std::array<int, 4> actual, std::array<int, 3> expected, const char* where) {
        // Alpha is left out of the comparison, and a difference of 2 leaves room for rounding in
        // blending and conversion.
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(actual[static_cast<std::size_t>(c)], expected[static_cast<std::size_t>(c)], 2)
                << where;
        }
    }

    /// One context for the whole run, never closed: closing it unloads the GL driver, whose
    /// allocations the leak checker then reports as ours.
    static GlOffscreenContext* Context() {
        // The static is initialised once, so a failed creation is not tried again: later calls
        // return the same null pointer and contextError_ still holds the reason. Later calls do
        // not make the context current either, which matters to a test that switches to another
        // one.
        static GlOffscreenContext* context =
            GlOffscreenContext::Create(kSize, kSize, contextError_).release();
        return context;
    }
    static inline std::string contextError_;
    std::unique_ptr<GlRenderer> renderer_;
};
} // namespace

TEST_F(GlRendererTest, DrawsATexturedQuadTheRightWayUpAndBlendsByAlpha) {
    Camera* camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 1.0f); // shows -1..1 on both axes
    camera->SetBackgroundColor({0.2f, 0.2f, 0.2f, 1.0f});
    GameObject* object = GameObject::Create("Picture");
    // The camera shows 2 units across 64 pixels, so this 1 x 1 sprite covers pixels 16 to 47 on
    // both axes, with its four colours meeting at 32. Samples at 20 and 44 therefore lie well
    // inside one colour, and (5, 5) lies outside the sprite.
    auto* sprite = object->AddComponent<SpriteRenderer>(Sprite::Create(FourColours(), 2.0f)); // 1 x 1 units

    renderer_->RenderFrame(kSize, kSize);
    std::vector<std::uint8_t> pixels = renderer_->ReadPixels(nullptr);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize * kSize * 4));
    // The background is 0.2 * 255 = 51 in each channel.
    ExpectColour(At(pixels, kSize, kSize, 5, 5), {51, 51, 51}, "background");
    ExpectColour(At(pixels, kSize, kSize, 20, 20), {255, 0, 0}, "lower left");
    ExpectColour(At(pixels, kSize, kSize, 44, 20), {0, 255, 0}, "lower right");
    ExpectColour(At(pixels, kSize, kSize, 20, 44), {0, 0, 255}, "upper left");
    ExpectColour(At(pixels, kSize, kSize, 44, 44), {255, 255, 255}, "upper right");
    EXPECT_EQ(renderer_->drawCallsLastFrame(), 1);

    // Half-transparent through the property block's "_Color": red over grey.
    MaterialPropertyBlock block;
    block.SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.5f});
    sprite->SetPropertyBlock(block);
    renderer_->RenderFrame(kSize, kSize);
    pixels = renderer_->ReadPixels(nullptr);
    // Half of red over half of the grey 51 gives 127.5 + 25.5 = 153 for red and 25.5, about 26,
    // for green and blue.
    ExpectColour(At(pixels, kSize, kSize, 20, 20), {153, 26, 26}, "blended");
}

TEST_F(GlRendererTest, CamerasDrawIntoTheirViewportsAndIntoRenderTextures) {
    Camera* left = MakeCamera("Left", {0.0f, 0.0f, -10.0f}, 1.0f);
    // The rectangle is in fractions of the screen, so this camera fills columns 0 to 31 and the
    // right one 32 to 63.
    left->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    left->SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
    Camera* right = MakeCamera("Right", {0.0f, 0.0f, -10.0f}, 1.0f);
    right->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    right->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto target = std::make_shared<RenderTexture>(16, 8);
    Camera* offscreen = MakeCamera("Offscreen", {0.0f, 0.0f, -10.0f}, 1.0f);
    offscreen->SetTargetTexture(target);
    offscreen->SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    // Disabled, so its picture comes from the explicit Render() call below and not from the frame.
    offscreen->SetEnabled(false);

    renderer_->RenderFrame(kSize, kSize);
    const std::vector<std::uint8_t> screen = renderer_->ReadPixels(nullptr);
    ExpectColour(At(screen, kSize, kSize, 10, 60), {255, 0, 0}, "left viewport");
    ExpectColour(At(screen, kSize, kSize, 50, 3), {0, 0, 255}, "right viewport");

    // A white quad in the upper half of the offscreen camera's view: its picture reads back top first.
    auto mesh = UnitQuad();
    // Centred at 0.75 and 0.5 high, the quad spans y 0.5 to 1, the top quarter of a view from -1
    // to 1. In a texture 8 rows high that is rows 6 and 7, so row 7 is white while row 0 keeps the
    // green background. A width of 4 covers the view from side to side.
    MakeQuad("Upper", {0.0f, 0.75f, 0.0f}, mesh)->gameObject().transform().SetLocalScale({4.0f, 0.5f, 1.0f});
    offscreen->Render();
    const std::vector<std::uint8_t> picture = renderer_->ReadPixels(target.get());
    ASSERT_EQ(picture.size(), 16U * 8U * 4U);
    ExpectColour(At(picture, 16, 8, 8, 7), {255, 255, 255}, "top row of the texture");
    ExpectColour(At(picture, 16, 8, 8, 0), {0, 255, 0}, "bottom row of the texture");
}

TEST_F(GlRendererTest, CommandListsClearCopyAndBlitBetweenTextures) {
    auto first = std::make_shared<RenderTexture>(8, 8);
    auto second = std::make_shared<RenderTexture>(4, 4);
    CommandBuffer commands("Copies");
    commands.SetRenderTarget(first);
    commands.ClearRenderTarget(true, true, {1.0f, 1.0f, 0.0f, 1.0f});
    commands.SetRenderTarget(second);
    commands.ClearRenderTarget(true, true, {0.0f, 0.0f, 0.0f, 1.0f});
    // The 2 x 2 block lands on pixels 2 and 3 of both axes in the 4 x 4 target, so (3, 3) turns
    // yellow and (0, 0) stays black.
    commands.CopyTexture(first, {0, 0, 2, 2}, second, 2, 2); // yellow into the upper right corner
    // The buffer goes through the current renderer, which SetUp chose, so ReadPixels on renderer_
    // sees the result.
    Renderer::ExecuteCommandBuffer(commands);
    const std::vector<std::uint8_t> copied = renderer_->ReadPixels(second.get());
    ExpectColour(At(copied, 4, 4, 3, 3), {255, 255, 0}, "copied corner");
    ExpectColour(At(copied, 4, 4, 0, 0), {0, 0, 0}, "untouched corner");

    CommandBuffer blit("Blit");
    // Each of the 2 x 2 texels is stretched to a 4 x 4 block of the 8 x 8 target and replaces the
    // yellow there. Point filtering keeps the blocks pure, so (1, 1) is plain red and (6, 6) plain
    // white.
    blit.BlitCommand(FourColours(), first);
    Renderer::ExecuteCommandBuffer(blit);
    const std::vector<std::uint8_t> stretched = renderer_->ReadPixels(first.get());
    ExpectColour(At(stretched, 8, 8, 1, 1), {255, 0, 0}, "blit lower left");
    ExpectColour(At(stretched, 8, 8, 6, 6), {255, 255, 255}, "blit upper right");
}

TEST_F(GlRendererTest, AShaderThatDoesNotCompileIsLoggedAndSkipped) {
    Shader broken;
    broken.name = "Test/Broken";
    broken.vertexSource = "this is not glsl";
    broken.fragmentSource = "nor this";
    // The shader is registered before Material::Create asks for it by name.
    Shader::Register(broken);
    MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 1.0f);
    MakeQuad("Broken", {}, UnitQuad())->SetSharedMaterial(Material::Create("Test/Broken"));
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    renderer_->RenderFrame(kSize, kSize);
    // One bad shader may log more than one error, so the second frame is compared with this count
    // rather than with a fixed number.
    const std::size_t afterFirstFrame = errors.size();
    renderer_->RenderFrame(kSize, kSize);
    Log::SetSink(nullptr);
    // A fatal check, because errors[0] is read next and must exist.
    ASSERT_GT(afterFirstFrame, 0U);
    EXPECT_NE(errors[0].find("Test/Broken"), std::string::npos);
    EXPECT_EQ(errors.size(), afterFirstFrame) << "a failed shader is compiled once, not every frame";
}

namespace {
/// Screen-pixel items over every camera, as an overlay canvas gives them, clipped to the left half.
class ClippedOverlay : public DrawSource {
public:
    explicit ClippedOverlay(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}
    // Adds its one item when asked for the pass without a camera. Answering for real cameras as
    // well would draw the quad again in their views.
    void CollectDraws(const Camera* camera, std::vector<DrawItem>& out) override {
        if (camera != nullptr) {
            return;
        }
        DrawItem& item = out.emplace_back();
        // The item carries plain pointers, so what they point to has to outlive the drawing. Here
        // mesh_ keeps the mesh alive as long as the source itself.
        item.mesh = mesh_.get();
        item.material = RendererComponent::defaultMaterial().get();
        item.texture = Texture::white().get();
        // The unit quad runs from -0.5 to 0.5, so scaling by 64 and moving by 32 takes it to 0..64
        // on both axes.
        item.world.a = static_cast<float>(kSize); // the unit quad scaled to the whole screen
        item.world.d = static_cast<float>(kSize);
        item.world.tx = kSize / 2.0f;
        item.world.ty = kSize / 2.0f;
        item.hasClip = true;
        // The clip keeps columns 0 to 31, which is why the test finds white at x = 30 and the
        // black background at x = 34.
        item.clip = {0, 0, kSize / 2, kSize};
    }

private:
    std::shared_ptr<Mesh> mesh_;
};
} // namespace

TEST_F(GlRendererTest, OverlayItemsDrawInScreenPixelsInsideTheirClipRectangle) {
    MakeCamera("Camera")->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    ClippedOverlay overlay(UnitQuad());
    DrawList::AddSource(&overlay);
    renderer_->RenderFrame(kSize, kSize);
    // The draw list was given the address of a local object, so the source is taken out before the
    // object goes out of scope.
    DrawList::RemoveSource(&overlay);
    const std::vector<std::uint8_t> pixels = renderer_->ReadPixels(nullptr);
    ExpectColour(At(pixels, kSize, kSize, 2, 2), {255, 255, 255}, "inside the clip");
    ExpectColour(At(pixels, kSize, kSize, 30, 60), {255, 255, 255}, "inside the clip, top");
    ExpectColour(At(pixels, kSize, kSize, 34, 30), {0, 0, 0}, "outside the clip");
}

TEST_F(GlRendererTest, TheSameShaderSourcesBuildAndDrawOnDesktopGl) {
    static std::string desktopError;
    // Kept for the whole run like the shared context, and a failed attempt is likewise not
    // repeated. The last argument asks for desktop GL instead of GL ES.
    static GlOffscreenContext* desktop =
        GlOffscreenContext::Create(kSize, kSize, desktopError, true).release();
    if (desktop == nullptr) {
        Log::Info("Desktop GL check skipped: " + desktopError);
        GTEST_SKIP() << desktopError;
    }
    // The fixture's renderer goes while its own context is still current, since its GL objects
    // cannot be deleted from another context.
    renderer_.reset();
    Renderer::SetCurrent(nullptr);
    desktop->MakeCurrent();
    {
        // The inner scope ends this renderer's life while the desktop context is still current,
        // before the switch back below.
        GlRenderer renderer;
        ASSERT_TRUE(renderer.ok());
        EXPECT_EQ(std::string(renderer.versionString()).find("OpenGL ES"), std::string::npos);
        MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 1.0f);
        GameObject::Create("Picture")->AddComponent<SpriteRenderer>(Sprite::Create(FourColours(), 2.0f));
        renderer.RenderFrame(kSize, kSize);
        const std::vector<std::uint8_t> pixels = renderer.ReadPixels(nullptr);
        ExpectColour(At(pixels, kSize, kSize, 44, 20), {0, 255, 0}, "lower right on desktop GL");
        GameHarness::ResetEngineState(); // the picture's texture goes before this renderer
    }
    // Later tests build their renderer on whatever context is current, and Context() alone would
    // not switch back.
    Context()->MakeCurrent();
}
