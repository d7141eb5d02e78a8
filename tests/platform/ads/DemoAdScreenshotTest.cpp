// The demo advert screens through the real GL renderer with SDL_ttf text: the labelled full-screen
// advert and the banner strip land where the layout puts them, with their text drawn.
// TESSELLUNE_SCREENSHOT_DIR=folder keeps the two pictures as PNG files.
#include "engine/core/DelayedCalls.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/sdl/GlOffscreenContext.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/ui/UITestScene.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/ads/DemoAdView.h"
#include "platform/image/ImageCodec.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;

class DemoAdScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Context() == nullptr) {
            GTEST_SKIP() << contextError_;
        }
        Context()->MakeCurrent();
        SceneManager::Reset();
        Time::Reset();
        DelayedCalls::Clear();
        Screen::SetSize(kWidth, kHeight);
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        TextRasterizer::SetCurrent(std::make_shared<SdlTextRasterizer>());
        renderer_ = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer_->ok());

        DemoAdSettings settings;
        settings.initDelaySeconds = 0.1f;
        settings.loadDelaySeconds = 0.1f;
        settings.fillRate = 1.0f;
        network_ = std::make_unique<DemoAdNetwork>(settings);
        view_ = DemoAdView::Create(*network_);
        network_->mediation.Init("key", {});
        RunFor(0.2f);
    }
    void TearDown() override {
        SceneManager::Reset();
        network_.reset();
        renderer_.reset();
        TextRasterizer::SetCurrent(nullptr);
        DelayedCalls::Clear();
    }

    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            engine_.Step(1.0f / 60.0f);
        }
    }

    PixelImage Render(const char* name) {
        renderer_->RenderFrame(kWidth, kHeight);
        PixelImage image;
        image.width = kWidth;
        image.height = kHeight;
        image.pixels = renderer_->ReadPixels(nullptr);
        if (const char* dir = std::getenv("TESSELLUNE_SCREENSHOT_DIR")) {
            EXPECT_TRUE(ImageCodec::SavePng(image, std::filesystem::path(dir) / name).ok());
        }
        return image;
    }

    /// Whether the pixel at screen (x, y), y up from the bottom, has the colour.
    static bool Near(const PixelImage& image, int x, int y, Color c) {
        const std::uint8_t* p = image.pixel(x, kHeight - 1 - y);
        return std::abs(p[0] - c.r * 255.0f) < 8.0f && std::abs(p[1] - c.g * 255.0f) < 8.0f &&
               std::abs(p[2] - c.b * 255.0f) < 8.0f;
    }
    /// Pixels of the screen rectangle that are neither of the two colours (text drawn on a panel).
    static int Others(const PixelImage& image, int x0, int y0, int x1, int y1, Color a, Color b) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += Near(image, x, y, a) || Near(image, x, y, b) ? 0 : 1;
            }
        }
        return count;
    }

    static GlOffscreenContext* Context() {
        // One context for the run, never closed (closing unloads the driver mid-run).
        static GlOffscreenContext* context =
            GlOffscreenContext::Create(kWidth, kHeight, contextError_).release();
        return context;
    }
    static inline std::string contextError_;

    NullBackend backend_;
    Engine engine_{backend_};
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<DemoAdNetwork> network_;
    DemoAdView* view_ = nullptr;
};

TEST_F(DemoAdScreenshotTest, FullscreenAdvertIsDrawnWithItsTagCardTextAndCloseButton) {
    network_->mediation.LoadRewardedVideo();
    network_->mediation.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    RunFor(0.2f);
    ASSERT_TRUE(view_->isBannerShown());
    network_->mediation.ShowRewardedVideo();
    RunFor(1.0f);
    ASSERT_TRUE(view_->session());
    const PixelImage image = Render("demo-ad-fullscreen.png");

    // At half the reference size: the tag 260 x 50 px in the top-left corner, the close button
    // 190 x 50 px in the top-right one, the card 430 x 430 px in the middle.
    EXPECT_TRUE(Near(image, 18, 898, DemoAdView::kTagColor));
    EXPECT_TRUE(Near(image, 60, 270, DemoAdView::kCardColor));
    EXPECT_TRUE(Near(image, 5, 600, DemoAdView::kBackdropColor));
    EXPECT_TRUE(Near(image, 339, 898, Color::white()));
    EXPECT_TRUE(Near(image, 535, 3, DemoAdView::kBackdropColor)) << "the advert covers the banner";
    EXPECT_GT(Others(image, 18, 898, 272, 942, DemoAdView::kTagColor, DemoAdView::kTagColor), 300)
        << "the title is drawn on the tag";
    EXPECT_GT(Others(image, 339, 898, 522, 942, Color::white(), Color::white()), 300)
        << "the close button has its label";
    EXPECT_GT(Others(image, 60, 270, 480, 690, DemoAdView::kCardColor, DemoAdView::kCardColor), 2000)
        << "the advert text is drawn on the card";
}

TEST_F(DemoAdScreenshotTest, BannerIsAStripAlongTheBottomWithItsLabel) {
    network_->mediation.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    RunFor(0.3f);
    ASSERT_TRUE(view_->isBannerShown());
    const PixelImage image = Render("demo-ad-banner.png");

    EXPECT_TRUE(Near(image, 535, 3, DemoAdView::kBannerColor));
    EXPECT_TRUE(Near(image, 535, 72, DemoAdView::kBannerColor));
    EXPECT_FALSE(Near(image, 535, 80, DemoAdView::kBannerColor)) << "the strip is 75 px high";
    EXPECT_TRUE(Near(image, 14, 37, DemoAdView::kTagColor));
    EXPECT_GT(Others(image, 100, 10, 530, 65, DemoAdView::kBannerColor, DemoAdView::kBannerColor), 300)
        << "the banner text is drawn";
}
} // namespace
