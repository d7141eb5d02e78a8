// The puzzle scene on the headless backend: its start (pieces created, meshes built, tray laid out,
// first frame) for 30 x 30 and 100 x 100 round-tab puzzles, and one frame of dragging a 50-piece group
// across a 100 x 100 board.
#include "catalogue/SpriteListData.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "puzzle/PuzzlePiece.h"
#include "puzzle/SharedAssetsData.h"
#include "puzzle/scene/PuzzleManager.h"
#include "puzzle/scene/PuzzleSceneBuilder.h"
#include "state/FakeGameServices.h"
#include "state/GameManager.h"
#include "state/GameServices.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {
constexpr float kFrame = 1.0f / 60.0f;

/// A game manager on fakes, a one-picture catalogue and the real puzzle scene, on a headless phone.
struct PuzzleBench : FakeGameServices {
    PuzzleBench() {
        Paths::SetPersistentDataPath(folder);
        Log::SetEnabled(false);
        localization.AddEnglishAndGerman();
        localization.Initialize();
        auto sprite = Sprite::Create(std::make_shared<Texture>(512, 512, Color(0.4f, 0.6f, 0.8f, 1.0f)));
        sprite->SetName("bench");
        catalogue.spriteList.push_back(sprite);
        catalogue.Init();
        SceneManager::Register("First", [this](Scene&) {
            GameObject::Create("GameManager")
                ->AddComponent<GameManager>(services, &catalogue, &shared, nullptr);
        });
        SceneManager::Register("MainMenu", [](Scene&) {});
        SceneManager::Register(PuzzleManager::kSceneName,
                               [this](Scene& scene) { PuzzleSceneBuilder::Build(scene, &localization); });
        SceneManager::LoadSceneImmediately("First");
        engine.Step(kFrame);
        gm = GameManager::Instance;
        gm->saveData.profile.playerStats.timePlayed = 100.0f;
        gm->saveData.profile.playerStats.puzzlesStarted = 5;
        Log::SetEnabled(false);
    }
    ~PuzzleBench() {
        SceneManager::Reset();
        Input::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    /// Starts a new puzzle and runs until its first frame has been drawn.
    void Start(int side) {
        gm->puzzleSettings.puzzleSize = {static_cast<float>(side), static_cast<float>(side)};
        gm->puzzleSettings.connectorType = PuzzlePieceConnectorType::Circle;
        gm->puzzleSettings.isRotatablePieces = false;
        gm->puzzleSettings.puzzleImageName = "bench";
        gm->continuePuzzle = false;
        PuzzleManager::nextPuzzleSeed = 1;
        gm->StartGame();
        engine.Step(kFrame); // the scene is built at the end of this frame
        engine.Step(kFrame); // its start, then its first frame
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessellune-bench-" + std::to_string(::getpid()));
    HeadlessBackend backend{540, 960};
    Engine engine{backend};
    SharedAssetsData shared;
    SpriteListData catalogue;
    GameManager* gm = nullptr;
};

void BM_PuzzleSceneStart(benchmark::State& state) {
    PuzzleBench bench;
    const auto side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench.Start(side);
        benchmark::DoNotOptimize(PuzzleManager::Instance);
    }
    state.counters["pieces"] = static_cast<double>(side * side);
}
BENCHMARK(BM_PuzzleSceneStart)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

/// A 100 x 100 board with a 5 x 10 group (50 pieces) laid out on it, held and dragged to and fro: each
/// iteration is one frame of the drag.
void BM_PuzzleSceneDragGroupFrame(benchmark::State& state) {
    PuzzleBench bench;
    bench.Start(100);
    PuzzleManager& board = *PuzzleManager::Instance;
    board.SavePuzzle();
    PuzzleSave save = bench.gm->saveData.puzzleSave;
    constexpr int kRows = 100;
    const int leader = 40 * kRows + 40;
    const float cellWidth = board.boardPieceSizeMul.x / 100.0f * PuzzlePiece::cellSize;
    const float cellHeight = board.boardPieceSizeMul.y / 100.0f * PuzzlePiece::cellSize;
    for (int c = 40; c < 45; ++c) {
        for (int r = 40; r < 50; ++r) {
            PuzzlePieceSerialized& e = save.puzzlePiecesArr[static_cast<std::size_t>(c * kRows + r)];
            e.isInsideBoard = true;
            e.connectedMainPieceIndex = leader;
            e.position = {static_cast<float>(c - 40) * cellWidth,
                          static_cast<float>(r - 40) * cellHeight - 10.0f, -0.00002f};
        }
    }
    save.isPuzzleCompleted = false;
    bench.gm->saveData.puzzleSave = save;
    bench.gm->continuePuzzle = true;
    bench.gm->puzzleSettings = save.puzzleSettings;
    bench.gm->ContinueGame();
    bench.engine.Step(kFrame);
    bench.engine.Step(kFrame);
    PuzzleManager& resumed = *PuzzleManager::Instance;
    const Camera& camera = *resumed.mainCamera;
    const Vector3 grab = camera.WorldToScreenPoint(
        resumed.puzzlePiecesArr[static_cast<std::size_t>(leader)]->transform().position());
    Input::MouseMove({grab.x, grab.y});
    Input::MouseDown({grab.x, grab.y});
    bench.engine.Step(kFrame);
    if (resumed.selectedPiece == nullptr) {
        state.SkipWithError("the group was not picked");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        const float dx = static_cast<float>((frame++ % 40) - 20) * 4.0f;
        Input::MouseMove({grab.x + dx, grab.y + dx * 0.5f});
        bench.engine.Step(kFrame);
    }
    Input::MouseUp({grab.x, grab.y});
    bench.engine.Step(kFrame);
    state.counters["group"] = static_cast<double>(
        resumed.puzzlePiecesArr[static_cast<std::size_t>(leader)]->connectedPieces.size() + 1);
}
BENCHMARK(BM_PuzzleSceneDragGroupFrame)->Unit(benchmark::kMillisecond);
} // namespace
