// The real puzzle scene on the scene-test harness: a game manager on fakes of every outside service, a
// catalogue of one generated picture, and helpers that find where things are on the screen so tests
// drive the scene through pointer and finger events only.
#pragma once

#include "app/StateFileWriter.h"
#include "catalogue/SpriteListData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/SharedAssetsData.h"
#include "puzzle/scene/PuzzleManager.h"
#include "puzzle/scene/PuzzleSceneBuilder.h"
#include "state/FakeGameServices.h"
#include "state/GameManager.h"
#include "state/GameServices.h"
#include "support/GameHarness.h"
#include "support/ScriptedInput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

class PuzzleSceneTest : public ::testing::Test, protected FakeGameServices {
protected:
    static constexpr const char* kPicture = "test_picture";

    /// Phone by default; tests of other shapes make their own harness first.
    void UseScreen(int width, int height) { harness = std::make_unique<GameHarness>(width, height); }

    void SetUp() override {
        if (harness == nullptr) {
            UseScreen(540, 960);
        }
        Paths::SetPersistentDataPath(dataDir.path());
        localization.AddEnglishAndGerman();
        localization.Initialize();
        auto texture = std::make_shared<Texture>(512, 512);
        for (int y = 0; y < 512; y += 8) {
            for (int x = 0; x < 512; x += 8) {
                for (int k = 0; k < 64; ++k) {
                    texture->SetPixel(x + k % 8, y + k / 8, Color(x / 512.0f, y / 512.0f, 0.5f, 1.0f));
                }
            }
        }
        texture->Apply();
        auto sprite = Sprite::Create(texture);
        sprite->SetName(kPicture);
        catalogue.spriteList.push_back(sprite);
        catalogue.Init();
        SceneManager::Register("First", [this](Scene&) {
            GameObject::Create("GameManager")
                ->AddComponent<GameManager>(services, &catalogue, &sharedAssets, nullptr);
        });
        SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("Menu"); });
        SceneManager::Register(PuzzleManager::kSceneName,
                               [this](Scene& scene) { PuzzleSceneBuilder::Build(scene, &localization); });
        harness->LoadScene("First");
        gm = GameManager::Instance;
        ASSERT_NE(gm, nullptr);
        Log::SetEnabled(true); // a game build switches its log off
        // A player past the first puzzle: no tutorial in the way.
        gm->saveData.profile.playerStats.timePlayed = 100.0f;
        gm->saveData.profile.playerStats.puzzlesStarted = 5;
    }

    void TearDown() override { harness.reset(); }

    /// Starts a new puzzle of the test picture, as the settings screen does, and runs its first frames.
    PuzzleManager& Start(int columns, int rows,
                         PuzzlePieceConnectorType type = PuzzlePieceConnectorType::Rect, bool rotate = false,
                         std::uint32_t seed = 7) {
        gm->puzzleSettings.puzzleSize = {static_cast<float>(columns), static_cast<float>(rows)};
        gm->puzzleSettings.connectorType = type;
        gm->puzzleSettings.isRotatablePieces = rotate;
        gm->puzzleSettings.puzzleImageName = kPicture;
        gm->continuePuzzle = false;
        PuzzleManager::nextPuzzleSeed = seed;
        gm->StartGame();
        return Loaded();
    }

    /// Resumes the given save as the current puzzle, as the menu's continue button does.
    PuzzleManager& Resume(const PuzzleSave& save) {
        gm->saveData.puzzleSave = save;
        gm->continuePuzzle = true;
        gm->puzzleSettings = gm->saveData.puzzleSave.puzzleSettings;
        gm->ContinueGame();
        return Loaded();
    }

    PuzzleManager& Loaded() {
        harness->Step(2);
        EXPECT_NE(PuzzleManager::Instance, nullptr);
        return *PuzzleManager::Instance;
    }

    PuzzleManager& pm() { return *PuzzleManager::Instance; }
    ScriptedInput& input() { return harness->input(); }

    static Vector2 ScreenOf(const Camera& camera, Vector3 world) {
        const Vector3 s = camera.WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// Where the centre of a piece's core is on screen.
    Vector2 ScreenOf(const PuzzlePiece& piece) {
        const Camera& camera = piece.isInsideBoard ? *pm().mainCamera : *pm().piecesCam;
        return ScreenOf(camera, piece.transform().position());
    }
    /// Screen point of a board world point.
    Vector2 BoardScreen(Vector2 world) { return ScreenOf(*pm().mainCamera, {world.x, world.y, 0.0f}); }
    /// The centre of a board cell on screen.
    Vector2 CellScreen(int column, int row) {
        const Vector3 corner = pm().GetPiecePos(column, row);
        const float w = pm().boardPieceSizeMul.x / pm().puzzleSize.x * PuzzlePiece::cellSize;
        const float h = pm().boardPieceSizeMul.y / pm().puzzleSize.y * PuzzlePiece::cellSize;
        return BoardScreen({corner.x + w * 0.5f, corner.y + h * 0.5f});
    }
    /// The centre of a button on screen.
    Vector2 ButtonScreen(const std::string& name) {
        GameObject* button = nullptr;
        SceneManager::ActiveScene().ForEachActiveComponent([&](Component& c) {
            if (c.gameObject().name() == name && button == nullptr) {
                button = &c.gameObject();
            }
        });
        EXPECT_NE(button, nullptr) << name;
        return button != nullptr ? RectTransform::Of(*button)->worldRect().center() : Vector2{};
    }
    /// Tray slot s's piece (the window starts at trunc(scrollPos)).
    PuzzlePiece* TrayPiece(int s) {
        const auto index = static_cast<std::size_t>(static_cast<int>(pm().scrollPos) + s);
        return index < pm().puzzlePiecesOutsideBoard.size() ? pm().puzzlePiecesOutsideBoard[index] : nullptr;
    }
    /// Drags the tray piece of slot s onto a screen point over the board, and lets go.
    PuzzlePiece* DragFromTray(int s, Vector2 to) {
        PuzzlePiece* piece = TrayPiece(s);
        const Vector2 from = ScreenOf(*piece);
        input().Drag({from, {from.x, from.y + 60.0f}, to}, 6);
        return piece;
    }
    /// The y of the middle of the tray band on screen.
    float TrayY() {
        const Rect band = pm().piecesCam->rect();
        return (band.yMin() + band.height * 0.5f) * static_cast<float>(Screen::height());
    }

    /// Whether the state file's button list has a button of that name.
    bool StateFileHasButton(const std::string& name) {
        for (const auto& button : StateFileWriter::Buttons()) {
            if (button["name"] == name) {
                return true;
            }
        }
        return false;
    }
    /// A y in the tray band above the pieces, where a press picks nothing.
    float TrayGapY() { return pm().piecesCam->rect().yMax() * static_cast<float>(Screen::height()) - 10.0f; }
    /// Whether a piece is parked out of sight (depth aside).
    bool IsParked(const PuzzlePiece& piece) {
        const Vector3 p = piece.transform().position();
        return p.x == pm().outOfSightPos.x && p.y == pm().outOfSightPos.y;
    }

    std::unique_ptr<GameHarness> harness;
    TempDir dataDir;
    SharedAssetsData sharedAssets;
    SpriteListData catalogue;
    GameManager* gm = nullptr;
};
