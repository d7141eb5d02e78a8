// Builds the demo scene's objects. The picture is decoded once into one texture that every tile
// shares, so the board draws in a handful of batched draw calls.
#include "app/demo/DemoScene.h"

#include "app/demo/DemoHud.h"
#include "app/demo/DemoLayout.h"
#include "app/demo/DemoPuzzle.h"
#include "app/demo/DemoStyle.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "platform/image/ImageCodec.h"
#include "tools/Tools.h"

#include <algorithm>

namespace {
// Sets up three cameras that each draw one layer, then turns a picture into a grid of quads
// sharing one material. ChooseMissing scores the cells by colour spread and picks the ones for the
// tray; CutTiles makes a quad per cell and puts it at its home on the board or on the tray layer.
// Build runs these steps in order, hands the tiles to the puzzle component and connects puzzle,
// layout and HUD through callbacks. The texture must be on the picture material before CutTiles
// runs, and the layout is applied last, once its callback is set.
constexpr int kTraySeed = 7;
constexpr float kTileInset = 0.0045f; // a hairline between tiles shows the cut
/// The tray gets its tiles from this many of the most detailed cells, so it shows more than sky.
constexpr int kDetailedCells = 48;

std::shared_ptr<Texture> LoadPicture() {
    PixelImage image;
    if (ImageStatus status = ImageCodec::Load(Paths::AssetsPath() / DemoScene::kPicture, image); !status) {
        Log::Warning("Demo picture missing, using a plain one: " + status.error);
        image = PixelImage(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                std::uint8_t* p = image.pixel(x, y);
                p[0] = static_cast<std::uint8_t>(60 + x * 2);
                p[1] = static_cast<std::uint8_t>(120 + y);
                p[2] = 170;
                p[3] = 255;
            }
        }
    }
    auto texture = Texture::FromTopDownPixels(image.width, image.height, image.pixels);
    texture->SetName(DemoScene::kPicture);
    return texture;
}

// The square is centred on its own origin, so an object's position is the centre of its tile.
// Corners and UVs are listed in the same order, and the two triangles share the diagonal from
// corner 0 to corner 2.
std::shared_ptr<Mesh> Quad(float half, Rect uv, Color color = Color::white()) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-half, -half, 0.0f}, {half, -half, 0.0f}, {half, half, 0.0f}, {-half, half, 0.0f}});
    mesh->SetUVs({{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}});
    mesh->SetColors(std::vector<Color>(4, color));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

Camera* MakeCamera(const char* name, float depth, int layer, Color clear, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* camera = object->AddComponent<Camera>();
    camera->SetDepth(depth);
    // The mask has one bit per layer: layer 2 gives 4, so this camera ignores objects on layers 0
    // and 1.
    camera->SetCullingMask(1 << layer);
    camera->SetBackgroundColor(clear);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    return camera;
}

GameObject* MakeMeshObject(const char* name, int layer, std::shared_ptr<Mesh> mesh,
                           std::shared_ptr<Material> material, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer(layer);
    auto* renderer = object->AddComponent<MeshRenderer>(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return object;
}

/// How much a cell of the picture shows: the spread of its colours (a plain sky cell scores low).
float CellDetail(const Texture& texture, int column, int row) {
    // A 512 pixel side gives cells of 32 pixels. The minimum of 1 keeps the cell size usable for a
    // picture narrower than the grid; cells past its edge then get no samples and score 0.
    const int cellW = std::max(1, texture.width() / DemoStyle::kGrid);
    const int cellH = std::max(1, texture.height() / DemoStyle::kGrid);
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    int n = 0;
    // Looking at every second pixel in both directions is enough for a score and costs a quarter
    // of the reads: 256 samples for a 32 by 32 cell.
    for (int y = row * cellH; y < std::min(texture.height(), (row + 1) * cellH); y += 2) {
        for (int x = column * cellW; x < std::min(texture.width(), (column + 1) * cellW); x += 2) {
            const Color c = texture.GetPixel(x, y);
            const float channels[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
                sum[k] += channels[k];
                squares[k] += channels[k] * channels[k];
            }
            ++n;
        }
    }
    double variance = 0.0;
    // Variance per channel is the mean of the squares minus the square of the mean. A channel that
    // is half 0 and half 1 adds 0.5 - 0.25 = 0.25, while a flat one adds about 0. The test on n
    // avoids dividing by zero for a cell without samples.
    for (int k = 0; k < 3 && n > 0; ++k) {
        const double mean = sum[k] / n;
        variance += squares[k] / n - mean * mean;
    }
    return static_cast<float>(variance);
}

/// The cells that start in the tray: a seeded pick among the most detailed ones.
std::vector<int> ChooseMissing(const Texture& picture) {
    using namespace DemoStyle;
    std::vector<std::pair<float, int>> scored;
    for (int c = 0; c < kGrid; ++c) {
        for (int r = 0; r < kGrid; ++r) {
            // Column 2, row 3 becomes 2 * 16 + 3 = 35. CutTiles numbers its cells with the same
            // formula, and the two must stay in step or the wrong tiles land in the tray.
            scored.emplace_back(CellDetail(picture, c, r), c * kGrid + r);
        }
    }
    // Cells with equal scores keep their column and row order, so the seeded shuffle below starts
    // from a well-defined list.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> candidates;
    for (int i = 0; i < std::min<int>(kDetailedCells, static_cast<int>(scored.size())); ++i) {
        candidates.push_back(scored[static_cast<std::size_t>(i)].second);
    }
    Tools::Shuffle(candidates, kTraySeed);
    // Cutting to size after the shuffle draws 16 out of the 48 candidates; cutting before it would
    // just take the 16 highest scores.
    candidates.resize(static_cast<std::size_t>(std::min<int>(kMissing, static_cast<int>(candidates.size()))));
    return candidates;
}

std::vector<DemoPuzzle::Tile> CutTiles(const std::shared_ptr<Material>& pictureMaterial) {
    using namespace DemoStyle;
    GameObject* tilesRoot = GameObject::Create("Tiles");
    // The texture is dereferenced here, so the material must already have one.
    const std::vector<int> missing = ChooseMissing(*pictureMaterial->mainTexture());

    std::vector<DemoPuzzle::Tile> tiles;
    const float uvStep = 1.0f / kGrid;
    for (int c = 0; c < kGrid; ++c) {
        for (int r = 0; r < kGrid; ++r) {
            const int index = c * kGrid + r;
            // Home is the centre of the cell, with the board centred on the origin. With tiles of
            // 0.32, column 0 lies at -2.56 + 0.16 = -2.4 and column 15 at 2.4.
            const Vector2 home{-kPictureSize * 0.5f + (static_cast<float>(c) + 0.5f) * kTileSize,
                               -kPictureSize * 0.5f + (static_cast<float>(r) + 0.5f) * kTileSize};
            // The inset shrinks the quad but not its UVs, so a tile still shows its whole cell.
            // Each side gives up 0.0045, which leaves a gap of 0.009 between neighbours.
            auto mesh =
                Quad(kTileSize * 0.5f - kTileInset,
                     Rect{static_cast<float>(c) * uvStep, static_cast<float>(r) * uvStep, uvStep, uvStep});
            GameObject* object = MakeMeshObject("Tile", kBoardLayer, std::move(mesh), pictureMaterial,
                                                &tilesRoot->transform());
            object->SetName("Tile" + std::to_string(index));
            DemoPuzzle::Tile tile;
            tile.object = object;
            tile.home = home;
            tile.inTray = std::find(missing.begin(), missing.end(), index) != missing.end();
            tile.placed = !tile.inTray;
            // A tray tile moves to the layer the tray camera draws and grows from 0.32 to 0.512.
            // It gets no position here; that is left to LayoutTray, which the layout callback in
            // Build calls.
            if (tile.inTray) {
                object->SetLayer(kTrayLayer);
                object->transform().SetLocalScale({kTrayTileScale, kTrayTileScale, 1.0f});
            } else {
                object->transform().SetPosition({home.x, home.y, 0.0f});
            }
            tiles.push_back(tile);
        }
    }
    return tiles;
}
} // namespace

void DemoScene::Build(Scene& /*scene*/) {
    using namespace DemoStyle;
    Camera* background =
        MakeCamera("Background Camera", -1.0f, kBackgroundLayer, kBackground, {0.0f, 0.0f, -10.0f});
    Camera* board = MakeCamera("Board Camera", 0.0f, kBoardLayer, kPanel, {0.0f, 0.0f, -10.0f});
    board->SetOrthographicSize(DemoPuzzle::FullViewSize());
    board->SetMain(true);
    Camera* tray = MakeCamera("Tray Camera", 1.0f, kTrayLayer, kPanel, {0.0f, 0.0f, -10.0f});

    auto plain = Material::Create();
    plain->SetMainTexture(Texture::white());
    plain->SetName("Plain");
    // Both panel meshes start empty. The same pointers go to the renderers here and to DemoLayout
    // below, so geometry set there shows up without touching the objects.
    auto boardPanel = std::make_shared<Mesh>();
    auto trayPanel = std::make_shared<Mesh>();
    MakeMeshObject("Board Panel", kBackgroundLayer, boardPanel, plain);
    MakeMeshObject("Tray Panel", kBackgroundLayer, trayPanel, plain);
    GameObject* backdrop =
        MakeMeshObject("Board Backdrop", kBoardLayer,
                       Quad(kPictureSize * 0.5f, Rect{0.0f, 0.0f, 1.0f, 1.0f}, kBoardBackdrop), plain);
    // The cameras sit at z -10 and the tiles at z 0, so z 1 puts the backdrop behind the tiles,
    // where it shows in the gaps and in empty cells.
    backdrop->transform().SetPosition({0.0f, 0.0f, 1.0f});

    auto picture = Material::Create();
    picture->SetMainTexture(LoadPicture());
    picture->SetName("Picture");

    GameObject* controller = GameObject::Create("Demo");
    auto* sounds = controller->AddComponent<AudioSource>();
    sounds->SetPlayOnAwake(false);
    auto* puzzle = controller->AddComponent<DemoPuzzle>(board, tray, sounds, CutTiles(picture));
    auto* layout = controller->AddComponent<DemoLayout>(background, board, tray, boardPanel, trayPanel);
    DemoHud* hud = DemoHud::Create(puzzle, sounds);
    // The callbacks hold plain pointers, so the HUD, puzzle and layout must still exist whenever
    // one of them is called.
    puzzle->SetOnProgress([hud](int placed, int total) { hud->ShowProgress(placed, total, kMissing); });
    layout->SetOnApplied([puzzle, hud, layout] {
        puzzle->LayoutTray();
        hud->Layout(layout->rects(), layout->rects().title.yMax());
    });
    // Comes last so that the first layout already finds the callback that arranges the tray and
    // the HUD.
    layout->Apply();
}
