// PuzzlePiece: drawing, hit areas, dragging, groups, neighbour tests, locking and turns, on a fake board.
#include "puzzle/PuzzlePiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "puzzle/PieceOutline.h"
#include "puzzle/PuzzleBoard.h"
#include "support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using R = PuzzlePieceRotationType;
// Largest difference allowed on each coordinate. Corners are derived from pivots by adding and
// subtracting half a cell, so results that are equal on paper may differ in their last bits.
constexpr float kEps = 1e-4f;

/// A 3 × 4 board of 1.28-unit cells with its lower-left corner at (-2, -3), seen by an unzoomed view
/// of half-height 10 and half-width 5. On screen the tray band is y 100 to 300, the board above it.
class FakeBoard : public PuzzleBoard {
public:
    Vector2 size{3.0f, 4.0f};
    Vector2 basePos{-2.0f, -3.0f};
    Vector3 boardScale{0.25f, 0.25f, 1.0f};
    // The two axes differ on purpose for the checks: a hit area or limit that took its size from
    // the wrong axis, or from this scale where it should not, would give a visibly different
    // number.
    Vector3 trayScale{1.2f, 0.9f, 1.0f};
    float camOrigSize = 10.0f;
    // Width over height of the view, so its half-width is 10 × 0.5 = 5.
    float aspect = 0.5f;

    // The calls made by pieces are logged here in order. They hold plain pointers and own nothing.
    std::vector<PuzzlePiece*> putInside;
    std::vector<PuzzlePiece*> placed;
    int completionChecks = 0;
    int connections = 0;

    // A cell is 5.12 units wide before scaling, so at scale 0.25 it is 1.28. Deriving it from
    // boardScale keeps the cells and the pieces drawn in them the same size if the scale is
    // changed.
    float cellW() const { return 5.12f * boardScale.x; }
    float cellH() const { return 5.12f * boardScale.y; }

    Vector3 GetPiecePos(Vector2 cell) const override {
        // Gives the lower-left corner of the cell, not its centre, at depth 0. Cell (1, 1) lies at
        // (-2 + 1.28, -3 + 1.28) = (-0.72, -1.72). Fractions are cut off, so 1.9 still means
        // column 1.
        return {basePos.x + cellW() * std::trunc(cell.x), basePos.y + cellH() * std::trunc(cell.y), 0.0f};
    }
    Vector2 GetPuzzleSize() const override { return size; }
    float GetCamOrigSize() const override { return camOrigSize; }
    float GetMainCameraAspect() const override { return aspect; }
    // The two areas share no height and leave a gap: 300 belongs to the board, 299 to the tray,
    // and anything under 100 to neither. The movement limits depend on all three answers.
    bool IsInBoardArea(float y) const override { return y >= 300.0f; }
    bool IsInPieceScrollArea(float y) const override { return y >= 100.0f && y < 300.0f; }
    // Besides logging the call, this changes the flag and the scale, because a piece crossing over
    // from the tray is expected to have its board scale by the time its final position is set.
    void PutPieceInsideBoard(PuzzlePiece& piece, bool) override {
        putInside.push_back(&piece);
        piece.isInsideBoard = true;
        piece.transform().SetLocalScale(boardScale);
    }
    Vector3 GetOutsideBoardPieceScale() const override { return trayScale; }
    void PiecePlacedCorrectly(PuzzlePiece& piece) override { placed.push_back(&piece); }
    void CheckIfCompleted() override { ++completionChecks; }
    void ReportPieceConnection() override { ++connections; }
};

// One pointer height for each answer the board can give: 500 is over the board, 200 is in the tray
// band, and 50 is under the band, where both area checks return false.
constexpr float kOverBoard = 500.0f;
constexpr float kOverTray = 200.0f;
constexpr float kBelowTray = 50.0f;

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    // Written as "within the limit" rather than "beyond it", so a coordinate that is not a number
    // fails the comparison instead of slipping through.
    if (std::fabs(a.x - b.x) <= kEps && std::fabs(a.y - b.y) <= kEps && std::fabs(a.z - b.z) <= kEps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

class PuzzlePieceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The board must be reachable before a piece is instantiated, since a piece that starts
        // without one ends up with a null puzzleManager and is drawn as a silhouette.
        PuzzleBoard::Instance = &board;
        pieceTemplate = PuzzlePiece::CreateTemplate();
    }
    // The board is a member of the fixture and dies with it, so the global pointer is cleared
    // first. Otherwise it would dangle until the next SetUp.
    void TearDown() override { PuzzleBoard::Instance = nullptr; }

    /// The mouse hovers at that height, where a dragged piece's pointer would be.
    void PointerAt(float screenY) { harness.input().Move({100.0f, screenY}); }

    static std::shared_ptr<Sprite> Picture() {
        // Made on first use and then shared by every piece for the rest of the run. The
        // single-batch check needs this, as it counts on all pieces having the same texture.
        static const std::shared_ptr<Sprite> sprite = Sprite::Create(std::make_shared<Texture>(512, 512));
        return sprite;
    }

    /// A loose piece on the board, its corner at its own cell plus offset.
    PuzzlePiece* Piece(int c, int r, Vector2 offset = {}, Bool4 flags = {},
                       PuzzlePieceConnectorType type = PuzzlePieceConnectorType::Rect) {
        GameObject* object = GameObject::Instantiate(*pieceTemplate);
        object->SetName("Piece" + std::to_string(c) + std::to_string(r));
        object->SetActive(true);
        auto* piece = object->GetComponent<PuzzlePiece>();
        // Cell, grid size, connector type and flags are filled in before SetSprite, because the
        // mesh read by the checks is built from them and nobody asks for another rebuild
        // afterwards.
        piece->positionInImage = Vector2(static_cast<float>(c), static_cast<float>(r));
        piece->puzzleSize = board.size;
        piece->connectorType = type;
        piece->connectors = flags;
        piece->SetSprite(Picture());
        piece->isInsideBoard = true;
        // The scale has to be set before the position. SetPosition takes a corner and the pivot
        // lies half a scaled cell away from it, 0.64 at scale 0.25; with another scale the pivot
        // would land elsewhere.
        object->transform().SetLocalScale(board.boardScale);
        // The small negative depth puts a loose piece just in front of the placed ones, which lie
        // at depth 0.
        piece->SetPosition(board.GetPiecePos(piece->positionInImage) + Vector3(offset.x, offset.y, -0.001f));
        return piece;
    }

    /// Joins pieces into a group led by the first, as the joining rules leave it.
    static void Group(PuzzlePiece* leader, std::vector<PuzzlePiece*> members) {
        // A leader points to itself, while its connectedPieces lists just the others. A lone piece
        // therefore differs from a leader by this pointer. Positions are left alone; a caller that
        // wants the members in their cells calls MoveConnectedPieces next.
        leader->connectedPiecesMain = leader;
        for (PuzzlePiece* m : members) {
            m->connectedPiecesMain = leader;
            leader->connectedPieces.push_back(m);
        }
    }

    // The pivot is the centre of the cell, half a cell up and right of what GetPosition returns.
    // It stays put when a piece turns, which makes it the simpler point to compare.
    static Vector3 Pivot(const PuzzlePiece* p) { return p->transform().position(); }
    Vector3 Cell(int c, int r) const {
        return board.GetPiecePos({static_cast<float>(c), static_cast<float>(r)});
    }

    // Members are built in this order and destroyed in reverse, so the harness is there before the
    // board and outlives it.
    GameHarness harness;
    FakeBoard board;
    GameObject* pieceTemplate = nullptr;
};

} // namespace

TEST_F(PuzzlePieceTest, PiecesShareOneMaterialAndCarryPictureAndTintInTheirBlock) {
    PuzzlePiece* a = Piece(1, 1, {}, {}, PuzzlePieceConnectorType::Circle);
    PuzzlePiece* b = Piece(2, 1);
    ASSERT_NE(a->meshRenderer, nullptr);
    // Separate renderers with one material: what differs between pieces has to live in each
    // renderer's property block, or a change to one piece would show on all of them.
    ASSERT_NE(a->meshRenderer, b->meshRenderer);
    EXPECT_EQ(a->meshRenderer->sharedMaterial(), PuzzlePiece::material);
    EXPECT_EQ(b->meshRenderer->sharedMaterial(), PuzzlePiece::material);
    EXPECT_EQ(PuzzlePiece::material->shader().name, "Sprites/Default");
    EXPECT_EQ(a->meshRenderer->propertyBlock().GetTexture("_MainTex"), Picture()->texture());
    // The renderer holds the piece's mesh, built for its connector type; the holder centres the cell.
    ASSERT_EQ(a->meshRenderer->sharedMesh(), a->mesh());
    // The body of an inner Circle piece with four blanks, then the rim along its outline.
    const std::size_t rim = PieceOutline::For(PuzzlePieceConnectorType::Circle,
                                              {PieceOutline::Side::Blank, PieceOutline::Side::Blank,
                                               PieceOutline::Side::Blank, PieceOutline::Side::Blank})
                                .RimVertexCount();
    // Cell (1, 1) of a 3 × 4 grid touches no border, so with no tab flags set all four sides are
    // blanks. The rim's share is asked from PieceOutline, leaving 84 as the count for the body
    // alone.
    EXPECT_EQ(a->mesh()->vertices.size(), 84u + rim);
    EXPECT_EQ(a->mesh()->colors.size(), a->mesh()->vertices.size());
    EXPECT_TRUE(a->mesh()->IsValid());
    EXPECT_EQ(a->meshRenderer->transform().localPosition(), Vector3(-2.56f, -2.56f, 0.0f));

    // Tinting rewrites the block, so the texture is checked again afterwards: it must survive. The
    // other piece must not gain a colour either, which would mean the tint had leaked through
    // shared state.
    a->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    EXPECT_EQ(a->meshRenderer->propertyBlock().GetColor("_Color"), Color(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_EQ(a->meshRenderer->propertyBlock().GetTexture("_MainTex"), Picture()->texture());
    EXPECT_FALSE(b->meshRenderer->propertyBlock().HasProperty("_Color"));
}

TEST_F(PuzzlePieceTest, ABoardOfPiecesDrawsInOneBatch) {
    // One shared material and one picture: the renderer can draw every piece, tinted or not, at once.
    harness.backend().Resize(400, 800);
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    // A 400 × 800 target has aspect 0.5, so this camera sees x from -5 to 5 and y from -10 to 10.
    // The board spans -2 to 1.84 and -3 to 2.12 and is wholly in view.
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(10);
    std::size_t vertexCount = 0;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 4; ++r) {
            PuzzlePiece* p =
                Piece(c, r, {}, {c % 2 == 0, false, r % 2 == 0, true}, PuzzlePieceConnectorType::Circle);
            // c + r runs from 0 to 5, so all four turns occur. Together with the varied flags this
            // gives the batch meshes of different shapes and transforms, not copies of one.
            p->RotatePiece(static_cast<R>((c + r) % 4));
            vertexCount += p->mesh()->vertices.size();
        }
    }
    PuzzlePiece* tinted = Piece(1, 1);
    tinted->SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    vertexCount += tinted->mesh()->vertices.size();

    HeadlessRenderer renderer;
    renderer.RenderFrame(400, 800);
    ASSERT_EQ(renderer.draws().size(), 1u);
    EXPECT_EQ(renderer.draws()[0].shaderName, "Sprites/Default");
    // Equal totals show that no piece was lost in merging and that nothing extra, such as the
    // template, was drawn.
    EXPECT_EQ(renderer.draws()[0].vertices.size(), vertexCount);
}

TEST_F(PuzzlePieceTest, PieceOutsideAPuzzleShowsABlackSilhouette) {
    // Cleared before the clone is made, so the piece finds no board when it starts. The sprite and
    // connector type are set on the template for the same reason: the clone must have them from
    // the beginning, as no SetSprite call follows.
    PuzzleBoard::Instance = nullptr;
    pieceTemplate->GetComponent<PuzzlePiece>()->sprite = Picture();
    pieceTemplate->GetComponent<PuzzlePiece>()->connectorType = PuzzlePieceConnectorType::Trapezoid;
    GameObject* object = GameObject::Instantiate(*pieceTemplate);
    object->SetActive(true);
    auto* piece = object->GetComponent<PuzzlePiece>();
    EXPECT_EQ(piece->puzzleManager, nullptr);
    ASSERT_NE(piece->mesh(), nullptr);
    EXPECT_EQ(piece->meshRenderer->sharedMesh(), piece->mesh());
    EXPECT_EQ(piece->meshRenderer->propertyBlock().GetColor("_Color"), Color::black());
    EXPECT_EQ(piece->meshRenderer->propertyBlock().GetTexture("_MainTex"), Picture()->texture());
}

TEST_F(PuzzlePieceTest, QuarterTurnsTurnThePieceAboutItsCellCentre) {
    PuzzlePiece* p = Piece(0, 0, {}, {}, PuzzlePieceConnectorType::NoConnector);
    // At scale 1 the cell is 5.12 wide, so around a pivot of (1, 1) its corners lie at 1 - 2.56 =
    // -1.56 and 1 + 2.56 = 3.56. These two numbers make up all the expected corners.
    p->transform().SetLocalScale(Vector3::one());
    p->transform().SetPosition({1.0f, 1.0f, 0.0f});
    const Transform& holder = p->meshRenderer->transform();
    // Mesh vertex 0 is the cell's lower-left corner; a quarter turn takes it to the lower right.
    const Vector3 lowerLeft = p->mesh()->vertices[0];
    struct Case {
        R rotation;
        Vector3 corner;
        float degrees;
    };
    for (const Case& c :
         {Case{R::Rotate90, {3.56f, -1.56f, 0}, 90}, Case{R::Rotate180, {3.56f, 3.56f, 0}, 180},
          Case{R::Rotate270, {-1.56f, 3.56f, 0}, 270}, Case{R::Rotate0, {-1.56f, -1.56f, 0}, 0}}) {
        // The argument is the turn to end up with, not one to add: asking for Rotate180 straight
        // after Rotate90 gives 180 degrees, not 270. Ending the list with Rotate0 checks the way
        // back as well.
        p->RotatePiece(c.rotation);
        EXPECT_TRUE(Near(holder.TransformPoint(lowerLeft), c.corner)) << static_cast<int>(c.rotation);
        EXPECT_NEAR(p->transform().eulerAngles().z, c.degrees, kEps);
    }
    // A rebuild keeps the turn.
    p->currentRotation = R::Rotate90;
    p->RebuildMesh();
    EXPECT_TRUE(Near(holder.TransformPoint(p->mesh()->vertices[0]), {3.56f, -1.56f, 0}));
}

TEST_F(PuzzlePieceTest, RotatePieceWrapsAfterThreeQuarterTurns) {
    PuzzlePiece* p = Piece(1, 1);
    const R expected[] = {R::Rotate90, R::Rotate180, R::Rotate270, R::Rotate0};
    for (R r : expected) {
        // Without an argument each call adds one quarter turn to the current one, and the fourth
        // call comes back to Rotate0 rather than running past the last value.
        p->RotatePiece();
        EXPECT_EQ(p->currentRotation, r);
    }
    EXPECT_NEAR(p->transform().eulerAngles().z, 0.0f, kEps);
}

TEST_F(PuzzlePieceTest, HitAreaCoversTabsOnTheScreenSideTheyPointTo) {
    struct Case {
        const char* name;
        bool onBoard;
        // The order is left, bottom, right, top, as seen on the unturned piece. Turns run
        // counter-clockwise, so at Rotate90 a left tab points down and at Rotate270 a bottom tab
        // points left.
        Bool4 flags;
        R rotation;
        PuzzlePieceConnectorType type;
        Rect expected; // relative to the pivot
    };
    const float w = 1.28f;    // 5.12 × 0.25
    const float t = 6.144f;   // 5.12 × 1.2, a tray piece whatever its tray scale
    // 0.2 × 1.28 = 0.256. A tab on the left or bottom also moves the rectangle's origin: with a
    // left tab x goes from -0.64 to -0.896 and the width from 1.28 to 1.536, so the right edge
    // stays at 0.64. A right or top tab changes the size alone.
    const float d = 0.2f * w; // tab widening
    const Case cases[] = {
        {"plain", true, {}, R::Rotate0, PuzzlePieceConnectorType::Rect, {-w / 2, -w / 2, w, w}},
        {"left tab",
         true,
         {true, false, false, false},
         R::Rotate0,
         PuzzlePieceConnectorType::Rect,
         {-w / 2 - d, -w / 2, w + d, w}},
        {"left tab turned 90",
         true,
         {true, false, false, false},
         R::Rotate90,
         PuzzlePieceConnectorType::Rect,
         {-w / 2, -w / 2 - d, w, w + d}},
        {"right and top tabs turned 180",
         true,
         {false, false, true, true},
         R::Rotate180,
         PuzzlePieceConnectorType::Circle,
         {-w / 2 - d, -w / 2 - d, w + d, w + d}},
        {"bottom tab turned 270",
         true,
         {false, true, false, false},
         R::Rotate270,
         PuzzlePieceConnectorType::Triangle,
         {-w / 2 - d, -w / 2, w + d, w}},
        {"tabs without connectors",
         true,
         {true, true, true, true},
         R::Rotate0,
         PuzzlePieceConnectorType::NoConnector,
         {-w / 2, -w / 2, w, w}},
        {"tray piece",
         false,
         {false, false, true, false},
         R::Rotate0,
         PuzzlePieceConnectorType::Rect,
         {-t / 2, -t / 2, t * 1.2f, t}},
    };
    for (const Case& c : cases) {
        PuzzlePiece* p = Piece(1, 1, {}, c.flags, c.type);
        p->isInsideBoard = c.onBoard;
        if (!c.onBoard) {
            // The tray scale has 0.9 on y, which would give a height of 5.12 × 0.9 = 4.608. The
            // expected 6.144 shows that the hit area of a tray piece does not follow it.
            p->transform().SetLocalScale(board.trayScale);
        }
        p->RotatePiece(c.rotation);
        const Vector3 pivot = Pivot(p);
        const Rect r = p->GetRect();
        EXPECT_NEAR(r.x, pivot.x + c.expected.x, kEps) << c.name;
        EXPECT_NEAR(r.y, pivot.y + c.expected.y, kEps) << c.name;
        EXPECT_NEAR(r.width, c.expected.width, kEps) << c.name;
        EXPECT_NEAR(r.height, c.expected.height, kEps) << c.name;
    }
    // A corner cell ignores the flags of its border sides.
    PuzzlePiece* corner = Piece(0, 0, {}, {true, true, false, false});
    // The left and bottom sides of cell (0, 0) are on the puzzle's border and get a straight edge,
    // so both flags are ignored and neither direction gains the 0.256.
    EXPECT_NEAR(corner->GetRect().width, w, kEps);
    EXPECT_NEAR(corner->GetRect().height, w, kEps);
}

TEST_F(PuzzlePieceTest, HitAreaIncludesLowerLeftEdgesOnly) {
    PuzzlePiece* p = Piece(1, 1, {}, {}, PuzzlePieceConnectorType::NoConnector);
    p->SetPosition({0.0f, 0.0f, 0.0f}); // spans [0, 1.28) on both axes
    // Leaving out the upper and right edges means a point on the line between two touching cells
    // belongs to one of them: x = 1.28 is outside this piece and would be the first column inside
    // its right neighbour.
    EXPECT_TRUE(p->IsInsideShape({0.0f, 0.0f}));
    EXPECT_TRUE(p->IsInsideShape({0.64f, 1.2799f}));
    EXPECT_FALSE(p->IsInsideShape({1.28f, 0.5f}));
    EXPECT_FALSE(p->IsInsideShape({0.5f, 1.28f}));
    EXPECT_FALSE(p->IsInsideShape({-0.0001f, 0.5f}));
}

TEST_F(PuzzlePieceTest, PositionIsTheCornerOfTheUnturnedCell) {
    PuzzlePiece* p = Piece(1, 1);
    p->SetPosition({1.0f, 2.0f, -0.5f});
    EXPECT_TRUE(Near(Pivot(p), {1.64f, 2.64f, -0.5f}));
    // The turn is about the pivot, and the reported corner is the pivot minus half a cell, so it
    // does not change, although the picture's own lower-left corner is now at the lower right.
    p->RotatePiece(R::Rotate90);
    EXPECT_TRUE(Near(p->GetPosition(), {1.0f, 2.0f, -0.5f}));
}

TEST_F(PuzzlePieceTest, RotatedPositionInImageFollowsTheTurnedGrid) {
    struct Case {
        R rotation;
        Vector2 cell, expected;
    };
    // In a grid of 3 columns and 4 rows, a quarter turn takes (c, r) to (3 - r, c), a half turn to
    // (2 - c, 3 - r) and three quarters to (r, 2 - c). So (2, 3) at Rotate90 becomes (0, 2). After
    // an odd number of quarter turns the grid is 4 wide and 3 high, which is why a column of 3 is
    // valid.
    const Case cases[] = {
        {R::Rotate0, {2, 3}, {2, 3}},   {R::Rotate90, {0, 0}, {3, 0}},  {R::Rotate90, {2, 3}, {0, 2}},
        {R::Rotate180, {0, 0}, {2, 3}}, {R::Rotate270, {0, 0}, {0, 2}}, {R::Rotate270, {2, 3}, {3, 0}},
    };
    for (const Case& c : cases) {
        PuzzlePiece* p = Piece(static_cast<int>(c.cell.x), static_cast<int>(c.cell.y));
        // Setting the field is enough, as the result comes from the stored turn and not from the
        // transform.
        p->currentRotation = c.rotation;
        EXPECT_EQ(p->GetRotatedPositionInImage(), c.expected) << static_cast<int>(c.rotation);
    }
}

TEST_F(PuzzlePieceTest, MoveKeepsALonePieceInTheUnzoomedView) {
    PuzzlePiece* p = Piece(1, 1);
    struct Case {
        const char* name;
        float pointerY;
        Vector3 target, expectedCorner;
    };
    // The view reaches from -5 to 5 and from -10 to 10, and the limits apply to the whole cell.
    // The corner therefore stops at -5 on the left but at 5 - 1.28 = 3.72 on the right, and at 10
    // - 1.28 = 8.72 at the top.
    const Case cases[] = {
        {"free", kOverBoard, {1, 2, -0.3f}, {1, 2, -0.3f}},
        {"top", kOverBoard, {0, 50, 0}, {0, 10 - 1.28f, 0}},
        {"bottom over board", kOverBoard, {0, -50, 0}, {0, -10, 0}},
        {"left", kOverBoard, {-50, 0, 0}, {-5, 0, 0}},
        {"right", kOverBoard, {50, 0, 0}, {5 - 1.28f, 0, 0}},
        // Below the tray band the pointer is over neither area: no bottom limit and no switch.
        {"bottom below tray", kBelowTray, {0, -50, 0}, {0, -50, 0}},
    };
    for (const Case& c : cases) {
        // Move looks at where the pointer is, not at the target, to choose the area and the
        // limits, so the pointer has to be placed first.
        PointerAt(c.pointerY);
        p->Move(c.target);
        EXPECT_TRUE(Near(p->GetPosition(), c.expectedCorner)) << c.name;
        EXPECT_TRUE(p->isInsideBoard) << c.name;
    }
}

TEST_F(PuzzlePieceTest, MoveSwitchesALonePieceBetweenBoardAndTray) {
    PuzzlePiece* p = Piece(1, 1);
    PointerAt(kOverTray);
    p->Move({0, -12, 0}); // no bottom limit over the tray
    EXPECT_FALSE(p->isInsideBoard);
    EXPECT_EQ(p->transform().localScale(), board.trayScale);
    // The corner is read back through the new tray scale and still matches the target, so the
    // position must be set after the scale has changed.
    EXPECT_TRUE(Near(p->GetPosition(), {0, -12, 0}));
    EXPECT_TRUE(board.putInside.empty());

    PointerAt(kOverBoard);
    // The target is picked to be free at the larger size: -2 + 5.12 × 1.2 = 4.144 is short of the
    // view's right edge at 5. From x = 0 the piece would reach 6.144 and be pushed back.
    p->Move({-2, 1, 0}); // limits use the tray scale it still has
    ASSERT_EQ(board.putInside.size(), 1u);
    EXPECT_EQ(board.putInside[0], p);
    EXPECT_TRUE(p->isInsideBoard);
    EXPECT_EQ(p->transform().localScale(), board.boardScale);
    EXPECT_TRUE(Near(p->GetPosition(), {-2, 1, 0})); // placed with the board scale
}

TEST_F(PuzzlePieceTest, MoveCarriesTheGroupAndStopsItAtTheTrayAndTheViewEdges) {
    PuzzlePiece* leader = Piece(1, 1);
    PuzzlePiece* above = Piece(1, 2);
    PuzzlePiece* right = Piece(2, 1);
    Group(leader, {above, right});

    // Dragging a member carries the others at their cell offsets.
    PointerAt(kOverBoard);
    above->Move({0, 0, -0.2f});
    EXPECT_TRUE(Near(above->GetPosition(), {0, 0, -0.2f}));
    EXPECT_TRUE(Near(leader->GetPosition(), {0, -1.28f, -0.2f}));
    EXPECT_TRUE(Near(right->GetPosition(), {1.28f, -1.28f, -0.2f}));

    // The group's top and right edges stop at the view's; the highest and rightmost members decide.
    leader->Move({50, 50, 0});
    // The leader is dragged, but the limit comes from the whole group. The piece above stops with
    // its corner at 8.72, which leaves the leader one cell lower at 7.44; likewise the right one
    // stops at 3.72 and the leader at 2.44.
    EXPECT_NEAR(above->GetPosition().y + 1.28f, 10.0f, kEps);
    EXPECT_NEAR(right->GetPosition().x + 1.28f, 5.0f, kEps);
    // Even pulled towards the tray, a group's lowest cell stays at or above the view's bottom.
    PointerAt(kBelowTray);
    // A lone piece has no bottom limit at this pointer height, a group does. The dragged piece is
    // one cell above the lowest, so it stops at -8.72 when the leader reaches -10.
    above->Move({-50, -50, 0});
    EXPECT_NEAR(leader->GetPosition().y, -10.0f, kEps);
    EXPECT_NEAR(leader->GetPosition().x, -5.0f, kEps);

    // Over the tray the group does not move at all and stays on the board.
    const Vector3 before = leader->GetPosition();
    PointerAt(kOverTray);
    right->Move({0, 0, 0});
    // Compared exactly, since a group over the tray must be left untouched rather than moved and
    // put back.
    EXPECT_EQ(leader->GetPosition(), before);
    EXPECT_TRUE(right->isInsideBoard);
    EXPECT_EQ(right->transform().localScale(), board.boardScale);
}

TEST_F(PuzzlePieceTest, TurnedGroupIsLaidOutInTheTurnedGrid) {
    PuzzlePiece* leader = Piece(0, 0);
    PuzzlePiece* right = Piece(1, 0);
    PuzzlePiece* top = Piece(0, 1);
    Group(leader, {right, top});
    for (PuzzlePiece* p : {leader, right, top}) {
        // Every piece gets its own turn here; MoveConnectedPieces is then used for the places
        // only.
        p->RotatePiece(R::Rotate90);
    }
    leader->SetPosition({0, 0, 0});
    // The argument is the piece that stays where it is and from which the others are measured.
    leader->MoveConnectedPieces(*leader);
    // Turned a quarter counter-clockwise, the right neighbour sits above and the upper one on the left.
    EXPECT_TRUE(Near(right->GetPosition(), {0, 1.28f, 0}));
    // At Rotate90 the cells (0, 0), (1, 0) and (0, 1) become (3, 0), (3, 1) and (2, 0). Measured
    // from the leader that is one cell up and one cell to the left.
    EXPECT_TRUE(Near(top->GetPosition(), {-1.28f, 0, 0}));
}

TEST_F(PuzzlePieceTest, NeighbourCountsOnlyOnTheScreenSideOfItsCell) {
    // The limit is 1.2 × 1.28 = 1.536 on each axis separately, and it is inclusive: an offset of
    // exactly -1.2 cells still counts, while 1.6 along the shared side is too much even when the
    // distance across is right.
    const Vector2 maxDist{1.2f * 1.28f, 1.2f * 1.28f};
    const float c = 1.28f;
    struct Case {
        const char* name;
        R rotation;
        Vector2 nearCell, nearOffset; // offset of the neighbour's corner from this piece's corner
        bool expected;
    };
    // Two things must agree: the cells have to be direct neighbours, and the piece must lie on the
    // side where the turn puts that neighbour. An offset of (0, 0) is within reach but on no side,
    // so it does not count.
    const Case cases[] = {
        {"left neighbour on the left", R::Rotate0, {0, 1}, {-c, 0}, true},
        {"left neighbour on the right", R::Rotate0, {2, 1}, {-c, 0}, false},
        {"right neighbour on the right", R::Rotate0, {2, 1}, {c, 0.1f}, true},
        {"upper neighbour above", R::Rotate0, {1, 2}, {0, c}, true},
        {"lower neighbour below", R::Rotate0, {1, 0}, {0, -c}, true},
        {"left neighbour turned 90, below", R::Rotate90, {0, 1}, {0, -c}, true},
        {"left neighbour turned 90, on the left", R::Rotate90, {0, 1}, {-c, 0}, false},
        {"upper neighbour turned 180, below", R::Rotate180, {1, 2}, {0, -c}, true},
        {"right neighbour turned 270, below", R::Rotate270, {2, 1}, {0, -c}, true},
        {"diagonal cell", R::Rotate0, {0, 0}, {-c, -c}, false},
        {"too far across", R::Rotate0, {0, 1}, {-2 * c, 0}, false},
        {"too far along", R::Rotate0, {0, 1}, {-c, 1.6f}, false},
        {"at the distance limit", R::Rotate0, {0, 1}, {-1.2f * c, 0}, true},
        {"level with it", R::Rotate0, {0, 1}, {0, 0}, false},
    };
    for (const Case& k : cases) {
        PuzzlePiece* p = Piece(1, 1);
        PuzzlePiece* n = Piece(static_cast<int>(k.nearCell.x), static_cast<int>(k.nearCell.y));
        p->SetPosition({0, 0, 0});
        n->SetPosition({k.nearOffset.x, k.nearOffset.y, 0});
        // Both fields are set directly because the check needs just the stored turn; the positions
        // set above stay as they are.
        p->currentRotation = k.rotation;
        n->currentRotation = k.rotation;
        EXPECT_EQ(p->IsNearPieceInRightDirection(*n, maxDist), k.expected) << k.name;
        GameObject::Destroy(&p->gameObject());
        GameObject::Destroy(&n->gameObject());
    }
}

TEST_F(PuzzlePieceTest, NeighbourInPlaceInTheTrayOrInTheSameGroupNeverCounts) {
    const Vector2 maxDist{2, 2};
    PuzzlePiece* p = Piece(1, 1);
    PuzzlePiece* left = Piece(0, 1);
    p->SetPosition({0, 0, 0});
    left->SetPosition({-1.28f, 0, 0});
    // The pair must count before any state is changed, otherwise the refusals below would prove
    // nothing. Each flag is put back before the next one is tried, so every refusal has a single
    // cause.
    ASSERT_TRUE(p->IsNearPieceInRightDirection(*left, maxDist));
    left->isInPlace = true;
    EXPECT_FALSE(p->IsNearPieceInRightDirection(*left, maxDist));
    left->isInPlace = false;
    left->isInsideBoard = false;
    EXPECT_FALSE(p->IsNearPieceInRightDirection(*left, maxDist));
    left->isInsideBoard = true;
    Group(p, {left});
    EXPECT_FALSE(p->IsNearPieceInRightDirection(*left, maxDist));
    EXPECT_FALSE(left->IsNearPieceInRightDirection(*p, maxDist));
    // A piece of another group does count.
    PuzzlePiece* below = Piece(1, 0);
    PuzzlePiece* belowRight = Piece(2, 0);
    Group(below, {belowRight});
    below->SetPosition({0, -1.28f, 0});
    // Being in a group is no obstacle by itself; what matters is having a different leader. This
    // is what lets whole groups join.
    EXPECT_TRUE(p->IsNearPieceInRightDirection(*below, maxDist));
}

TEST_F(PuzzlePieceTest, TwoLonePiecesJoinAroundTheOneThatStaysPut) {
    PuzzlePiece* dropped = Piece(1, 1, {0.2f, -0.1f});
    PuzzlePiece* other = Piece(2, 1, {-0.05f, 0.1f});
    const Vector3 otherBefore = Pivot(other);
    dropped->CheckNearPiece(other);
    // The piece that calls becomes the leader, yet it is also the one that moves. Before the call
    // the pivots are 1.03 apart on x and 0.2 on y; afterwards they are exactly one cell apart on x
    // and level.
    EXPECT_EQ(dropped->connectedPiecesMain, dropped);
    EXPECT_EQ(other->connectedPiecesMain, dropped);
    EXPECT_EQ(dropped->connectedPieces, std::vector<PuzzlePiece*>{other});
    EXPECT_EQ(Pivot(other), otherBefore);
    EXPECT_TRUE(Near(Pivot(dropped), otherBefore - Vector3(1.28f, 0, 0)));
    EXPECT_EQ(board.connections, 1);
}

TEST_F(PuzzlePieceTest, GroupJumpsAgainstALonePieceDroppedNextToIt) {
    PuzzlePiece* leader = Piece(0, 0);
    PuzzlePiece* member = Piece(0, 1);
    Group(leader, {member});
    leader->MoveConnectedPieces(*leader);
    PuzzlePiece* dropped = Piece(1, 1, {0.3f, 0.2f});
    const Vector3 droppedBefore = Pivot(dropped);

    dropped->CheckNearPiece(member);
    // The existing leader keeps its role and the newcomer goes to the end of its list, but here
    // the group moves to fit the newcomer. The leader in cell (0, 0) lands one cell left of and
    // one cell below the dropped piece in (1, 1).
    EXPECT_EQ(dropped->connectedPiecesMain, leader);
    EXPECT_EQ(leader->connectedPieces, (std::vector<PuzzlePiece*>{member, dropped}));
    EXPECT_EQ(Pivot(dropped), droppedBefore);
    EXPECT_TRUE(Near(Pivot(member), droppedBefore - Vector3(1.28f, 0, 0)));
    EXPECT_TRUE(Near(Pivot(leader), droppedBefore - Vector3(1.28f, 1.28f, 0)));
    // Joining an existing group is not reported, unlike the two lone pieces above, which give one
    // report.
    EXPECT_EQ(board.connections, 0);
}

TEST_F(PuzzlePieceTest, LonePieceNextToAGroupMemberIsLaidInItsCell) {
    PuzzlePiece* leader = Piece(0, 0, {0.4f, 0.4f});
    PuzzlePiece* member = Piece(1, 0);
    Group(leader, {member});
    // The leader was created 0.4 off its cell and the member was not, so this brings the member
    // along first: its corner goes to (-0.32, -2.6).
    leader->MoveConnectedPieces(*leader);
    PuzzlePiece* loose = Piece(1, 1, {0.1f, -0.15f});
    const Vector3 memberBefore = Pivot(member);
    const Vector3 leaderBefore = Pivot(leader);

    member->CheckNearPiece(loose);
    EXPECT_EQ(loose->connectedPiecesMain, leader);
    EXPECT_EQ(leader->connectedPieces, (std::vector<PuzzlePiece*>{member, loose}));
    EXPECT_EQ(Pivot(member), memberBefore);
    EXPECT_TRUE(Near(Pivot(leader), leaderBefore));
    // The loose piece is moved from (-0.62, -1.87) to (-0.32, -1.32), straight above the member.
    // The caller's side stays put here because the caller is already in a group.
    EXPECT_TRUE(Near(Pivot(loose), memberBefore + Vector3(0, 1.28f, 0)));
}

TEST_F(PuzzlePieceTest, JoiningGroupsAbsorbsTheWholeOtherGroup) {
    PuzzlePiece* m = Piece(0, 0);
    PuzzlePiece* m1 = Piece(0, 1);
    Group(m, {m1});
    PuzzlePiece* l = Piece(2, 1, {0.5f, 0.5f});
    PuzzlePiece* l1 = Piece(1, 1, {0.5f, 0.5f});
    PuzzlePiece* l2 = Piece(2, 2, {0.5f, 0.5f});
    Group(l, {l1, l2});
    m->MoveConnectedPieces(*m);

    m1->CheckNearPiece(l1);
    // The other group's members are taken over in their own order and its former leader comes
    // last, so the list shows four pieces and never the leader m itself.
    EXPECT_EQ(m->connectedPieces, (std::vector<PuzzlePiece*>{m1, l1, l2, l}));
    for (PuzzlePiece* p : {m1, l1, l2, l}) {
        EXPECT_EQ(p->connectedPiecesMain, m);
    }
    // The absorbed leader keeps its old list; nothing is split off.
    EXPECT_EQ(l->connectedPieces, (std::vector<PuzzlePiece*>{l1, l2}));
    // Everything is laid out around the piece that called, which stays put.
    const Vector3 origin = Pivot(m1) - Vector3(0, 1.28f, 0);
    EXPECT_TRUE(Near(Pivot(m), origin));
    EXPECT_TRUE(Near(Pivot(l1), origin + Vector3(1.28f, 1.28f, 0)));
    EXPECT_TRUE(Near(Pivot(l), origin + Vector3(2.56f, 1.28f, 0)));
    EXPECT_TRUE(Near(Pivot(l2), origin + Vector3(2.56f, 2.56f, 0)));

    // Joining again within the same group changes nothing.
    l2->CheckNearPiece(m1);
    // Still four entries: pieces with the same leader are left alone, so none is listed twice.
    EXPECT_EQ(m->connectedPieces.size(), 4u);
}

TEST_F(PuzzlePieceTest, PiecesOfDifferentTurnsOrNoNeighbourDoNotJoin) {
    PuzzlePiece* a = Piece(0, 0);
    PuzzlePiece* b = Piece(1, 0, {0.3f, 0});
    // The two are close enough and in neighbouring cells, so the differing turn is the one reason
    // left for them to stay apart.
    b->RotatePiece(R::Rotate90);
    const Vector3 aBefore = Pivot(a);
    a->CheckNearPiece(b);
    // Passing null, or the piece itself on the next line, is allowed and does nothing, so a caller
    // may hand over the result of a search that found no neighbour.
    a->CheckNearPiece(nullptr);
    a->CheckNearPiece(a);
    EXPECT_FALSE(a->IsInGroup());
    EXPECT_FALSE(b->IsInGroup());
    EXPECT_TRUE(a->connectedPieces.empty());
    EXPECT_EQ(Pivot(a), aBefore);
    EXPECT_EQ(board.connections, 0);
}

TEST_F(PuzzlePieceTest, PlacingAGroupLocksEveryPieceOnceLeaderFirst) {
    PuzzlePiece* leader = Piece(1, 1, {0.3f, 0.2f});
    PuzzlePiece* a = Piece(1, 2, {0.3f, 0.2f});
    PuzzlePiece* b = Piece(2, 1, {0.3f, 0.2f});
    Group(leader, {a, b});

    // Called on the last member to show that it makes no difference who starts: the leader is
    // placed first, then the members in list order.
    b->PlacePieceInPlace();
    EXPECT_EQ(board.placed, (std::vector<PuzzlePiece*>{leader, a, b}));
    // One check for the three pieces together, made per placement and not per piece.
    EXPECT_EQ(board.completionChecks, 1);
    for (auto [piece, c, r] : {std::tuple{leader, 1, 1}, std::tuple{a, 1, 2}, std::tuple{b, 2, 1}}) {
        EXPECT_TRUE(piece->isInPlace);
        EXPECT_TRUE(Near(piece->GetPosition(), Cell(c, r))); // depth 0, behind every loose piece
        // Placing does not break up the group; the pieces keep their leader.
        EXPECT_EQ(piece->connectedPiecesMain, leader);
    }

    PuzzlePiece* lone = Piece(0, 3, {0.5f, -0.4f});
    lone->PlacePieceInPlace();
    EXPECT_EQ(board.placed.back(), lone);
    // Four entries in all, so the pieces locked earlier are not reported again when a lone piece
    // follows.
    EXPECT_EQ(board.placed.size(), 4u);
    EXPECT_TRUE(Near(lone->GetPosition(), Cell(0, 3)));
    EXPECT_EQ(board.completionChecks, 2);
}

TEST_F(PuzzlePieceTest, ExtremePiecesOfAGroupAndOfALonePiece) {
    PuzzlePiece* lone = Piece(2, 3);
    for (PuzzlePiece* e : lone->GetExtremeConnectedPieces()) {
        EXPECT_EQ(e, lone);
    }
    EXPECT_EQ(lone->GetLowestConnectedPiece(), lone);

    PuzzlePiece* leader = Piece(1, 1);
    PuzzlePiece* level = Piece(0, 1); // as low as the leader: the tie keeps the leader
    PuzzlePiece* top = Piece(1, 3);
    PuzzlePiece* right = Piece(2, 2);
    PuzzlePiece* alsoRight = Piece(2, 1); // as far right as the earlier member
    Group(leader, {level, top, right, alsoRight});
    // The result is ordered lowest, highest, leftmost, rightmost, and asking a member gives the
    // group's answer. Three pieces share row 1 and two share column 2; on a tie the leader wins,
    // then the earlier member in the list.
    const auto e = top->GetExtremeConnectedPieces();
    EXPECT_EQ(e[0], leader);
    EXPECT_EQ(e[1], top);
    EXPECT_EQ(e[2], level);
    EXPECT_EQ(e[3], right);
    EXPECT_EQ(right->GetLowestConnectedPiece(), leader);
    EXPECT_EQ(right->GetHighestConnectedPiece(), top);
}

TEST_F(PuzzlePieceTest, EdgePiecesAreThoseOnTheBorder) {
    // One piece for each border in turn: column 0, row 0, column 2 and row 3. The two that follow
    // are the only cells of a 3 × 4 grid that touch none of them.
    EXPECT_TRUE(Piece(0, 2)->IsEdgePiece());
    EXPECT_TRUE(Piece(1, 0)->IsEdgePiece());
    EXPECT_TRUE(Piece(2, 1)->IsEdgePiece());
    EXPECT_TRUE(Piece(1, 3)->IsEdgePiece());
    EXPECT_FALSE(Piece(1, 1)->IsEdgePiece());
    EXPECT_FALSE(Piece(1, 2)->IsEdgePiece());
}
