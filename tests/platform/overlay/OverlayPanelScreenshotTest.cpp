// The local services' own screens on the overlay card, through the real GL renderer: the
// achievements list and the rating card are drawn where the layout puts them, with their texts.
#include "platform/games/LocalGamesService.h"
#include "platform/overlay/OverlayPanel.h"
#include "platform/review/LocalReviewService.h"
#include "support/GlScreenFixture.h"
#include "support/TempDir.h"

namespace {
const Color kCard{0.99f, 0.98f, 0.96f, 1.0f};
const Color kPrimary{0.20f, 0.47f, 0.93f, 1.0f};

class OverlayPanelScreenshotTest : public GlScreenFixture {
protected:
    void SetUp() override {
        GlScreenFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            panel_ = OverlayPanel::Create("Overlay");
        }
    }

    /// Ink pixels (neither card nor the given colour) in a band of the card's rows.
    static int InkInRows(const PixelImage& image, int y0, int y1, Color other) {
        return Others(image, 40, y0, kWidth - 40, y1, kCard, other);
    }

    OverlayPanel* panel_ = nullptr;
};

TEST_F(OverlayPanelScreenshotTest, AchievementsScreenListsEveryAchievementOnTheCard) {
    TempDir cloud;
    LocalGamesService games(cloud.path(), {{"first", "First puzzle", 0},
                                           {"hundred", "A 100-piece puzzle", 0},
                                           {"ten", "Ten puzzles finished", 10}});
    games.SetScreenOpener([this](const std::string& title, const std::vector<std::string>& lines) {
        panel_->Show(title, lines, {{"Close", {}, true}});
    });
    games.Authenticate(true, [](SignInStatus) {});
    RunFor(0.2f);
    games.ReportProgress("first", 100.0, [](bool) {});
    games.IncrementAchievement("ten", 4, [](bool) {});
    RunFor(0.2f);
    games.ShowAchievementsUI();
    RunFor(0.1f);
    ASSERT_EQ(panel_->ShownTexts(),
              (std::vector<std::string>{"Achievements", "First puzzle: unlocked",
                                        "A 100-piece puzzle: locked", "Ten puzzles finished: 4 of 10"}));
    const PixelImage image = Render("overlay-achievements.png");

    // Card 440 px wide and (200 + 3 x 64 + 150) / 2 = 271 px high around the middle, at half scale.
    EXPECT_TRUE(Near(image, 60, 480, kCard));
    EXPECT_TRUE(Near(image, 480, 480, kCard));
    EXPECT_FALSE(Near(image, 20, 480, kCard)) << "the backdrop lies outside the card";
    EXPECT_GT(InkInRows(image, 570, 600, kCard), 200) << "the title";
    for (int line = 0; line < 3; ++line) {
        const int top = 540 - 32 * line;
        EXPECT_GT(InkInRows(image, top - 28, top, kCard), 150) << "line " << line;
    }
    EXPECT_TRUE(Near(image, 270, 370, kPrimary)) << "the close button along the bottom";
}

TEST_F(OverlayPanelScreenshotTest, RatingCardShowsItsQuestionAndBothButtons) {
    LocalReviewService review(panel_, 0.0f);
    review.RequestReviewFlow([&](ReviewErrorCode, const ReviewInfo& info) {
        review.LaunchReviewFlow(info, [](ReviewErrorCode) {});
    });
    RunFor(0.2f);
    ASSERT_TRUE(panel_->isShown());
    const PixelImage image = Render("overlay-review.png");

    // Two buttons side by side along the bottom of the card: "Not now" light, "Rate it" primary.
    EXPECT_TRUE(Near(image, 400, 420, kPrimary));
    EXPECT_FALSE(Near(image, 140, 420, kPrimary));
    EXPECT_GT(Others(image, 50, 400, 260, 450, kCard, kCard), 300) << "the light button and its label";
}
} // namespace
