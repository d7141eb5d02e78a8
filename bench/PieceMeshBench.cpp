// Building every piece's mesh of a Circle puzzle, the shape with the most geometry.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "puzzle/PieceMeshBuilder.h"
#include "puzzle/PuzzlePiece.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

std::vector<PieceMeshInput> CirclePuzzle(int cols, int rows) {
    Random::InitState(1);
    std::vector<PieceMeshInput> pieces(static_cast<std::size_t>(cols * rows));
    auto at = [&](int c, int r) -> PieceMeshInput& { return pieces[static_cast<std::size_t>(c * rows + r)]; };
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            PieceMeshInput& p = at(c, r);
            p.connectorType = PuzzlePieceConnectorType::Circle;
            p.positionInImage = Vector2(static_cast<float>(c), static_cast<float>(r));
            p.puzzleSize = Vector2(static_cast<float>(cols), static_cast<float>(rows));
            p.connectors.x = c != 0 && !at(c - 1, r).connectors.z;
            p.connectors.y = r != 0 && !at(c, r - 1).connectors.w;
            p.connectors.z = c != cols - 1 && Random::Range(0, 2) == 0;
            p.connectors.w = r != rows - 1 && Random::Range(0, 2) == 0;
        }
    }
    return pieces;
}

// Each piece builds into fresh lists of its own, as a new piece object does when the board is set up.
void BM_BuildCirclePuzzleMeshes(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<PieceMeshInput> pieces = CirclePuzzle(side, side);
    for (auto _ : state) {
        auto builders = std::make_unique<std::vector<PieceMeshBuilder>>(pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            (*builders)[i].Build(pieces[i]);
        }
        benchmark::DoNotOptimize(builders->back().vertices.data());
        benchmark::ClobberMemory();
        state.PauseTiming(); // a finished board is torn down with its scene, not while it is set up
        builders.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pieces.size()));
}

} // namespace

BENCHMARK(BM_BuildCirclePuzzleMeshes)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

namespace {
// The same builds into lists that keep their room from the previous build: the geometry alone.
void BM_RebuildCirclePuzzleMeshes(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<PieceMeshInput> pieces = CirclePuzzle(side, side);
    std::vector<PieceMeshBuilder> builders(pieces.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            builders[i].Build(pieces[i]);
        }
        benchmark::DoNotOptimize(builders.back().vertices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pieces.size()));
}
} // namespace

BENCHMARK(BM_RebuildCirclePuzzleMeshes)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

namespace {
// What the board pays at set-up: every piece object rebuilds its mesh into a new engine mesh.
void BM_PuzzlePieceRebuildMesh(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<PieceMeshInput> inputs = CirclePuzzle(side, side);
    SceneManager::Reset();
    GameObject* pieceTemplate = PuzzlePiece::CreateTemplate();
    const auto picture = Sprite::Create(std::make_shared<Texture>(512, 512));
    std::vector<PuzzlePiece*> pieces;
    for (const PieceMeshInput& in : inputs) {
        GameObject* object = GameObject::Instantiate(*pieceTemplate);
        object->SetActive(true);
        auto* piece = object->GetComponent<PuzzlePiece>();
        piece->connectorType = in.connectorType;
        piece->connectors = in.connectors;
        piece->positionInImage = in.positionInImage;
        piece->puzzleSize = in.puzzleSize;
        piece->sprite = picture;
        pieces.push_back(piece);
    }
    for (auto _ : state) {
        for (PuzzlePiece* piece : pieces) {
            piece->RebuildMesh();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pieces.size()));
    SceneManager::Reset();
}
} // namespace

BENCHMARK(BM_PuzzlePieceRebuildMesh)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
