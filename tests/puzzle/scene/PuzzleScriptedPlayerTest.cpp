// A player who sees only the screen: each move reads the scene's description (the board's rectangle,
// every piece's cell, turn, state and rectangle as the cameras show it, the buttons) and acts through
// pointer events alone. It turns pieces with taps, builds the frame first, then the inside, and ends on
// the finish screen.
#include "app/StateFileWriter.h"
#include "puzzle/scene/PuzzlePlayFixture.h"

namespace {
using Json = nlohmann::ordered_json;
} // namespace

class ScriptedPlayerTest : public PuzzlePlayTest {
protected:
    Json Look() { return StateFileWriter::Describe(); }

    /// Window rectangle [left, top, width, height] to an engine screen point (origin lower left).
    static Vector2 Centre(const Json& rect) {
        const float height = static_cast<float>(Screen::height());
        return {rect[0].get<float>() + rect[2].get<float>() * 0.5f,
                height - (rect[1].get<float>() + rect[3].get<float>() * 0.5f)};
    }
    Vector2 CellCentre(const Json& state, int column, int row) {
        const Json& board = state["board"];
        const int columns = board["columns"];
        const int rows = board["rows"];
        const Json& r = board["rect"];
        const float w = r[2].get<float>() / static_cast<float>(columns);
        const float h = r[3].get<float>() / static_cast<float>(rows);
        const float top = r[1].get<float>() + (static_cast<float>(rows - 1 - row) + 0.5f) * h;
        return {r[0].get<float>() + (static_cast<float>(column) + 0.5f) * w,
                static_cast<float>(Screen::height()) - top};
    }
    static bool IsBorder(const Json& state, const Json& piece) {
        const int c = piece["cell"][0];
        const int r = piece["cell"][1];
        return c == 0 || r == 0 || c == state["board"]["columns"].get<int>() - 1 ||
               r == state["board"]["rows"].get<int>() - 1;
    }
    static bool HasLockedNeighbour(const Json& state, const Json& piece) {
        const int columns = state["board"]["columns"];
        const int rows = state["board"]["rows"];
        const int c = piece["cell"][0];
        const int r = piece["cell"][1];
        const int near[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const auto& n : near) {
            if (n[0] >= 0 && n[1] >= 0 && n[0] < columns && n[1] < rows &&
                state["pieces"][static_cast<std::size_t>(n[0] * rows + n[1])]["state"] == "locked") {
                return true;
            }
        }
        return false;
    }
    /// A tray piece the player can see whole and may place now: frame first, then inner pieces beside
    /// locked ones. -1 when none is in sight.
    int Choose(const Json& state) {
        bool frameLeft = false;
        for (const Json& piece : state["pieces"]) {
            frameLeft = frameLeft || (piece["state"] != "locked" && IsBorder(state, piece));
        }
        const float width = static_cast<float>(Screen::width());
        for (const Json& piece : state["pieces"]) {
            if (piece["state"] != "tray" || piece["rect"].is_null()) {
                continue;
            }
            const Vector2 at = Centre(piece["rect"]);
            if (at.x < 30.0f || at.x > width - 30.0f) {
                continue;
            }
            if (frameLeft ? IsBorder(state, piece) : HasLockedNeighbour(state, piece)) {
                return piece["index"];
            }
        }
        return -1;
    }
    int Locked(const Json& state) {
        int locked = 0;
        for (const Json& piece : state["pieces"]) {
            locked += piece["state"] == "locked" ? 1 : 0;
        }
        return locked;
    }

    /// Plays until the puzzle is done or `stopAt` pieces are locked; fails if it gets stuck.
    void Play(int stopAt) {
        int scrolls = 0;
        for (int moves = 0; moves < 400; ++moves) {
            Json state = Look();
            if (state["completed"] == true || Locked(state) >= stopAt) {
                return;
            }
            const int index = Choose(state);
            if (index < 0) {
                // Nothing useful in sight: look further along the tray, back to its start at the end.
                input().Wheel(scrolls++ % 6 == 5 ? 100.0f : -4.0f, false, {Screen::width() * 0.5f, TrayY()});
                continue;
            }
            const auto k = static_cast<std::size_t>(index);
            // Tap until it stands upright.
            for (int taps = 0; taps < 4 && state["pieces"][k]["rotation"] != 0; ++taps) {
                input().Tap(Centre(state["pieces"][k]["rect"]));
                harness->Step(1);
                state = Look();
            }
            ASSERT_EQ(state["pieces"][k]["rotation"], 0);
            const int c = state["pieces"][k]["cell"][0];
            const int r = state["pieces"][k]["cell"][1];
            const Vector2 from = Centre(state["pieces"][k]["rect"]);
            const Vector2 to = CellCentre(state, c, r);
            input().Drag({from, {from.x, from.y + 40.0f}, to}, 5);
            state = Look();
            if (state["pieces"][k]["state"] == "board") {
                // Off by its tabs: nudge it by its middle onto the cell.
                const Vector2 at = Centre(state["pieces"][k]["rect"]);
                input().Drag({at, {at.x + 8.0f, at.y}, to}, 5);
                state = Look();
            }
            ASSERT_EQ(state["pieces"][k]["state"], "locked") << "piece " << index;
            scrolls = 0;
        }
        FAIL() << "the player got stuck";
    }

    void FinishOnScreen(int coinsBefore) {
        harness->StepFor(3.0f);
        Json state = Look();
        ASSERT_EQ(state["finish"], "reward");
        for (const Json& button : state["buttons"]) {
            if (button["name"] == "ContinueRewardButton") {
                input().Tap(Centre(button["rect"]));
            }
        }
        state = Look();
        EXPECT_EQ(state["finish"], "final");
        EXPECT_EQ(state["coins"], coinsBefore + 16) << "8 coins, doubled for turned pieces";
        EXPECT_TRUE(gm->saveData.puzzleSave.isPuzzleCompleted);
        harness->StepFor(2.0f);
        EXPECT_EQ(Look()["coinsShown"], std::to_string(coinsBefore + 16));
    }
};

TEST_F(ScriptedPlayerTest, SolvesARotatedCirclePuzzleFromAFreshStart) {
    Start(6, 6, PuzzlePieceConnectorType::Circle, true, 11);
    const int coins = gm->GetCoins();
    Play(36);
    EXPECT_EQ(Look()["completed"], true);
    FinishOnScreen(coins);
}

TEST_F(ScriptedPlayerTest, ResumesAHalfSolvedPuzzleFromItsSaveAndFinishesIt) {
    Start(6, 6, PuzzlePieceConnectorType::Circle, true, 12);
    const int coins = gm->GetCoins();
    Play(18);
    const Json half = Look();
    ASSERT_EQ(Locked(half), 18);
    // Away to the menu through the pause panel, and back into the saved puzzle.
    Press("PauseButton");
    Press("PauseMenuButton");
    ASSERT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    Resume(gm->saveData.puzzleSave);
    EXPECT_EQ(Locked(Look()), 18);
    Play(36);
    EXPECT_EQ(Look()["completed"], true);
    FinishOnScreen(coins);
}
