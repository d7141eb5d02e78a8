// The puzzle-settings panel's choices, pictures, reward and start rules.
#include "menu/PuzzleSettingsManager.h"

#include "ads/AdsManager.h"
#include "catalogue/SpriteListData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "look/ChoiceLook.h"
#include "look/RoundedPicture.h"
#include "menu/MainMenuManager.h"
#include "platform/localization/Localization.h"
#include "puzzle/SharedAssetsData.h"
#include "state/GameManager.h"

#include <algorithm>
#include <cmath>

namespace {
/// How many of the most recently offered pictures are never offered again.
constexpr std::size_t kRecentPictures = 10;
// The two positions differ only in x: with the badge shown the label sits 35 units further left at
// the same height.
constexpr Vector2 kStartLabelPosition{0.0f, -1.5f};
constexpr Vector2 kStartLabelPositionWithBadge{-35.0f, -1.5f};

// Halves round away from zero, so 2.5 gives 3. The value must be finite and fit an int, which is
// why ClampCustomSize tests for that before calling it.
int RoundToInt(float value) {
    return static_cast<int>(std::lround(value));
}

// A button without a ChoiceLook is left as it is, but the button pointer itself must not be null.
void ShowSelected(Button* button, bool selected) {
    if (auto* look = button->gameObject().GetComponent<ChoiceLook>()) {
        look->SetSelected(selected);
    }
}

void MoveLabel(Text* label, Vector2 position) {
    if (label != nullptr) {
        RectTransform::Of(label->gameObject())->SetAnchoredPosition(position);
    }
}
} // namespace

// Only a reference is kept, so the Localization object must outlive this component.
PuzzleSettingsManager::PuzzleSettingsManager(Localization& localization) : localization_(localization) {}

// Each axis is rounded first and clamped afterwards. With the default range of 2 to 100, {7.6,
// 250} becomes {8, 100} and {1, 5} becomes {2, 5}. customSizeMin must not exceed customSizeMax,
// because std::clamp is undefined for a reversed range.
Vector2 PuzzleSettingsManager::ClampCustomSize(Vector2 size) const {
    const auto clampAxis = [this](float value) {
        // NaN and infinity have no meaningful rounded integer, so they are replaced by the minimum
        // before the rounding is reached.
        if (!std::isfinite(value)) {
            return static_cast<float>(customSizeMin);
        }
        return static_cast<float>(std::clamp(RoundToInt(value), customSizeMin, customSizeMax));
    };
    return {clampAxis(size.x), clampAxis(size.y)};
}

// Runs on every OnEnable, so it must undo whatever an earlier showing left behind: button states,
// tint, badge, label position and the started flag. Without a GameManager it returns early and the
// panel keeps its previous state.
void PuzzleSettingsManager::Setup() {
    gameManager = GameManager::Instance;
    if (gameManager == nullptr) {
        return;
    }
    gameManager->continuePuzzle = false;
    // StartGame returns at once while this flag is set, so without the reset a panel shown again
    // could not start another puzzle.
    isStarted_ = false;
    SaveData& save = gameManager->saveData;
    const PuzzleSettings& last = save.puzzleSave.puzzleSettings;
    selectedConnectorType = last.connectorType;
    // The saved columns and rows are reduced to a piece count here, because presets are compared
    // by count: 4 by 4 becomes 16.
    sizeSelected = RoundToInt(last.puzzleSize.x * last.puzzleSize.y);
    isRotatablePieces = last.isRotatablePieces;
    if (rotatablePiecesToggle != nullptr) {
        // Set without notifying, so that restoring the saved choice does not count as the player's
        // tap on the toggle.
        rotatablePiecesToggle->SetIsOnWithoutNotify(isRotatablePieces);
    }

    // A size saved by an older version or edited by hand is brought back into the sliders' range.
    puzzleCustomSize = ClampCustomSize(save.puzzleCustomSize);
    // The clamped size goes back into the save too, so the save and the panel agree from here on.
    save.puzzleCustomSize = puzzleCustomSize;
    newPuzzleCustomSize = puzzleCustomSize;
    ShowCustomSizeTexts(puzzleCustomSize);

    bool matched = false;
    // A button that is not interactable marks the chosen preset. The two lists run in parallel,
    // and the shorter one bounds the loop.
    for (std::size_t i = 0; i < piecesAmountButton.size() && i < piecesAmounts.size(); ++i) {
        const bool isThisSize = piecesAmounts[i] == sizeSelected;
        piecesAmountButton[i]->SetInteractable(!isThisSize);
        matched = matched || isThisSize;
    }
    TintCustomButton(Color::white());
    // No preset has the last puzzle's count. If the last puzzle was 7 by 5 and the stored custom
    // size is also 7 by 5, both give 35 and the custom tile is chosen, with sizeSelected turning
    // from 35 into kCustomSize. If the custom size gives another count, the first preset is taken
    // instead.
    if (!matched && !piecesAmountButton.empty()) {
        if (sizeSelected == RoundToInt(puzzleCustomSize.x * puzzleCustomSize.y)) {
            TintCustomButton(kCustomSelectedTint);
            sizeSelected = kCustomSize;
        } else {
            piecesAmountButton.front()->SetInteractable(false);
            sizeSelected = piecesAmounts.empty() ? 16 : piecesAmounts.front();
        }
    }
    // Has to follow the matching above, since it reads the buttons' interactable state as well as
    // puzzleCustomSize.
    MarkSizeButtons(sizeSelected);

    bool connectorMatched = false;
    for (std::size_t i = 0; i < ConnectorTypeButtons.size(); ++i) {
        // A button's index is compared with the enum's numeric value, so the order of
        // ConnectorTypeButtons must follow the order of the enum.
        const bool isThisType = static_cast<int>(i) == static_cast<int>(selectedConnectorType);
        ConnectorTypeButtons[i]->SetInteractable(!isThisType);
        connectorMatched = connectorMatched || isThisType;
    }
    // A saved connector type with no button falls back to Rect, which this code pairs with the
    // button at index 1.
    if (!connectorMatched && ConnectorTypeButtons.size() > 1) {
        ConnectorTypeButtons[1]->SetInteractable(false);
        selectedConnectorType = PuzzlePieceConnectorType::Rect;
    }
    // The looks are derived from the interactable state in a second pass, so they also cover the
    // fallback choice made just above.
    for (Button* button : ConnectorTypeButtons) {
        ShowSelected(button, !button->interactable());
    }

    // Badge and label start in their plain state; only the pre-chosen branch below may switch them
    // to the advert arrangement.
    if (startButtonAdObject != nullptr) {
        startButtonAdObject->SetActive(false);
    }
    MoveLabel(startButtonText, kStartLabelPosition);

    // A non-empty name means the picture was picked before the panel opened: its frame replaces
    // the random slots and the replace button. The else branch reverses each of these visibility
    // changes, since the same panel serves both cases.
    if (!gameManager->preChosenPuzzleImageName.empty()) {
        if (puzzleImagePrechosenFrame != nullptr) {
            puzzleImagePrechosenFrame->SetActive(true);
        }
        for (Image* border : puzzleImageBorders) {
            border->gameObject().SetActive(false);
        }
        if (replaceImageButton != nullptr) {
            replaceImageButton->gameObject().SetActive(false);
        }
        // The name is kept even if no sprite is found for it. StartGame tests the name and not the
        // sprite.
        puzzleImageName_ = gameManager->preChosenPuzzleImageName;
        puzzleImageSprite =
            puzzleImagesData != nullptr ? puzzleImagesData->GetSprite(puzzleImageName_) : nullptr;
        if (puzzleImagePrechosen != nullptr) {
            puzzleImagePrechosen->SetSprite(puzzleImageSprite);
        }
        // The badge first appears at three started puzzles. It is decided here once and does not
        // follow later changes of size.
        if (save.profile.playerStats.puzzlesStarted > 2 && IsPickedPictureKind()) {
            if (startButtonAdObject != nullptr) {
                startButtonAdObject->SetActive(true);
            }
            MoveLabel(startButtonText, kStartLabelPositionWithBadge);
        }
    } else {
        if (puzzleImagePrechosenFrame != nullptr) {
            puzzleImagePrechosenFrame->SetActive(false);
        }
        if (replaceImageButton != nullptr) {
            replaceImageButton->gameObject().SetActive(true);
        }
        for (Image* border : puzzleImageBorders) {
            border->gameObject().SetActive(true);
        }
        // Pictures already offered are shown again when the panel reopens, provided that each slot
        // has a name and the catalogue still has its sprite. Two names for three slots, for
        // example, lead to a fresh draw.
        bool allFound = !gameManager->nextPuzzleNames.empty();
        for (std::size_t k = 0; allFound && k < puzzleImages.size(); ++k) {
            // The order of the tests matters: the index is checked before the name is read, and
            // the catalogue pointer before it is used.
            allFound = k < gameManager->nextPuzzleNames.size() && puzzleImagesData != nullptr &&
                       puzzleImagesData->GetSprite(gameManager->nextPuzzleNames[k]) != nullptr;
        }
        if (!allFound) {
            // Nothing offered yet in this run, or an offered picture is gone: draw new ones.
            ReplaceImage();
        } else {
            for (std::size_t k = 0; k < puzzleImages.size(); ++k) {
                ShowImageInSlot(static_cast<int>(k),
                                puzzleImagesData->GetSprite(gameManager->nextPuzzleNames[k]));
            }
            // Must come after the slots are filled, because the selection copies the sprite and
            // name out of slot 0. The internal variant is used so that opening the panel makes no
            // click sound.
            SelectImageInternal(0);
        }
    }
    // Comes last because the reward depends on the size, rotation and custom size settled above.
    UpdateRewardCoinsText();
    SendFirstTimeEvents();
}

// Each event is guarded by its own flag in the save, so it is sent once per save; one opening can
// send both. gameManager must be set, which Setup has checked.
void PuzzleSettingsManager::SendFirstTimeEvents() {
    FirstTimeUserExperience& ftue = gameManager->saveData.profile.firstTimeUserExperience;
    if (!ftue.firstPuzzleSettingsOpen) {
        gameManager->GameAnalyticsSendEvent("Ftue:firstPuzzleSettingsOpen");
        ftue.firstPuzzleSettingsOpen = true;
    }
    if (gameManager->preChosenPuzzleType == PreChosenPuzzleType::NotPrechosen &&
        !ftue.firstRandomPuzzleOpen) {
        gameManager->GameAnalyticsSendEvent("Ftue:firstRandomPuzzleOpen");
        ftue.firstRandomPuzzleOpen = true;
    }
}

// Keeps the picture and its catalogue name together for SelectImageInternal. A null sprite stores
// an empty name, and selecting that slot then makes StartGame do nothing. A slot beyond the list
// changes neither.
void PuzzleSettingsManager::ShowImageInSlot(int slot, const std::shared_ptr<Sprite>& sprite) {
    const auto index = static_cast<std::size_t>(slot);
    if (index < puzzleImages.size()) {
        puzzleImages[index]->SetSprite(sprite);
    }
    if (slotImageNames_.size() < puzzleImages.size()) {
        slotImageNames_.resize(puzzleImages.size());
    }
    if (index < slotImageNames_.size()) {
        slotImageNames_[index] = sprite != nullptr ? sprite->name() : std::string();
    }
}

void PuzzleSettingsManager::ReplaceImage() {
    if (gameManager == nullptr || puzzleImagesData == nullptr) {
        return;
    }
    gameManager->nextPuzzleNames.clear();
    // A reference into the save, so each pick recorded below is remembered beyond this panel.
    std::vector<std::string>& recent = gameManager->saveData.lastPuzzleImages;
    for (std::size_t i = 0; i < puzzleImages.size(); ++i) {
        // Rebuilt for each slot, so a picture just picked for slot 0 is already excluded when slot
        // 1 is drawn. Owned pictures go only into this copy and never use up places in the recent
        // list.
        std::vector<std::string> excluded = recent;
        for (const GameItem& item : gameManager->GetOwnedItems(GameItemCategory::PuzzleImage)) {
            excluded.push_back(item.type);
        }
        const std::shared_ptr<Sprite> pick = puzzleImagesData->GetRandomSpriteDifferent(excluded);
        // With nothing left to offer, the remaining slots keep their earlier pictures.
        // nextPuzzleNames then has fewer names than there are slots, so the next Setup draws
        // again.
        if (pick == nullptr) {
            Log::Warning("No catalogue picture to offer");
            break;
        }
        recent.push_back(pick->name());
        // The oldest entry is at the front. A full list of 10 grows to 11 with the new pick and
        // drops back to 10 here.
        if (recent.size() > kRecentPictures) {
            recent.erase(recent.begin());
        }
        ShowImageInSlot(static_cast<int>(i), pick);
        gameManager->nextPuzzleNames.push_back(pick->name());
    }
    SelectImageInternal(0);
}

// An index outside the slots, including a negative one that turns into a huge size_t, gives the
// borders the normal colour or marks a border without a slot, and leaves the chosen picture as it
// was.
void PuzzleSettingsManager::SelectImageInternal(int index) {
    for (std::size_t i = 0; i < puzzleImageBorders.size(); ++i) {
        puzzleImageBorders[i]->SetColor(static_cast<int>(i) == index ? borderSelectedColor
                                                                     : borderNormalColor);
    }
    const auto slot = static_cast<std::size_t>(index);
    if (slot < puzzleImages.size()) {
        puzzleImageSprite = puzzleImages[slot]->sprite();
        puzzleImageName_ = slot < slotImageNames_.size() ? slotImageNames_[slot] : std::string();
    }
}

// The player's way of choosing a picture: the same selection as Setup and ReplaceImage make, plus
// the click sound.
void PuzzleSettingsManager::SelectImage(int index) {
    SelectImageInternal(index);
    PlayClickSound();
}

// New pictures are drawn only after an advert was shown; otherwise the offered ones stay and the
// no-advert panel opens.
void PuzzleSettingsManager::ClickReplaceImage() {
    if (gameManager == nullptr) {
        return;
    }
    PlayClickSound();
    gameManager->GameAnalyticsSendEvent("Menu:ClickReplaceRandomImage");
    // The advert may finish after this component is gone. The callback therefore holds its own
    // copy of the watch and checks it before touching any member.
    LifetimeToken::Watch alive = lifetime();
    gameManager->adsManager->ShowInterstitialAd([this, alive](bool isAdShown) {
        if (!alive.alive()) {
            return;
        }
        if (isAdShown) {
            ReplaceImage();
            gameManager->AnalyticsSendEventWatchedAd("ReplaceImage");
        } else {
            OpenNoAdPanel();
        }
    });
}

void PuzzleSettingsManager::TintCustomButton(Color tint) {
    // The tint is recorded only if the custom entry is the last one in piecesAmounts, so the
    // layout has to put it there.
    if (piecesAmountButton.empty() || piecesAmounts.empty() || piecesAmounts.back() != kCustomSize) {
        return;
    }
    // The tile shows the choice through its ChoiceLook (MarkSizeButtons); the tint is the record of it.
    customButtonTint_ = tint;
}

void PuzzleSettingsManager::MarkSizeButtons(int size) {
    for (std::size_t i = 0; i < piecesAmountButton.size() && i < piecesAmounts.size(); ++i) {
        // Presets are recognised by being non-interactable, but the custom tile needs the size
        // argument: CloseCustomSizePanel leaves every button interactable, its own included.
        const bool chosen =
            piecesAmounts[i] == kCustomSize ? size == kCustomSize : !piecesAmountButton[i]->interactable();
        ShowSelected(piecesAmountButton[i], chosen);
    }
    // Columns come first, so a size with x = 7 and y = 5 reads 7 × 5.
    if (customSizeButtonText != nullptr) {
        customSizeButtonText->SetText(std::to_string(RoundToInt(puzzleCustomSize.x)) + " \u00d7 " +
                                      std::to_string(RoundToInt(puzzleCustomSize.y)));
    }
}

void PuzzleSettingsManager::SetPuzzleSize(int size) {
    for (std::size_t i = 0; i < piecesAmountButton.size() && i < piecesAmounts.size(); ++i) {
        if (piecesAmounts[i] == size) {
            piecesAmountButton[i]->SetInteractable(false);
        } else {
            piecesAmountButton[i]->SetInteractable(true);
        }
    }
    // White records that the custom size is no longer the choice; CloseCustomSizePanel sets the
    // other tint.
    TintCustomButton(Color::white());
    sizeSelected = size;
    // Follows the loop above, whose interactable states it turns into the visible selection.
    MarkSizeButtons(size);
    UpdateRewardCoinsText();
    PlayClickSound();
}

void PuzzleSettingsManager::SetConnectorType(int connectorType) {
    for (std::size_t i = 0; i < ConnectorTypeButtons.size(); ++i) {
        const bool chosen = static_cast<int>(i) == connectorType;
        ConnectorTypeButtons[i]->SetInteractable(!chosen);
        ShowSelected(ConnectorTypeButtons[i], chosen);
    }
    // The button index is cast straight to the enum, the same pairing that Setup relies on.
    selectedConnectorType = static_cast<PuzzlePieceConnectorType>(connectorType);
    UpdateRewardCoinsText();
    PlayClickSound();
}

void PuzzleSettingsManager::TogglePiecesRotation(bool value) {
    PlayClickSound();
    // Stored before the reward is updated, since the reward is computed from this member.
    isRotatablePieces = value;
    UpdateRewardCoinsText();
}

void PuzzleSettingsManager::ShowReward(int coins) {
    const std::string text = std::to_string(coins);
    if (rewardCoinsText != nullptr) {
        rewardCoinsText->SetText(text);
    }
    if (customRewardCoinsText != nullptr) {
        customRewardCoinsText->SetText(text);
    }
}

void PuzzleSettingsManager::UpdateRewardCoinsText() {
    if (sharedAssetsData != nullptr) {
        // sizeSelected may be kCustomSize (-1), which holds no piece count, so the custom size is
        // passed along with it.
        ShowReward(sharedAssetsData->GetPuzzleCoinsWorth(sizeSelected, isRotatablePieces, puzzleCustomSize));
    }
}

void PuzzleSettingsManager::SetPiecesAmountText(int amount) {
    if (customPiecesAmountText != nullptr) {
        customPiecesAmountText->SetText(localization_.GetLocalizedString("MainMenu/Pieces Amount") + ": " +
                                        std::to_string(amount));
    }
}

// y holds the rows and x the columns: {7, 5} shows 5 rows, 7 columns and 35 pieces.
void PuzzleSettingsManager::ShowCustomSizeTexts(Vector2 size) {
    if (customRowsAmountText != nullptr) {
        customRowsAmountText->SetText(std::to_string(RoundToInt(size.y)));
    }
    if (customColumnsAmountText != nullptr) {
        customColumnsAmountText->SetText(std::to_string(RoundToInt(size.x)));
    }
    SetPiecesAmountText(RoundToInt(size.x * size.y));
    if (customRowsSlider != nullptr) {
        // Moving the sliders silently keeps their listeners from treating this display update as
        // the player's input.
        customRowsSlider->SetValueWithoutNotify(static_cast<float>(RoundToInt(size.y)));
    }
    if (customColumnsSlider != nullptr) {
        customColumnsSlider->SetValueWithoutNotify(static_cast<float>(RoundToInt(size.x)));
    }
}

void PuzzleSettingsManager::OpenCustomSizePanel() {
    if (customSizePanel == nullptr) {
        return;
    }
    customSizePanel->SetActive(true);
    PlayClickSound();
    // The sliders edit this draft, while puzzleCustomSize stays unchanged until the panel is
    // closed with CloseCustomSizePanel. Copying afresh also drops a draft left by an earlier
    // cancel.
    newPuzzleCustomSize = puzzleCustomSize;
    const int pieces = RoundToInt(puzzleCustomSize.x * puzzleCustomSize.y);
    if (sharedAssetsData != nullptr) {
        // Previews the reward for the custom size by its piece count, because sizeSelected may
        // still name a preset at this point.
        ShowReward(sharedAssetsData->GetPuzzleCoinsWorth(pieces, isRotatablePieces));
    }
    ShowCustomSizeTexts(newPuzzleCustomSize);
    if (gameManager != nullptr) {
        gameManager->GameAnalyticsSendEvent("Menu:OpenCustomSize");
    }
}

void PuzzleSettingsManager::SetCustomSizeRows(float size) {
    // The value is passed on both axes only to reuse the clamp, and just y is taken. A slider
    // value of 12.4 gives 12 rows; with 7 columns the panel then shows 84 pieces.
    newPuzzleCustomSize.y = ClampCustomSize({size, size}).y;
    if (customRowsAmountText != nullptr) {
        customRowsAmountText->SetText(std::to_string(RoundToInt(newPuzzleCustomSize.y)));
    }
    const int pieces = RoundToInt(newPuzzleCustomSize.x * newPuzzleCustomSize.y);
    SetPiecesAmountText(pieces);
    if (sharedAssetsData != nullptr) {
        ShowReward(sharedAssetsData->GetPuzzleCoinsWorth(pieces, isRotatablePieces));
    }
}

void PuzzleSettingsManager::SetCustomSizeColumns(float size) {
    // The counterpart for columns: 9.6 becomes 10, and with 5 rows that makes 50 pieces. The rows
    // of the draft stay untouched.
    newPuzzleCustomSize.x = ClampCustomSize({size, size}).x;
    if (customColumnsAmountText != nullptr) {
        customColumnsAmountText->SetText(std::to_string(RoundToInt(newPuzzleCustomSize.x)));
    }
    const int pieces = RoundToInt(newPuzzleCustomSize.x * newPuzzleCustomSize.y);
    SetPiecesAmountText(pieces);
    if (sharedAssetsData != nullptr) {
        ShowReward(sharedAssetsData->GetPuzzleCoinsWorth(pieces, isRotatablePieces));
    }
}

// Accepts the draft as the custom size and selects it. A call while the panel is already closed
// does nothing, so it cannot switch a preset choice to custom. The save receives the new size only
// in StartGame.
void PuzzleSettingsManager::CloseCustomSizePanel() {
    if (customSizePanel == nullptr || !customSizePanel->activeSelf()) {
        return;
    }
    customSizePanel->SetActive(false);
    puzzleCustomSize = ClampCustomSize(newPuzzleCustomSize);
    // Clears the mark of the previously chosen preset; otherwise MarkSizeButtons would show it as
    // selected beside the custom tile.
    for (std::size_t i = 0; i < piecesAmountButton.size(); ++i) {
        piecesAmountButton[i]->SetInteractable(true);
    }
    TintCustomButton(kCustomSelectedTint);
    sizeSelected = kCustomSize;
    MarkSizeButtons(sizeSelected);
    UpdateRewardCoinsText();
    PlayClickSound();
}

void PuzzleSettingsManager::CancelCustomSizePanel() {
    if (customSizePanel == nullptr || !customSizePanel->activeSelf()) {
        return;
    }
    customSizePanel->SetActive(false);
    // The sliders have overwritten the reward texts with the draft's value, so the reward of the
    // choice still in force is put back. Size and selection were never changed.
    UpdateRewardCoinsText();
    PlayClickSound();
}

// Decides both the badge in Setup and the advert path in StartGame. A kind not listed takes the
// path of the random pictures. gameManager must not be null.
bool PuzzleSettingsManager::IsPickedPictureKind() const {
    switch (gameManager->preChosenPuzzleType) {
    case PreChosenPuzzleType::Gallery:
    case PreChosenPuzzleType::CreatedPuzzle:
    case PreChosenPuzzleType::MysteryPuzzle:
    case PreChosenPuzzleType::GeneratedPuzzle:
        return true;
    default:
        return false;
    }
}

// The kinds here mirror those in IsPickedPictureKind. StartGame asks for the name only after that
// test succeeded, so it does not reach the default.
std::string PuzzleSettingsManager::WatchedAdName() const {
    switch (gameManager->preChosenPuzzleType) {
    case PreChosenPuzzleType::Gallery:
        return "StartGalleryPuzzle";
    case PreChosenPuzzleType::CreatedPuzzle:
        return "StartCreatedPuzzle";
    case PreChosenPuzzleType::MysteryPuzzle:
        return "StartMysteryPuzzle";
    case PreChosenPuzzleType::GeneratedPuzzle:
        return "StartGeneratedPuzzle";
    default:
        return "Start";
    }
}

void PuzzleSettingsManager::StartChosenPuzzle() {
    // StartGame tests the flag too, but it is set only here, after the advert. Two taps can
    // therefore both have a callback pending, and this test drops the second.
    if (isStarted_) {
        return;
    }
    isStarted_ = true;
    gameManager->StartGame();
}

void PuzzleSettingsManager::StartGame() {
    // An empty picture name means that nothing usable is selected, for instance when the catalogue
    // had no picture to offer.
    if (gameManager == nullptr || isStarted_ || puzzleImageName_.empty()) {
        return;
    }
    // A start is refused while the menu is in another state; without a menu instance this
    // condition is not applied.
    if (MainMenuManager::Instance != nullptr &&
        MainMenuManager::Instance->currentMenuState != MainMenuStateType::PuzzleSettings) {
        return;
    }
    // All choices are written before an advert is requested, because its callback goes straight to
    // the game manager's StartGame.
    PuzzleSettings& settings = gameManager->puzzleSettings;
    settings.connectorType = selectedConnectorType;
    if (sizeSelected == kCustomSize) {
        puzzleCustomSize = ClampCustomSize(puzzleCustomSize);
        settings.puzzleSize = puzzleCustomSize;
        gameManager->saveData.puzzleCustomSize = puzzleCustomSize;
    } else {
        // Presets are square, so the side is the rounded root of the count: 64 gives 8 by 8. A
        // count that is no square would change, as 50 becomes 7 by 7, or 49 pieces.
        const auto side = static_cast<float>(RoundToInt(std::sqrt(static_cast<float>(sizeSelected))));
        settings.puzzleSize = {side, side};
    }
    settings.isRotatablePieces = isRotatablePieces;
    settings.puzzleImageName = puzzleImageName_;

    PlayClickSound();
    const PlayerStats& stats = gameManager->saveData.profile.playerStats;
    // Reports the first three starts, numbered from one: a stored count of 0 sends the suffix 1,
    // and 2 sends 3.
    if (stats.puzzlesStarted >= 0 && stats.puzzlesStarted <= 2) {
        gameManager->GameAnalyticsSendEvent("Ftue:ClickPuzzleStart:" +
                                            std::to_string(stats.puzzlesStarted + 1));
    }

    LifetimeToken::Watch alive = lifetime();
    AdsManager& ads = *gameManager->adsManager;
    if (IsPickedPictureKind()) {
        const std::string watched = WatchedAdName();
        // Both conditions are needed for the reward advert. With three or more puzzles started, 8
        // by 8 is exactly 64 and still takes the interstitial branch, while 9 by 9 is 81 and asks
        // for the reward advert.
        if (stats.puzzlesStarted > 2 && settings.GetPiecesAmount() > 64) {
            const bool isShown = ads.ShowRewardAd([this, alive, watched] {
                if (!alive.alive()) {
                    return;
                }
                gameManager->AnalyticsSendEventWatchedAd(watched);
                StartChosenPuzzle();
            });
            // The puzzle starts only from the reward callback. A false result here opens the
            // no-advert panel instead.
            if (!isShown) {
                OpenNoAdPanel();
            }
        } else {
            ads.ShowInterstitialAd([this, alive, watched](bool isAdShown) {
                if (!alive.alive()) {
                    return;
                }
                // The statistics are read again when the callback runs, and not taken from the
                // moment of the tap.
                const PlayerStats& now = gameManager->saveData.profile.playerStats;
                if (!isAdShown) {
                    // A missing advert does not block a newcomer's first puzzle: with none started
                    // and a play time below 1, the puzzle starts anyway. Everyone else gets the
                    // no-advert panel.
                    if (now.timePlayed < 1.0f && now.puzzlesStarted == 0) {
                        gameManager->GameAnalyticsSendEvent("Ad:FirstPuzzleNoFill");
                        StartChosenPuzzle();
                    } else {
                        OpenNoAdPanel();
                    }
                    return;
                }
                gameManager->AnalyticsSendEventWatchedAd(watched);
                StartChosenPuzzle();
            });
        }
        // Picked pictures leave here, so they neither raise the session's advert counter nor clear
        // the offered names.
        return;
    }

    // The very first puzzle with a random picture starts without requesting an advert, but it
    // still raises the session counter.
    if (stats.puzzlesStarted == 0) {
        gameManager->sessionInterstitialAdCounter += 1;
        StartChosenPuzzle();
    } else {
        ads.ShowInterstitialAd([this, alive](bool isAdShown) {
            if (!alive.alive()) {
                return;
            }
            // If no advert was shown, the puzzle still starts while the session counter is 0;
            // after that a missing advert opens the no-advert panel.
            if (!isAdShown && gameManager->sessionInterstitialAdCounter != 0) {
                OpenNoAdPanel();
            } else {
                StartChosenPuzzle();
            }
        });
        // Raised after the request, so a callback that runs inside ShowInterstitialAd still sees
        // the old count, and one that runs later sees the raised count.
        gameManager->sessionInterstitialAdCounter += 1;
    }
    // Emptying the list makes the next Setup draw new pictures. The current choice is unaffected,
    // since its name was already copied into the settings.
    if (gameManager->preChosenPuzzleImageName.empty() && !gameManager->nextPuzzleNames.empty()) {
        gameManager->nextPuzzleNames.clear();
    }
}

void PuzzleSettingsManager::ReturnToMainMenu() {
    PlayClickSound();
    if (MainMenuManager::Instance != nullptr) {
        MainMenuManager::Instance->ClosePuzzleSettings();
    }
}

void PuzzleSettingsManager::OpenNoAdPanel() {
    if (noAdPanel != nullptr) {
        noAdPanel->SetActive(true);
    }
}

void PuzzleSettingsManager::PlayClickSound() {
    // gameManager is filled in by Setup, so clicks stay silent until Setup has found one.
    if (sfxAudio != nullptr && sharedAssetsData != nullptr && gameManager != nullptr) {
        sfxAudio->PlayOneShot(sharedAssetsData->menuButtonClickSound, gameManager->GetSfxVolume(0.5f));
    }
}
