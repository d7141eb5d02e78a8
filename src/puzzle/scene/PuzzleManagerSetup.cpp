// Scene start: banner room, board geometry, the pieces with their random connectors and turns, the
// background scheme and the first-run tutorial.
#include "ads/AdsManager.h"
#include "catalogue/SpriteListData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/SpriteMesh.h"
#include "puzzle/scene/PuzzleManager.h"
#include "screen/CameraFixer.h"
#include "state/GameManager.h"
#include "tools/Tools.h"

#include <cmath>

namespace {
constexpr Color kBlackBoard{0.125f, 0.125f, 0.125f, 1.0f};
constexpr Color kBlackOutline{0.75f, 0.75f, 0.75f, 1.0f};
constexpr Color kBlackClear{0.055f, 0.063f, 0.086f, 1.0f};
constexpr Color kWhiteClear{0.905f, 0.898f, 0.882f, 1.0f};
constexpr Color kWhiteOutline{0.3203125f, 0.31640625f, 0.2890625f, 1.0f};

// Accepts whole numbers from kMinSide to kMaxSide on both axes. A fraction such as 4.5 must not
// pass: the piece loops would cut it to 4 while the geometry divided by 4.5, and the pieces would
// not fill the board. NaN and infinity are refused as well.
bool IsBuildableSize(Vector2 size) {
    const auto whole = [](float v) {
        return std::isfinite(v) && v == std::floor(v) && v >= static_cast<float>(PuzzleManager::kMinSide) &&
               v <= static_cast<float>(PuzzleManager::kMaxSide);
    };
    return whole(size.x) && whole(size.y);
}

// Leaves z as it is, so the flat objects scaled here keep their depth scale.
void ScaleXY(Transform& transform, float by) {
    Vector3 s = transform.localScale();
    transform.SetLocalScale({s.x * by, s.y * by, s.z});
}
} // namespace

// Builds the scene in a fixed order: size, banner room, geometry, picture, pieces, then the saved
// state on top. Each step reads what the ones before it have set, so moving one needs care.
void PuzzleManager::Start() {
    mainCamera = scene.mainCamera;
    piecesCam = scene.piecesCam;
    gameManager = GameManager::Instance;
    if (gameManager == nullptr || mainCamera == nullptr || piecesCam == nullptr) {
        Log::Error("The puzzle scene needs the game manager and both cameras");
        return;
    }
    // SavePuzzle measures the session's play time from this moment.
    sceneStartTime_ = Now();
    gameManager->preChosenPuzzleImageName.clear();
    gameManager->preChosenPuzzleType = PreChosenPuzzleType::NotPrechosen;
    CurrentSave().isPuzzleCompleted = false;

    // Rounded down, so the tray never counts a piece that would only partly fit.
    piecesShownOutsideBoard = static_cast<int>(std::floor(kTraySize * CameraFixer::GetTabletWidthMultiple()));
    const PuzzleSettings& settings = gameManager->puzzleSettings;
    connectorType = settings.connectorType;
    puzzleSize = settings.puzzleSize;
    isRotatablePieces = settings.isRotatablePieces;
    // A local copy, because a size that cannot be built turns resuming off below without changing
    // the manager's setting.
    bool resume = gameManager->continuePuzzle;
    if (!IsBuildableSize(puzzleSize)) {
        // A size from a damaged save: build a board that can exist and start the puzzle anew.
        Log::Warning("The puzzle's size " + std::to_string(puzzleSize.x) + " x " +
                     std::to_string(puzzleSize.y) + " is outside 2 to 100, starting a new 4 x 4 puzzle");
        puzzleSize = {4.0f, 4.0f};
        resume = false;
    }
    // Has to run before ComputeBoardGeometry, as it rescales the board from which the geometry is
    // read. Without an ads manager the room for the banner is still kept.
    if (gameManager->adsManager == nullptr || !gameManager->adsManager->isBannerAdsDisabled) {
        ApplyBannerLayout();
    }

    const auto columns = static_cast<std::size_t>(puzzleSize.x);
    const auto rows = static_cast<std::size_t>(puzzleSize.y);
    // The grid, indexed by column and then row, and the flat array point to the same pieces. Both
    // get their full size now because CreatePieces writes into them by index.
    puzzlePieces.assign(columns, std::vector<PuzzlePiece*>(rows, nullptr));
    puzzlePiecesArr.assign(columns * rows, nullptr);
    puzzlePiecesOutsideBoard.clear();
    puzzlePiecesNotInPlace.clear();
    // CreatePieces needs the tray scale from here, and restoring locked pieces needs the cell
    // positions.
    ComputeBoardGeometry();

    if (resume) {
        LoadPuzzleSettings();
        // Leaves before any piece is created and before SaveNewBoard, so the pieces stored in the
        // save are not overwritten.
        if (puzzleImageSprite == nullptr) {
            Log::Warning("The saved puzzle's picture is missing: " +
                         CurrentSave().puzzleSettings.puzzleImageName);
            SceneManager::LoadScene("MainMenu");
            return;
        }
    } else if (gameManager->puzzleImagesData != nullptr) {
        puzzleImageSprite = gameManager->puzzleImagesData->GetSprite(settings.puzzleImageName);
    }
    if (scene.puzzleFinalImage != nullptr) {
        scene.puzzleFinalImage->SetSprite(puzzleImageSprite);
    }
    // The seed is used for one puzzle and then dropped. It is set right before CreatePieces so
    // that the connectors and turns drawn there can be repeated.
    if (nextPuzzleSeed) {
        Random::InitState(*nextPuzzleSeed);
        nextPuzzleSeed.reset();
    }
    CreatePieces();
    // The pieces are always created first, also when resuming, because LoadPuzzle only fills in
    // existing ones. When it refuses the save, the new random board simply stays.
    const bool restored = resume && LoadPuzzle();
    // Read before SaveNewBoard, which writes puzzleBGType back; the other way round, the stored
    // choice of background would be lost.
    puzzleBGType = CurrentSave().puzzleBGType;
    SetBG();
    // CreatePieces lists the pieces column by column, and without shuffling the tray would give
    // their order in the picture away.
    Tools::Shuffle(puzzlePiecesOutsideBoard);
    PositionPiecesOutsideBoard();
    if (!restored) {
        SaveNewBoard();
    }

    if (scene.bgmAudio != nullptr) {
        // The original volume is remembered before it is changed, since the player's setting is
        // applied to that value.
        bgmAudioOrignalVolume = scene.bgmAudio->volume();
        scene.bgmAudio->SetVolume(gameManager->GetBgmVolume(bgmAudioOrignalVolume));
    }
    ShowTutorialIfFirstPuzzle();
    StartPlay();
    MarkStateChanged();
}

// Shows the banner and makes room for it at the bottom of both cameras. If either camera fixer is
// missing, the banner still appears but nothing is rescaled.
void PuzzleManager::ApplyBannerLayout() {
    if (gameManager->adsManager != nullptr) {
        gameManager->adsManager->ShowBannerAd();
    }
    // Converts density-independent pixels to real ones, with 160 dpi as the base: at 320 dpi each
    // dp takes 2 pixels.
    const float margin = Screen::dpi() * kBannerDp / 160.0f;
    if (scene.mainCameraFixer == nullptr || scene.piecesCamFixer == nullptr) {
        return;
    }
    scene.mainCameraFixer->pixelsPaddingAtBottom = margin;
    scene.mainCameraFixer->Recalculate(0.0f);
    // Read after Recalculate, because it compares the original height of the view with the new
    // one. A view cut from 1.0 to 0.8 gives 1.25, and the board and its picture are enlarged by
    // that factor.
    const float ratio = scene.mainCameraFixer->origCamRect.height / mainCamera->rect().height;
    scene.piecesCamFixer->pixelsPaddingAtBottom = margin;
    scene.piecesCamFixer->Recalculate(0.0f);
    ScaleXY(*scene.puzzlePlacementTransform, ratio);
    if (scene.imageBGRenderer != nullptr) {
        ScaleXY(scene.imageBGRenderer->transform(), ratio);
    }
    const float aspect = CameraFixer::ScreenAspect();
    // The finish picture is enlarged only on screens narrower than the reference aspect by more
    // than the tolerance, so rounding near the reference does not trigger it.
    if (aspect < CameraFixer::kReferenceAspect &&
        std::fabs(aspect - CameraFixer::kReferenceAspect) > CameraFixer::kAspectTolerance &&
        scene.puzzleFinalImage != nullptr) {
        ScaleXY(scene.puzzleFinalImage->transform(), ratio);
    }
}

// Derives all board measures from the scale and position of the placement transform. It must run
// again if either of them or puzzleSize changes, because the other methods use the stored results.
void PuzzleManager::ComputeBoardGeometry() {
    puzzleSizeAvg = (puzzleSize.x + puzzleSize.y) * 0.5f;
    const Transform& board = *scene.puzzlePlacementTransform;
    const Vector3 size = board.localScale();
    boardPieceSizeMul = {size.x / PuzzlePiece::cellSize, size.y / PuzzlePiece::cellSize};
    puzzlePieceScale = {boardPieceSizeMul.x / puzzleSize.x, boardPieceSizeMul.y / puzzleSize.y, 1.0f};
    // Gives tray pieces the cell proportions of a square picture, with the longer side at
    // kTrayPieceScale. A 6 x 4 puzzle gets 4/6 of that scale in width, a 4 x 6 puzzle 4/6 in
    // height.
    outsideBoardPieceScale =
        puzzleSize.x > puzzleSize.y
            ? Vector3{kTrayPieceScale * puzzleSize.y / puzzleSize.x, kTrayPieceScale, 1.0f}
            : Vector3{kTrayPieceScale, kTrayPieceScale * puzzleSize.x / puzzleSize.y, 1.0f};
    const Vector3 centre = board.position();
    // The corner with the smallest x and y, taking the transform's position as the board's middle.
    // A board of 8 x 6 units centred on (0, 1) starts at (-4, -2).
    puzzleBasePos = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f};
    camOrigSize = mainCamera->orthographicSize();
    camOrigPos = mainCamera->transform().position();
}

// Gives the corner of a cell, not its middle. With a base of (-4, -2) and a board of 8 x 6 units
// cut into 4 x 3 cells, cell (2, 1) lies at (-4 + 2 * 2, -2 + 1 * 2) = (0, 0).
Vector3 PuzzleManager::GetPiecePos(int i, int j) const {
    return {
        puzzleBasePos.x + boardPieceSizeMul.x / puzzleSize.x * static_cast<float>(i) * PuzzlePiece::cellSize,
        puzzleBasePos.y + boardPieceSizeMul.y / puzzleSize.y * static_cast<float>(j) * PuzzlePiece::cellSize,
        0.0f};
}

Vector3 PuzzleManager::GetPiecePos(Vector2 cell) const {
    return GetPiecePos(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// Takes only the picture from the save; size, connector type and turning come from the manager's
// settings. The sprite may end up null, which Start checks.
void PuzzleManager::LoadPuzzleSettings() {
    const std::string& name = CurrentSave().puzzleSettings.puzzleImageName;
    puzzleImageSprite =
        gameManager->puzzleImagesData != nullptr ? gameManager->puzzleImagesData->GetSprite(name) : nullptr;
}

// Goes through columns and then rows, so the left neighbour and the one in the row below already
// exist when a piece is made. In connectors, x is the left side, y the side towards the lower row,
// z the right side and w the side towards the higher row.
void PuzzleManager::CreatePieces() {
    const int columns = static_cast<int>(puzzleSize.x);
    const int rows = static_cast<int>(puzzleSize.y);
    const GameObject& prefab = *scene.puzzlePiecePrefab;
    puzzlePiecesOutsideBoard.reserve(puzzlePiecesArr.size());
    puzzlePiecesNotInPlace.reserve(puzzlePiecesArr.size());
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            GameObject* object = GameObject::Instantiate(prefab);
            // Moved out of sight before it is activated, so the piece is not seen at the prefab's
            // own position.
            object->transform().SetPosition({outOfSightPos.x, outOfSightPos.y, 0.0f});
            object->SetActive(true);
            auto* piece = object->GetComponent<PuzzlePiece>();
            piece->positionInImage = {static_cast<float>(i), static_cast<float>(j)};
            piece->puzzleSize = puzzleSize;
            // All sides start as false, and the sides on the border of the board stay that way
            // because the tests below skip them.
            piece->connectors = {};
            piece->connectorType = connectorType;
            if (i != 0) {
                // Takes the opposite of the neighbour's facing side, so two touching sides always
                // hold one true and one false. If the left piece has z true, this piece gets x
                // false.
                piece->connectors.x =
                    !puzzlePieces[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j)]->connectors.z;
            }
            if (j != 0) {
                piece->connectors.y =
                    !puzzlePieces[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)]->connectors.w;
            }
            if (i != columns - 1) {
                // Only the right and higher sides are drawn at random, as the pieces made later
                // follow them. The order of the draws (z, w, turn) matters: changing it gives a
                // different board for the same seed.
                piece->connectors.z = Random::Range(0, 2) == 0;
            }
            if (j != rows - 1) {
                piece->connectors.w = Random::Range(0, 2) == 0;
            }
            if (isRotatablePieces) {
                piece->currentRotation = static_cast<PuzzlePieceRotationType>(Random::Range(0, 4));
            }
            // Switched off before its picture is set, so its mesh is built when the tray or the board
            // first shows it.
            ShowPiece(*piece, false);
            piece->SetSprite(puzzleImageSprite);
            object->transform().SetLocalScale(outsideBoardPieceScale);
            puzzlePieces[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = piece;
            // This order is part of the save format: entries and group indices are stored by it,
            // so changing it would mix up the pieces of saved puzzles.
            puzzlePiecesArr[static_cast<std::size_t>(i * rows + j)] = piece;
            puzzlePiecesOutsideBoard.push_back(piece);
            puzzlePiecesNotInPlace.push_back(piece);
        }
    }
}

void PuzzleManager::SetBG() {
    // A finished puzzle keeps the look it has.
    if (isPuzzleCompleted) {
        return;
    }
    const bool black = puzzleBGType == PuzzleBGType::Black;
    if (scene.puzzleBGButtonImg != nullptr) {
        // The button shows the colour opposite to the current scheme.
        scene.puzzleBGButtonImg->SetColor(black ? Color::white() : Color::black());
    }
    const std::shared_ptr<Sprite>& background = black ? scene.blackBG : scene.whiteBG;
    for (SpriteRenderer* renderer : {scene.bgSpriteRenderer, scene.bgPiecesSpriteRenderer}) {
        if (renderer != nullptr) {
            renderer->SetSprite(background);
        }
    }
    if (scene.backgroundCamera != nullptr) {
        scene.backgroundCamera->SetBackgroundColor(black ? kBlackClear : kWhiteClear);
    }
    if (scene.puzzlePlacementSpriteRenderer != nullptr) {
        scene.puzzlePlacementSpriteRenderer->SetColor(black ? kBlackBoard : Color::white());
    }
    if (scene.bgOutlineSpriteRenderer != nullptr) {
        scene.bgOutlineSpriteRenderer->SetColor(black ? kBlackOutline : kWhiteOutline);
    }
    MarkStateChanged();
}

void PuzzleManager::ShowTutorialIfFirstPuzzle() {
    const PlayerStats& stats = gameManager->saveData.profile.playerStats;
    // Any of the three signs of earlier play is enough to skip the tutorial. One started puzzle
    // still allows it; from the second on it stays away.
    if (stats.timePlayed >= 1.0f || stats.puzzlesStarted > 1 || CurrentSave().puzzleSolveTime >= 1.0f) {
        return;
    }
    for (GameObject* object : {scene.tutorialOverlayPanel, scene.piecesCanvas, scene.tutorialCloseButton}) {
        if (object != nullptr) {
            object->SetActive(true);
        }
    }
    isTutorialShown = true;
}

void PuzzleManager::CloseTutorial() {
    PlayClickSound();
    // Hides the same three objects that ShowTutorialIfFirstPuzzle switched on; an object added to
    // one list belongs in the other too.
    for (GameObject* object : {scene.tutorialOverlayPanel, scene.piecesCanvas, scene.tutorialCloseButton}) {
        if (object != nullptr) {
            object->SetActive(false);
        }
    }
    isTutorialShown = false;
    // Start may have stopped without a game manager; the overlay still closes then, only without
    // the event.
    if (gameManager != nullptr) {
        gameManager->GameAnalyticsSendEvent("Ftue:CloseTutorialOverlay");
    }
    MarkStateChanged();
}
