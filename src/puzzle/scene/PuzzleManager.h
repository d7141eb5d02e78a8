// The puzzle scene's controller: the board, the tray of loose pieces, touch, pinch, zoom and pan. Its
// implementation is split by concern: PuzzleManager.cpp (life cycle and the frame's order of work),
// PuzzleManagerSetup.cpp (board geometry, pieces, background, tutorial), PuzzleManagerSaving.cpp (restore
// and save), PuzzleManagerTray.cpp, PuzzleManagerTouch.cpp, PuzzleManagerZoom.cpp and
// PuzzleManagerState.cpp (the description scripts read). Play beyond the board has its own files:
// PuzzleManagerPlacement.cpp (locking and joining), PuzzleManagerFinish.cpp (completion, reward and the
// ways back), PuzzleManagerPause.cpp, PuzzleManagerHints.cpp, PuzzleManagerBoardView.cpp (the view
// switches and the panels that block the board) and PuzzleManagerShare.cpp (buying and sharing).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/LifetimeToken.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "puzzle/PuzzleBGType.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzlePieceConnectorType.h"
#include "puzzle/scene/PuzzlePlayObjects.h"
#include "state/PuzzleController.h"
#include "state/SceneStateReporter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class Camera;
class CameraFixer;
class GameManager;
class GameObject;
class Image;
class PieceShadow;
class PuzzlePiece;
class PuzzleSave;
class QuickAnimationBase;
class QuickAnimationManager;
class Sprite;
class SpriteMesh;
class SpriteRenderer;
class Transform;
struct Finger;

/// What the layout builder hands the controller: the scene's objects it reads and changes.
struct PuzzleSceneObjects {
    GameObject* puzzlePiecePrefab = nullptr;
    Camera* mainCamera = nullptr;
    Camera* piecesCam = nullptr;
    Camera* backgroundCamera = nullptr;
    CameraFixer* mainCameraFixer = nullptr;
    CameraFixer* piecesCamFixer = nullptr;
    Transform* puzzlePlacementTransform = nullptr;
    SpriteRenderer* puzzlePlacementSpriteRenderer = nullptr;
    SpriteRenderer* bgSpriteRenderer = nullptr;
    SpriteRenderer* bgPiecesSpriteRenderer = nullptr;
    SpriteRenderer* bgOutlineSpriteRenderer = nullptr;
    std::shared_ptr<Sprite> whiteBG;
    std::shared_ptr<Sprite> blackBG;
    SpriteMesh* imageBGRenderer = nullptr;
    Image* puzzleFinalImage = nullptr;
    Image* puzzleBGButtonImg = nullptr;
    GameObject* piecesCanvas = nullptr;
    GameObject* tutorialOverlayPanel = nullptr;
    GameObject* tutorialCloseButton = nullptr;
    GameObject* buttons = nullptr;
    PieceShadow* pieceShadow = nullptr;
    AudioSource* sfxAudio = nullptr;
    AudioSource* bgmAudio = nullptr;
    std::shared_ptr<AudioClip> piecePlacedSound;
    PuzzlePlayObjects play;
};

class PuzzleManager : public Component,
                      public SceneInstance<PuzzleManager>,
                      public PuzzleBoard,
                      public PuzzleController,
                      public SceneStateReporter {
public:
    /// The controller of the loaded puzzle scene, or null.
    using SceneInstance<PuzzleManager>::Instance;
    static constexpr const char* kSceneName = "Puzzle";

    // Layout constants.
    static constexpr float kTrayPieceScale = 1.2f;
    static constexpr float kFirstTraySlot = -1.8f;
    static constexpr float kTrayDepthOffset = 20.0f;
    static constexpr float kZIncrease = -0.00001f;
    static constexpr float kZBase = 0.0f;
    static constexpr float kBannerDp = 51.0f;
    static constexpr int kTraySize = 5;

    // Touch constants.
    static constexpr float kFlickTime = 0.35f;
    static constexpr float kFlickGain = -1.2f;
    static constexpr float kDragScrollGain = 4.0f;
    static constexpr float kInertiaStep = 1.0f / 60.0f;
    static constexpr float kInertiaDecay = 0.95f;
    static constexpr float kInertiaFloor = 0.01f;
    static constexpr float kTurnTapTime = 0.4f;
    static constexpr float kTurnTapDistance = 5.0f;
    static constexpr Color kLockedCellDim{0.3f, 0.3f, 0.3f, 1.0f};
    static constexpr float kPanGain = 32.0f;
    static constexpr float kPinchInGain = 1.02f;
    static constexpr float kPinchOutGain = 1.05f;
    static constexpr float kTapZoomFactor = 2.0f;
    static constexpr float kNoZoomPuzzleSize = 4.0f;
    /// Saved puzzles outside this many columns or rows are not resumed.
    static constexpr int kMinSide = 2;
    static constexpr int kMaxSide = 100;

    explicit PuzzleManager(PuzzleSceneObjects objects);
    ~PuzzleManager() override;

    /// Seeds the random generator just before the next new puzzle draws its connectors, turns and tray
    /// order (so a seeded puzzle repeats); used once.
    static inline std::optional<std::uint32_t> nextPuzzleSeed;

    // Scene objects (set by the layout builder).
    PuzzleSceneObjects scene;

    // Board and pieces.
    Vector2 puzzleSize{4.0f, 4.0f};
    Camera* mainCamera = nullptr;
    PuzzlePiece* selectedPiece = nullptr;
    PuzzlePiece* lastSelectedPiece = nullptr;
    /// [column][row].
    std::vector<std::vector<PuzzlePiece*>> puzzlePieces;
    /// By piece index c × rows + r.
    std::vector<PuzzlePiece*> puzzlePiecesArr;
    /// The tray, in display order.
    std::vector<PuzzlePiece*> puzzlePiecesOutsideBoard;
    std::vector<PuzzlePiece*> puzzlePiecesNotInPlace;
    Vector2 puzzleBasePos;
    PuzzlePieceConnectorType connectorType = PuzzlePieceConnectorType::Rect;
    float camOrigSize = 0.0f;
    Vector3 camOrigPos;
    Vector2 zoomPos;
    int zoomInStarted = 0;
    float puzzleSizeAvg = 4.0f;
    Camera* piecesCam = nullptr;
    bool isRotatablePieces = false;
    float scrollPos = 0.0f;
    float scrollSpeed = 0.0f;
    float scrollFrame = 0.0f;
    float scrollPosStart = 0.0f;
    Vector2 lastScrollMousePos;
    Vector3 outOfSightPos{10.0f, -100.0f, 10.0f};
    Vector3 puzzlePieceScale{1.0f, 1.0f, 1.0f};
    Vector3 outsideBoardPieceScale{kTrayPieceScale, kTrayPieceScale, 1.0f};
    float pieceSpaceSize = 10.0f;
    bool isOnlyEdgePieces = false;
    bool isPuzzleCompleted = false;
    GameManager* gameManager = nullptr;
    std::shared_ptr<Sprite> puzzleImageSprite;
    float nextZ = kZIncrease;
    Vector2 boardPieceSizeMul;
    int piecesShownOutsideBoard = kTraySize;
    PuzzleBGType puzzleBGType = PuzzleBGType::White;

    // Touch.
    Vector2 touchStartPos;
    Vector2 touchStartWorldPos;
    Vector2 pieceStartPos;
    bool inMiddleOfTouch = false;
    float touchStartTime = 0.0f;
    Vector3 zoomScrollCamStartPos;
    bool inMiddleOfGesture = false;
    int gestureStep = 0;
    bool isDisabledShowImageThisTouch = false;
    bool touchedInPlacePiece = false;
    int piecesPlacedCorrectly = 0;

    // State and timing.
    bool isPaused = false;
    float bgmAudioOrignalVolume = 1.0f;
    float puzzleSolveBaseTime = 0.0f;
    float puzzleSolveTime = 0.0f;
    float totalPauseTime = 0.0f;
    float pauseTime = 0.0f;
    int hintsUsed = 0;
    bool imageBgHintActivated = false;
    std::unique_ptr<QuickAnimationManager> quickAnimationManager;

    // Set-up and layout.
    void LoadPuzzleSettings();
    /// Restores the current save onto the freshly created pieces. A save that does not fit the board is
    /// not restored: the puzzle starts anew and the reason is logged. Returns whether it was restored.
    bool LoadPuzzle();
    void SetBG();
    Vector3 GetPiecePos(int i, int j) const;
    Vector3 GetPiecePos(Vector2 cell) const override;

    // Tray.
    void PositionPiecesOutsideBoard();
    void ClearPiecesOutsideBoard();
    /// Puts a piece back into the tray at the slot nearest its current x.
    void PutPieceOutsideBoard(PuzzlePiece& puzzlePiece);
    void PutPieceInsideBoard(PuzzlePiece& puzzlePiece, bool positionOutsideBoard) override;
    void IncreasePiecesNextZ() { nextZ += kZIncrease; }

    // Touch input.
    bool IsInPieceScrollArea(float y) const override;
    bool IsInBoardArea(float y) const override;
    /// The piece that belongs to the board cell under a world point, whether or not it lies there.
    PuzzlePiece* GetPieceInPos(Vector2 pos) const;
    void SlowScroll();
    void UpdateScrollSpeedPos();
    bool SetSelectedPiece(PuzzlePiece* piece);
    void SetUnselectedPiece() { selectedPiece = nullptr; }
    /// The fingers of this frame, every frame in which fingers are down (or the desktop zooms).
    void HandleFingerGesture(const std::vector<Finger>& fingers);

    // Zoom and pan.
    void ZoomOrthoCamera(Vector3 zoomTowards, float amount);
    void ZoomIn(float zoomRate);
    void ZoomOut(float zoomRate);
    /// The zoom control: the next tap on the board zooms in there.
    void StartZoomIn() { zoomInStarted = 1; }
    void ResetZoomOrthoCamera();
    void ClampView();
    bool IsZoomed() const;

    // Tutorial.
    void CloseTutorial();

    // What pieces ask of the board.
    Vector2 GetPuzzleSize() const override { return puzzleSize; }
    float GetCamOrigSize() const override { return camOrigSize; }
    float GetMainCameraAspect() const override;
    Vector3 GetOutsideBoardPieceScale() const override { return outsideBoardPieceScale; }
    void PiecePlacedCorrectly(PuzzlePiece& piece) override;
    void CheckIfCompleted() override;
    void ReportPieceConnection() override;

    // What the game manager asks.
    void SavePuzzle() override;
    bool IsPaused() const override { return isPaused; }

    // What scripts read (the state file).
    std::string SceneName() const override { return kSceneName; }
    void DescribeState(nlohmann::ordered_json& out) const override;
    /// Moves whenever something a script can see changes.
    void MarkStateChanged() { ++stateRevision_; }

    // ---- Play beyond the board ----
    static constexpr float kLockTolerance = 0.5f;
    static constexpr float kJoinDistance = 1.2f;
    static constexpr int kDoubleRewardAbove = 9;
    static constexpr int kMinExtraReward = 10;
    static constexpr int kCoinCountFrames = 30;
    static constexpr float kCoinCountDelay = 0.5f;
    static constexpr int kShineFrames = 60;
    static constexpr int kExtraHintsReward = 3;
    static constexpr float kExtraHintsShownAt = 180.0f;
    static constexpr float kExtraHintsHiddenAt = 195.0f;
    static constexpr const char* kShareFileName = "shareImage.png";
    static constexpr int kShareSize = 512;
    /// The final picture's largest side, in canvas units.
    static constexpr float kFinalPictureSide = 972.0f;

    /// Where the finish screen is; every payment and scene change happens once, on the way forward.
    enum class FinishStage { Playing, Effect, RewardPanel, FinalPicture, Left };
    FinishStage finishStage = FinishStage::Playing;
    bool isWatchedAdForExtraReward = false;
    bool settingsChanged = false;
    /// Each of these blocks the board on its own: the pause panel (isPaused), the no-advert panel and
    /// the first-run tutorial.
    bool isNoAdPanelShown = false;
    bool isTutorialShown = false;
    bool isExtraHintsButtonEnabled = false;
    float extraHintsTimer = 0.0f;
    bool IsBoardBlocked() const { return isPaused || isNoAdPanelShown || isTutorialShown; }

    // Placement.
    bool IsPiecePlacedCorrectlyInternal(const PuzzlePiece& puzzlePiece) const;
    /// A group is in place when any of its pieces is (the group moves rigidly).
    bool IsPiecePlacedCorrectly(const PuzzlePiece& puzzlePiece) const;
    /// The first true neighbour lying loose next to the piece on its own side, or null.
    PuzzlePiece* GetNearConnectedPiece(PuzzlePiece& puzzlePiece) const;
    void PiecePlacedOnBoard();

    // Completion, finish screen and the ways back.
    float SolveTimeNow() const;
    void UpdatePuzzleSolveTime() { puzzleSolveTime = SolveTimeNow(); }
    /// The localized label, ": " and hh:mm:ss.
    std::string GetSolveTimeString(float solveTime) const;
    /// Whole seconds as hh:mm:ss (hours modulo 24).
    static std::string FormatClock(float seconds);
    int RewardCoins() const;
    void OnFinishEffectEnd();
    void ClickContinueRewardPanel();
    void ClickAdForExtraReward();
    void ContinueRewardPanel();
    void NewPuzzle();
    void ReturnToMenu();
    void ReturnToGallery();
    void ReturnToMyPuzzles();
    void PlayClickSound();

    // Pause panel.
    void Pause();
    void UnPause();
    /// Escape (or a phone's back button): closes the top-most card over the board, else opens or closes
    /// the pause panel. Nothing while the finish screens show.
    void OnBackKey();
    void SetBgmVolume(float volume);
    void SetSfxVolume(float volume);
    void ToggleBgmVolume();
    void ToggleSfxVolume();

    // Hints.
    void UpdateHintsAmountText();
    void UpdateImageBGHintsAmountText();
    void ActivateHint();
    void ActivateHintEffect();
    void ClickExtraHints();
    void ActivateImageBGHint();
    void ActivateImageBGHintEffect();

    // Board view and blocking panels.
    void ChangePieceTypeClick();
    void ChangePieceType();
    void ChangeBG();
    void ToggleShowFinalImage();
    void ClickReturnPieces();
    void OpenNoAdPanel();
    void CloseNoAdPanel();

    // Buying and sharing.
    void BuyPuzzleImage();
    void ClickShareImage();
    /// Writes the share picture and opens the share sheet; false (logged) when the picture could not be
    /// written, and then no sheet opens.
    bool ShareImage();
    void ShareCallback(bool shared, const std::string& shareTarget);
    std::string ShareFilePath() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Set-up steps.
    void ApplyBannerLayout();
    void ComputeBoardGeometry();
    void CreatePieces();
    void ShowTutorialIfFirstPuzzle();
    PuzzleSave& CurrentSave() const;
    /// Why a save cannot be restored onto this board, or empty.
    std::string WhyNotRestorable(const PuzzleSave& save) const;
    void RestorePiece(std::size_t index, const PuzzleSave& save);
    /// Writes the freshly built board into the save, so a save before the first drop holds this puzzle.
    void SaveNewBoard();

    // Touch steps.
    void HandleTouch();
    void Press(Vector2 pointer);
    /// Returns false when the frame ends at the tap-to-zoom.
    bool Release(Vector2 pointer);
    /// Lets the held piece go: back into the tray or loose on the board; a quick tap may turn it first.
    void ReleaseSelectedPiece(Vector2 pointer, bool mayTurn);
    void TurnSelectedPiece();
    void DropPieceOnBoard(PuzzlePiece& piece);
    void DragSelectedPiece(Vector2 pointer);
    void Pan(Vector2 pointer);
    void ScrollTrayByWheel(float notches);
    Vector2 WorldPoint(const Camera& camera, Vector2 screen) const;
    void TintLockedPieces(Color color);
    void SendFirstTimeEvent(bool& flag, const char* eventName);
    float Now() const;

    // Tray steps.
    std::pair<int, int> TrayWindow() const;
    /// Moves a piece out of sight and switches it off.
    void Park(PuzzlePiece& piece);
    void ShowPiece(PuzzlePiece& piece, bool shown);

    // Play steps.
    void StartPlay();
    void UpdatePlay();
    void DescribePlay(nlohmann::ordered_json& out) const;
    void HandleDropOnBoard(PuzzlePiece& piece);
    void ShowFinishEffect();
    void ShowDefaultFinishEffect();
    void FillShareCard();
    void LeaveScene(const char* pausedEvent, const char* finishedEvent);
    /// Counts the coin label up from a value to the balance, after a delay in seconds.
    void CountCoinsUp(int from, float delay);
    void FitFinalPicture();
    void SetBoardBlockingCanvas();
    void ApplyVolumeToMusic();
    bool RenderSharePicture();
    bool IsAdvertShowing() const;
    std::shared_ptr<QuickAnimationBase> coinCounter_;
    /// Advert and share answers may come after the scene is gone; they check this first.
    LifetimeToken lifetime_;

    bool touchStartedInTray_ = false;
    bool touchStartedOnUI_ = false;
    float sceneStartTime_ = 0.0f;
    std::uint64_t stateRevision_ = 0;
    float lastScrollReported_ = 0.0f;

public:
    std::uint64_t StateRevision() const override { return stateRevision_; }
};
