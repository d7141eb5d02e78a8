// The puzzle-settings panel through its buttons: the selection it opens with, the custom-size panel,
// the pictures it offers, the pre-chosen picture and the advert rules of its start button.
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "menu/MenuSceneFixture.h"
#include "state/GameItemCategory.h"

#include <set>

namespace {

// Each case drives the real menu and reads the result back from the panel, the game manager or the
// advert fake. Cases that loop over several setups end each pass with StartHarness, which deletes
// the save and sets manager and menu back to null, so both pointers are valid only after the next
// launch.
class PuzzleSettingsManagerTest : public MenuSceneFixture {
protected:
    // The sizes go into the save before consent is given, so the menu is built from them. The
    // assertion at the end leaves only this helper when it fails; the calling test runs on.
    void OpenWithLastPuzzle(Vector2 lastSize, Vector2 customSize) {
        LaunchToMenu([&](SaveData& save) {
            save.CheckNewDay();
            // Set after CheckNewDay, so the first prize counts as opened whatever that call does
            // to the day's prizes.
            save.profile.prizeOpened[0] = true;
            save.puzzleSave.puzzleSettings.puzzleSize = lastSize;
            save.puzzleCustomSize = customSize;
        });
        manager->adsManager->isAdsWork = true;
        Tap("Play Button");
        ASSERT_EQ(state(), MainMenuStateType::PuzzleSettings);
    }

    /// The size buttons that show as chosen (not pressable, or the custom one tinted).
    std::vector<int> ChosenSizes() const {
        std::vector<int> chosen;
        // The buttons and piecesAmounts run in parallel: the same index names a button and its
        // piece count, or kCustomSize (-1) for the custom one.
        for (std::size_t i = 0; i < settings().piecesAmountButton.size(); ++i) {
            const int amount = settings().piecesAmounts[i];
            const bool isCustom = amount == PuzzleSettingsManager::kCustomSize;
            if (isCustom ? settings().customButtonTint() == PuzzleSettingsManager::kCustomSelectedTint
                         : !settings().piecesAmountButton[i]->interactable()) {
                chosen.push_back(amount);
            }
        }
        return chosen;
    }

    // Returns a copy, so a list taken before a replacement can still be compared with the one
    // after it.
    std::vector<std::string> Offered() const { return manager->nextPuzzleNames; }

    /// Starts from the pre-chosen picture of a list, as the player's nth puzzle, at that size.
    void StartPrechosen(PreChosenPuzzleType type, int puzzlesStartedBefore, int pieces) {
        // Stops after the press on the start button and two frames, without judging the outcome:
        // an advert shown, a panel opened or a scene loaded is left for the caller to check. With
        // puzzlesStartedBefore at 3 the press would start the fourth puzzle.
        LaunchToMenu([&](SaveData& save) {
            save.CheckNewDay();
            save.profile.prizeOpened[0] = true;
            save.profile.playerStats.puzzlesStarted = puzzlesStartedBefore;
        });
        manager->adsManager->isAdsWork = true;
        // The choice must be in the game manager before StartGame opens the panel, and the size
        // can be set only once the panel is there.
        manager->preChosenPuzzleType = type;
        manager->preChosenPuzzleImageName = PictureName(9);
        menu->StartGame();
        harness().Step();
        ASSERT_EQ(state(), MainMenuStateType::PuzzleSettings);
        settings().SetPuzzleSize(pieces);
        Tap("Start Button");
        harness().Step(2);
    }
};

TEST_F(PuzzleSettingsManagerTest, OpensWithTheLastPuzzlesSizeOrTheCustomSizeThatMadeIt) {
    struct Case {
        const char* name;
        Vector2 last;
        Vector2 custom;
        int selected;
        std::vector<int> chosen;
    };
    // 7 x 5 equals the saved custom size, so the custom button is chosen. 6 x 6 matches the
    // 36-piece preset, and the custom size is ignored. 5 x 3 matches neither, so the selection
    // falls back to 16.
    for (const Case& c : {Case{"custom 7 x 5", {7, 5}, {7, 5}, PuzzleSettingsManager::kCustomSize, {-1}},
                          Case{"preset 6 x 6", {6, 6}, {7, 5}, 36, {36}},
                          Case{"neither: first preset", {5, 3}, {7, 5}, 16, {16}}}) {
        OpenWithLastPuzzle(c.last, c.custom);
        EXPECT_EQ(settings().sizeSelected, c.selected) << c.name;
        EXPECT_EQ(ChosenSizes(), c.chosen) << c.name;
        // The custom button's label shows the saved custom size even when a preset is selected.
        EXPECT_EQ(settings().customSizeButtonText->text(), "7 \u00d7 5") << c.name;
        StartHarness(540, 960);
    }
}

TEST_F(PuzzleSettingsManagerTest, CancellingTheCustomPanelKeepsTheSizeAndRestoresTheReward) {
    OpenWithLastPuzzle({4, 4}, {7, 5});
    const std::string reward = settings().rewardCoinsText->text();
    Tap("Size Custom");
    ASSERT_NE(Shown("Custom Size Panel"), nullptr);
    settings().customColumnsSlider->SetValue(20.0f);
    settings().customRowsSlider->SetValue(30.0f);
    EXPECT_EQ(settings().customColumnsAmountText->text(), "20");
    EXPECT_NE(settings().rewardCoinsText->text(), reward) << "the reward follows the sliders";
    Tap("Cancel Button");
    EXPECT_EQ(Shown("Custom Size Panel"), nullptr);
    EXPECT_EQ(settings().rewardCoinsText->text(), reward);
    // Moving the sliders changes only a pending size; the kept one is still 7 x 5 after
    // cancelling, and the selection is still the 4 x 4 preset.
    EXPECT_EQ(settings().puzzleCustomSize, (Vector2{7, 5}));
    EXPECT_EQ(settings().sizeSelected, 16);

    // Confirming takes the new size, which becomes the saved default when the puzzle starts.
    Tap("Size Custom");
    // Only the columns move this time. The result of 20 x 5 therefore also shows that the panel
    // reopened with the kept 5 rows, not with the 30 from the cancelled visit.
    settings().customColumnsSlider->SetValue(20.0f);
    Tap("OK Button");
    EXPECT_EQ(settings().sizeSelected, PuzzleSettingsManager::kCustomSize);
    EXPECT_EQ(ChosenSizes(), std::vector<int>{-1});
    Tap("Start Button");
    EXPECT_EQ(manager->puzzleSettings.puzzleSize, (Vector2{20, 5}));
    EXPECT_EQ(manager->saveData.puzzleCustomSize, (Vector2{20, 5}));
}

TEST_F(PuzzleSettingsManagerTest, CustomSizesAreWholeNumbersWithinTheSlidersRange) {
    // Both ends of the range are crossed at once: 150 columns come down to 100 and 0.4 rows go up
    // to 2. The corrected size is expected in the save as well as in the panel, before anything is
    // confirmed.
    OpenWithLastPuzzle({4, 4}, {150.0f, 0.4f});
    EXPECT_EQ(settings().puzzleCustomSize, (Vector2{100, 2})) << "a saved size outside the range is clamped";
    EXPECT_EQ(manager->saveData.puzzleCustomSize, (Vector2{100, 2}));
    Tap("Size Custom");
    const struct {
        float moved;
        float kept;
    } cases[] = {
        {7.6f, 8.0f}, {1.0f, 2.0f}, {250.0f, 100.0f}, {std::numeric_limits<float>::quiet_NaN(), 2.0f}};
    // The setters are called directly, not through the sliders, so they have to round and clamp by
    // themselves: 7.6 gives 8, 1 gives 2, 250 gives 100. NaN compares false with every bound, so
    // it needs its own handling to end at the minimum of 2.
    for (const auto& c : cases) {
        settings().SetCustomSizeColumns(c.moved);
        settings().SetCustomSizeRows(c.moved);
        EXPECT_EQ(settings().newPuzzleCustomSize, (Vector2{c.kept, c.kept})) << c.moved;
    }
    // 9.4 rounds down to 9 and 3.5 rounds up to 4, and those whole numbers are what the started
    // puzzle gets.
    settings().SetCustomSizeColumns(9.4f);
    settings().SetCustomSizeRows(3.5f);
    Tap("OK Button");
    Tap("Start Button");
    EXPECT_EQ(manager->puzzleSettings.puzzleSize, (Vector2{9, 4}));
}

/// The screen area a press on the control lands in: its own rectangle and those of the graphics under
/// it that take the pointer.
Rect TouchArea(const Selectable& control) {
    Rect area = RectTransform::Of(control.gameObject())->worldRect();
    for (const Graphic* graphic : control.gameObject().GetComponentsInChildren<Graphic>()) {
        if (graphic->raycastTarget) {
            const Rect r = RectTransform::Of(graphic->gameObject())->worldRect();
            const float xMin = std::min(area.x, r.x);
            const float yMin = std::min(area.y, r.y);
            // Grows the area to the box around both rectangles. A control spanning 0 to 40 with a
            // graphic spanning 30 to 70 gives x 0 and width 70. The box also covers any gap
            // between the two.
            area = {xMin, yMin, std::max(area.xMax(), r.xMax()) - xMin,
                    std::max(area.yMax(), r.yMax()) - yMin};
        }
    }
    return area;
}

TEST_F(PuzzleSettingsManagerTest, EveryButtonAndSwitchIsAFingertipTallAndWide) {
    OpenWithLastPuzzle({4, 4}, {7, 5});
    // 48 dp on the reference phone is about 130 reference units; this screen is half the reference.
    constexpr float kMinimum = 130.0f * 0.5f;
    // The custom-size card's buttons answer the first tap after it opens.
    Tap("Size Custom");
    Tap("OK Button");
    EXPECT_EQ(Shown("Custom Size Panel"), nullptr);

    // A tap on the turned-pieces row's label flips its switch.
    const Rect row = RectTransform::Of(*Shown("Rotation"))->worldRect();
    // A fifth of the way along the row from its left edge, at half its height.
    harness().input().Tap({row.x + row.width * 0.2f, row.center().y});
    harness().Step();
    EXPECT_TRUE(settings().rotatablePiecesToggle->isOn());

    // The steps build on each other in one scene: nothing is closed in between, so the advert
    // panel is opened while the custom-size panel is still up.
    const std::function<void()> opens[] = {[] {}, [this] { Tap("Size Custom"); },
                                           [this] { menu->OpenNoAdPanel(); }};
    for (const auto& open : opens) {
        open();
        int checked = 0;
        for (GameObject* root : SceneManager::ActiveScene().GetRootGameObjects()) {
            for (const Selectable* control : root->GetComponentsInChildren<Selectable>()) {
                if (dynamic_cast<const Slider*>(control) != nullptr) {
                    continue; // dragged along its length, not pressed
                }
                const Rect area = TouchArea(*control);
                // The limit is 130 x 0.5 = 65 units, and half a unit is allowed for rounding, so
                // 64.5 still passes.
                EXPECT_GE(area.height, kMinimum - 0.5f) << control->gameObject().name();
                EXPECT_GE(area.width, kMinimum - 0.5f) << control->gameObject().name();
                ++checked;
            }
        }
        // Without this count the loop would also pass if it found no controls at all.
        EXPECT_GE(checked, 20) << "the panel's slots, sizes, shapes, switch and buttons";
    }
}

TEST_F(PuzzleSettingsManagerTest, OfferedPicturesDifferAndNeverRepeatTheLastTenOrABoughtOne) {
    LaunchToMenu([](SaveData& save) {
        GameItem bought;
        bought.type = PictureName(3);
        bought.category = GameItemCategory::PuzzleImage;
        save.profile.itemsOwned.push_back(bought);
    });
    Tap("Play Button");
    std::vector<std::string> history;
    // Twelve visits of three make 36 offers from 15 pictures, so pictures must come round again.
    // Leaving out the bought one and the last ten still leaves four to choose three from.
    for (int visit = 0; visit < 12; ++visit) {
        settings().ReplaceImage();
        const std::vector<std::string> offered = Offered();
        ASSERT_EQ(offered.size(), 3U);
        EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), 3U) << "all different";
        for (const std::string& name : offered) {
            // The window moves with each name, so it includes names offered earlier in the same
            // visit. With 12 names recorded it starts at index 2. The size test keeps the unsigned
            // subtraction from wrapping while there are ten or fewer.
            const std::size_t from = history.size() > 10 ? history.size() - 10 : 0;
            EXPECT_NE(name, PictureName(3)) << "a bought picture is never offered";
            EXPECT_EQ(std::find(history.begin() + static_cast<long>(from), history.end(), name),
                      history.end())
                << name << " was among the last ten offered";
            history.push_back(name);
        }
        EXPECT_LE(manager->saveData.lastPuzzleImages.size(), 10U);
    }
    // The slots show what is offered, and the first is chosen.
    EXPECT_EQ(settings().puzzleImages[1]->sprite()->name(), Offered()[1]);
    EXPECT_EQ(settings().puzzleImageName(), Offered()[0]);
}

TEST_F(PuzzleSettingsManagerTest, TheOfferedPicturesStayUntilReplacedAndReplacingNeedsAnAdvert) {
    OpenWithLastPuzzle({4, 4}, {4, 4});
    const std::vector<std::string> first = Offered();
    Tap("Slot 2");
    EXPECT_EQ(settings().puzzleImageName(), first[2]);
    Tap("Back Button");
    Tap("Play Button");
    EXPECT_EQ(Offered(), first) << "the same pictures on the next visit";

    Tap("Replace Button"); // no advert ready
    EXPECT_NE(Shown("No Ad Panel"), nullptr);
    EXPECT_EQ(Offered(), first);
    Tap("Close Button");
    mediation.interstitialReady = true;
    Tap("Replace Button");
    // The fake network does not end an advert by itself; the test reports the closing, and the new
    // pictures are expected after that.
    mediation.Fire(&MediationAdEvents::interstitialOnAdClosed);
    harness().Step(2);
    EXPECT_NE(Offered(), first);
}

TEST_F(PuzzleSettingsManagerTest,
       APrechosenPictureReplacesTheSlotsAndShowsTheAdvertBadgeFromTheFourthPuzzle) {
    // Two puzzles started makes this the third, without a badge; three makes it the fourth, with
    // one.
    for (int started : {2, 3}) {
        LaunchToMenu([&](SaveData& save) {
            save.CheckNewDay();
            save.profile.prizeOpened[0] = true;
            save.profile.playerStats.puzzlesStarted = started;
        });
        manager->preChosenPuzzleType = PreChosenPuzzleType::Gallery;
        manager->preChosenPuzzleImageName = PictureName(9);
        menu->StartGame();
        harness().Step();
        EXPECT_NE(Shown("Prechosen Frame"), nullptr);
        EXPECT_EQ(settings().puzzleImagePrechosen->sprite()->name(), PictureName(9));
        EXPECT_EQ(Shown("Slot Frame 0"), nullptr);
        EXPECT_EQ(Shown("Replace Button"), nullptr);
        EXPECT_EQ(Shown("AD Badge") != nullptr, started > 2) << started;
        StartHarness(540, 960);
    }
}

TEST_F(PuzzleSettingsManagerTest, TheFirstPuzzleStartsWithoutAnAdvert) {
    OpenWithLastPuzzle({4, 4}, {4, 4});
    // An interstitial is ready, so the zero shows below come from the rule for the first puzzle
    // and not from a lack of adverts.
    mediation.interstitialReady = true;
    Tap("Start Button");
    harness().Step(2);
    EXPECT_EQ(mediation.interstitialShows, 0);
    EXPECT_EQ(SceneName(), "Puzzle");
    // The session counter goes up although no advert was shown.
    EXPECT_EQ(manager->sessionInterstitialAdCounter, 1);
    EXPECT_TRUE(Sent("Ftue:ClickPuzzleStart:1"));
    EXPECT_TRUE(manager->nextPuzzleNames.empty()) << "the next visit offers new pictures";
}

TEST_F(PuzzleSettingsManagerTest,
       ALargeListPuzzleFromTheFourthOnAsksForARewardedAdvertASmallerOneAnInterstitial) {
    struct Case {
        const char* name;
        int pieces;
        bool rewardedAvailable;
        int rewardedShows;
        int interstitialShows;
        bool noAdPanel;
    };
    // All three run as the fourth puzzle. In the last one an interstitial is ready but is not used
    // in place of the missing rewarded advert: the panel opens instead.
    for (const Case& c :
         {Case{"100 pieces", 100, true, 1, 0, false}, Case{"64 pieces", 64, true, 0, 1, false},
          Case{"100 pieces, no advert", 100, false, 0, 0, true}}) {
        mediation.rewardedAvailable = c.rewardedAvailable;
        mediation.interstitialReady = true;
        // StartHarness does not touch the advert fake, so its counters are cleared here for each
        // case.
        mediation.rewardedShows = 0;
        mediation.interstitialShows = 0;
        StartPrechosen(PreChosenPuzzleType::Gallery, 3, c.pieces);
        EXPECT_EQ(mediation.rewardedShows, c.rewardedShows) << c.name;
        EXPECT_EQ(mediation.interstitialShows, c.interstitialShows) << c.name;
        EXPECT_EQ(Shown("No Ad Panel") != nullptr, c.noAdPanel) << c.name;
        EXPECT_EQ(SceneName(), "MainMenu") << c.name << ": nothing starts before the advert ends";
        StartHarness(540, 960);
    }
}

TEST_F(PuzzleSettingsManagerTest, ARefusedAdvertOpensTheNoAdvertPanelAndStartsNothing) {
    // A random puzzle after the first, with an interstitial already counted this run and none ready.
    OpenWithLastPuzzle({4, 4}, {4, 4});
    // Changed after the panel has opened, so the start button has to read these values when it is
    // pressed.
    manager->saveData.profile.playerStats.puzzlesStarted = 2;
    manager->sessionInterstitialAdCounter = 1;
    Tap("Start Button");
    harness().Step(2);
    EXPECT_NE(Shown("No Ad Panel"), nullptr);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(manager->saveData.profile.playerStats.puzzlesStarted, 2);

    // Once an advert is there, the frame step shows it and the panel goes.
    mediation.interstitialReady = true;
    // The start button is not pressed again: the waiting request is picked up by the frames alone.
    harness().Step(2);
    EXPECT_EQ(mediation.interstitialShows, 1);
    EXPECT_EQ(Shown("No Ad Panel"), nullptr);
}

} // namespace
