// The state file as a script reads it: the keys it promises, rectangles in window pixels that really
// lead to the pieces and buttons, rewrites after changes and none while a piece is held.
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "puzzle/scene/PuzzleSceneFixture.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {
// Runs scenes with a StateFileWriter attached, lets frames pass, then parses the JSON file it
// wrote and presses at the rectangles found there. Those rectangles measure y down from the top of
// the window while input points measure it up from the bottom, and WindowRectCentre converts
// between the two. The puzzle tests create the writer before the scene starts and read only after
// stepping, so that it has had frames to write in. The idle-loop test drives the engine's own loop
// instead, because sleeping and waking are what it checks.
nlohmann::json ReadState(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A file that is missing or empty gives empty text, on which parse throws, so the test fails
    // here and not at a later lookup.
    return nlohmann::json::parse(text.str());
}

/// The lower-left screen point of the centre of a [left, top, width, height] window rectangle.
Vector2 WindowRectCentre(const nlohmann::json& rect) {
    const float left = rect[0];
    const float top = rect[1];
    const float width = rect[2];
    const float height = rect[3];
    // In a window 960 high, [100, 200, 40, 60] gives x = 100 + 20 = 120 and y = 960 - (200 + 30) =
    // 730.
    return {left + width * 0.5f, static_cast<float>(Screen::height()) - (top + height * 0.5f)};
}

class StateFileTest : public PuzzleSceneTest {
protected:
    nlohmann::json Read() { return ReadState(file); }
    static Vector2 CentreOf(const nlohmann::json& rect) { return WindowRectCentre(rect); }
    // Built from the base fixture's dataDir, which exists already because base members are
    // constructed first.
    std::filesystem::path file = dataDir / "state.json";
};
} // namespace

TEST_F(StateFileTest, DescribesThePuzzleSceneWithRectanglesThatLeadToItsPiecesAndButtons) {
    StateFileWriter::Create(file);
    PuzzleManager& board = Start(6, 6);
    harness->Step(10);
    const nlohmann::json state = Read();
    EXPECT_EQ(state["scene"], "Puzzle");
    EXPECT_EQ(state["window"], nlohmann::json::array({540, 960}));
    EXPECT_EQ(state["board"]["columns"], 6);
    EXPECT_EQ(state["board"]["rows"], 6);
    ASSERT_EQ(state["board"]["rect"].size(), 4u);
    ASSERT_EQ(state["pieces"].size(), 36u);
    EXPECT_EQ(state["trayScroll"], 0.0);
    int onScreen = 0;
    for (const auto& piece : state["pieces"]) {
        EXPECT_EQ(piece["state"], "tray");
        EXPECT_EQ(piece["group"], -1);
        const int index = piece["index"];
        // Indices run row by row and a cell is [row, column]: index 8 with 6 columns is [1, 2].
        EXPECT_EQ(piece["cell"], nlohmann::json::array({index / 6, index % 6}));
        // A parked piece has a null rect, which must not be passed to CentreOf.
        onScreen += piece["rect"].is_null() ? 0 : 1;
    }
    EXPECT_EQ(onScreen, 5) << "the tray's window shows five pieces, the rest are parked";

    // A script presses where the file says a tray piece is, and gets that piece.
    const PuzzlePiece* wanted = TrayPiece(2);
    // The reverse of the cell check above: x is the row and y the column, so (1, 2) gives 1 * 6 +
    // 2 = 8. The same number then subscripts "pieces", which relies on the array being in index
    // order.
    const int index = static_cast<int>(wanted->positionInImage.x * 6 + wanted->positionInImage.y);
    const Vector2 at = CentreOf(state["pieces"][static_cast<std::size_t>(index)]["rect"]);
    input().Press(at);
    EXPECT_EQ(board.selectedPiece, wanted);
    // Let go at the same point, so the piece is not carried anywhere before the button check.
    input().Release(at);

    bool zoomListed = false;
    for (const auto& button : state["buttons"]) {
        if (button["name"] == "ZoomButton") {
            zoomListed = true;
            input().Tap(CentreOf(button["rect"]));
        }
    }
    EXPECT_TRUE(zoomListed);
    EXPECT_EQ(board.zoomInStarted, 2) << "the listed rectangle is the button's";
}

TEST_F(StateFileTest, RewritesAfterADropButNotWhileThePieceIsHeld) {
    StateFileWriter::Create(file);
    PuzzleManager& board = Start(3, 3);
    harness->Step(10);
    PuzzlePiece* piece = TrayPiece(0);
    const int index = static_cast<int>(piece->positionInImage.x * 3 + piece->positionInImage.y);
    const Vector2 from = ScreenOf(*piece);
    // The whole content is kept as text, so a change to any key during the hold would show.
    const std::string before = Read().dump();
    input().Press(from);
    // The hold spans two moves and 20 frames, which gives the writer plenty of chances to write if
    // it did not wait for the release.
    input().Move({from.x, from.y + 200.0f});
    input().Move(CellScreen(1, 1));
    harness->Step(20);
    EXPECT_EQ(Read().dump(), before) << "nothing is written while a piece is held";
    input().Release(CellScreen(1, 1));
    harness->Step(10);
    const nlohmann::json after = Read();
    EXPECT_EQ(after["pieces"][static_cast<std::size_t>(index)]["state"], "board");
    const Vector2 centre = CentreOf(after["pieces"][static_cast<std::size_t>(index)]["rect"]);
    // Projected from the piece itself, independently of the file, so the two agree only if the
    // written rectangle follows the piece to its new place.
    const Vector2 expected = ScreenOf(*piece);
    EXPECT_NEAR(centre.x, expected.x, 1.0f);
    EXPECT_NEAR(centre.y, expected.y, 1.0f);
    EXPECT_EQ(board.selectedPiece, nullptr);
}

TEST_F(StateFileTest, TheTutorialCardListsOnlyItsOwnButton) {
    // Zero play time and no started puzzle make the profile look new, which brings up the tutorial
    // card. Both must be set before Start.
    gm->saveData.profile.playerStats.timePlayed = 0.0f;
    gm->saveData.profile.playerStats.puzzlesStarted = 0;
    StateFileWriter::Create(file);
    PuzzleManager& board = Start(6, 6);
    harness->Step(10);
    ASSERT_TRUE(board.IsBoardBlocked());
    nlohmann::json state = Read();
    // Asserted, not just expected, because element 0 is used right after.
    ASSERT_EQ(state["buttons"].size(), 1u) << state["buttons"].dump();
    EXPECT_EQ(state["buttons"][0]["name"], "TutorialCloseButton");
    EXPECT_EQ(state["paused"], true);
    input().Tap(CentreOf(state["buttons"][0]["rect"]));
    harness->Step(20);
    state = Read();
    EXPECT_FALSE(board.IsBoardBlocked());
    EXPECT_EQ(state["paused"], false);
    std::vector<std::string> names;
    for (const auto& button : state["buttons"]) {
        names.push_back(button["name"]);
    }
    // The bar's buttons; the extra-hints offer comes later.
    const std::vector<std::string> bar{"ZoomButton",        "PauseButton",       "HintButton",
                                       "PictureHintButton", "PieceTypeButton",   "BackgroundButton",
                                       "ShowPictureButton", "ReturnPiecesButton"};
    // Compared as sets, so order does not matter, but a missing or additional name fails.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              std::set<std::string>(bar.begin(), bar.end()));
}

// Two buttons in one place that hand over to each other, clicked as a window delivers clicks: the
// loop sleeps, the press wakes it, the release comes a frame later, and then the screen stands still
// and the loop sleeps again. Each click is over in fewer frames than a periodic look would wait for.
TEST(StateFileIdleLoop, EveryClickThroughTheSleepingLoopReachesTheFile) {
    GameHarness harness(540, 960);
    TempDir dir;
    const std::filesystem::path file = dir.path() / "state.json";
    RectTransform* root = &DefaultControls::CreateCanvas("Canvas")->rectTransform();
    Button* first = DefaultControls::CreateButton(root, "First Button", "First", {400.0f, 120.0f});
    Button* second = DefaultControls::CreateButton(root, "Second Button", "Second", {400.0f, 120.0f});
    // One button is active at a time, and both take up the same spot, so the same point always
    // reaches whichever is shown.
    second->gameObject().SetActive(false);
    auto handOver = [](Button* from, Button* to) {
        // The pointers are captured by value because the parameters of handOver are gone by the
        // time a click runs this.
        from->onClick.AddListener([from, to] {
            from->gameObject().SetActive(false);
            to->gameObject().SetActive(true);
        });
    };
    handOver(first, second);
    handOver(second, first);
    StateFileWriter::Create(file);
    Engine& engine = harness.engine();
    // Gives the writer time for its first write and lets the loop settle before the first click.
    engine.RunFor(1.0);

    for (int click = 1; click <= 4; ++click) {
        const nlohmann::json before = ReadState(file);
        ASSERT_EQ(before["buttons"].size(), 1u) << before["buttons"].dump();
        const std::string pressed = before["buttons"][0]["name"];
        const Vector2 at = WindowRectCentre(before["buttons"][0]["rect"]);
        Input::MouseDown(at);
        // One frame between press and release keeps them from arriving in the same frame.
        engine.Tick(0.0);
        Input::MouseUp(at);
        engine.RunFor(1.0);
        // An idle loop runs no further frames that could correct the file, so what is read next
        // must already be up to date.
        ASSERT_TRUE(engine.IsIdle());
        const nlohmann::json after = ReadState(file);
        ASSERT_EQ(after["buttons"].size(), 1u) << after["buttons"].dump();
        EXPECT_NE(after["buttons"][0]["name"], pressed)
            << "click " << click << ": the file lists the button gone";
    }
    // Odd clicks show the second button and even clicks the first, so four end where they began.
    EXPECT_TRUE(first->gameObject().activeSelf()) << "four clicks, four hand-overs";
}
