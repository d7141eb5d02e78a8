// The blurred camera: its levels, its capped rate, a flat colour kept and an edge spread on the GL
// renderer, and one level copying the picture through.
#include "effects/FastCameraBlur.h"

#include "engine/headless/HeadlessRenderer.h"
#include "support/EffectGlFixture.h"
#include "support/GameHarness.h"

namespace {

class FastCameraBlurTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        RenderTexture::ClearTemporaryPool();
        Renderer::SetCurrent(&renderer);
        GameObject* object = GameObject::Create("Blur Camera");
        target = std::make_shared<RenderTexture>(1080, 1920);
        cam = object->AddComponent<Camera>();
        cam->SetTargetTexture(target);
        blur = object->AddComponent<FastCameraBlur>();
    }
    void TearDown() override {
        Renderer::SetCurrent(nullptr);
        RenderTexture::ClearTemporaryPool();
    }
    /// Sizes of the plain filtered copies, in order, and whether each went to the camera's target.
    std::vector<std::pair<int, int>> CopySizes() const {
        std::vector<std::pair<int, int>> sizes;
        for (const auto& copy : renderer.copies()) {
            if (copy.material == nullptr && copy.destination != nullptr) {
                sizes.emplace_back(copy.destination->width(), copy.destination->height());
            }
        }
        return sizes;
    }

    GameHarness harness;
    HeadlessRenderer renderer;
    std::shared_ptr<RenderTexture> target;
    Camera* cam = nullptr;
    FastCameraBlur* blur = nullptr;
};

TEST_F(FastCameraBlurTest, ShrinksThroughTheLevelsAndComesBackToTheDestination) {
    blur->iterations = 3;
    blur->downsample = 2;
    harness.Step();
    EXPECT_FALSE(cam->enabled()) << "rendered by the blur only";
    renderer.ClearRecords();
    cam->Render();
    // Down level by level; blurred at the smallest, then up to the destination in one copy.
    const std::vector<std::pair<int, int>> expected{{540, 960}, {270, 480}, {1080, 1920}};
    EXPECT_EQ(CopySizes(), expected);
    EXPECT_EQ(renderer.copies().back().destination, target.get());
    // The blur passes' materials lived only as long as the list (the records keep bare pointers).
    int separable = 0;
    for (const auto& copy : renderer.copies()) {
        separable += copy.material != nullptr ? 1 : 0;
    }
    EXPECT_EQ(separable, 2) << "across and down at the smallest level";
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), 4U)
        << "every temporary given back (the picture, two levels, the blur pass), the target not";
}

TEST_F(FastCameraBlurTest, OneLevelCopiesThePictureThroughAndTheRateIsCapped) {
    blur->targetFps = 20;
    harness.Step();
    renderer.ClearRecords();
    for (int i = 0; i < 6; ++i) {
        harness.Step(); // 0.1 s: two renders at 20 a second
    }
    ASSERT_EQ(CopySizes().size(), 2U);
    EXPECT_EQ(renderer.copies().front().destination, target.get());
}

class FastCameraBlurGlTest : public EffectGlTest {
protected:
    /// The blur camera renders the world into a texture of the screen's size; returns its pixels.
    PixelImage BlurredPicture(int iterations, float downsample, const char* name) {
        auto picture = std::make_shared<RenderTexture>(kWidth, kHeight);
        camera->SetTargetTexture(picture);
        auto* blur = camera->gameObject().AddComponent<FastCameraBlur>();
        blur->iterations = iterations;
        blur->downsample = downsample;
        RunFor(2.0f / 60.0f);
        PixelImage image;
        image.width = kWidth;
        image.height = kHeight;
        image.pixels = renderer_->ReadPixels(picture.get());
        if (const char* dir = std::getenv("TESSELLUNE_SCREENSHOT_DIR")) {
            EXPECT_TRUE(ImageCodec::SavePng(image, std::filesystem::path(dir) / name).ok());
        }
        return image;
    }
};

TEST_F(FastCameraBlurGlTest, KeepsAFlatColourAndSpreadsAnEdge) {
    camera->SetBackgroundColor({0.8f, 0.2f, 0.1f, 1});
    SpriteAt("White half", Stripes({Color::white()}, 270, 960), -1.35f, 0);
    const PixelImage image = BlurredPicture(4, 2, "blur_edge.png");
    const int y = kHeight / 2;
    EXPECT_TRUE(ColourNear(PixelAt(image, 100, y), Color::white(), 0.01f));
    EXPECT_TRUE(ColourNear(PixelAt(image, 440, y), {0.8f, 0.2f, 0.1f}, 0.01f)) << "flat colour kept";
    EXPECT_TRUE(ColourNear(PixelAt(image, 440, 20), {0.8f, 0.2f, 0.1f}, 0.01f));
    // Across the edge at x = 270 the colour now changes over many pixels.
    const Color before = PixelAt(image, 262, y);
    const Color after = PixelAt(image, 278, y);
    EXPECT_LT(before.g, 0.97f) << "the colour reaches into the white";
    EXPECT_GT(after.g, 0.23f) << "the white reaches into the colour";
    EXPECT_GT(before.g, after.g);
}

TEST_F(FastCameraBlurGlTest, OneLevelShowsThePictureUnblurred) {
    SpriteAt("White half", Stripes({Color::white()}, 270, 960), -1.35f, 0);
    const PixelImage image = BlurredPicture(1, 2, "blur_one_level.png");
    EXPECT_TRUE(ColourNear(PixelAt(image, 268, kHeight / 2), Color::white()));
    EXPECT_TRUE(ColourNear(PixelAt(image, 272, kHeight / 2), Color::black()));
}

} // namespace
