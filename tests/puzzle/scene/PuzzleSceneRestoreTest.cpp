// Saving and resuming in the running scene: a new board is in the save at once, a seeded puzzle repeats,
// a resumed puzzle keeps its connectors, turns, groups and positions, and a damaged save starts anew
// without crashing or touching the file.
#include "puzzle/scene/PuzzleSceneFixture.h"
#include "support/LogCapture.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace {
// The stream buffer iterators copy every byte, whitespace included, so two reads can be compared
// for an exact match. A file that cannot be opened gives an empty vector, not an error.
std::vector<char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The turn is kept as an int beside the connector flags. The defaulted comparison lets a test
// compare whole vectors of these with one EXPECT_EQ.
struct PieceFacts {
    Bool4 connectors;
    int rotation;
    bool operator==(const PieceFacts&) const = default;
};

// Follows the order of puzzlePiecesArr and copies the values out. The result therefore stays
// usable after another Start or Resume has replaced the board it was taken from.
std::vector<PieceFacts> Facts(const PuzzleManager& pm) {
    std::vector<PieceFacts> facts;
    for (const PuzzlePiece* p : pm.puzzlePiecesArr) {
        facts.push_back({p->connectors, static_cast<int>(p->currentRotation)});
    }
    return facts;
}

// Gives the tray order as cells, not as pointers: two boards never share piece objects, but the
// same seed must put the same cells in the same order.
std::vector<Vector2> TrayCells(const PuzzleManager& pm) {
    std::vector<Vector2> cells;
    for (const PuzzlePiece* p : pm.puzzlePiecesOutsideBoard) {
        cells.push_back(p->positionInImage);
    }
    return cells;
}
} // namespace

// The test never calls SavePuzzle itself, so whatever the save holds here was written while the
// scene was being built.
TEST_F(PuzzleSceneTest, ANewBoardIsInTheSaveAsSoonAsItIsBuilt) {
    PuzzleManager& board = Start(5, 3, PuzzlePieceConnectorType::Triangle, true);
    const PuzzleSave& save = gm->saveData.puzzleSave;
    EXPECT_FALSE(save.isPuzzleCompleted);
    ASSERT_EQ(save.puzzlePiecesArr.size(), 15u);
    EXPECT_EQ(save.puzzleSettings.puzzleImageName, kPicture);
    EXPECT_EQ(save.puzzleSettings.puzzleSize, Vector2(5.0f, 3.0f));
    EXPECT_EQ(save.puzzleSettings.connectorType, PuzzlePieceConnectorType::Triangle);
    // Entry k of the save belongs to entry k of the running board's array. The resume tests in
    // this file rely on that shared order when they edit a saved piece by its index.
    for (std::size_t k = 0; k < 15; ++k) {
        EXPECT_EQ(save.puzzlePiecesArr[k].connectors, board.puzzlePiecesArr[k]->connectors);
        EXPECT_EQ(save.puzzlePiecesArr[k].currentRotation, board.puzzlePiecesArr[k]->currentRotation);
        EXPECT_FALSE(save.puzzlePiecesArr[k].isInsideBoard);
    }
}

// In the flags x faces the column before, z the column after, y the row before and w the row
// after. Each inner edge is checked once, from the piece with the higher column or row: on 6 x 4
// that is 5 * 4 = 20 edges between columns and 6 * 3 = 18 between rows.
TEST_F(PuzzleSceneTest, NeighboursHaveOppositeFlagsAndBordersNone) {
    PuzzleManager& board = Start(6, 4, PuzzlePieceConnectorType::Circle);
    for (int c = 0; c < 6; ++c) {
        for (int r = 0; r < 4; ++r) {
            const Bool4 f =
                board.puzzlePieces[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]->connectors;
            if (c == 0) {
                EXPECT_FALSE(f.x);
            } else {
                // One side has the flag set and the other has it clear. Equal flags on both sides
                // of an edge would be two pieces that do not fit together.
                EXPECT_NE(f.x,
                          board.puzzlePieces[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r)]
                              ->connectors.z);
            }
            if (r == 3) {
                EXPECT_FALSE(f.w);
            }
            if (r != 0) {
                EXPECT_NE(f.y,
                          board.puzzlePieces[static_cast<std::size_t>(c)][static_cast<std::size_t>(r - 1)]
                              ->connectors.w);
            }
        }
    }
    // A 6 x 4 board keeps its cells' shape in the tray and fills a cell on the board.
    EXPECT_EQ(board.outsideBoardPieceScale, Vector3(0.8f, 1.2f, 1.0f));
    // The scale on the board is the board's size multiplier divided by the number of cells along
    // that axis, so each axis is checked against its own count.
    EXPECT_NEAR(board.puzzlePieceScale.x, board.boardPieceSizeMul.x / 6.0f, 1e-6f);
    EXPECT_NEAR(board.puzzlePieceScale.y, board.boardPieceSizeMul.y / 4.0f, 1e-6f);
}

// Compares three boards: two from seed 11, which must agree in connectors, turns and tray order,
// and one from seed 12, which must differ in connectors or turns.
TEST_F(PuzzleSceneTest, ASeedRepeatsConnectorsTurnsAndTrayOrder) {
    const std::vector<PieceFacts> first = Facts(Start(5, 5, PuzzlePieceConnectorType::Rect, true, 11));
    // pm() is whichever board is running now, so the first tray has to be read before the next
    // Start replaces it. For the same reason the second tray is compared before seed 12 is
    // started.
    const std::vector<Vector2> firstTray = TrayCells(pm());
    const std::vector<PieceFacts> again = Facts(Start(5, 5, PuzzlePieceConnectorType::Rect, true, 11));
    EXPECT_EQ(first, again);
    EXPECT_EQ(firstTray, TrayCells(pm()));
    EXPECT_NE(first, Facts(Start(5, 5, PuzzlePieceConnectorType::Rect, true, 12)));
}

// Takes a real save, edits it into a state that would be long to reach by dragging, resumes it and
// compares the board with the edited save. Indices run column by column: index = column * 3 + row,
// so 4 is (1, 1), 5 is (1, 2) and 8 is (2, 2).
TEST_F(PuzzleSceneTest, AResumedPuzzleKeepsItsConnectorsTurnsGroupsAndPositions) {
    PuzzleManager& first = Start(3, 3, PuzzlePieceConnectorType::Rect, true);
    DragFromTray(0, CellScreen(0, 0));
    DragFromTray(0, CellScreen(2, 2));
    first.SavePuzzle();
    PuzzleSave save = gm->saveData.puzzleSave;
    // Pieces 4 and 5 (cells (1, 1) and (1, 2)) as one loose group led by 4, both turned once, so the
    // member lies one cell left of its leader; piece 8 locked in its cell.
    const float cellWidth = first.boardPieceSizeMul.x / 3.0f * PuzzlePiece::cellSize;
    for (int k : {4, 5}) {
        PuzzlePieceSerialized& e = save.puzzlePiecesArr[static_cast<std::size_t>(k)];
        e.isInsideBoard = true;
        e.connectedMainPieceIndex = 4;
        e.currentRotation = PuzzlePieceRotationType::Rotate90;
        // In the grid the member lies one row above its leader. One quarter turn carries "above"
        // to "left", hence the same y and an x smaller by one cell width. Both share one depth.
        e.position = {k == 4 ? -5.0f : -5.0f - cellWidth, -20.0f, -0.00003f};
    }
    // Only the flags of piece 8 are set and its saved position stays as it was. The checks below
    // still expect it at the corner of cell (2, 2), so a locked piece gets its place from its
    // cell.
    save.puzzlePiecesArr[8].isInsideBoard = true;
    save.puzzlePiecesArr[8].isInPlace = true;
    // One step in front of the group's depth of -0.00003, since a smaller z lies nearer to the
    // viewer.
    save.nextZ = -0.00004f;
    // Collected after the edits, so the expected turns include the Rotate90 given to pieces 4 and
    // 5.
    const std::vector<PieceFacts> saved = [&] {
        std::vector<PieceFacts> facts;
        for (const PuzzlePieceSerialized& e : save.puzzlePiecesArr) {
            facts.push_back({e.connectors, static_cast<int>(e.currentRotation)});
        }
        return facts;
    }();

    PuzzleManager& board = Resume(save);
    EXPECT_EQ(Facts(board), saved);
    EXPECT_FLOAT_EQ(board.nextZ, -0.00004f);
    PuzzlePiece& leader = *board.puzzlePiecesArr[4];
    PuzzlePiece& member = *board.puzzlePiecesArr[5];
    EXPECT_EQ(leader.connectedPiecesMain, &leader);
    EXPECT_EQ(member.connectedPiecesMain, &leader);
    // A leader names itself as its main piece but is not listed among its own connected pieces;
    // the list holds the other members.
    ASSERT_EQ(leader.connectedPieces, std::vector<PuzzlePiece*>{&member});
    EXPECT_EQ(member.transform().position(), save.puzzlePiecesArr[5].position);
    EXPECT_TRUE(board.puzzlePiecesArr[8]->isInPlace);
    EXPECT_NEAR(board.puzzlePiecesArr[8]->GetPosition().x, board.GetPiecePos(2, 2).x, 1e-4f);
    EXPECT_NEAR(board.puzzlePiecesArr[8]->GetPosition().y, board.GetPiecePos(2, 2).y, 1e-4f);
    EXPECT_EQ(std::count(board.puzzlePiecesNotInPlace.begin(), board.puzzlePiecesNotInPlace.end(),
                         board.puzzlePiecesArr[8]),
              0);
    // The five pieces on the board are 4, 5 and 8 from the edits and the two dragged before
    // saving. This needs the default seed to put two other pieces at the front of the tray; a
    // different seed or tray order could change the count.
    EXPECT_EQ(board.puzzlePiecesOutsideBoard.size(), 9u - 5u);
    for (std::size_t k = 0; k < 9; ++k) {
        const bool inTray = std::count(board.puzzlePiecesOutsideBoard.begin(),
                                       board.puzzlePiecesOutsideBoard.end(), board.puzzlePiecesArr[k]) == 1;
        EXPECT_EQ(inTray, !save.puzzlePiecesArr[k].isInsideBoard) << "piece " << k;
    }

    // A tap on the member turns the whole group about it: the member stays, the leader goes round it.
    const Vector3 stays = member.transform().position();
    input().Tap(ScreenOf(member));
    EXPECT_EQ(leader.currentRotation, PuzzlePieceRotationType::Rotate180);
    EXPECT_EQ(member.currentRotation, PuzzlePieceRotationType::Rotate180);
    EXPECT_NEAR(member.transform().position().x, stays.x, 1e-4f);
    EXPECT_NEAR(member.transform().position().y, stays.y, 1e-4f);
    // Turned twice from the grid, the leader's cell (one row below the member's) lies above it.
    const float cellHeight = board.boardPieceSizeMul.y / 3.0f * PuzzlePiece::cellSize;
    // The leader started one cell to the right of the member. Another quarter turn in the same
    // direction carries "right" to "above", so the distance is now a cell height and x matches.
    EXPECT_NEAR(leader.transform().position().y, stays.y + cellHeight, 1e-3f);
    EXPECT_NEAR(leader.transform().position().x, stays.x, 1e-3f);
}

// Each case spoils one thing in a copy of a good save, so the logged text can be tied to that
// damage. The good save has one piece on the board, which makes a partly restored board visible.
TEST_F(PuzzleSceneTest, ADamagedSaveStartsThePuzzleAnewAndLeavesTheFileAlone) {
    Start(3, 3);
    DragFromTray(0, CellScreen(1, 1));
    pm().SavePuzzle();
    const PuzzleSave good = gm->saveData.puzzleSave;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Damage {
        const char* what;
        const char* logged;
        std::function<void(PuzzleSave&)> apply;
    };
    const std::vector<Damage> cases = {
        {"too few pieces", "holds 8 pieces", [](PuzzleSave& s) { s.puzzlePiecesArr.pop_back(); }},
        {"too many pieces", "holds 10 pieces", [](PuzzleSave& s) { s.puzzlePiecesArr.emplace_back(); }},
        {"group out of range", "group of piece 9",
         [](PuzzleSave& s) { s.puzzlePiecesArr[3].connectedMainPieceIndex = 9; }},
        {"negative group", "group of piece -5",
         [](PuzzleSave& s) { s.puzzlePiecesArr[3].connectedMainPieceIndex = -5; }},
        {"leader of no group", "leads no group",
         [](PuzzleSave& s) { s.puzzlePiecesArr[3].connectedMainPieceIndex = 2; }},
        {"position not a number", "not a number",
         [nan](PuzzleSave& s) { s.puzzlePiecesArr[4].position.x = nan; }},
        {"infinite depth", "not a number",
         [](PuzzleSave& s) { s.puzzlePiecesArr[4].position.z = std::numeric_limits<float>::infinity(); }},
        {"turn out of range", "turn 7",
         [](PuzzleSave& s) {
             // Turns run from 0 to 3. The cast puts a number in the enum that none of them has, as
             // a file with a wrong value could.
             s.puzzlePiecesArr[1].currentRotation = static_cast<PuzzlePieceRotationType>(7);
         }},
        {"next depth not a number", "next depth", [nan](PuzzleSave& s) { s.nextZ = nan; }},
    };
    for (const Damage& d : cases) {
        PuzzleSave damaged = good;
        d.apply(damaged);
        gm->saveData.puzzleSave = damaged;
        // The damaged save goes to disk first and its bytes are read before resuming. The later
        // comparison then shows whether the resume wrote to the file.
        gm->Save();
        const std::vector<char> onDisk = FileBytes(dataDir / "save.bin");
        LogCapture log;
        PuzzleManager& board = Resume(damaged);
        EXPECT_TRUE(log.Contains({"cannot be restored", d.logged})) << d.what;
        EXPECT_EQ(board.puzzlePiecesArr.size(), 9u) << d.what;
        EXPECT_EQ(board.puzzlePiecesOutsideBoard.size(), 9u) << d.what << ": every piece back in the tray";
        // The depth counter starts over as well: it must not carry on from the value in the save.
        EXPECT_FLOAT_EQ(board.nextZ, PuzzleManager::kZIncrease) << d.what;
        EXPECT_EQ(FileBytes(dataDir / "save.bin"), onDisk) << d.what << ": the file is left as it was";
        // This looks at the save in memory, while the check before it looks at the disk. In the
        // cases with 8 and 10 pieces it shows that the fresh board has taken the damaged one's
        // place.
        EXPECT_EQ(gm->saveData.puzzleSave.puzzlePiecesArr.size(), 9u)
            << d.what << ": the fresh board is saved";
    }
}

// The sizes cover zero, one side just below 2, one just above 100, a fraction within the range,
// not-a-number and a huge value. Not-a-number fails every ordered comparison, so a check that only
// asks "below 2 or above 100" would let it pass.
TEST_F(PuzzleSceneTest, ASavedSizeOutsideTwoToAHundredBuildsAFourByFourBoard) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Vector2 size : {Vector2(0.0f, 0.0f), Vector2(1.0f, 3.0f), Vector2(101.0f, 4.0f), Vector2(3.5f, 3.0f),
                         Vector2(nan, 3.0f), Vector2(3.0f, 1e9f)}) {
        PuzzleSave save;
        save.isPuzzleCompleted = false;
        save.puzzleSettings.puzzleImageName = kPicture;
        save.puzzleSettings.puzzleSize = size;
        LogCapture log;
        PuzzleManager& board = Resume(save);
        EXPECT_TRUE(log.Contains({"outside 2 to 100"})) << size.x << " x " << size.y;
        EXPECT_EQ(board.puzzleSize, Vector2(4.0f, 4.0f));
        EXPECT_EQ(board.puzzlePiecesArr.size(), 16u);
    }
}

// A missing picture is handled differently from damaged pieces or a bad size: no fresh board is
// built, and the player ends in the menu scene.
TEST_F(PuzzleSceneTest, AResumedPuzzleWhosePictureIsGoneReturnsToTheMenu) {
    PuzzleSave save;
    save.isPuzzleCompleted = false;
    save.puzzleSettings.puzzleImageName = "no_such_picture";
    save.puzzleSettings.puzzleSize = {3.0f, 3.0f};
    // The steps of Resume are written out because Resume ends in Loaded, which expects a running
    // PuzzleManager and returns a reference to it. Here the scene is left again, so only the
    // active scene's name is checked.
    gm->saveData.puzzleSave = save;
    gm->continuePuzzle = true;
    gm->puzzleSettings = save.puzzleSettings;
    gm->ContinueGame();
    harness->Step(3);
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
}
