// Assembled pieces drawn by the GL renderer reproduce their picture: no gaps, nothing past the border,
// and tabs show the neighbour's part of the picture. The rim darkens a piece along its outline, so a
// pixel counts as right when every channel the picture lights is lit (at least the rim's share) and
// every other channel is dark.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/sdl/GlOffscreenContext.h"
#include "engine/sdl/GlRenderer.h"
#include "puzzle/PieceOutline.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzlePiece.h"
#include "support/GameHarness.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kScreen = 160; // 25 pixels per unit with a camera of half-height 3.2
constexpr int kBoardMin = 16;
constexpr int kCellPixels = 64;
/// The darkest a lit channel gets under the rim.
const int kRimFloor = static_cast<int>(255.0f * PieceOutline::rimColor.r) - 2;

/// A 512 × 512 picture in four flat quarters: red, green along the bottom; blue, yellow along the top.
std::shared_ptr<Texture> Quarters() {
    // Each quarter is 256 pixels square, exactly one cell of the 2 × 2 puzzle, so a pixel's colour
    // tells which part of the picture was drawn there.
    auto texture = std::make_shared<Texture>(512, 512);
    const Color colours[2][2] = {{Color(1, 0, 0, 1), Color(0, 1, 0, 1)},
                                 {Color(0, 0, 1, 1), Color(1, 1, 0, 1)}};
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            texture->SetPixel(x, y, colours[y / 256][x / 256]);
        }
    }
    // Point filtering keeps colours from blending where two quarters meet; smooth filtering would
    // give mixed pixels along the cell borders.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    return texture;
}

class NoBoard : public PuzzleBoard {
public:
    // Returns the lower-left corner of a cell, where a piece's vertices start. Cell (1, 0) is at
    // (0, -2.56), and the whole board spans -2.56 to 2.56.
    Vector3 GetPiecePos(Vector2 cell) const override {
        return {-2.56f + 2.56f * cell.x, -2.56f + 2.56f * cell.y, 0};
    }
    Vector2 GetPuzzleSize() const override { return {2, 2}; }
    float GetCamOrigSize() const override { return 3.2f; }
    float GetMainCameraAspect() const override { return 1.0f; }
    bool IsInBoardArea(float) const override { return true; }
    bool IsInPieceScrollArea(float) const override { return false; }
    void PutPieceInsideBoard(PuzzlePiece&, bool) override {}
    Vector3 GetOutsideBoardPieceScale() const override { return {1.2f, 1.2f, 1}; }
    void PiecePlacedCorrectly(PuzzlePiece&) override {}
    void CheckIfCompleted() override {}
    void ReportPieceConnection() override {}
};

class PuzzlePieceGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Context() == nullptr) {
            Log::Info("GL piece test skipped: " + contextError_);
            GTEST_SKIP() << contextError_;
        }
        renderer_ = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer_->ok());
        Renderer::SetCurrent(renderer_.get());
        PuzzleBoard::Instance = &board_;
    }
    void TearDown() override {
        PuzzleBoard::Instance = nullptr;
        Renderer::SetCurrent(nullptr);
        GameHarness::ResetEngineState(); // renderers and textures go before the renderer
        renderer_.reset();
    }
    /// One context for the run, never closed (closing unloads the driver, whose memory the leak checker
    /// would then blame on us).
    static GlOffscreenContext* Context() {
        static GlOffscreenContext* context =
            GlOffscreenContext::Create(kScreen, kScreen, contextError_).release();
        return context;
    }
    static inline std::string contextError_;
    GameHarness harness_{kScreen, kScreen};
    std::unique_ptr<GlRenderer> renderer_;
    NoBoard board_;
};

} // namespace

TEST_F(PuzzlePieceGlTest, AssembledPiecesShowThePictureExactly) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(3.2f);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));

    const auto picture = Sprite::Create(Quarters());
    GameObject* pieceTemplate = PuzzlePiece::CreateTemplate();
    // By row, then column: the lower left piece has a right tab and a top blank, the lower right a top
    // tab; the upper ones take the opposite flags on the sides they share.
    const Bool4 flags[2][2] = {{{false, false, true, false}, {false, false, false, true}},
                               {{false, true, false, false}, {true, false, false, false}}};
    for (PuzzlePieceConnectorType type :
         {PuzzlePieceConnectorType::Rect, PuzzlePieceConnectorType::Trapezoid,
          PuzzlePieceConnectorType::Triangle, PuzzlePieceConnectorType::Circle,
          PuzzlePieceConnectorType::Puzzley}) {
        std::vector<GameObject*> objects;
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < 2; ++r) {
                GameObject* object = GameObject::Instantiate(*pieceTemplate);
                object->SetActive(true);
                auto* piece = object->GetComponent<PuzzlePiece>();
                piece->positionInImage = Vector2(static_cast<float>(c), static_cast<float>(r));
                piece->puzzleSize = {2, 2};
                piece->connectorType = type;
                piece->connectors = flags[r][c];
                piece->SetSprite(picture);
                object->transform().SetLocalScale({0.5f, 0.5f, 1});
                piece->SetPosition(board_.GetPiecePos(piece->positionInImage));
                objects.push_back(object);
            }
        }
        renderer_->RenderFrame(kScreen, kScreen);
        const std::vector<std::uint8_t> pixels = renderer_->ReadPixels(nullptr);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kScreen * kScreen * 4));

        int wrong = 0;
        for (int y = 0; y < kScreen; ++y) {
            for (int x = 0; x < kScreen; ++x) {
                const std::size_t i =
                    (static_cast<std::size_t>(kScreen - 1 - y) * kScreen + static_cast<std::size_t>(x)) * 4;
                const bool onBoard = x >= kBoardMin && x < kBoardMin + 2 * kCellPixels && y >= kBoardMin &&
                                     y < kBoardMin + 2 * kCellPixels;
                std::array<int, 3> expected{0, 0, 0};
                if (onBoard) {
                    const int col = (x - kBoardMin) / kCellPixels;
                    const int row = (y - kBoardMin) / kCellPixels;
                    expected = row == 0 ? (col == 0 ? std::array{255, 0, 0} : std::array{0, 255, 0})
                                        : (col == 0 ? std::array{0, 0, 255} : std::array{255, 255, 0});
                }
                for (std::size_t k = 0; k < 3; ++k) {
                    const int value = pixels[i + k];
                    const bool right = expected[k] == 0 ? value <= 2 : value >= kRimFloor;
                    if (!right) {
                        ++wrong;
                        break;
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "connector type " << static_cast<int>(type);
        for (GameObject* object : objects) {
            object->SetActive(false);
        }
    }
}
