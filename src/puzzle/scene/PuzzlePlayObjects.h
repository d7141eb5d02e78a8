// The puzzle scene's objects for play beyond the board: the tool buttons, the pause panel, the finish
// screen with its reward panel, the no-advert panel and the share card. Made by PuzzlePanelsBuilder.
#pragma once

#include <memory>

class AudioClip;
class Button;
class Camera;
class GameObject;
class Image;
class Localization;
class RenderTexture;
class Slider;
class SpriteRenderer;
class Text;

struct PuzzlePlayObjects {
    Localization* localization = nullptr;

    // Tool buttons.
    GameObject* toolButtons = nullptr;
    Text* hintsAmountText = nullptr;
    GameObject* hintsAdImage = nullptr;
    Text* imageBGHintsAmountText = nullptr;
    GameObject* imageBGHintsAdImage = nullptr;
    GameObject* extraHintsButton = nullptr;
    /// The glyph of the piece-type switch: a puzzle piece (all pieces) or a frame (edge pieces only).
    Text* puzzlePieceButtonImg = nullptr;

    // Pause panel.
    GameObject* pauseScreen = nullptr;
    Text* solveTimeText = nullptr;
    Slider* bgmSlider = nullptr;
    Slider* sfxSlider = nullptr;
    Text* bgmToggleGlyph = nullptr;
    Text* sfxToggleGlyph = nullptr;

    // Finish screen.
    GameObject* finishScreen = nullptr;
    /// The default finish effect (a FinishCelebration); effects by other names are its siblings.
    GameObject* finishEffect = nullptr;
    GameObject* rewardPanel = nullptr;
    Text* coinsText = nullptr;
    Text* rewardCoinsText = nullptr;
    GameObject* adFor2xRewardButton = nullptr;
    GameObject* adForExtraCoinsButton = nullptr;
    GameObject* finishButtons = nullptr;
    Button* buyImageButton = nullptr;
    GameObject* shareButton = nullptr;
    Text* solveTimeFinishText = nullptr;

    // No-advert panel.
    GameObject* noAdPanel = nullptr;

    // Share card: a camera that draws the card into imageShared, and the card's parts.
    GameObject* shareCard = nullptr;
    Camera* shareCamera = nullptr;
    std::shared_ptr<RenderTexture> imageShared;
    SpriteRenderer* sharePuzzleImage = nullptr;
    GameObject* shareSprayImageObj = nullptr;
    Text* sharePiecesAmountText = nullptr;
    Text* shareSolveTimeText = nullptr;

    // Sounds.
    std::shared_ptr<AudioClip> piecePlacedCorrectlySound;
    std::shared_ptr<AudioClip> completedPuzzleSound;
};
