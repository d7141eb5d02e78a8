// The scene's controls on the running scene: the pause panel (its clock, volumes and toggles), the
// reasons that block the board, hints, the edge-only tray, buying the picture and sharing it.
#include "ads/IronSourceManager.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/ads/MediationAdEvents.h"
#include "platform/image/ImageCodec.h"
#include "puzzle/SpriteMesh.h"
#include "puzzle/scene/PuzzlePlayFixture.h"

#include <fstream>

// Works the puzzle scene through its buttons, slider, keys and drags, and reads the result from
// pm(), gm's save data, the text on screen and the recorded analytics events. The tests choose
// whether an advert is available and whether the share sheet opens, so refusals can be played
// through as well. The pause panel, the no-advert panel and the tutorial are separate states, and
// closing one must not release the board while another still holds it. Buying and sharing belong
// to the last finish stage, which ToFinalPicture reaches with hints and the Continue button.
class PuzzleControlsTest : public PuzzlePlayTest {
protected:
    // The three seconds let the celebration give way to the reward panel, where Continue can be
    // pressed. No advert is taken, so the balance has grown by the plain reward alone.
    void ToFinalPicture() {
        SolveWithHints();
        harness->StepFor(3.0f);
        Press("ContinueRewardButton");
        ASSERT_EQ(pm().finishStage, PuzzleManager::FinishStage::FinalPicture);
    }
    std::vector<std::string> Events() { return analytics.Names(); }
    bool Sent(const std::string& name) {
        const auto names = Events();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(PuzzleControlsTest, SolveTimesAreShownAsHoursMinutesAndSeconds) {
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; the fraction is cut off, not rounded
    // up to 6.
    EXPECT_EQ(PuzzleManager::FormatClock(3725.9f), "01:02:05");
    EXPECT_EQ(PuzzleManager::FormatClock(0.4f), "00:00:00");
    // 25 hours and 61 seconds make one day, 1 hour, 1 minute and 1 second, and the day is dropped.
    EXPECT_EQ(PuzzleManager::FormatClock(25.0f * 3600.0f + 61.0f), "01:01:01") << "whole days are not shown";
    Start(2, 2);
    EXPECT_EQ(pm().GetSolveTimeString(3725.9f), "Solve Time: 01:02:05");
}

TEST_F(PuzzleControlsTest, ThePausePanelStopsTheClockAndKeepsTheVolumesSetOnIt) {
    Start(3, 3);
    harness->StepFor(12.0f);
    Press("PauseButton");
    EXPECT_EQ(pm().scene.play.solveTimeText->text(), "Solve Time: 00:00:12");
    const float paused = pm().SolveTimeNow();
    harness->StepFor(5.0f);
    // The music slider dragged to its left end, the effects switched off and on and off again.
    Slider* music = pm().scene.play.bgmSlider;
    const Rect track = RectTransform::Of(music->gameObject())->worldRect();
    // The drag has to start on the handle, which lies wherever the current volume puts it; the
    // middle of the track serves if no handle is found under that path.
    const Vector2 knob =
        RectTransform::Of(music->gameObject())->transform().Find("Handle Slide Area/Handle") != nullptr
            ? RectTransform::Of(music->transform().Find("Handle Slide Area/Handle")->gameObject())
                  ->worldRect()
                  .center()
            : track.center();
    // Ends 40 pixels beyond the track, so the value is held at its lower end and does not stop
    // just short of 0.
    input().Drag({knob, {track.x - 40.0f, knob.y}}, 10);
    EXPECT_NEAR(gm->GetBgmVolume(1.0f), 0.0f, 1e-4f);
    // An odd number of presses leaves the effects switched off, and the slider has to follow the
    // toggle down to 0.
    for (int i = 0; i < 3; ++i) {
        Press("SoundToggle");
    }
    EXPECT_EQ(gm->GetSfxVolume(1.0f), 0.0f);
    EXPECT_EQ(pm().scene.play.sfxSlider->value(), 0.0f);
    EXPECT_TRUE(pm().settingsChanged);
    Press("ResumeButton");
    EXPECT_FALSE(pm().isPaused);
    // Five seconds were stepped under the panel, far more than the 0.1 allowed for the presses.
    EXPECT_NEAR(pm().SolveTimeNow(), paused, 0.1f) << "the time on the panel is not counted";
    EXPECT_TRUE(StateFileHasButton("PauseButton")) << "the board's buttons are back";
    EXPECT_EQ(gm->saveData.settings.bgmVolume, 0.0f);
}

TEST_F(PuzzleControlsTest, EachBlockingPanelHoldsTheBoardOnItsOwn) {
    Start(3, 3);
    AdvertsReady(false);
    // With no hints left the button asks for an advert, and with none available that request ends
    // on the no-advert panel.
    gm->saveData.profile.hints = 0;
    Press("HintButton");
    ASSERT_TRUE(pm().isNoAdPanelShown);
    // The pause panel opens over it (as a back key would), then the refused advert becomes available.
    pm().Pause();
    const float standing = pm().SolveTimeNow();
    mediation.rewardedAvailable = true;
    // Gives the waiting request time to notice that an advert has become available.
    harness->Step(2);
    EXPECT_FALSE(pm().isNoAdPanelShown) << "the advert was shown after all";
    EXPECT_TRUE(pm().isPaused) << "the pause panel still holds the board";
    // The pointer is taken before the drag, because slot 0 may hold another piece once this one
    // has left the tray.
    PuzzlePiece* piece = TrayPiece(0);
    DragFromTray(0, CellScreen(1, 1));
    EXPECT_FALSE(piece->isInsideBoard) << "the board takes no input under the pause panel";
    pm().UnPause();
    EXPECT_NEAR(pm().SolveTimeNow(), standing, 1e-4f) << "the time under the pause panel is not counted";
    // The same drag as before now succeeds, which shows that the panel was what had stopped it.
    DragFromTray(0, CellScreen(1, 1));
    EXPECT_TRUE(piece->isInsideBoard);
}

TEST_F(PuzzleControlsTest, TheBackKeyClosesTheTopCardFirstThenTogglesThePausePanel) {
    Start(3, 3);
    AdvertsReady(false);
    gm->saveData.profile.hints = 0;
    Press("HintButton");
    ASSERT_TRUE(pm().isNoAdPanelShown);
    // Three presses do three things in turn: close the card, open the pause panel, close it again.
    // A press that did two at once would fail one of the isPaused checks.
    input().Key(Key::Escape);
    EXPECT_FALSE(pm().isNoAdPanelShown);
    EXPECT_FALSE(pm().isPaused) << "one press closes one card";
    input().Key(Key::Escape);
    EXPECT_TRUE(pm().isPaused);
    EXPECT_TRUE(StateFileHasButton("ResumeButton")) << "the pause panel is shown";
    input().Key(Key::Escape);
    EXPECT_FALSE(pm().isPaused);
    EXPECT_TRUE(StateFileHasButton("PauseButton"));

    SolveWithHints();
    input().Key(Key::Escape);
    EXPECT_FALSE(pm().isPaused) << "no pause panel over the finish screens";
}

TEST_F(PuzzleControlsTest, TheTutorialBlocksTheBoardUntilItIsClosed) {
    // Both figures are set to those of a new player before Start, because the tutorial is already
    // showing when Start returns.
    gm->saveData.profile.playerStats.timePlayed = 0.0f;
    gm->saveData.profile.playerStats.puzzlesStarted = 0;
    Start(3, 3);
    ASSERT_TRUE(pm().isTutorialShown);
    EXPECT_FALSE(pm().isPaused);
    harness->StepFor(4.0f);
    // Unlike the pause panel, the tutorial blocks the board but lets the clock run: nearly all of
    // the 4 seconds count.
    EXPECT_GT(pm().SolveTimeNow(), 3.9f) << "time under the tutorial counts as play";
    Press("TutorialCloseButton");
    EXPECT_FALSE(pm().IsBoardBlocked());
    EXPECT_TRUE(Sent("Ftue:CloseTutorialOverlay"));
}

TEST_F(PuzzleControlsTest, WithNoHintsTheCounterOffersAnAdvertThatGrantsOneWithoutPlacingIt) {
    Start(3, 3);
    AdvertsReady(true);
    gm->saveData.profile.hints = 0;
    Press("PauseButton");
    Press("ResumeButton"); // any refresh of the bar keeps the counter right
    pm().UpdateHintsAmountText();
    EXPECT_EQ(pm().scene.play.hintsAmountText->text(), "AD");
    EXPECT_TRUE(pm().scene.play.hintsAdImage->activeSelf());
    Press("HintButton");
    mediation.Fire(&MediationAdEvents::rewardedVideoOnAdRewarded);
    mediation.Fire(&MediationAdEvents::rewardedVideoOnAdClosed);
    // The advert pays into the profile and leaves the board alone, so the counter changes from the
    // advert offer to 1.
    EXPECT_EQ(gm->saveData.profile.hints, 1);
    EXPECT_EQ(pm().scene.play.hintsAmountText->text(), "1");
    EXPECT_FALSE(pm().scene.play.hintsAdImage->activeSelf());
    EXPECT_EQ(pm().piecesPlacedCorrectly, 0) << "the earned hint waits for the next tap";
    // This tap spends the earned hint: one piece is placed and the use is counted on the puzzle.
    Press("HintButton");
    EXPECT_EQ(pm().piecesPlacedCorrectly, 1);
    EXPECT_EQ(pm().hintsUsed, 1);
}

TEST_F(PuzzleControlsTest, AHintPlacesTheLastPickedPieceWithItsGroupUnturned) {
    Start(4, 4, PuzzlePieceConnectorType::Rect, true);
    gm->saveData.profile.hints = 5;
    // A turned piece picked in the tray and let go there: the hint takes it from the tray.
    PuzzlePiece* turned = nullptr;
    // The game deals the turns, so the test looks for a piece that is upside down; the ASSERT
    // below stops it if there is none.
    for (PuzzlePiece* piece : pm().puzzlePiecesOutsideBoard) {
        if (piece->currentRotation == PuzzlePieceRotationType::Rotate180) {
            turned = piece;
            break;
        }
    }
    ASSERT_NE(turned, nullptr);
    const int slot = ShowInTray(*turned);
    const Vector2 at = ScreenOf(*TrayPiece(slot));
    // A movement of 3 pixels is too short to carry the piece out of the tray, yet it makes the
    // piece the last one picked.
    input().Drag({at, {at.x + 3.0f, at.y}}, 30); // slow, so it does not turn
    ASSERT_EQ(pm().lastSelectedPiece, turned);
    ASSERT_EQ(turned->currentRotation, PuzzlePieceRotationType::Rotate180);
    Press("HintButton");
    EXPECT_TRUE(turned->isInPlace);
    // A turned piece cannot lock, so the hint has to set it upright as it places it.
    EXPECT_EQ(turned->currentRotation, PuzzlePieceRotationType::Rotate0);
    EXPECT_TRUE(turned->isInsideBoard);

    // Now the last picked piece is locked: the next hint places another piece.
    Press("HintButton");
    EXPECT_EQ(pm().piecesPlacedCorrectly, 2);
    EXPECT_EQ(pm().hintsUsed, 2);
    // Two hints were taken from 5, one for each piece placed.
    EXPECT_EQ(gm->saveData.profile.hints, 3);
}

TEST_F(PuzzleControlsTest, AHintOnAGroupedPieceLocksTheWholeGroup) {
    Start(4, 4);
    gm->saveData.profile.hints = 1;
    PuzzlePiece& left = Piece(1, 1);
    PuzzlePiece& right = Piece(2, 1);
    // One row off its own cell, so the pair joins without locking.
    DropNear(left, {0.0f, 1.0f}, {0, 3});
    FromTray(right, CellScreen(3, 3));
    MoveCornerTo(right, {left.GetPosition().x + CellWidth(), left.GetPosition().y});
    ASSERT_TRUE(right.IsInGroup());
    ASSERT_EQ(pm().lastSelectedPiece, &right);
    // Both are inner pieces with no locked neighbour, so the hint places them where a drag would
    // not lock them.
    Press("HintButton");
    EXPECT_TRUE(left.isInPlace);
    EXPECT_TRUE(right.isInPlace);
    // One hint was spent, but each piece of the group counts as placed.
    EXPECT_EQ(pm().piecesPlacedCorrectly, 2);
}

TEST_F(PuzzleControlsTest, ThePictureHintIsSpentOnceAndComesBackWithTheSave) {
    Start(3, 3);
    gm->saveData.profile.imageBgHints = 2;
    Press("PictureHintButton");
    Press("PictureHintButton");
    EXPECT_EQ(gm->saveData.profile.imageBgHints, 1) << "the second tap spends nothing";
    EXPECT_TRUE(pm().scene.imageBGRenderer->gameObject().activeSelf());
    Press("PauseButton");
    Press("PauseMenuButton");
    // Leaving through the menu stored the puzzle, and resuming has to restore the picture hint
    // with it, or the player would pay for it again.
    Resume(gm->saveData.puzzleSave);
    EXPECT_TRUE(pm().imageBgHintActivated);
    EXPECT_TRUE(pm().scene.imageBGRenderer->gameObject().activeSelf());
}

TEST_F(PuzzleControlsTest, EdgeOnlyModeParksInnerPiecesAndSwitchingBackReturnsThem) {
    Start(4, 4);
    PuzzlePiece& inner = Piece(2, 2);
    FromTray(inner, CellScreen(0, 3));
    ASSERT_TRUE(inner.isInsideBoard);
    Press("PieceTypeButton");
    ASSERT_TRUE(pm().isOnlyEdgePieces);
    // A 4 x 4 board has 16 - 2 x 2 = 12 border pieces. One inner piece lies on the board and the
    // other three have been parked.
    EXPECT_EQ(pm().puzzlePiecesOutsideBoard.size(), 12u);
    for (const PuzzlePiece* piece : pm().puzzlePiecesOutsideBoard) {
        EXPECT_TRUE(piece->IsEdgePiece());
    }
    EXPECT_TRUE(IsParked(Piece(1, 1)));
    Press("ReturnPiecesButton");
    EXPECT_FALSE(inner.isInsideBoard);
    EXPECT_TRUE(IsParked(inner)) << "an inner piece returned in edge-only mode is parked";
    Press("PieceTypeButton");
    EXPECT_FALSE(pm().isOnlyEdgePieces);
    // The 12 border pieces and the 4 parked ones make up the whole puzzle again, including the
    // piece that was returned from the board.
    EXPECT_EQ(pm().puzzlePiecesOutsideBoard.size(), 16u) << "the parked pieces are back in the tray";
    EXPECT_TRUE(Sent("Ftue:firstPiecesTypeChange"));
}

TEST_F(PuzzleControlsTest, EdgeOnlyWithEveryBorderPieceSolvedStaysOnAllPieces) {
    Start(3, 3);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            // Leaves out the centre, the one piece of a 3 x 3 board that is not on the border.
            if (c != 1 || r != 1) {
                Solve(Piece(c, r), {1, 1});
            }
        }
    }
    ASSERT_EQ(pm().puzzlePiecesOutsideBoard.size(), 1u);
    Press("PieceTypeButton");
    // The only unsolved piece is an inner one, so edge-only mode would show an empty tray; the
    // switch is refused and the icon stays as it was.
    EXPECT_FALSE(pm().isOnlyEdgePieces);
    EXPECT_EQ(pm().scene.play.puzzlePieceButtonImg->text(), IconFont::MaterialIcons().Glyph("extension"));
    EXPECT_EQ(pm().puzzlePiecesOutsideBoard.size(), 1u);
}

TEST_F(PuzzleControlsTest, TheEdgeOnlyTrayTurnsBackToAllPiecesWhenItRunsEmpty) {
    Start(3, 3);
    Press("PieceTypeButton");
    // Here the mode is switched on first, with 8 border pieces in the tray and the centre parked;
    // solving all 8 empties it during play.
    ASSERT_EQ(pm().puzzlePiecesOutsideBoard.size(), 8u);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            if (c != 1 || r != 1) {
                Solve(Piece(c, r), {1, 1});
            }
        }
    }
    EXPECT_FALSE(pm().isOnlyEdgePieces);
    ASSERT_EQ(pm().puzzlePiecesOutsideBoard.size(), 1u);
    // Without the switch back the centre would stay parked and the puzzle could not be finished.
    EXPECT_EQ(pm().puzzlePiecesOutsideBoard[0], &Piece(1, 1));
}

TEST_F(PuzzleControlsTest, BuyingThePictureCostsExactlyItsPriceAndTheCountEndsOnTheBalance) {
    Start(2, 2);
    // Adding the difference sets the balance to 42 whatever it was before; the reward then brings
    // it to 50.
    gm->AddCoins(42 - gm->GetCoins()); // with the reward of 8: exactly the price
    ToFinalPicture();
    ASSERT_TRUE(StateFileHasButton("BuyPictureButton"));
    Press("BuyPictureButton"); // while the coin count-up still waits to start
    EXPECT_EQ(gm->GetCoins(), 0);
    EXPECT_TRUE(gm->IsOwned(kPicture));
    EXPECT_FALSE(StateFileHasButton("BuyPictureButton"));
    EXPECT_TRUE(Sent("Shop:PermItemBought:PuzzleImage:test_picture"));
    harness->StepFor(2.0f);
    // The count-up was due to end on 50 when the purchase took the coins, so it has to follow the
    // new balance.
    EXPECT_EQ(pm().scene.play.coinsText->text(), "0");
}

TEST_F(PuzzleControlsTest, TheBuyButtonCountsTheAdvertBonus) {
    Start(2, 2);
    AdvertsReady(true);
    gm->AddCoins(32 - gm->GetCoins()); // 32 + 8 = 40 before the advert, 50 after it
    SolveWithHints();
    harness->StepFor(3.0f);
    Press("AdForExtraCoinsButton");
    mediation.Fire(&MediationAdEvents::rewardedVideoOnAdRewarded);
    mediation.Fire(&MediationAdEvents::rewardedVideoOnAdClosed);
    ASSERT_EQ(gm->GetCoins(), 50);
    // The 40 coins before the advert are below the price, so the button shows that the offer is
    // judged on the balance after the bonus.
    EXPECT_TRUE(StateFileHasButton("BuyPictureButton")) << "shown and pressable";
    Press("BuyPictureButton");
    EXPECT_EQ(gm->GetCoins(), 0);
}

TEST_F(PuzzleControlsTest, SharingWritesA512PictureAndOpensTheSheet) {
    Start(2, 2);
    ToFinalPicture();
    Press("ShareButton");
    const std::filesystem::path file = dataDir.path() / "shareImage.png";
    PixelImage picture;
    // Decoding the file again shows that a complete picture was written, not merely that a file
    // exists.
    ASSERT_TRUE(ImageCodec::Load(file, picture).ok());
    EXPECT_EQ(picture.width, 512);
    EXPECT_EQ(picture.height, 512);
    ASSERT_EQ(share.requests.size(), 1u);
    EXPECT_EQ(share.requests[0].file, file);
    EXPECT_EQ(share.requests[0].title, "Share with");
    EXPECT_EQ(share.requests[0].text, "I just solved this puzzle: ");
    EXPECT_TRUE(Sent("sharedImage:com.example.chat"));
    // Sharing must leave this flag cleared, and the two failure tests below expect the same.
    EXPECT_FALSE(gm->isStopAppPauseAnalytics);
}

TEST_F(PuzzleControlsTest, APictureThatCannotBeWrittenIsNotShared) {
    Start(2, 2);
    ToFinalPicture();
    // A folder where the picture should go: the write fails.
    std::filesystem::create_directories(dataDir.path() / "shareImage.png" / "inside");
    Press("ShareButton");
    EXPECT_TRUE(share.requests.empty());
    EXPECT_FALSE(gm->isStopAppPauseAnalytics);
}

TEST_F(PuzzleControlsTest, ASheetThatFailsToOpenIsLoggedAndTheGameGoesOn) {
    Start(2, 2);
    ToFinalPicture();
    share.failToOpen = true;
    Press("ShareButton");
    EXPECT_FALSE(gm->isStopAppPauseAnalytics);
    // The picture is written before the sheet is asked for, so it stays on disk although the sheet
    // failed.
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "shareImage.png"));
    EXPECT_TRUE(StateFileHasButton("MenuButton"));
}

TEST_F(PuzzleControlsTest, AShareStampOfAnUnknownNameDrawsNone) {
    Start(2, 2);
    // Created after Start, because its parent belongs to the running scene.
    GameObject* stamp = GameObject::Create("stamp_heart", &pm().scene.play.shareSprayImageObj->transform());
    for (const char* equipped : {"stamp_heart", "stamp_removed", ""}) {
        gm->saveData.profile.equippedShareSprayImage = equipped;
        // Only the first pass has to finish the puzzle; the later ones share again from the same
        // final picture.
        if (!pm().isPuzzleCompleted) {
            ToFinalPicture();
        }
        Press("ShareButton");
        // The first share switches the stamp on, so the second also proves that it is switched off
        // again when the equipped name no longer matches.
        EXPECT_EQ(stamp->activeSelf(), std::string(equipped) == "stamp_heart") << '"' << equipped << '"';
    }
}
