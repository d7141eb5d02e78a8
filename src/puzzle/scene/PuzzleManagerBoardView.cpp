// The board view switches (edge pieces only, background scheme, the full picture, pieces back to the
// tray), the no-advert panel that blocks the board while it waits for an advert, and the play state's
// start, per-frame work and description.
#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/SpriteMesh.h"
#include "puzzle/scene/PuzzleManager.h"
#include "state/GameManager.h"
#include "tools/Tools.h"

#include <nlohmann/json.hpp>

namespace {
// Runs the board's view buttons, the no-advert panel and the play state's start and frame update.
// Taps are turned away once the puzzle is completed or while IsBoardBlocked says so; those that
// pass change the board, play the click sound and send a first-use event. OpenNoAdPanel is where
// the advert requests of the hints and the reward panel end up when none can be shown, and
// UpdatePlay closes the panel again once a retry succeeds. Most changes end in MarkStateChanged,
// and DescribePlay reports the resulting state as JSON.
FirstTimeUserExperience& Ftue(GameManager& gm) {
    return gm.saveData.profile.firstTimeUserExperience;
}

bool IsShown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}
} // namespace

// The guarded entry for a tap. ChangePieceType itself checks only for completion, so calling it
// directly also works while the board is blocked.
void PuzzleManager::ChangePieceTypeClick() {
    if (isPuzzleCompleted || IsBoardBlocked()) {
        return;
    }
    ChangePieceType();
    PlayClickSound();
    SendFirstTimeEvent(Ftue(*gameManager).firstPiecesTypeChange, "Ftue:firstPiecesTypeChange");
}

// Flips between all pieces and border pieces, then rebuilds the tray list from the pieces that are
// not on the board. Example: with every border piece already on the board, round one switches to
// edge-only and finds nothing, and round two switches back and lists all loose pieces. The second
// round always ends the loop, because the all-pieces branch never continues.
void PuzzleManager::ChangePieceType() {
    if (isPuzzleCompleted) {
        return;
    }
    // At most two rounds: edge-only with no border piece left to show goes straight back to all pieces.
    for (int round = 0; round < 2; ++round) {
        isOnlyEdgePieces = !isOnlyEdgePieces;
        if (Text* glyph = scene.play.puzzlePieceButtonImg; glyph != nullptr) {
            glyph->SetText(IconFont::MaterialIcons().Glyph(isOnlyEdgePieces ? "crop_free" : "extension"));
        }
        ClearPiecesOutsideBoard();
        // Pieces that leave the tray list (inner ones in edge-only mode) are parked out of sight.
        for (PuzzlePiece* piece : puzzlePiecesOutsideBoard) {
            piece->transform().SetPosition(outOfSightPos);
        }
        puzzlePiecesOutsideBoard.clear();
        const auto columns = static_cast<std::size_t>(puzzleSize.x);
        const auto rows = static_cast<std::size_t>(puzzleSize.y);
        if (isOnlyEdgePieces) {
            const auto add = [this](PuzzlePiece* piece) {
                if (!piece->isInsideBoard) {
                    puzzlePiecesOutsideBoard.push_back(piece);
                }
            };
            // The first and last row, corners included. On a 4 by 3 board this loop offers 8
            // pieces and the next one 2, which leaves out just the 2 inner ones.
            for (std::size_t c = 0; c < columns; ++c) {
                add(puzzlePieces[c][0]);
                add(puzzlePieces[c][rows - 1]);
            }
            // Starts at 1 and stops before the last row, since the corners were added above and
            // would otherwise be in the tray twice.
            for (std::size_t r = 1; r + 1 < rows; ++r) {
                add(puzzlePieces[0][r]);
                add(puzzlePieces[columns - 1][r]);
            }
            if (puzzlePiecesOutsideBoard.empty()) {
                continue;
            }
        } else {
            for (PuzzlePiece* piece : puzzlePiecesArr) {
                if (!piece->isInsideBoard) {
                    puzzlePiecesOutsideBoard.push_back(piece);
                }
            }
        }
        Tools::Shuffle(puzzlePiecesOutsideBoard);
        // The old scroll offset belonged to a list of another length and order, so the new one is
        // shown from its start.
        scrollPos = 0.0f;
        PositionPiecesOutsideBoard();
        break;
    }
    MarkStateChanged();
}

void PuzzleManager::ChangeBG() {
    if (isPuzzleCompleted || IsBoardBlocked()) {
        return;
    }
    // Anything that is not White becomes White, so the switch only ever alternates between these
    // two schemes.
    puzzleBGType = puzzleBGType == PuzzleBGType::White ? PuzzleBGType::Black : PuzzleBGType::White;
    SetBG();
    PlayClickSound();
    SendFirstTimeEvent(Ftue(*gameManager).firstBGChange, "Ftue:firstBGChange");
}

void PuzzleManager::ToggleShowFinalImage() {
    if (isPuzzleCompleted || IsBoardBlocked() || scene.puzzleFinalImage == nullptr) {
        return;
    }
    // The press of this very tap already hid the picture (any press does): it stays hidden.
    if (isDisabledShowImageThisTouch) {
        // The flag is good for one tap: clearing it here lets the next tap toggle the picture
        // again.
        isDisabledShowImageThisTouch = false;
        return;
    }
    GameObject& image = scene.puzzleFinalImage->gameObject();
    image.SetActive(!image.activeSelf());
    PlayClickSound();
    SendFirstTimeEvent(Ftue(*gameManager).firstShowFinalImage, "Ftue:firstShowFinalImage");
    MarkStateChanged();
}

// Sends single loose pieces from the board back to the tray. Pieces joined in a group stay where
// they are, so joins already made are kept, and pieces already in the tray are skipped.
void PuzzleManager::ClickReturnPieces() {
    if (isPuzzleCompleted || IsBoardBlocked()) {
        return;
    }
    // A copy, so the loop stays valid even if putting a piece back changes the list of pieces not
    // in place.
    const std::vector<PuzzlePiece*> loose = puzzlePiecesNotInPlace;
    for (PuzzlePiece* piece : loose) {
        if (piece->IsInGroup() || !piece->isInsideBoard) {
            continue;
        }
        // The piece gets its tray state and tray scale before it is handed over to be put back
        // outside the board.
        piece->isInsideBoard = false;
        piece->transform().SetLocalScale(outsideBoardPieceScale);
        PutPieceOutsideBoard(*piece);
    }
    PlayClickSound();
    SendFirstTimeEvent(Ftue(*gameManager).firstReturnPieces, "Ftue:firstReturnPieces");
    MarkStateChanged();
}

// Called when a rewarded advert could not be shown, both during play and on the reward panel after
// completion.
void PuzzleManager::OpenNoAdPanel() {
    if (scene.play.noAdPanel != nullptr) {
        scene.play.noAdPanel->SetActive(true);
    }
    // After completion there is no play left to hold up, so the panel is shown without its
    // blocking flag. DescribePlay then lists the panel but reports noAdPanel as false under
    // "blocked".
    if (!isPuzzleCompleted) {
        isNoAdPanelShown = true;
    }
    MarkStateChanged();
}

void PuzzleManager::CloseNoAdPanel() {
    if (scene.play.noAdPanel != nullptr) {
        scene.play.noAdPanel->SetActive(false);
    }
    // Only the no-advert panel's own reason goes: an open pause panel or tutorial still holds the board.
    isNoAdPanelShown = false;
    MarkStateChanged();
}

void PuzzleManager::StartPlay() {
    if (gameManager == nullptr) {
        return;
    }
    UpdateHintsAmountText();
    UpdateImageBGHintsAmountText();
    // The picture hint was already used on this puzzle, so only its effect is brought back;
    // nothing is taken from the player's count.
    if (imageBgHintActivated) {
        ActivateImageBGHintEffect();
    }
    if (scene.play.extraHintsButton != nullptr) {
        scene.play.extraHintsButton->SetActive(false);
    }
    // The view switches sit just above the tray, and the finish buttons just above the banner, wherever
    // the banner's room put them.
    const float trayTop = piecesCam->rect().yMax();
    const float bannerTop = piecesCam->rect().yMin();
    if (scene.play.toolButtons != nullptr) {
        RectTransform* row = RectTransform::Of(*scene.play.toolButtons);
        // Equal lower and upper anchors in y pin the row to one height, while 0 to 1 in x lets it
        // follow the full width.
        row->SetAnchors({0.0f, trayTop}, {1.0f, trayTop});
    }
    if (scene.play.finishButtons != nullptr) {
        RectTransform* block = RectTransform::Of(*scene.play.finishButtons);
        block->SetAnchors({0.5f, bannerTop}, {0.5f, bannerTop});
    }
}

void PuzzleManager::UpdatePlay() {
    if (gameManager == nullptr) {
        return;
    }
    // Must come before the blocked check below: the open panel itself blocks the board, so after
    // that check it could never be closed from here. The retry is only asked for while the panel
    // is visible.
    if (IsShown(scene.play.noAdPanel) && gameManager->adsManager != nullptr &&
        gameManager->adsManager->ShowAdRetry()) {
        CloseNoAdPanel();
    }
    if (isPuzzleCompleted || IsBoardBlocked()) {
        return;
    }
    // Counts only unblocked play, so pauses, the tutorial and the no-advert panel do not use up
    // the offer's time.
    extraHintsTimer += Time::deltaTime();
    // End of one round: the button goes and the timer restarts at zero, so the offer returns after
    // another kExtraHintsShownAt of play.
    if (extraHintsTimer >= kExtraHintsHiddenAt) {
        isExtraHintsButtonEnabled = false;
        if (scene.play.extraHintsButton != nullptr) {
            scene.play.extraHintsButton->SetActive(false);
        }
        extraHintsTimer = 0.0f;
        MarkStateChanged();
    } else if (extraHintsTimer >= kExtraHintsShownAt && !isExtraHintsButtonEnabled) {
        // Makes the button and its event come once a round. A claimed reward hides the button but
        // leaves this flag set, so the button stays away until the next round.
        isExtraHintsButtonEnabled = true;
        if (scene.play.extraHintsButton != nullptr) {
            scene.play.extraHintsButton->SetActive(true);
        }
        gameManager->GameAnalyticsSendEvent("Ad:extraHintsButtonShown");
        MarkStateChanged();
    }
}

void PuzzleManager::DescribePlay(nlohmann::ordered_json& out) const {
    // Indexed by the numeric value of finishStage, so the names must keep the order of the
    // FinishStage values, and a new stage needs its name at the matching position.
    static constexpr const char* kStages[] = {"playing", "effect", "reward", "final", "left"};
    const PuzzlePlayObjects& ui = scene.play;
    out["completed"] = isPuzzleCompleted;
    out["finish"] = kStages[static_cast<int>(finishStage)];
    out["blocked"] = {{"pause", isPaused}, {"noAdPanel", isNoAdPanelShown}, {"tutorial", isTutorialShown}};
    out["solveTime"] = SolveTimeNow();
    out["edgeOnly"] = isOnlyEdgePieces;
    // Asks for visibility in the hierarchy, so a picture switched on under a hidden parent counts
    // as not shown.
    out["pictureShown"] = scene.puzzleFinalImage != nullptr && IsShown(&scene.puzzleFinalImage->gameObject());
    out["pictureHint"] = imageBgHintActivated;
    // Without a game manager these three keys are left out rather than written as zero.
    if (gameManager != nullptr) {
        out["coins"] = gameManager->GetCoins();
        out["hints"] = gameManager->saveData.profile.hints;
        out["imageBgHints"] = gameManager->saveData.profile.imageBgHints;
    }
    out["coinsShown"] = ui.coinsText != nullptr ? ui.coinsText->text() : "";
    nlohmann::ordered_json panels = nlohmann::ordered_json::array();
    const std::pair<const char*, const GameObject*> named[] = {
        {"PausePanel", ui.pauseScreen},  {"FinishScreen", ui.finishScreen},
        {"RewardPanel", ui.rewardPanel}, {"FinishButtons", ui.finishButtons},
        {"NoAdPanel", ui.noAdPanel},     {"TutorialOverlayPanel", scene.tutorialOverlayPanel}};
    // Lists only panels visible right now, in the fixed order above; a missing object is simply
    // left out.
    for (const auto& [name, object] : named) {
        if (IsShown(object)) {
            panels.push_back(name);
        }
    }
    out["panels"] = std::move(panels);
}
