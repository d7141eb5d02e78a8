// Frame cost of a board of many small textured meshes sharing one texture, on the headless renderer.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {
/// A square grid of pieces as a puzzle board lays them out: each piece its own small mesh (a cell
/// with a tab: 3 rectangles, 12 vertices), one shared material, the image and a tint in its block.
void BuildBoard(int pieces) {
    // Starting from a reset scene keeps each run's board to its own pieces, since BuildBoard is
    // called once per argument.
    SceneManager::Reset();
    Screen::SetSize(1080, 1920);
    // Rounded up so that every piece has a cell: 900 pieces give a side of 30, while 10 would give
    // 4 and leave part of the grid empty.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(pieces))));
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({side * 0.5f, side * 0.5f, -10.0f});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(static_cast<float>(side));

    auto image = std::make_shared<Texture>(512, 512, Color::white());
    auto material = Material::Create("Sprites/Default");
    for (int i = 0; i < pieces; ++i) {
        // Pieces fill column by column: with a side of 30, piece 31 lands in column 1, row 1.
        const int c = i / side;
        const int r = i % side;
        const float u0 = static_cast<float>(c) / static_cast<float>(side);
        const float v0 = static_cast<float>(r) / static_cast<float>(side);
        const float du = 1.0f / static_cast<float>(side);
        auto mesh = std::make_shared<Mesh>();
        // Each entry is the lower-left and upper-right corner of a rectangle in cell units: the
        // cell itself, a tab on its right edge and a tab on its top edge.
        for (const auto& [x0, y0, x1, y1] :
             {std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}, std::array<float, 4>{1.0f, 0.33f, 1.2f, 0.66f},
              std::array<float, 4>{0.33f, 1.0f, 0.66f, 1.2f}}) {
            // Taken before the four corners are added, so the indices below stay within this
            // rectangle: the second one starts at 4 and gives 4, 5, 6 and 4, 6, 7.
            const int base = static_cast<int>(mesh->vertices.size());
            for (const auto& [px, py] : {std::array<float, 2>{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}) {
                mesh->vertices.push_back({px, py, 0.0f});
                // A tab samples the image beyond its own cell, as px or py reaches 1.2. In the
                // last column of a 30-wide board, u rises to about 1.007.
                mesh->uv.push_back({u0 + px * du, v0 + py * du});
            }
            for (const int t : {0, 1, 2, 0, 2, 3}) {
                mesh->triangles.push_back(base + t);
            }
        }
        GameObject* piece = GameObject::Create("Piece");
        piece->transform().SetPosition({static_cast<float>(c), static_cast<float>(r), 0.0f});
        auto* renderer = piece->AddComponent<MeshRenderer>(mesh);
        renderer->SetSharedMaterial(material);
        MaterialPropertyBlock block;
        block.SetTexture("_MainTex", image);
        // Pieces 0, 7, 14 and so on are half transparent, which makes 129 of 900 and mixes both
        // kinds throughout the board.
        block.SetColor("_Color", {1.0f, 1.0f, 1.0f, (i % 7 == 0) ? 0.5f : 1.0f});
        renderer->SetPropertyBlock(block);
    }
}

void BM_RenderBoardFrame(benchmark::State& state) {
    const auto pieces = static_cast<int>(state.range(0));
    BuildBoard(pieces);
    HeadlessRenderer renderer;
    // The current renderer is a pointer to this local object, so it has to be cleared again before
    // the function returns.
    Renderer::SetCurrent(&renderer);
    for (auto _ : state) {
        renderer.ClearRecords();
        renderer.RenderFrame(1080, 1920);
        benchmark::DoNotOptimize(renderer.draws().data());
    }
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    // Counts the first draw only, so it equals the vertices of the whole board just when
    // everything went into one batch.
    state.counters["vertices"] =
        static_cast<double>(renderer.draws().empty() ? 0 : renderer.draws()[0].batch.vertexCount);
    // This counter kind multiplies by the iterations and divides by the elapsed time: 900 pieces
    // at 2 ms a frame read as 450,000 per second.
    state.counters["pieces_per_s"] =
        benchmark::Counter(static_cast<double>(pieces), benchmark::Counter::kIsIterationInvariantRate);
    Renderer::SetCurrent(nullptr);
    SceneManager::Reset();
}
} // namespace

BENCHMARK(BM_RenderBoardFrame)->Arg(900)->Arg(10000)->Unit(benchmark::kMicrosecond);
