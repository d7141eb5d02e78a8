// The menu's set-up, scene start, frame step, click sound, back key and labels.
#include "menu/MainMenuManager.h"

#include "ads/AdsManager.h"
#include "catalogue/SpriteListData.h"
#include "catalogue/SpriteTagsData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "look/RoundedPicture.h"
#include "platform/assets/AssetDelivery.h"
#include "platform/localization/Localization.h"
#include "puzzle/SharedAssetsData.h"
#include "state/GameManager.h"

#include <exception>

namespace {
// The same key is used to ask whether the packs are installed and to load their images, so both
// refer to one bundle.
constexpr const char* kBundleKey = "PuzzleBundle1";
/// Above this much memory the catalogue bundle is loaded even before its packs are on the device.
constexpr int kBundleMemoryMB = 1800;
} // namespace

MainMenuManager::MainMenuManager(Localization& localization, AssetDelivery& assetDelivery)
    : localization_(localization), assetDelivery_(assetDelivery) {}

// Registers the menu under its own type and under MenuController, so code that knows only the base
// type finds the same object.
void MainMenuManager::Awake() {
    InProgressIndex = -1;
    SceneInstance<MainMenuManager>::Instance = this;
    SceneInstance<MenuController>::Instance = this;
    selectedTags.clear();
}

// Without a game manager nothing here is set up and the music does not start; the other methods
// that can still run check gameManager themselves.
void MainMenuManager::Start() {
    gameManager = GameManager::Instance;
    if (gameManager == nullptr) {
        Log::Error("MainMenu started without a game manager");
        return;
    }
    CheckOwnImagesOnce();
    RefreshContinuePanel();
    UpdateCoinsAmountText();
    UpdateHintsAmountText();
    gameManager->saveData.CheckNewDay();
    // Gift boxes are bound here by the daily-gifts panel when it is part of the scene.

    const bool giftsDue = gameManager->GetOpenedGiftsAmount() == 0 &&
                          gameManager->saveData.profile.playerStats.puzzlesStarted > 0;
    // Gifts come up only when none has been opened and at least one puzzle was started, so a new
    // player does not meet them on the first visit.
    if (giftsDue && dailyGiftsPanel != nullptr) {
        if (dailyGiftsPanelContinueButton != nullptr) {
            dailyGiftsPanelContinueButton->gameObject().SetActive(false);
        }
        OpenGiftsPanelInternal();
    } else if (gameManager->isStartedRandomPuzzle) {
        // Cleared as it is used, so the settings panel does not open again on the next visit.
        gameManager->isStartedRandomPuzzle = false;
        ShowPuzzleSettingsPanel();
        currentMenuState = MainMenuStateType::PuzzleSettings;
    }

    if (bgmSlider != nullptr) {
        // The saved value is only being displayed, so the slider's listeners must not take it for
        // a change by the player.
        bgmSlider->SetValueWithoutNotify(gameManager->GetBgmVolume(1.0f));
    }
    if (sfxSlider != nullptr) {
        sfxSlider->SetValueWithoutNotify(gameManager->GetSfxVolume(1.0f));
    }
    if (bgmAudio != nullptr) {
        // Read before the next line overwrites it; afterwards the level the scene was built with
        // could no longer be recovered from the source.
        bgmAudioOrignalVolume = bgmAudio->volume();
        bgmAudio->SetVolume(gameManager->GetBgmVolume(bgmAudioOrignalVolume));
        if (!bgmAudio->isPlaying()) {
            bgmAudio->Play();
        }
    }
    UpdateCloudSaveVisual();

    // Has to run before the choice is reset below, since it reads preChosenPuzzleType to decide
    // which panel to reopen.
    ReturnToPreviousPanel();
    gameManager->continuePuzzle = false;
    gameManager->preChosenPuzzleImageName.clear();
    gameManager->preChosenPuzzleType = PreChosenPuzzleType::NotPrechosen;
    StartBundleLoad();
    ApplySavedLanguage();
    Log::Info("MainMenu init finished");
}

// The flag lives on the game manager, not on the menu, so a menu built later under the same
// manager skips the set-up.
void MainMenuManager::CheckOwnImagesOnce() {
    if (gameManager->checkedImages) {
        return;
    }
    if (puzzleImages != nullptr) {
        puzzleImages->Init();
    }
    // The player's own pictures join the catalogue here once the own-puzzles panel loads them.
    gameManager->checkedImages = true;
}

// Shows either the continue card or its placeholder. A saved puzzle whose picture is not in the
// catalogue counts as nothing to continue, and since pictures can arrive later, this runs again
// from BundleLoaded and RefreshLabels.
void MainMenuManager::RefreshContinuePanel() {
    if (gameManager == nullptr || continuePanel == nullptr) {
        return;
    }
    const PuzzleSave& save = gameManager->saveData.puzzleSave;
    std::shared_ptr<Sprite> sprite;
    if (!save.isPuzzleCompleted && puzzleImages != nullptr) {
        sprite = puzzleImages->GetSprite(save.puzzleSettings.puzzleImageName);
    }
    if (continuePlaceholder != nullptr) {
        continuePlaceholder->SetActive(sprite == nullptr);
    }
    if (sprite == nullptr) {
        continuePanel->SetActive(false);
        return;
    }
    if (puzzleImage != nullptr) {
        puzzleImage->SetSprite(sprite);
        puzzleImage->gameObject().SetActive(true);
    }
    continuePanel->SetActive(true);
    if (continuePiecesAmountText != nullptr) {
        // A save at 40 percent of a 100-piece puzzle reads "40% / 100 Pieces".
        continuePiecesAmountText->SetText(std::to_string(save.GetCompletedPercent()) + "% / " +
                                          std::to_string(save.puzzleSettings.GetPiecesAmount()) + " Pieces");
    }
}

void MainMenuManager::ReturnToPreviousPanel() {
    // The player did not press anything here, so PlayClickSound stays silent until the flag is
    // cleared at the end.
    dontPlaySound = true;
    switch (gameManager->preChosenPuzzleType) {
    case PreChosenPuzzleType::Gallery:
        OpenGallery();
        if (galleryContentTransform != nullptr) {
            const Vector2 at = galleryContentTransform->anchoredPosition();
            // Only the vertical position is restored; the horizontal one keeps its current value.
            galleryContentTransform->SetAnchoredPosition({at.x, gameManager->galleryScrollPos});
        }
        break;
    case PreChosenPuzzleType::BoughtImage:
    case PreChosenPuzzleType::CreatedPuzzle:
    case PreChosenPuzzleType::GeneratedPuzzle:
        OpenBoughtPuzzles();
        if (boughtPuzzlesContentTransform != nullptr) {
            const Vector2 at = boughtPuzzlesContentTransform->anchoredPosition();
            boughtPuzzlesContentTransform->SetAnchoredPosition({at.x, gameManager->myPuzzlesScrollPos});
        }
        break;
    case PreChosenPuzzleType::MysteryPuzzle:
    case PreChosenPuzzleType::NotPrechosen:
        break;
    }
    dontPlaySound = false;
}

// The bundle's pictures arrive through the game manager a few frames later; the menu does not wait
// for them, so the frame loop never blocks (the browser build owns its loop).
void MainMenuManager::StartBundleLoad() {
    // Both flags belong to the game manager, so coming back to the menu during or after a load
    // does not start a second one.
    if (gameManager->isLoadedBundles || gameManager->isLoadingBundles) {
        return;
    }
    Log::Info("Start loading bundles");
    gameManager->isLoadingBundles = true;
    GameManager* manager = gameManager;
    SpriteTagsData* tags = spriteTagsData;
    AssetDelivery& delivery = assetDelivery_;
    // The callbacks capture the manager, tags and delivery but not this menu, because the player
    // may have left the scene by the time they run.
    delivery.Initialize([manager, tags, &delivery] {
        Log::Info("Addressables initialized");
        // Compares addresses without using the pointer, so a manager that is gone or replaced ends
        // the callback here.
        if (GameManager::Instance != manager) {
            return;
        }
        const bool installed = delivery.ArePacksInstalled(kBundleKey);
        // A device with 2048 MB loads even without the packs; one with 1500 MB loads only when
        // they are installed.
        if (Application::deviceInfo().systemMemoryMB > kBundleMemoryMB || installed) {
            if (!manager->isTestGame && !installed) {
                manager->isDownloadingBundleThisRun = true;
            }
            if (tags != nullptr) {
                tags->Reload();
            }
            delivery.LoadAllImages(kBundleKey, [manager](const BundleLoad& result) {
                // Checked again because the images arrive later still, and the manager may have
                // changed since the first check.
                if (GameManager::Instance == manager) {
                    manager->AllBundleSpritesLoaded(result);
                }
            });
        } else {
            if (tags != nullptr) {
                tags->Reload();
            }
            manager->CleanItemsAndSaves(false);
        }
    });
}

void MainMenuManager::ApplySavedLanguage() {
    // A failure in localization is logged and reported but does not stop the menu from starting.
    try {
        const std::string& saved = gameManager->saveData.settings.locale;
        if (!saved.empty()) {
            Log::Info("Using saved locale");
            // A saved name that matches no locale falls back to the default, just like an empty
            // one.
            if (localization_.SelectLocaleByEnglishName(saved)) {
                Log::Info("Found saved locale");
            } else {
                Log::Info("Didn't find saved locale - Using default locale");
                localization_.SelectDefaultLocale();
            }
        } else {
            Log::Info("Using default locale");
            localization_.SelectDefaultLocale();
        }
        // The settings panel fills its language list here when it is part of the scene.
        gameManager->isLocalizationInited = true;
    } catch (const std::exception& error) {
        Log::Error(std::string("MainMenu Start() Localization: ") + error.what());
        gameManager->GameAnalyticsSendEvent("AppState:Exception:MainMenuStartLocalization");
    }
    // Labels were filled while the scene was built, before the language was chosen, so they are
    // written again. This happens after a failure too.
    RefreshLabels();
}

void MainMenuManager::Update() {
    quickAnimationManager.Update();
    // The result is not needed: with no panel to close, the key does nothing.
    if (Input::KeyPressed(Key::Escape)) {
        HandleBack();
    }
    // The order of the conditions matters: ShowAdRetry is called on each frame while the popup is
    // open, and not otherwise. When it succeeds the popup closes directly, without the click sound
    // of CloseNoAdPanel.
    if (noAdPanel != nullptr && noAdPanel->activeSelf() && gameManager != nullptr &&
        gameManager->adsManager->ShowAdRetry()) {
        noAdPanel->SetActive(false);
    }
}

void MainMenuManager::PlayClickSound() {
    if (dontPlaySound || sfxAudio == nullptr || sharedAssetsData == nullptr || gameManager == nullptr) {
        return;
    }
    sfxAudio->PlayOneShot(sharedAssetsData->menuButtonClickSound, gameManager->GetSfxVolume(0.5f));
}

void MainMenuManager::OpenNoAdPanel() {
    if (noAdPanel != nullptr) {
        noAdPanel->SetActive(true);
    }
}

void MainMenuManager::CloseNoAdPanel() {
    // Closing a popup that is not open does nothing, so no click is heard either.
    if (noAdPanel != nullptr && noAdPanel->activeSelf()) {
        noAdPanel->SetActive(false);
        PlayClickSound();
    }
}

// A handler returns true when it closed something and false to let the next one try. It is kept as
// long as the menu, so whatever it captures must live that long.
void MainMenuManager::AddBackHandler(std::function<bool()> closeIfOpen) {
    backHandlers_.push_back(std::move(closeIfOpen));
}

bool MainMenuManager::HandleBack() {
    // Runs from the newest to the oldest and stops at the first that returns true, so one press
    // closes one panel.
    for (auto it = backHandlers_.rbegin(); it != backHandlers_.rend(); ++it) {
        if ((*it)()) {
            return true;
        }
    }
    return false;
}

void MainMenuManager::AddLocalizedLabel(Text* label, std::string key) {
    // Uses the key before the next line moves it away. The label pointer is kept for later
    // refreshes, so the label must not be destroyed before the menu.
    label->SetText(Localized(key));
    labels_.push_back({label, std::move(key)});
}

std::string MainMenuManager::Localized(const std::string& key) const {
    return localization_.GetLocalizedString(key);
}

void MainMenuManager::RefreshLabels() {
    for (const LocalizedLabel& label : labels_) {
        label.text->SetText(Localized(label.key));
    }
    RefreshContinuePanel();
}

std::string MainMenuManager::CurrentMenuStateName() const {
    return MainMenuStateName(currentMenuState);
}

bool MainMenuManager::IsInGenerateImageState() const {
    return currentMenuState == MainMenuStateType::GenerateImage;
}

// The saved puzzle's picture may have come with the bundle, in which case the card can be shown
// now.
void MainMenuManager::BundleLoaded() {
    RefreshContinuePanel();
}

void MainMenuManager::ShowPuzzleSettingsPanel() {
    if (puzzleSettingsPanel != nullptr) {
        // Shown again from scratch, so the panel sets itself up from the last puzzle each time.
        puzzleSettingsPanel->SetActive(false);
        // Activating a panel that is already active would change nothing, hence the switch off
        // first.
        puzzleSettingsPanel->SetActive(true);
    }
}
