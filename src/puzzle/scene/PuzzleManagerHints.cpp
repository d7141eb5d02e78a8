// Hints: the standard hint puts one piece (with its group) into its cell unturned; the picture hint
// lays a faint copy of the picture under the board for the rest of the puzzle; with none left, either
// button offers a rewarded advert that grants one. The extra-hints offer comes and goes with play time.
#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/SpriteMesh.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"

namespace {
// Spends, grants and shows the two kinds of hints, whose counts live in the player's profile. A
// tap with a hint left takes one and runs its effect at once; with none left it asks for a
// rewarded advert, whose callback only raises the count, so the player taps again to use it. If no
// advert can be shown, the no-advert panel opens. The effect methods do not touch the counts,
// which lets StartPlay bring back a picture hint for free.
void ShowCount(Text* text, GameObject* adBadge, int count) {
    if (text != nullptr) {
        text->SetText(count > 0 ? std::to_string(count) : "AD");
    }
    if (adBadge != nullptr) {
        adBadge->SetActive(count <= 0);
    }
}
} // namespace

// Redraws the count and its advert badge from the profile. Code that changes the number of hints
// has to call this, since nothing here watches the profile.
void PuzzleManager::UpdateHintsAmountText() {
    ShowCount(scene.play.hintsAmountText, scene.play.hintsAdImage, gameManager->saveData.profile.hints);
    MarkStateChanged();
}

void PuzzleManager::UpdateImageBGHintsAmountText() {
    ShowCount(scene.play.imageBGHintsAmountText, scene.play.imageBGHintsAdImage,
              gameManager->saveData.profile.imageBgHints);
    MarkStateChanged();
}

// Uses one standard hint, or offers an advert for one when the count is zero.
void PuzzleManager::ActivateHint() {
    if (isPuzzleCompleted || IsBoardBlocked() || gameManager == nullptr) {
        return;
    }
    PlayerProfile& profile = gameManager->saveData.profile;
    if (profile.hints > 0) {
        profile.hints -= 1;
        UpdateHintsAmountText();
        ActivateHintEffect();
        hintsUsed += 1;
        if (scene.sfxAudio != nullptr && scene.play.piecePlacedCorrectlySound != nullptr) {
            scene.sfxAudio->PlayOneShot(scene.play.piecePlacedCorrectlySound,
                                        gameManager->GetSfxVolume(0.5f));
        }
        gameManager->GameAnalyticsSendEvent("ActivatedHint:StandardHint");
        return;
    }
    if (gameManager->adsManager == nullptr) {
        return;
    }
    // The reward may arrive much later, so the callback adds to the profile as it is then and does
    // not place a piece by itself.
    const bool shown = gameManager->adsManager->ShowRewardAd(lifetime_.Guard([this] {
        gameManager->saveData.profile.hints += 1;
        UpdateHintsAmountText();
        gameManager->AnalyticsSendEventWatchedAd("StandardHint");
    }));
    if (!shown) {
        OpenNoAdPanel();
    }
}

// Prefers the piece the player last selected, if it is not yet in place, and otherwise picks one
// at random from those still loose.
void PuzzleManager::ActivateHintEffect() {
    if (isPuzzleCompleted || puzzlePiecesNotInPlace.empty()) {
        return;
    }
    PuzzlePiece* piece = lastSelectedPiece;
    if (piece == nullptr || piece->isInPlace) {
        const int last = static_cast<int>(puzzlePiecesNotInPlace.size()) - 1;
        // With 3 loose pieces this asks for Range(0, 3) and needs an index from 0 to 2, so it
        // relies on the upper bound being left out. The list cannot be empty here, because that
        // case returned above.
        piece = puzzlePiecesNotInPlace[static_cast<std::size_t>(Random::Range(0, last + 1))];
    }
    // A piece from the tray has to join the board first; the steps below work on board pieces.
    if (!piece->isInsideBoard) {
        PutPieceInsideBoard(*piece, true);
    }
    // A joined piece is turned together with its whole group, the main piece as well as its
    // members, so that the group still fits together when it is placed.
    if (PuzzlePiece* main = piece->connectedPiecesMain; main != nullptr) {
        main->RotatePiece(PuzzlePieceRotationType::Rotate0);
        for (PuzzlePiece* member : main->connectedPieces) {
            member->RotatePiece(PuzzlePieceRotationType::Rotate0);
        }
    } else {
        piece->RotatePiece(PuzzlePieceRotationType::Rotate0);
    }
    MarkStateChanged();
    // Comes last, when the piece is on the board and unturned, as its cell requires.
    piece->PlacePieceInPlace();
}

// Works only while the timed offer is open. It grants kExtraHintsReward hints for one advert,
// however many the player still has.
void PuzzleManager::ClickExtraHints() {
    if (isPuzzleCompleted || !isExtraHintsButtonEnabled || gameManager->adsManager == nullptr) {
        return;
    }
    const bool shown = gameManager->adsManager->ShowRewardAd(lifetime_.Guard([this] {
        gameManager->saveData.profile.hints += kExtraHintsReward;
        UpdateHintsAmountText();
        gameManager->AnalyticsSendEventWatchedAd("ExtraStandardHints");
        // Hides the button but leaves isExtraHintsButtonEnabled set, so UpdatePlay does not bring
        // it back in the same round.
        if (scene.play.extraHintsButton != nullptr) {
            scene.play.extraHintsButton->SetActive(false);
        }
    }));
    if (!shown) {
        OpenNoAdPanel();
    }
}

// Works once per puzzle: with the picture already under the board a tap is ignored, so no second
// hint is spent for nothing.
void PuzzleManager::ActivateImageBGHint() {
    if (isPuzzleCompleted || imageBgHintActivated || IsBoardBlocked() || gameManager == nullptr) {
        return;
    }
    PlayerProfile& profile = gameManager->saveData.profile;
    if (profile.imageBgHints > 0) {
        profile.imageBgHints -= 1;
        UpdateImageBGHintsAmountText();
        ActivateImageBGHintEffect();
        hintsUsed += 1;
        PlayClickSound();
        gameManager->GameAnalyticsSendEvent("ActivatedHint:ImageBGHint");
        return;
    }
    if (gameManager->adsManager == nullptr) {
        return;
    }
    const bool shown = gameManager->adsManager->ShowRewardAd(lifetime_.Guard([this] {
        gameManager->saveData.profile.imageBgHints += 1;
        UpdateImageBGHintsAmountText();
        gameManager->AnalyticsSendEventWatchedAd("ImageBGHint");
    }));
    if (!shown) {
        OpenNoAdPanel();
    }
}

// Shows the picture without taking a hint, which is why StartPlay can also use it to restore the
// effect.
void PuzzleManager::ActivateImageBGHintEffect() {
    if (isPuzzleCompleted || scene.imageBGRenderer == nullptr) {
        return;
    }
    // Remembers the hint for the rest of the puzzle and closes ActivateImageBGHint to further
    // taps.
    imageBgHintActivated = true;
    scene.imageBGRenderer->gameObject().SetActive(true);
    scene.imageBGRenderer->SetSprite(puzzleImageSprite);
    MarkStateChanged();
}
