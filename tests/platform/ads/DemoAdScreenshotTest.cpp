// The demo advert screens through the real GL renderer with SDL_ttf text: the labelled full-screen
// advert and the banner strip land where the layout puts them, with their text drawn.
#include "engine/core/Screen.h"
#include "platform/ads/DemoAdNetwork.h"
#include "platform/ads/DemoAdView.h"
#include "support/GlScreenFixture.h"

namespace {
class DemoAdScreenshotTest : public GlScreenFixture {
protected:
    void SetUp() override {
        GlScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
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
        GameHarness::ResetEngineState(); // the advert view goes before the network it shows
        network_.reset();
        GlScreenFixture::TearDown();
    }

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

    // A standard banner's 50 density-independent pixels, the room the scenes keep free for it.
    const int height = static_cast<int>(DemoAdView::kBannerDp * Screen::dpi() / 160.0f);
    EXPECT_TRUE(Near(image, 535, 2, DemoAdView::kBannerColor));
    EXPECT_TRUE(Near(image, 535, height - 2, DemoAdView::kBannerColor));
    EXPECT_FALSE(Near(image, 535, height + 2, DemoAdView::kBannerColor))
        << "the strip is " << height << " px high";
    EXPECT_TRUE(Near(image, 6, height / 2, DemoAdView::kTagColor)) << "the tag shrinks with the strip";
    EXPECT_GT(Others(image, 70, 3, 530, height - 3, DemoAdView::kBannerColor, DemoAdView::kBannerColor), 150)
        << "the banner text is drawn inside the strip";
}
} // namespace
