// Completion and what follows: the finish effect, the solve time, the reward (paid once, with its
// advert offer), the final picture with the finish buttons, the review prompt and the ways back.
#include "ads/AdsManager.h"
#include "animation/QuickAnimationFloat.h"
#include "animation/QuickAnimationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/SharedAssetsData.h"
#include "puzzle/SpriteMesh.h"
#include "puzzle/scene/FinishCelebration.h"
#include "puzzle/scene/PuzzleManager.h"
#include "screen/CameraFixer.h"
#include "state/GameManager.h"

#include <cmath>
#include <cstdio>

namespace {
// Takes a solved puzzle from its last placed piece to the exit from the scene. finishStage drives
// it: completion starts the effect, the end of the effect opens the reward panel, continuing or a
// watched advert leads to the final picture, and leaving ends it. Each step first checks that it
// is in the stage it expects, so late callbacks and repeated taps do nothing. The basic reward is
// added at completion, while the advert's extra coins are added on the way to the final picture.
// LeaveScene is the shared exit, also for a puzzle that is still unfinished.
void SetActive(GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

// This item is shown with the final picture itself, not with a FinishCelebration object in the
// scene.
constexpr const char* kShinyEffect = "finishEffect_shiny";
} // namespace

// Time from earlier sessions plus this session without its pauses. With a base of 100, a start at
// 10, pauses of 15 and a clock at 70, the result is 100 + (70 - 10 - 15) = 145. The clamp keeps
// this session from ever lowering the saved base.
float PuzzleManager::SolveTimeNow() const {
    return puzzleSolveBaseTime + std::max(0.0f, Now() - sceneStartTime_ - totalPauseTime);
}

// Formats whole seconds as hours, minutes and seconds: 3725.9 gives "01:02:05". Negative, infinite
// and NaN times give "00:00:00", and the hours start again from 00 at 24.
std::string PuzzleManager::FormatClock(float seconds) {
    const long whole = std::isfinite(seconds) && seconds > 0.0f ? static_cast<long>(seconds) : 0L;
    // Every field is at most two digits after the remainders, so the text needs 8 characters and
    // its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
    return text;
}

// The English words are both the lookup key and the label used when there is no localization.
std::string PuzzleManager::GetSolveTimeString(float solveTime) const {
    const Localization* localization = scene.play.localization;
    const std::string label =
        localization != nullptr ? localization->GetLocalizedString("Solve Time") : std::string("Solve Time");
    return label + ": " + FormatClock(solveTime);
}

// The coins this puzzle is worth, from its piece count and whether pieces can be turned. It is
// worked out again for the final picture, where it is subtracted from the balance, so it must give
// the same value there as at completion.
int PuzzleManager::RewardCoins() const {
    if (gameManager == nullptr || gameManager->sharedAssetsData == nullptr) {
        return 0;
    }
    const auto pieces = static_cast<int>(puzzleSize.x * puzzleSize.y);
    return gameManager->sharedAssetsData->GetPuzzleCoinsWorth(pieces, isRotatablePieces);
}

// Returns at the first piece that is not in its place; otherwise it runs the completion steps
// once.
void PuzzleManager::CheckIfCompleted() {
    for (const auto& column : puzzlePieces) {
        for (const PuzzlePiece* piece : column) {
            if (!piece->isInPlace) {
                return;
            }
        }
    }
    // Later calls on a solved board stop here; without this the reward would be paid and the game
    // finished again.
    if (isPuzzleCompleted) {
        return;
    }
    isPuzzleCompleted = true;
    finishStage = FinishStage::Effect;
    Log::Info("Completed puzzle");
    PuzzlePlayObjects& ui = scene.play;
    SetActive(ui.toolButtons, false);
    SetActive(ui.extraHintsButton, false);

    // Taken once here, so the finish text, the session stats and the share card all show the same
    // time.
    puzzleSolveTime = SolveTimeNow();
    SetText(ui.solveTimeFinishText, GetSolveTimeString(puzzleSolveTime));
    // Shows the balance before the reward, which is added further down. The count-up on the final
    // picture starts from this same number.
    SetText(ui.coinsText, std::to_string(gameManager->GetCoins()));
    const int reward = RewardCoins();
    SetText(ui.rewardCoinsText, "+" + std::to_string(reward));
    // A reward above the limit offers to double it, a smaller one offers extra coins. Both buttons
    // lead to the same payment in ContinueRewardPanel, where the larger of the reward and
    // kMinExtraReward is added.
    const bool doubles = reward > kDoubleRewardAbove;
    SetActive(ui.adFor2xRewardButton, doubles);
    SetActive(ui.adForExtraCoinsButton, !doubles);

    SavePuzzle();
    SessionStats stats;
    stats.bgType = puzzleBGType == PuzzleBGType::Black ? "black" : "white";
    stats.puzzleSolveTime = puzzleSolveTime;
    stats.hintsUsed = hintsUsed;
    gameManager->AddCoins(reward);
    gameManager->FinishGame(stats);

    if (scene.sfxAudio != nullptr && ui.completedPuzzleSound != nullptr) {
        scene.sfxAudio->PlayOneShot(ui.completedPuzzleSound, gameManager->GetSfxVolume(0.5f));
    }
    FillShareCard();
    ResetZoomOrthoCamera();
    ShowFinishEffect();
    MarkStateChanged();
}

// Plays the equipped finish effect. Every path has to end in OnFinishEffectEnd, since nothing else
// opens the reward panel.
void PuzzleManager::ShowFinishEffect() {
    const std::string equipped = gameManager->EquippedItem(GameItemCategory::PuzzleFinishEffect);
    if (equipped.empty()) {
        ShowDefaultFinishEffect();
        return;
    }
    if (equipped == kShinyEffect && scene.puzzleFinalImage != nullptr) {
        Image* image = scene.puzzleFinalImage;
        image->gameObject().SetActive(true);
        auto watch = lifetime_.watch();
        // Used as a plain timer: the step function does nothing, and only the end callback
        // matters.
        quickAnimationManager->Add(std::make_shared<QuickAnimationFloat>(
            0.0f, 1.0f, static_cast<float>(kShineFrames), [](float) {},
            [this, watch, image] {
                // The callback holds raw pointers to the manager and the image, so it asks the
                // watch first and touches neither if the manager is gone.
                if (watch.alive()) {
                    image->gameObject().SetActive(false);
                    OnFinishEffectEnd();
                }
            }));
        return;
    }
    // Other effects are scene objects named like the item, beside the default one; a name the scene
    // does not hold (an item an update removed, or a save edited by hand) plays the default effect, so
    // the finish screen always comes.
    GameObject* effects = scene.play.finishEffect;
    // With no default effect in the scene there is no parent to search, and the lookup falls
    // through to the default path, which then goes straight to the reward panel.
    Transform* parent = effects != nullptr ? effects->transform().parent() : nullptr;
    Transform* named = parent != nullptr ? parent->Find(equipped) : nullptr;
    FinishCelebration* celebration =
        named != nullptr ? named->gameObject().GetComponent<FinishCelebration>() : nullptr;
    if (celebration == nullptr) {
        Log::Warning("The finish effect " + equipped + " does not exist, playing the default one");
        ShowDefaultFinishEffect();
        return;
    }
    named->gameObject().SetActive(true);
    celebration->Play(lifetime_.Guard([this] { OnFinishEffectEnd(); }));
}

// Without a celebration to play, the effect counts as over at once, so the player still reaches
// the reward.
void PuzzleManager::ShowDefaultFinishEffect() {
    GameObject* effect = scene.play.finishEffect;
    FinishCelebration* celebration = effect != nullptr ? effect->GetComponent<FinishCelebration>() : nullptr;
    if (celebration == nullptr) {
        OnFinishEffectEnd();
        return;
    }
    effect->SetActive(true);
    celebration->Play(lifetime_.Guard([this] { OnFinishEffectEnd(); }));
}

void PuzzleManager::FillShareCard() {
    PuzzlePlayObjects& ui = scene.play;
    const auto pieces = static_cast<int>(puzzleSize.x * puzzleSize.y);
    SetText(ui.sharePiecesAmountText, std::to_string(pieces) + " Pieces");
    SetText(ui.shareSolveTimeText, "<b>" + FormatClock(puzzleSolveTime) + "</b>\nSolve time");
    if (ui.sharePuzzleImage != nullptr && puzzleImageSprite != nullptr) {
        ui.sharePuzzleImage->SetSprite(puzzleImageSprite);
        // The picture fills the card but for a thin light border.
        const float side = std::max(puzzleImageSprite->rect().width, puzzleImageSprite->rect().height) /
                           puzzleImageSprite->pixelsPerUnit();
        // Takes 40 off the card's size for the border, then divides by the picture's side. With a
        // kShareSize of 1040 and a side of 10 the scale is 1000 / 100 / 10 = 1. A side of zero
        // keeps scale 1 instead of dividing by zero.
        const float scale = side > 0.0f ? (static_cast<float>(kShareSize) - 40.0f) / 100.0f / side : 1.0f;
        ui.sharePuzzleImage->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

// Opens the reward panel when the effect is over. A second end signal finds another stage and is
// ignored.
void PuzzleManager::OnFinishEffectEnd() {
    if (finishStage != FinishStage::Effect) {
        return;
    }
    finishStage = FinishStage::RewardPanel;
    PuzzlePlayObjects& ui = scene.play;
    SetActive(ui.finishScreen, true);
    SetActive(ui.rewardPanel, true);
    SetActive(ui.finishButtons, false);
    SetActive(scene.buttons, false);
    MarkStateChanged();
    const PlayerStats& stats = gameManager->saveData.profile.playerStats;
    const int pieces = gameManager->puzzleSettings.GetPiecesAmount();
    // Asks for a review from the second completed puzzle on if this one has 64 pieces or more, and
    // otherwise only from the eleventh.
    if ((pieces >= 64 && stats.puzzlesCompleted > 1) || stats.puzzlesCompleted > 10) {
        gameManager->OpenReviewAppMenu();
    }
}

bool PuzzleManager::IsAdvertShowing() const {
    return gameManager->adsManager != nullptr && gameManager->adsManager->isInFullscreenAd;
}

// Asks for an interstitial and moves on without waiting for it, so the final picture comes whether
// or not an advert appears.
void PuzzleManager::ClickContinueRewardPanel() {
    if (finishStage != FinishStage::RewardPanel || IsAdvertShowing()) {
        return;
    }
    PlayClickSound();
    if (gameManager->adsManager != nullptr) {
        gameManager->adsManager->ShowSkip0InterstitialAd();
    }
    ContinueRewardPanel();
}

void PuzzleManager::ClickAdForExtraReward() {
    // The reward panel pays once: taps while an advert plays ask for none, and a reward that arrives
    // after the player moved on (or a second one) pays nothing.
    if (finishStage != FinishStage::RewardPanel || gameManager->adsManager == nullptr || IsAdvertShowing()) {
        return;
    }
    PlayClickSound();
    const bool shown = gameManager->adsManager->ShowRewardAd(lifetime_.Guard([this] {
        if (finishStage != FinishStage::RewardPanel) {
            return;
        }
        // Must be set before ContinueRewardPanel, which reads it to decide whether to add the
        // extra coins.
        isWatchedAdForExtraReward = true;
        gameManager->AnalyticsSendEventWatchedAd("MulPuzzleFinishReward");
        ContinueRewardPanel();
    }));
    if (!shown) {
        OpenNoAdPanel();
    }
}

void PuzzleManager::ContinueRewardPanel() {
    if (finishStage != FinishStage::RewardPanel) {
        return;
    }
    // Changed before anything else, so a second tap or a late advert reward finds the stage gone
    // and cannot pay or lay out again.
    finishStage = FinishStage::FinalPicture;
    PuzzlePlayObjects& ui = scene.play;
    // A missing adverts manager counts as a shown banner, so the layout is undone in that case
    // too.
    const bool bannerShown =
        gameManager->adsManager == nullptr || !gameManager->adsManager->isBannerAdsDisabled;
    if (bannerShown) {
        for (PuzzlePiece* piece : puzzlePiecesArr) {
            piece->gameObject().SetActive(false);
        }
        // Undo the banner's scaling of the board on every screen shape, and give the final picture back
        // its own size, so it fits a tall phone as it fits the others.
        if (scene.mainCameraFixer != nullptr && mainCamera->rect().height > 0.0f) {
            // If the camera had a height of 1 and now has 0.8, the ratio is 1.25 and a board scale
            // of 1 becomes 0.8. The height check above keeps this from dividing by zero.
            const float ratio = scene.mainCameraFixer->origCamRect.height / mainCamera->rect().height;
            Vector3 s = scene.puzzlePlacementTransform->localScale();
            scene.puzzlePlacementTransform->SetLocalScale({s.x / ratio, s.y / ratio, s.z});
        }
        const float aspect = CameraFixer::ScreenAspect();
        if (std::fabs(aspect - CameraFixer::kReferenceAspect) <= CameraFixer::kAspectTolerance &&
            scene.mainCameraFixer != nullptr && scene.mainCameraFixer->canvasScaler != nullptr) {
            scene.mainCameraFixer->canvasScaler->SetMatchWidthOrHeight(1.0f);
        }
    }
    FitFinalPicture();
    SetActive(ui.rewardPanel, false);
    SetActive(ui.noAdPanel, false);
    // The final picture stands alone: no board surface behind it and no tray band under its buttons.
    if (scene.puzzlePlacementSpriteRenderer != nullptr) {
        scene.puzzlePlacementSpriteRenderer->gameObject().SetActive(false);
    }
    piecesCam->gameObject().SetActive(false);
    if (scene.imageBGRenderer != nullptr) {
        scene.imageBGRenderer->gameObject().SetActive(false);
    }
    if (scene.puzzleFinalImage != nullptr) {
        scene.puzzleFinalImage->gameObject().SetActive(true);
    }
    SetActive(ui.solveTimeFinishText != nullptr ? &ui.solveTimeFinishText->gameObject() : nullptr, true);

    // A created puzzle counts as owned, so it gets neither the share button nor the offer to buy
    // its picture.
    const bool created = CurrentSave().preChosenPuzzleType == PreChosenPuzzleType::CreatedPuzzle;
    SetActive(ui.shareButton, !created);
    SetActive(ui.finishButtons, true);

    const int reward = RewardCoins();
    // Read before the advert's coins are added, but the basic reward is already in it since
    // completion.
    const int before = gameManager->GetCoins();
    if (isWatchedAdForExtraReward) {
        // A reward below kMinExtraReward is raised to that minimum, so a small puzzle's advert
        // still pays a worthwhile amount.
        gameManager->AddCoins(std::max(reward, kMinExtraReward));
        gameManager->Save();
    }
    // Decided after the advert's coins are in: they may be what pays for the picture.
    if (ui.buyImageButton != nullptr) {
        const std::string& name = CurrentSave().puzzleSettings.puzzleImageName;
        const bool owned = created || gameManager->IsOwned(name);
        ui.buyImageButton->gameObject().SetActive(!owned);
        const int cost =
            gameManager->sharedAssetsData != nullptr ? gameManager->sharedAssetsData->puzzleImageCost : 0;
        ui.buyImageButton->SetInteractable(gameManager->HaveEnoughCoins(cost));
    }
    // Subtracting the reward gives the balance the player last saw. Example: 100 coins and a
    // reward of 30 make 130 here; with 30 more from the advert the text runs from 100 to 160.
    CountCoinsUp(before - reward, kCoinCountDelay);
    MarkStateChanged();
}

void PuzzleManager::FitFinalPicture() {
    // The final picture takes the room between the coins at the top and the finish buttons above the
    // banner, as large as the layout allows, on every screen shape. The finish screen has a canvas of
    // its own, so the room is measured on the screen and turned into the picture's canvas units.
    PuzzlePlayObjects& ui = scene.play;
    if (scene.puzzleFinalImage == nullptr || ui.finishButtons == nullptr || ui.coinsText == nullptr) {
        return;
    }
    RectTransform* picture = RectTransform::Of(scene.puzzleFinalImage->gameObject());
    const Rect parentOnScreen = RectTransform::Of(picture->transform().parent()->gameObject())->worldRect();
    if (parentOnScreen.height <= 0.0f) {
        return;
    }
    // Canvas units per screen pixel. If the parent is 1000 units high and covers 2000 pixels, this
    // is 0.5, and the gap of 32 units is 64 pixels.
    const float unitsPerPixel = picture->parentRect().height / parentOnScreen.height;
    const float gap = 32.0f / unitsPerPixel;
    // Both edges are measured from the parent's lower edge. Continuing the example with the parent
    // at 0, buttons ending at 500 give a bottom of 564, and coins starting at 1800 give a top of
    // 1736.
    const float bottom = RectTransform::Of(*ui.finishButtons)->worldRect().yMax() + gap - parentOnScreen.y;
    const float top = RectTransform::Of(ui.coinsText->transform().parent()->gameObject())->worldRect().y -
                      gap - parentOnScreen.y;
    // The example leaves 1172 pixels, or 586 units, unless kFinalPictureSide is smaller. When the
    // buttons and coins leave no room the side is 0, never negative.
    const float side = std::clamp((top - bottom) * unitsPerPixel, 0.0f, kFinalPictureSide);
    picture->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Anchored to the parent's bottom centre, so the position below is the middle of the room
    // counted from that edge (575 units in the example), and the size delta is the picture's real
    // size.
    picture->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    picture->SetPivot({0.5f, 0.5f});
    picture->SetSizeDelta({side, side});
    picture->SetAnchoredPosition({0.0f, (top + bottom) * 0.5f * unitsPerPixel});
}

// Runs the coin text from the given amount up to the current balance, after an optional delay in
// seconds.
void PuzzleManager::CountCoinsUp(int from, float delay) {
    // One counter at a time, and it ends on the balance as it is when it ends (a purchase made while it
    // runs is counted in). The delay is counted in frames of play, like the count itself.
    if (coinCounter_ != nullptr) {
        // Stops the earlier counter, whether it is still waiting or already counting, so that two
        // do not write to the same text.
        coinCounter_->finished = true;
    }
    Text* text = scene.play.coinsText;
    GameManager* gm = gameManager;
    auto count = std::make_shared<QuickAnimationFloat>(
        0.0f, 1.0f, static_cast<float>(kCoinCountFrames), [text, gm, from](float t) {
            // The balance is read again at every step. From 100 towards 160 the halfway text is
            // 130; if a purchase lowers the balance to 110 by then, it is 105.
            const float value = static_cast<float>(from) + static_cast<float>(gm->GetCoins() - from) * t;
            text->SetText(std::to_string(static_cast<int>(value)));
        });
    // The count has not been handed to the animation manager yet, so its step never runs with a
    // missing text.
    if (text == nullptr) {
        return;
    }
    if (delay <= 0.0f) {
        coinCounter_ = count;
        quickAnimationManager->Add(count);
        return;
    }
    QuickAnimationManager* tweens = quickAnimationManager.get();
    coinCounter_ = std::make_shared<QuickAnimationFloat>(
        0.0f, 1.0f, delay * QuickAnimationBase::kFramesPerSecond, [](float) {},
        [this, tweens, count] {
            // From here the count itself is the current counter, so a later call can stop it just
            // as it could stop the delay.
            coinCounter_ = count;
            tweens->Add(count);
        });
    quickAnimationManager->Add(coinCounter_);
}

// If the audio source or the sound is missing, the click is silently left out and the caller
// carries on.
void PuzzleManager::PlayClickSound() {
    if (scene.sfxAudio == nullptr || gameManager == nullptr || gameManager->sharedAssetsData == nullptr ||
        gameManager->sharedAssetsData->menuButtonClickSound == nullptr) {
        return;
    }
    scene.sfxAudio->PlayOneShot(gameManager->sharedAssetsData->menuButtonClickSound,
                                gameManager->GetSfxVolume(0.5f));
}

// The one way out of the scene. The paused event is sent only when the game is paused and the
// caller gave one; callers that pass null always send the finished event.
void PuzzleManager::LeaveScene(const char* pausedEvent, const char* finishedEvent) {
    if (finishStage == FinishStage::Left || gameManager == nullptr) {
        return;
    }
    // A completed puzzle was already saved in CheckIfCompleted; only an unfinished one has
    // progress to store here.
    if (!isPuzzleCompleted) {
        SavePuzzle();
        gameManager->Save();
    }
    if (gameManager->adsManager != nullptr) {
        gameManager->adsManager->HideBannerAd();
    }
    PlayClickSound();
    gameManager->GameAnalyticsSendEvent(isPaused && pausedEvent != nullptr ? pausedEvent : finishedEvent);
    // Marks the scene as left, so further taps before the menu has loaded neither send another
    // event nor load it again.
    finishStage = FinishStage::Left;
    SceneManager::LoadScene("MainMenu");
}

void PuzzleManager::NewPuzzle() {
    // Checked here as well as in LeaveScene, because the flag below would otherwise change after
    // another exit had already been chosen.
    if (finishStage == FinishStage::Left) {
        return;
    }
    gameManager->isStartedRandomPuzzle = true;
    LeaveScene("Menu:Pause:RandomPuzzle", "Menu:PuzzleFinish:RandomPuzzle");
}

void PuzzleManager::ReturnToMenu() {
    LeaveScene("Menu:Pause:ReturnToMenu", "Menu:PuzzleFinish:ReturnToMenu");
}

// Sets which kind of puzzle is chosen beforehand, then leaves. The stage check comes first, so a
// late tap cannot replace the choice of an earlier exit.
void PuzzleManager::ReturnToGallery() {
    if (finishStage == FinishStage::Left) {
        return;
    }
    gameManager->preChosenPuzzleType = PreChosenPuzzleType::Gallery;
    LeaveScene(nullptr, "Menu:PuzzleFinish:Gallery");
}

void PuzzleManager::ReturnToMyPuzzles() {
    if (finishStage == FinishStage::Left) {
        return;
    }
    gameManager->preChosenPuzzleType = PreChosenPuzzleType::BoughtImage;
    LeaveScene(nullptr, "Menu:PuzzleFinish:MyPuzzles");
}
