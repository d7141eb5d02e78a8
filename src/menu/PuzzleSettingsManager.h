// The puzzle-settings panel of the main menu: number of pieces (square presets or a custom number of
// columns and rows), connector shape, turned pieces, one of three random pictures unless the picture
// was chosen elsewhere, the coin reward, and the start button with its advert rules.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "puzzle/PuzzlePieceConnectorType.h"

#include <memory>
#include <string>
#include <vector>

class AudioSource;
class Button;
class GameManager;
class GameObject;
class Image;
class Localization;
class RectTransform;
class RoundedPicture;
class SharedAssetsData;
class Slider;
class SpriteListData;
class Text;
class Toggle;

class PuzzleSettingsManager : public Component {
public:
    /// Size of the custom-size button in piecesAmounts.
    static constexpr int kCustomSize = -1;
    static constexpr Color kCustomSelectedTint{0.8f, 0.8f, 0.8f, 0.5f};

    explicit PuzzleSettingsManager(Localization& localization);

    // Scene references, set by the layout builder.
    std::vector<Button*> piecesAmountButton;
    std::vector<int> piecesAmounts;
    std::vector<Button*> ConnectorTypeButtons;
    Toggle* rotatablePiecesToggle = nullptr;
    std::vector<RoundedPicture*> puzzleImages;
    RoundedPicture* puzzleImagePrechosen = nullptr;
    std::vector<Image*> puzzleImageBorders;
    SpriteListData* puzzleImagesData = nullptr;
    SharedAssetsData* sharedAssetsData = nullptr;
    AudioSource* sfxAudio = nullptr;
    Text* rewardCoinsText = nullptr;
    Button* replaceImageButton = nullptr;
    Color borderNormalColor = Color::white();
    Color borderSelectedColor = Color::white();
    GameObject* startButtonAdObject = nullptr;
    Text* startButtonText = nullptr;
    Text* customRowsAmountText = nullptr;
    Text* customColumnsAmountText = nullptr;
    Text* customPiecesAmountText = nullptr;
    Slider* customRowsSlider = nullptr;
    Slider* customColumnsSlider = nullptr;
    GameObject* customSizePanel = nullptr;
    GameObject* noAdPanel = nullptr;
    /// The frame around the pre-chosen picture, and the row of random slots with the replace button.
    GameObject* puzzleImagePrechosenFrame = nullptr;
    /// Shows the reward inside the custom-size panel too, which covers the panel's own reward line.
    Text* customRewardCoinsText = nullptr;
    /// The custom-size button's caption ("7 x 5").
    Text* customSizeButtonText = nullptr;
    /// The custom columns and rows range (each), whole numbers.
    int customSizeMin = 2;
    int customSizeMax = 100;

    // Choices.
    int sizeSelected = 16;
    PuzzlePieceConnectorType selectedConnectorType = PuzzlePieceConnectorType::Rect;
    bool isRotatablePieces = false;
    GameManager* gameManager = nullptr;
    std::shared_ptr<Sprite> puzzleImageSprite;
    Vector2 puzzleCustomSize{4.0f, 4.0f};
    Vector2 newPuzzleCustomSize{4.0f, 4.0f};

    /// Shows the panel's choices afresh from the last puzzle (called each time the panel is shown).
    void Setup();
    void SetPuzzleSize(int size);
    void SetConnectorType(int connectorType);
    void TogglePiecesRotation(bool value);
    void SelectImage(int index);
    void ClickReplaceImage();
    void OpenCustomSizePanel();
    void SetCustomSizeRows(float size);
    void SetCustomSizeColumns(float size);
    void CloseCustomSizePanel();
    void CancelCustomSizePanel();
    void StartGame();
    void ReturnToMainMenu();
    void OpenNoAdPanel();

    void SelectImageInternal(int index);
    void ReplaceImage();
    void UpdateRewardCoinsText();
    void SetPiecesAmountText(int amount);
    void PlayClickSound();

    /// A custom size as the sliders allow it: whole numbers within the range on both axes.
    Vector2 ClampCustomSize(Vector2 size) const;
    /// The tint of the custom-size button: kCustomSelectedTint while the custom size is chosen.
    Color customButtonTint() const { return customButtonTint_; }
    /// The chosen picture's catalogue name ("" before one is chosen).
    const std::string& puzzleImageName() const { return puzzleImageName_; }

protected:
    void OnEnable() override { Setup(); }

private:
    void ShowImageInSlot(int slot, const std::shared_ptr<Sprite>& sprite);
    void MarkSizeButtons(int size);
    void TintCustomButton(Color tint);
    void ShowCustomSizeTexts(Vector2 size);
    void ShowReward(int coins);
    void SendFirstTimeEvents();
    /// Hands the choices to the game manager and starts the puzzle there.
    void StartChosenPuzzle();
    bool IsPickedPictureKind() const;
    std::string WatchedAdName() const;

    Localization& localization_;
    std::string puzzleImageName_;
    /// The catalogue name of each slot's picture.
    std::vector<std::string> slotImageNames_;
    Color customButtonTint_ = Color::white();
    /// Set once the puzzle was handed to the game manager: a second tap starts nothing more.
    bool isStarted_ = false;
};
