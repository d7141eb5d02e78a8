// The controller of the main menu scene: one state value saying which panel has the input, the scene
// start, the per-frame step, the entries to a puzzle and the coin and hint counters. Every panel
// operation first checks the state and silently does nothing when it does not match.
// The implementation is split by concern: MainMenuManager.cpp (set-up, scene start, frame step,
// sound, back key, labels), MainMenuManagerPuzzleEntry.cpp, MainMenuManagerCounters.cpp, and one
// file per panel (MainMenuManagerGallery.cpp, MainMenuManagerOwnPuzzles.cpp, MainMenuManagerInProgress.cpp,
// MainMenuManagerGifts.cpp). A panel's open operation does nothing while its panel is not in the scene.
#pragma once

#include "animation/QuickAnimationManager.h"
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "menu/MainMenuStateType.h"
#include "puzzle/PreChosenPuzzleType.h"
#include "state/MenuController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssetDelivery;
class AudioSource;
class Button;
class GameManager;
class GameObject;
class Image;
class Localization;
class PuzzleSettingsManager;
class RectTransform;
class RoundedPicture;
class SharedAssetsData;
class Slider;
class SpriteListData;
class SpriteTagsData;
class Text;

class MainMenuManager : public Component, public MenuController, public SceneInstance<MainMenuManager> {
public:
    MainMenuManager(Localization& localization, AssetDelivery& assetDelivery);

    /// The live controller; null while the menu scene is not loaded.
    using SceneInstance<MainMenuManager>::Instance;

    // Scene references, set by the layout builder and only read here.
    GameManager* gameManager = nullptr;
    GameObject* continuePanel = nullptr;
    /// Shown in the continue panel's place while there is nothing to continue.
    GameObject* continuePlaceholder = nullptr;
    RoundedPicture* puzzleImage = nullptr;
    SpriteListData* puzzleImages = nullptr;
    Slider* bgmSlider = nullptr;
    Slider* sfxSlider = nullptr;
    AudioSource* bgmAudio = nullptr;
    AudioSource* sfxAudio = nullptr;
    Text* continuePiecesAmountText = nullptr;
    SharedAssetsData* sharedAssetsData = nullptr;
    Text* coinsText = nullptr;
    RectTransform* boughtPuzzlesContentTransform = nullptr;
    GameObject* boughtPuzzlesPanel = nullptr;
    std::vector<Image*> gifts;
    GameObject* dailyGiftsPanel = nullptr;
    Button* dailyGiftsPanelContinueButton = nullptr;
    GameObject* galleryPanel = nullptr;
    RectTransform* galleryContentTransform = nullptr;
    GameObject* inProgressPanel = nullptr;
    RectTransform* inProgressContentTransform = nullptr;
    GameObject* noAdPanel = nullptr;
    SpriteTagsData* spriteTagsData = nullptr;
    GameObject* puzzleSettingsPanel = nullptr;
    Text* ownedHintsText = nullptr;
    /// The hint counter's chip (icon and number): shown only with the daily gifts panel, which pays hints.
    GameObject* ownedHintsCounter = nullptr;
    GameObject* topButtons = nullptr;
    PuzzleSettingsManager* puzzleSettingsManager = nullptr;

    // State.
    MainMenuStateType currentMenuState = MainMenuStateType::Main;
    bool dontPlaySound = false;
    int InProgressIndex = -1;
    std::vector<std::string> selectedTags;
    bool isFilterOnlyIfAll = false;
    float bgmAudioOrignalVolume = 1.0f;
    QuickAnimationManager quickAnimationManager;

    // Entry to a puzzle.
    void StartRandomPuzzle();
    void StartGame();
    void ContinueGame();
    void ContinuePrevGame(int index);
    void ClosePuzzleSettings();

    // Panels that lead to a puzzle (their lists are built by their own files).
    void OpenGallery();
    void CloseGallery();
    void StartGalleryPuzzle(const std::string& imageName);
    void OpenBoughtPuzzles();
    void CloseBoughtPuzzles();
    void StartOwnedPuzzle(const std::string& imageName);
    void StartCreatedPuzzle(const std::string& imageName);
    void StartGeneratedPuzzle(const std::string& imageName);
    void OpenInProgress();
    void CloseInProgress();
    void OpenGiftsPanel();
    void CloseGiftsPanel();

    // Sound, counters and the no-advert panel.
    void PlayClickSound();
    void UpdateCoinsAmountText() override;
    void UpdateHintsAmountText();
    void AnimateCoinsAmountText(int diff) override;
    void AnimateHintsAmountText(int diff) override;
    void OpenNoAdPanel();
    void CloseNoAdPanel();
    /// Fills the continue panel from the current puzzle save (hidden when there is nothing to continue).
    void RefreshContinuePanel();

    /// The Escape key (and a phone's back button) closes the top-most open panel or popup: handlers are
    /// asked from the last added to the first, and the first that closes something ends the search.
    void AddBackHandler(std::function<bool()> closeIfOpen);
    /// As the back key does; false when nothing was open.
    bool HandleBack();
    /// A label whose text is the entry key of the "Main Table", refreshed when the language is chosen.
    void AddLocalizedLabel(Text* label, std::string key);
    std::string Localized(const std::string& key) const;

    // What the game manager asks of the menu.
    std::string CurrentMenuStateName() const override;
    bool IsInGenerateImageState() const override;
    void BundleLoaded() override;
    /// The cloud-save switch belongs to the settings panel; until that panel is in the scene there is
    /// no switch to show.
    void UpdateCloudSaveVisual() override {}

    Localization& localization() const { return localization_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct LocalizedLabel {
        Text* text;
        std::string key;
    };

    void CheckOwnImagesOnce();
    void OpenGiftsPanelInternal();
    void ShowHintsCounter(bool shown);
    void ReturnToPreviousPanel();
    void StartBundleLoad();
    void ApplySavedLanguage();
    void RefreshLabels();
    /// Shows the puzzle-settings panel on top of whatever list is open.
    void ShowPuzzleSettingsPanel();
    void StartFromList(PreChosenPuzzleType type, const std::string& imageName, float scrollPosition,
                       bool isGallery);

    Localization& localization_;
    AssetDelivery& assetDelivery_;
    std::vector<std::function<bool()>> backHandlers_;
    std::vector<LocalizedLabel> labels_;
};
