// The menu's state machine driven through its buttons: one panel per tap, the state guards, backing out
// of the puzzle-settings panel, the return to the list a puzzle came from, the daily-gift start rule,
// the continue panel, unfinished puzzles whose list changed under an advert, the counters and Esc.
#include "engine/input/Key.h"
#include "menu/MenuSceneFixture.h"

namespace {

// Each test launches the menu, acts through buttons, keys or direct calls on the manager, and then
// compares the state, the visible panels and the loaded scene. AddListPanels only stores a hook in
// addToScene, so a test that needs the list panels calls it before LaunchToMenu.
class MainMenuManagerTest : public MenuSceneFixture {
protected:
    /// Stand-ins for the list panels, which are built by their own layouts.
    void AddListPanels() {
        addToScene = [](MainMenuManager& m) {
            RectTransform* canvas =
                RectTransform::Of(m.puzzleSettingsPanel->transform().parent()->gameObject());
            // Builds one hidden panel with a content rectangle inside. The content comes back
            // through a reference to the pointer, so the call fills the manager's own field
            // directly, while the returned object goes into the panel field.
            const auto panel = [canvas](const std::string& name, RectTransform*& content) {
                RectTransform* rect = RectTransform::Create(name, canvas);
                rect->StretchToParent();
                content = RectTransform::Create(name + " Content", rect);
                // Starts hidden, so that a later Shown() finding the panel proves that the manager
                // opened it.
                rect->gameObject().SetActive(false);
                return &rect->gameObject();
            };
            m.galleryPanel = panel("Gallery Panel", m.galleryContentTransform);
            m.boughtPuzzlesPanel = panel("My Puzzles Panel", m.boughtPuzzlesContentTransform);
            m.inProgressPanel = panel("In Progress Panel", m.inProgressContentTransform);
            // The gifts panel has no content field to fill here, so this local takes the pointer
            // and is then dropped.
            RectTransform* unused = nullptr;
            m.dailyGiftsPanel = panel("Daily Gifts Panel", unused);
            auto* cont = RectTransform::Create("Gifts Continue", RectTransform::Of(*m.dailyGiftsPanel));
            m.dailyGiftsPanelContinueButton = cont->gameObject().AddComponent<Button>();
        };
    }

    /// Today's gift already opened, so the gifts panel does not open by itself.
    static void GiftOpenedToday(SaveData& save) {
        // The day check comes first, so the opened flag is set on top of whatever that check
        // leaves in the profile.
        save.CheckNewDay();
        save.profile.prizeOpened[0] = true;
    }
};

TEST_F(MainMenuManagerTest, PlayOpensTheSettingsPanelAndASecondButtonInTheSameFrameDoesNothing) {
    LaunchToMenu([](SaveData& save) { GiveUnfinishedPuzzle(save, PictureName(2), 10, 10, 40); });
    ASSERT_NE(Shown("Continue Panel"), nullptr);

    // Both buttons in one frame: the first one wins, the second finds the state changed.
    Click("Play Button");
    Click("Continue Panel");
    // Several frames pass so that a scene load wrongly started by the second click would have time
    // to show in SceneName().
    harness().Step(3);
    EXPECT_EQ(state(), MainMenuStateType::PuzzleSettings);
    EXPECT_NE(Shown("Puzzle Settings Panel"), nullptr);
    EXPECT_FALSE(manager->continuePuzzle);
    EXPECT_EQ(SceneName(), "MainMenu");

    // Through the pointer: back out, then Continue alone loads the puzzle with the saved settings.
    Tap("Back Button");
    EXPECT_EQ(state(), MainMenuStateType::Main);
    EXPECT_EQ(Shown("Puzzle Settings Panel"), nullptr);
    Tap("Continue Panel");
    harness().Step(2);
    EXPECT_TRUE(manager->continuePuzzle);
    EXPECT_EQ(manager->puzzleSettings.puzzleImageName, PictureName(2));
    EXPECT_EQ(SceneName(), "Puzzle");
}

TEST_F(MainMenuManagerTest, PanelOperationsInTheWrongStateDoNothing) {
    AddListPanels();
    LaunchToMenu(GiftOpenedToday);
    // Gives ContinuePrevGame(0) a real entry to point at, so its refusal comes from the state and
    // not from an index out of range.
    manager->saveData.prevPuzzleSaves.push_back(PuzzleSave());
    struct Case {
        const char* name;
        std::function<void(MainMenuManager&)> call;
    };
    const std::vector<Case> notFromPuzzleSettings = {
        {"StartGame", [](MainMenuManager& m) { m.StartGame(); }},
        {"StartRandomPuzzle", [](MainMenuManager& m) { m.StartRandomPuzzle(); }},
        {"ContinueGame", [](MainMenuManager& m) { m.ContinueGame(); }},
        {"ContinuePrevGame", [](MainMenuManager& m) { m.ContinuePrevGame(0); }},
        {"OpenGallery", [](MainMenuManager& m) { m.OpenGallery(); }},
        {"CloseGallery", [](MainMenuManager& m) { m.CloseGallery(); }},
        {"OpenBoughtPuzzles", [](MainMenuManager& m) { m.OpenBoughtPuzzles(); }},
        {"CloseBoughtPuzzles", [](MainMenuManager& m) { m.CloseBoughtPuzzles(); }},
        {"OpenInProgress", [](MainMenuManager& m) { m.OpenInProgress(); }},
        {"CloseInProgress", [](MainMenuManager& m) { m.CloseInProgress(); }},
        {"OpenGiftsPanel", [](MainMenuManager& m) { m.OpenGiftsPanel(); }},
        {"CloseGiftsPanel", [](MainMenuManager& m) { m.CloseGiftsPanel(); }},
    };
    Tap("Play Button");
    ASSERT_EQ(state(), MainMenuStateType::PuzzleSettings);
    // Counted after the Play tap, so its own sound and events are already included and any
    // increase later comes from a refused call.
    const int clicks = ClicksPlayed();
    const std::size_t events = analytics.events.size();
    for (const Case& c : notFromPuzzleSettings) {
        c.call(*menu);
        // A frame after each call lets a delayed effect appear while c.name still names the call
        // that caused it.
        harness().Step();
        EXPECT_EQ(state(), MainMenuStateType::PuzzleSettings) << c.name;
        EXPECT_EQ(SceneName(), "MainMenu") << c.name;
    }
    EXPECT_EQ(ClicksPlayed(), clicks);
    EXPECT_EQ(analytics.events.size(), events);
    EXPECT_EQ(Shown("Gallery Panel"), nullptr);
    EXPECT_EQ(Shown("Daily Gifts Panel"), nullptr);

    // From the main screen only the closes and the list-only entry are refused.
    Tap("Back Button");
    const std::vector<Case> notFromMain = {
        {"ContinuePrevGame", [](MainMenuManager& m) { m.ContinuePrevGame(0); }},
        {"CloseGallery", [](MainMenuManager& m) { m.CloseGallery(); }},
        {"CloseBoughtPuzzles", [](MainMenuManager& m) { m.CloseBoughtPuzzles(); }},
        {"CloseInProgress", [](MainMenuManager& m) { m.CloseInProgress(); }},
        {"CloseGiftsPanel", [](MainMenuManager& m) { m.CloseGiftsPanel(); }},
    };
    for (const Case& c : notFromMain) {
        c.call(*menu);
        harness().Step();
        EXPECT_EQ(state(), MainMenuStateType::Main) << c.name;
        EXPECT_EQ(SceneName(), "MainMenu") << c.name;
    }
}

TEST_F(MainMenuManagerTest, BackingOutOfTheSettingsPanelReturnsToThePanelUnderneath) {
    AddListPanels();
    LaunchToMenu(GiftOpenedToday);
    // One way into the settings panel: open brings up the list, start picks a puzzle from it, and
    // underneath and panel say where backing out must lead.
    struct Case {
        const char* name;
        std::function<void(MainMenuManager&)> open;
        std::function<void(MainMenuManager&)> start;
        MainMenuStateType underneath;
        const char* panel;
    };
    const std::vector<Case> cases = {
        {"gallery", [](MainMenuManager& m) { m.OpenGallery(); },
         [](MainMenuManager& m) { m.StartGalleryPuzzle(PictureName(4)); }, MainMenuStateType::Gallery,
         "Gallery Panel"},
        {"bought", [](MainMenuManager& m) { m.OpenBoughtPuzzles(); },
         [](MainMenuManager& m) { m.StartOwnedPuzzle(PictureName(5)); }, MainMenuStateType::MyPuzzles,
         "My Puzzles Panel"},
        {"created", [](MainMenuManager& m) { m.OpenBoughtPuzzles(); },
         [](MainMenuManager& m) { m.StartCreatedPuzzle(PictureName(6)); }, MainMenuStateType::MyPuzzles,
         "My Puzzles Panel"},
        {"generated", [](MainMenuManager& m) { m.OpenBoughtPuzzles(); },
         [](MainMenuManager& m) { m.StartGeneratedPuzzle(PictureName(7)); }, MainMenuStateType::MyPuzzles,
         "My Puzzles Panel"},
        {"random", [](MainMenuManager&) {}, [](MainMenuManager& m) { m.StartRandomPuzzle(); },
         MainMenuStateType::Main, "Main Screen"},
    };
    for (const Case& c : cases) {
        // Each way in is tried twice, because the Back button and Escape must lead to the same
        // place.
        for (bool byEscape : {false, true}) {
            c.open(*menu);
            c.start(*menu);
            harness().Step();
            ASSERT_EQ(state(), MainMenuStateType::PuzzleSettings) << c.name;
            ASSERT_NE(Shown(c.panel), nullptr) << c.name << ": the list stays open underneath";
            if (byEscape) {
                harness().input().Key(Key::Escape);
            } else {
                Tap("Back Button");
            }
            EXPECT_EQ(state(), c.underneath) << c.name;
            EXPECT_EQ(Shown("Puzzle Settings Panel"), nullptr) << c.name;
            EXPECT_NE(Shown(c.panel), nullptr) << c.name;
            // Both closes are called whichever list is open. The one that does not fit the state
            // does nothing, and for the random case, already on the main screen, neither does.
            menu->CloseGallery();
            menu->CloseBoughtPuzzles();
            // Stops the test here, because the next round can only open its list from the main
            // screen.
            ASSERT_EQ(state(), MainMenuStateType::Main);
        }
    }
}

TEST_F(MainMenuManagerTest, ComingBackFromAListPuzzleReopensItsListAtItsScrollPositionSilently) {
    AddListPanels();
    LaunchToMenu(GiftOpenedToday);
    struct Case {
        PreChosenPuzzleType type;
        MainMenuStateType state;
        const char* panel;
    };
    // Two types lead to the same My Puzzles panel, and the mystery puzzle belongs to no list, so
    // it must end on the main screen.
    for (const Case& c :
         {Case{PreChosenPuzzleType::Gallery, MainMenuStateType::Gallery, "Gallery Panel"},
          Case{PreChosenPuzzleType::BoughtImage, MainMenuStateType::MyPuzzles, "My Puzzles Panel"},
          Case{PreChosenPuzzleType::GeneratedPuzzle, MainMenuStateType::MyPuzzles, "My Puzzles Panel"},
          Case{PreChosenPuzzleType::MysteryPuzzle, MainMenuStateType::Main, "Main Screen"}}) {
        const int clicks = ClicksPlayed();
        // Both scroll positions are set in every round, so the checks below also show that a list
        // which is not reopened ignores its stored value and stays at 0.
        ReturnToMenu([&](GameManager& gm) {
            gm.preChosenPuzzleType = c.type;
            gm.preChosenPuzzleImageName = PictureName(1);
            gm.galleryScrollPos = 420.0f;
            gm.myPuzzlesScrollPos = 960.0f;
        });
        EXPECT_EQ(state(), c.state);
        EXPECT_NE(Shown(c.panel), nullptr);
        EXPECT_EQ(ClicksPlayed(), clicks) << "no click sound on the way back";
        // The gallery is recognised by type but the own list by state, since bought and generated
        // puzzles share one content rectangle.
        const bool gallery = c.type == PreChosenPuzzleType::Gallery;
        const bool ownList = c.state == MainMenuStateType::MyPuzzles;
        EXPECT_FLOAT_EQ(menu->galleryContentTransform->anchoredPosition().y, gallery ? 420.0f : 0.0f);
        EXPECT_FLOAT_EQ(menu->boughtPuzzlesContentTransform->anchoredPosition().y, ownList ? 960.0f : 0.0f);
        // The choice is used up by the return; both fields are back to empty afterwards.
        EXPECT_EQ(manager->preChosenPuzzleType, PreChosenPuzzleType::NotPrechosen);
        EXPECT_TRUE(manager->preChosenPuzzleImageName.empty());
    }
}

TEST_F(MainMenuManagerTest, ANewDaysGiftsOpenFirstAndTheListIsNotReopened) {
    AddListPanels();
    LaunchToMenu(GiftOpenedToday);
    manager->saveData.profile.playerStats.puzzlesStarted = 1;
    const auto nextDay = DateTime::FromParts(2026, 12, 23, 9, 0, 0).ToWallClock();
    // The callback keeps its own copy of the time, so it does not depend on this function's local.
    // The clock has to move before ReturnToMenu, because the menu decides on arrival whether the
    // gifts open; the gift marked as opened belongs to the earlier day.
    Time::SetWallClock([nextDay] { return nextDay; });
    ReturnToMenu([](GameManager& gm) {
        gm.preChosenPuzzleType = PreChosenPuzzleType::Gallery;
        gm.galleryScrollPos = 300.0f;
    });
    EXPECT_EQ(state(), MainMenuStateType::DailyGifts);
    EXPECT_NE(Shown("Daily Gifts Panel"), nullptr);
    EXPECT_EQ(Shown("Gifts Continue"), nullptr) << "the gifts' continue button waits for a gift to be opened";
    EXPECT_EQ(Shown("Gallery Panel"), nullptr);
    // The stored scroll position is applied even though the gallery stays closed, so the list is
    // in place when the player opens it.
    EXPECT_FLOAT_EQ(menu->galleryContentTransform->anchoredPosition().y, 300.0f);

    // A waiting random puzzle is shown once the gifts panel closes.
    manager->isStartedRandomPuzzle = true;
    menu->CloseGiftsPanel();
    EXPECT_EQ(state(), MainMenuStateType::PuzzleSettings);
    EXPECT_NE(Shown("Puzzle Settings Panel"), nullptr);
}

TEST_F(MainMenuManagerTest, TheContinuePanelShowsProgressOnlyForAPictureTheCatalogueHas) {
    LaunchToMenu([](SaveData& save) { GiveUnfinishedPuzzle(save, PictureName(3), 10, 10, 40); });
    ASSERT_NE(Shown("Continue Panel"), nullptr);
    // The 10 x 10 grid gives the 100 pieces, and the 40 passed at launch appears as the
    // percentage.
    EXPECT_EQ(menu->continuePiecesAmountText->text(), "40% / 100 Pieces");
    EXPECT_EQ(menu->puzzleImage->sprite()->name(), PictureName(3));
    EXPECT_EQ(Shown("Hero"), nullptr);

    // The save is still unfinished here and only its picture name is unknown, so the name alone
    // must hide the panel and bring the Hero back in its place.
    ReturnToMenu([](GameManager& gm) { gm.saveData.puzzleSave.puzzleSettings.puzzleImageName = "gone"; });
    EXPECT_EQ(Shown("Continue Panel"), nullptr);
    EXPECT_NE(Shown("Hero"), nullptr);
    ReturnToMenu([](GameManager& gm) {
        // The valid name is restored first, so that the completed flag is the only reason left for
        // hiding the panel.
        gm.saveData.puzzleSave.puzzleSettings.puzzleImageName = PictureName(3);
        gm.saveData.puzzleSave.isPuzzleCompleted = true;
    });
    EXPECT_EQ(Shown("Continue Panel"), nullptr);
}

TEST_F(MainMenuManagerTest, AnUnfinishedPuzzleChosenWhileItsListChangedUnderTheAdvertReturnsToTheList) {
    AddListPanels();
    LaunchToMenu([](SaveData& save) {
        GiftOpenedToday(save);
        GiveUnfinishedPuzzle(save, PictureName(0), 4, 4, 50);
    });
    // Entries 0 and 1 get the pictures 5 and 6 and the save indices 10 and 11, so the two can be
    // told apart after one is removed.
    for (int i = 0; i < 2; ++i) {
        PuzzleSave earlier;
        earlier.isPuzzleCompleted = false;
        earlier.progressSaveIndex = 10 + i;
        earlier.puzzleSettings.puzzleImageName = PictureName(5 + i);
        manager->saveData.prevPuzzleSaves.push_back(earlier);
    }
    // An advert is ready and adverts are switched on, so the unfinished current puzzle leads to an
    // interstitial when another one is chosen.
    mediation.interstitialReady = true;
    manager->adsManager->isAdsWork = true;

    menu->OpenInProgress();
    menu->ContinuePrevGame(1);
    EXPECT_EQ(mediation.interstitialShows, 1) << "the current puzzle is unfinished: an advert first";
    EXPECT_TRUE(Sent("Menu:ClickContinuePrevGame"));
    // The state has already left the list while the advert shows, so a failed continue has to
    // restore it or the list would stay without input.
    EXPECT_EQ(state(), MainMenuStateType::PuzzleSettings);
    // A cloud load replaces the list while the advert shows.
    manager->saveData.prevPuzzleSaves.erase(manager->saveData.prevPuzzleSaves.begin() + 1);
    mediation.Fire(&MediationAdEvents::interstitialOnAdClosed);
    harness().Step(3);
    EXPECT_EQ(state(), MainMenuStateType::InProgress) << "input goes back to the list";
    EXPECT_EQ(SceneName(), "MainMenu");

    // The same entry still in the list is continued after the advert.
    menu->ContinuePrevGame(0);
    // The continue waits for this event: entry 0 was not touched by the erase, and its picture 5
    // becomes the current puzzle.
    mediation.Fire(&MediationAdEvents::interstitialOnAdClosed);
    harness().Step(3);
    EXPECT_EQ(SceneName(), "Puzzle");
    EXPECT_EQ(manager->saveData.puzzleSave.puzzleSettings.puzzleImageName, PictureName(5));
}

TEST_F(MainMenuManagerTest, TheCountersCountUpInWholeNumbersOverHalfASecond) {
    AddListPanels();
    LaunchToMenu(GiftOpenedToday);
    // Lets one loop test both counters. Coins are changed by a difference, for example 125 - 100 =
    // 25 through AddCoins, while hints are assigned directly. The labels are read from the menu,
    // so the table has to be built after the launch.
    const struct {
        const char* counter;
        std::function<void(int)> setAmount;
        std::function<void(int)> animate;
        Text* label;
    } cases[] = {
        {"Coins", [this](int n) { manager->AddCoins(n - manager->GetCoins()); },
         [this](int n) { menu->AnimateCoinsAmountText(n); }, menu->coinsText},
        {"Hints", [this](int n) { manager->saveData.profile.hints = n; },
         [this](int n) { menu->AnimateHintsAmountText(n); }, menu->ownedHintsText},
    };
    for (const auto& c : cases) {
        c.setAmount(100);
        // Puts both labels at the starting amount at once, so the animation begins from a known
        // 100.
        menu->UpdateCoinsAmountText();
        menu->UpdateHintsAmountText();
        c.setAmount(125);
        // The animation takes the gain and not the new total, and the stored amount is raised
        // before it starts: 125 is saved, 25 is passed, and the label still reads 100.
        c.animate(25);
        EXPECT_EQ(c.label->text(), "100") << c.counter;
        std::vector<int> seen;
        for (int frame = 0; frame < 40; ++frame) {
            harness().Step();
            const std::string shown = c.label->text();
            // A decimal point or a minus sign fails here, which also ends the test before
            // std::stoi could throw on text without a number.
            ASSERT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << c.counter << ": " << shown;
            seen.push_back(std::stoi(shown));
        }
        // Sorted order means that the shown number never steps backwards; repeated values are
        // allowed.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << c.counter;
        // Index 10 is the eleventh frame, roughly a third of the way through 30 frames, so the
        // number must lie strictly between both ends. Index 31 leaves two frames of slack after
        // the end.
        EXPECT_GT(seen[10], 100) << c.counter;
        EXPECT_LT(seen[10], 125) << c.counter;
        EXPECT_EQ(seen[31], 125) << c.counter << " is done after 30 frames";
    }
}

TEST_F(MainMenuManagerTest, TheHintCounterShowsOnlyWithTheDailyGifts) {
    AddListPanels();
    LaunchToMenu(GiftOpenedToday);
    manager->saveData.profile.hints = 3;
    menu->UpdateHintsAmountText();
    EXPECT_NE(Shown("Coins"), nullptr);
    EXPECT_EQ(Shown("Hints"), nullptr) << "the main screen shows the coins only";
    menu->OpenGiftsPanel();
    // An assertion and not an expectation, because the next line dereferences the result.
    ASSERT_NE(Shown("Hints"), nullptr);
    EXPECT_NE(Shown("Hints")->GetComponentInChildren<Text>(), nullptr);
    EXPECT_EQ(menu->ownedHintsText->text(), "3");
    EXPECT_TRUE(menu->ownedHintsText->isActiveAndEnabled());
    menu->CloseGiftsPanel();
    EXPECT_EQ(Shown("Hints"), nullptr);
}

TEST_F(MainMenuManagerTest, EscapeClosesTheTopMostPanelFirst) {
    LaunchToMenu(GiftOpenedToday);
    Tap("Play Button");
    // Opens a second layer on top of the settings panel. The state stays PuzzleSettings
    // throughout, so Escape cannot go by the state alone to find what to close.
    Tap("Size Custom");
    ASSERT_NE(Shown("Custom Size Panel"), nullptr);
    harness().input().Key(Key::Escape);
    EXPECT_EQ(Shown("Custom Size Panel"), nullptr);
    EXPECT_NE(Shown("Puzzle Settings Panel"), nullptr);
    EXPECT_EQ(state(), MainMenuStateType::PuzzleSettings);
    harness().input().Key(Key::Escape);
    EXPECT_EQ(Shown("Puzzle Settings Panel"), nullptr);
    EXPECT_EQ(state(), MainMenuStateType::Main);
    // With nothing left to close, a further Escape must leave the main screen as it is.
    harness().input().Key(Key::Escape);
    EXPECT_EQ(state(), MainMenuStateType::Main);
    EXPECT_NE(Shown("Play Button"), nullptr);
}

} // namespace
