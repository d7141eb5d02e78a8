// Completion and the finish screen on the running scene: the solve time after a pause, the reward and
// its advert offers paid exactly once, the review rule, the finish effect that always ends, the ways
// back to the menu and what they save.
#include "ads/IronSourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/MediationAdEvents.h"
#include "puzzle/scene/PuzzlePlayFixture.h"

// Plays puzzles to their end and compares coins, stage, buttons and save data with what the player
// should be left with. The path runs from the last locked piece through the celebration to the
// reward panel, and from there, by an advert or the Continue button, to the final picture and its
// buttons. The reward is added before the panel is answered, so the tests note the balance after
// Start and expect exact sums from it. gm, the mediation and the review counters outlive a single
// puzzle, so tests that loop over cases reset what an earlier case has changed.
class PuzzleFinishTest : public PuzzlePlayTest {
protected:
    // The network reports the reward and the closing as two separate events, so a test can send
    // either one alone, twice or late.
    void FireReward() { mediation.Fire(&MediationAdEvents::rewardedVideoOnAdRewarded); }
    void FireClosed() { mediation.Fire(&MediationAdEvents::rewardedVideoOnAdClosed); }
    bool Shown(const std::string& name) { return StateFileHasButton(name); }
};

TEST_F(PuzzleFinishTest, TheSolveTimeLeavesOutThePauseAndTheSaveSaysCompleted) {
    Start(2, 2);
    Solve(Piece(0, 0), {1, 1});
    Solve(Piece(1, 0), {0, 1});
    Solve(Piece(0, 1), {1, 0});
    harness->StepFor(10.0f);
    // Three of the four pieces are locked and the last is held back, so the clock is still running
    // when the pause begins.
    const float before = pm().SolveTimeNow();
    const double pausedAt = harness->Now();
    Press("PauseButton");
    ASSERT_TRUE(pm().isPaused);
    harness->StepFor(30.0f);
    Press("ResumeButton");
    ASSERT_FALSE(pm().isPaused);
    const int coins = gm->GetCoins();
    const int completed = gm->saveData.profile.playerStats.puzzlesCompleted;
    Solve(Piece(1, 1), {0, 0});
    ASSERT_TRUE(pm().isPuzzleCompleted);
    // The clock since pausedAt covers the pause, the presses and the last drag; taking off the 30
    // seconds stepped under the panel leaves the time that counts as play.
    const auto played = static_cast<float>(harness->Now() - pausedAt) - 30.0f;
    EXPECT_NEAR(pm().puzzleSolveTime, before + played, 0.1f);
    EXPECT_TRUE(gm->saveData.puzzleSave.isPuzzleCompleted);
    EXPECT_NEAR(gm->saveData.puzzleSave.puzzleSolveTime, pm().puzzleSolveTime, 1e-3f);
    EXPECT_EQ(gm->GetCoins(), coins + 8);
    EXPECT_EQ(gm->saveData.profile.playerStats.puzzlesCompleted, completed + 1);
    // The celebration ends on the reward panel; the board's buttons have gone.
    WaitForRewardPanel();
    EXPECT_EQ(pm().finishStage, PuzzleManager::FinishStage::RewardPanel);
    EXPECT_TRUE(Shown("ContinueRewardButton"));
    EXPECT_FALSE(Shown("PauseButton"));
}

TEST_F(PuzzleFinishTest, TheRewardAdvertAddsTenOrDoublesAndPaysOnce) {
    struct Case {
        int reward;
        const char* offer;
        const char* other;
        int extra;
    };
    // The two rewards lie on either side of 9 coins: 8 brings the offer of ten more, 18 in all,
    // and 24 the offer of doubling, 48 in all.
    for (const Case c : {Case{8, "AdForExtraCoinsButton", "AdFor2xRewardButton", 10},
                         Case{24, "AdFor2xRewardButton", "AdForExtraCoinsButton", 24}}) {
        // Key 4 is the piece count of the 2 x 2 board, so this single row decides the reward.
        sharedAssets.puzzleSizeCoinsWorth = {{4, c.reward}};
        Start(2, 2);
        AdvertsReady();
        const int start = gm->GetCoins();
        SolveWithHints();
        WaitForRewardPanel();
        EXPECT_EQ(gm->GetCoins(), start + c.reward);
        EXPECT_TRUE(Shown(c.offer)) << c.reward;
        EXPECT_FALSE(Shown(c.other)) << c.reward;
        Press(c.offer);
        Press(c.offer); // while the advert plays: asks for no second one
        EXPECT_EQ(mediation.rewardedShows, 1);
        FireReward();
        FireReward(); // a network that reports twice
        FireClosed();
        EXPECT_EQ(gm->GetCoins(), start + c.reward + c.extra) << c.reward;
        EXPECT_EQ(pm().finishStage, PuzzleManager::FinishStage::FinalPicture);
        // The balance is right at once but the text counts up to it, so it needs time before the
        // two can be compared.
        harness->StepFor(2.0f);
        EXPECT_EQ(pm().scene.play.coinsText->text(), std::to_string(gm->GetCoins()))
            << "counted up to the balance";
        EXPECT_TRUE(Shown("NewPuzzleButton"));
        // The counter would otherwise carry over, and the second case would see two shows instead
        // of one.
        mediation.rewardedShows = 0;
    }
}

TEST_F(PuzzleFinishTest, ContinuePaysNothingMoreAndALateAdvertRewardIsIgnored) {
    Start(2, 2);
    AdvertsReady();
    const int start = gm->GetCoins();
    SolveWithHints();
    WaitForRewardPanel();
    Press("AdForExtraCoinsButton");
    FireClosed(); // closed before its reward came
    // The position is read once, before the first tap, because that tap leaves the reward panel;
    // the second then lands on the same spot as a quick double tap would.
    const Vector2 continueAt = ButtonScreen("ContinueRewardButton");
    input().Tap(continueAt);
    input().Tap(continueAt);
    FireReward(); // arrives after the player moved on
    // The 8 coins were added on completion, so neither the two Continue taps nor the late reward
    // may change the sum.
    EXPECT_EQ(gm->GetCoins(), start + 8);
    EXPECT_FALSE(pm().isWatchedAdForExtraReward);
    harness->StepFor(2.0f);
    EXPECT_EQ(pm().scene.play.coinsText->text(), std::to_string(start + 8));
}

TEST_F(PuzzleFinishTest, ARefusedAdvertOpensTheNoAdvertPanelAndContinueStillWorks) {
    Start(2, 2);
    gm->adsManager->isAdsWork = true; // no advert available
    const int start = gm->GetCoins();
    SolveWithHints();
    WaitForRewardPanel();
    Press("AdForExtraCoinsButton");
    EXPECT_TRUE(Shown("NoAdCloseButton"));
    Press("NoAdCloseButton");
    Press("ContinueRewardButton");
    EXPECT_EQ(gm->GetCoins(), start + 8);
    // The menu button belongs to the final picture, so its presence shows that Continue went on
    // after the refusal.
    EXPECT_TRUE(Shown("MenuButton"));
}

TEST_F(PuzzleFinishTest, TheReviewIsAskedForAfterBigOrManyPuzzles) {
    struct Case {
        int side;
        int completedBefore;
        bool asks;
    };
    // Either condition is enough: 64 pieces ask and 49 do not, while a small puzzle asks with 10
    // completed before it and not with 9. The counts are set before the solve, which adds one
    // more.
    for (const Case c : {Case{8, 1, true}, Case{7, 1, false}, Case{2, 10, true}, Case{2, 9, false}}) {
        // Cleared for each case, so that a review asked for earlier does not decide the next
        // result.
        gm->saveData.reviewShown = false;
        gm->saveData.profile.playerStats.puzzlesCompleted = c.completedBefore;
        review.requests = 0;
        Start(c.side, c.side);
        SolveWithHints();
        WaitForRewardPanel();
        EXPECT_EQ(review.requests > 0, c.asks) << c.side << " x " << c.side << " after " << c.completedBefore;
    }
}

TEST_F(PuzzleFinishTest, AFinishEffectThatNoLongerExistsStillEndsOnTheRewardPanel) {
    // The equipped name comes from the save and may match no effect. The reward panel must come
    // all the same, since the board's buttons are gone by then and the player would have nothing
    // to press.
    for (const char* effect : {"finishEffect_removedByAnUpdate", "finishEffect_shiny", ""}) {
        gm->saveData.profile.equippedFinishEffect = effect;
        Start(2, 2);
        SolveWithHints();
        WaitForRewardPanel();
        EXPECT_EQ(pm().finishStage, PuzzleManager::FinishStage::RewardPanel) << '"' << effect << '"';
        EXPECT_TRUE(Shown("ContinueRewardButton")) << effect;
    }
}

TEST_F(PuzzleFinishTest, LeavingAnUnfinishedPuzzleSavesItAndAFinishedOneIsNotSavedAgain) {
    Start(3, 3);
    PuzzlePiece& piece = Piece(1, 1);
    FromTray(piece, CellScreen(2, 2));
    // Copied by value while the puzzle scene is active; the piece reference is not used once the
    // menu has taken over.
    const Vector3 laid = piece.transform().position();
    Press("PauseButton");
    Press("PauseMenuButton");
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    const PuzzleSave& save = gm->saveData.puzzleSave;
    ASSERT_EQ(save.puzzlePiecesArr.size(), 9u);
    // Entry 4 is the middle piece of the 3 x 3 board: 1 * 3 + 1 = 4, whether pieces are counted by
    // rows or by columns.
    EXPECT_TRUE(save.puzzlePiecesArr[4].isInsideBoard);
    EXPECT_EQ(save.puzzlePiecesArr[4].position, laid);
    EXPECT_FALSE(save.isPuzzleCompleted);
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "save.bin"));

    Start(2, 2);
    SolveWithHints();
    WaitForRewardPanel();
    Press("ContinueRewardButton");
    gm->saveData.puzzleSave.hintsUsed = 99; // would be overwritten by a second save of the puzzle
    Press("MenuButton");
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    EXPECT_EQ(gm->saveData.puzzleSave.hintsUsed, 99);
    EXPECT_TRUE(gm->saveData.puzzleSave.isPuzzleCompleted);
}

TEST_F(PuzzleFinishTest, TheFinishButtonsTellTheMenuWhereToGo) {
    struct Case {
        const char* button;
        PreChosenPuzzleType type;
        bool random;
        const char* event;
    };
    for (const Case c :
         {Case{"NewPuzzleButton", PreChosenPuzzleType::NotPrechosen, true, "Menu:PuzzleFinish:RandomPuzzle"},
          Case{"GalleryButton", PreChosenPuzzleType::Gallery, false, "Menu:PuzzleFinish:Gallery"},
          Case{"MyPuzzlesButton", PreChosenPuzzleType::BoughtImage, false, "Menu:PuzzleFinish:MyPuzzles"}}) {
        // The first case ends with this flag set and gm lives on, so without the reset the gallery
        // case could inherit it.
        gm->isStartedRandomPuzzle = false;
        Start(2, 2);
        SolveWithHints();
        WaitForRewardPanel();
        Press("ContinueRewardButton");
        Press(c.button);
        EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu") << c.button;
        EXPECT_EQ(gm->preChosenPuzzleType, c.type) << c.button;
        EXPECT_EQ(gm->isStartedRandomPuzzle, c.random) << c.button;
        const auto names = analytics.Names();
        EXPECT_NE(std::find(names.begin(), names.end(), c.event), names.end()) << c.event;
    }
}

// Repeats the finish for one screen size per parameter, width first and height second.
class PuzzleFinishScreenShapeTest : public PuzzleFinishTest,
                                    public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        // The size has to be set before the base SetUp, so that the game starts in this shape.
        UseScreen(GetParam().first, GetParam().second);
        PuzzleFinishTest::SetUp();
    }
};

TEST_P(PuzzleFinishScreenShapeTest, TheFinalPictureFitsTheScreenAboveTheFinishButtons) {
    Start(2, 2);
    SolveWithHints();
    WaitForRewardPanel();
    Press("ContinueRewardButton");
    const Rect picture = RectTransform::Of(pm().scene.puzzleFinalImage->gameObject())->worldRect();
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    const Rect buttons = RectTransform::Of(*pm().scene.play.finishButtons)->worldRect();
    EXPECT_NEAR(picture.width, picture.height, 1.0f);
    // The width has to fall in a band: on the 540 wide screen above 351 and at most 487 pixels,
    // the last one being room for rounding.
    EXPECT_GT(picture.width, 0.65f * width) << "large on every shape";
    EXPECT_LE(picture.width, 0.9f * width + 1.0f);
    EXPECT_GE(picture.x, 0.0f);
    EXPECT_LE(picture.yMax(), height);
    // Y grows upwards here, so the picture's lower edge has to lie at or over the top edge of the
    // buttons.
    EXPECT_GE(picture.y, buttons.yMax()) << "clear of the finish buttons";
    EXPECT_GE(buttons.y, 0.0f);
}

// The shapes are 9:16, 9:20 and 3:4. The last leaves the least height for its width: a picture of
// 0.9 x 768 = 691 pixels has to share 1024 with the buttons.
INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleFinishScreenShapeTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 2400}, std::pair{768, 1024}));
