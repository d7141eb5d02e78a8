// Starting, resuming and finishing puzzles: the list of unfinished puzzles, their serial numbers and
// the events of each step.
#include "support/GameManagerFixture.h"

namespace {
// Drives the game manager through starting, resuming, refusing and finishing puzzles, and checks
// the save data, analytics and active scene that result. The fixture launches the game with
// consent given and runs its frames, so a test begins with an empty event list. Tests then place
// Unfinished saves directly in manager->saveData, set up a new puzzle with Prepare where they
// start one, and call the manager. Scene checks come after a further call to Frames.
class GameManagerPuzzleFlow : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Launch().GiveConsent(30);
        Frames();
        // Events sent during launch and consent would break the exact list in the first test.
        // Recorded progressions are not cleared here.
        analytics.events.clear();
    }
    // The four blank pieces do not decide the reported size. puzzleSize keeps its default of 4 by
    // 4, so resuming such a save reports 16.
    static PuzzleSave Unfinished(int index, const std::string& image) {
        PuzzleSave save;
        save.isPuzzleCompleted = false;
        save.progressSaveIndex = index;
        save.puzzleSettings.puzzleImageName = image;
        save.puzzlePiecesArr.resize(4);
        return save;
    }
    std::vector<int> ListIndices() const {
        std::vector<int> indices;
        for (const auto& s : manager->saveData.prevPuzzleSaves) {
            indices.push_back(s.progressSaveIndex);
        }
        return indices;
    }
    // A fresh settings object drops choices left from an earlier puzzle. The 10 by 10 size gives
    // the 100 in the expected start events.
    void Prepare(PreChosenPuzzleType type, const std::string& image = "kitten") {
        manager->puzzleSettings = PuzzleSettings();
        manager->puzzleSettings.puzzleSize = {10, 10};
        manager->puzzleSettings.puzzleImageName = image;
        manager->preChosenPuzzleType = type;
    }
};
} // namespace

TEST_F(GameManagerPuzzleFlow, FirstGalleryStartSendsItsEventsInOrder) {
    // The name has 40 letters but the event carries 33, so the cut is visible.
    Prepare(PreChosenPuzzleType::Gallery, std::string(40, 'n'));
    manager->StartGame();
    const std::vector<std::string> expected{
        "Ftue:FirstPuzzleStart",
        "Ftue:StartPuzzleInfo:connectorType:Rect",
        "Ftue:StartPuzzleInfo:puzzleSize:100",
        "Ftue:StartPuzzleInfo:isRotatablePieces:no",
        "Ftue:StartPuzzleInfo:type:Gallery",
        "StartPuzzle:connectorType:Rect",
        "StartPuzzle:puzzleSize:100",
        "StartPuzzle:isRotatablePieces:no",
        "StartPuzzle:name:" + std::string(33, 'n'),
        "StartPuzzle:type:Gallery",
    };
    // Comparing whole lists also catches an extra, missing or reordered event.
    EXPECT_EQ(analytics.Names(), expected);
    ASSERT_EQ(analytics.progressions.size(), 1u);
    EXPECT_EQ(analytics.progressions[0].status, ProgressionStatus::Start);
    EXPECT_EQ(manager->saveData.puzzleSave.progressSaveIndex, 0);
    // The scene has to be given frames to change before it can be checked.
    Frames();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Puzzle");
}

TEST_F(GameManagerPuzzleFlow, StartingWhileUnfinishedFilesTheCurrentPuzzleLast) {
    auto& data = manager->saveData;
    data.prevPuzzleSaves = {Unfinished(0, "a"), Unfinished(1, "b")};
    data.puzzleSave = Unfinished(2, "c");
    Prepare(PreChosenPuzzleType::NotPrechosen);
    manager->StartGame();
    // Puzzle 2 goes behind 0 and 1, and the new puzzle takes the next serial number, 3.
    EXPECT_EQ(ListIndices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(data.puzzleSave.progressSaveIndex, 3);
    EXPECT_TRUE(Sent("StartPuzzle:InMiddleOfPuzzle"));
    // Two progressions are expected: Fail for the puzzle left behind comes first, then one for the
    // new puzzle.
    ASSERT_EQ(analytics.progressions.size(), 2u);
    EXPECT_EQ(analytics.progressions[0].status, ProgressionStatus::Fail);
    EXPECT_TRUE(Sent("StartPuzzle:type:Normal"));
}

// Relies on a fresh save marking its current puzzle as completed, so there is nothing to file or
// to report as failed.
TEST_F(GameManagerPuzzleFlow, StartingAfterAFinishedPuzzleTakesIndexZeroWithoutFail) {
    Prepare(PreChosenPuzzleType::BoughtImage);
    manager->StartGame();
    EXPECT_EQ(manager->saveData.puzzleSave.progressSaveIndex, 0);
    EXPECT_FALSE(Sent("StartPuzzle:InMiddleOfPuzzle"));
    EXPECT_TRUE(manager->saveData.prevPuzzleSaves.empty());
}

TEST_F(GameManagerPuzzleFlow, ResumingAListedPuzzleSwapsItWithTheCurrentOne) {
    auto& data = manager->saveData;
    data.prevPuzzleSaves = {Unfinished(0, "a"), Unfinished(1, "b")};
    data.puzzleSave = Unfinished(2, "c");
    manager->ContinuePrevGame(1);
    // Entry 1 leaves the list and the former current puzzle, 2, joins at the end. Serial numbers
    // travel with their puzzles and are not renumbered.
    EXPECT_EQ(ListIndices(), (std::vector<int>{0, 2}));
    EXPECT_EQ(data.puzzleSave.puzzleSettings.puzzleImageName, "b");
    EXPECT_TRUE(manager->continuePuzzle);
    EXPECT_EQ(manager->puzzleSettings.puzzleImageName, "b");
    EXPECT_TRUE(Sent("ContinuePuzzle:puzzleSize:16"));
}

TEST_F(GameManagerPuzzleFlow, CallerErrorsChangeNothing) {
    auto& data = manager->saveData;
    data.prevPuzzleSaves = {Unfinished(0, "a")};
    data.puzzleSave = Unfinished(1, "c");
    // With a single entry, 1 is just past the end of the list, and it is also the current puzzle's
    // own serial number. The next call covers the negative side.
    manager->ContinuePrevGame(1);
    manager->ContinuePrevGame(-1);
    EXPECT_EQ(ListIndices(), std::vector<int>{0});
    EXPECT_EQ(data.puzzleSave.progressSaveIndex, 1);

    const int started = data.profile.playerStats.puzzlesStarted;
    Prepare(PreChosenPuzzleType::NotPrechosen);
    // A side of 1 makes the size unacceptable, so the start must be refused before it counts,
    // files or loads anything.
    manager->puzzleSettings.puzzleSize = {1, 5};
    manager->StartGame();
    EXPECT_EQ(data.profile.playerStats.puzzlesStarted, started);
    EXPECT_EQ(data.puzzleSave.progressSaveIndex, 1);
    // Running frames gives a wrongly requested scene load the chance to show.
    Frames();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
}

TEST_F(GameManagerPuzzleFlow, StartCountMilestones) {
    manager->saveData.profile.playerStats.puzzlesStarted = 5;
    Prepare(PreChosenPuzzleType::NotPrechosen);
    manager->StartGame();
    // rfind with position 0 matches only at the start of the name, which makes it a prefix test.
    EXPECT_EQ(std::count_if(analytics.events.begin(), analytics.events.end(),
                            [](const auto& e) { return e.name.rfind("Ftue:", 0) == 0; }),
              0)
        << "the sixth start sends no first-time event";
    // The counter went from 5 to 6 on the first start, so this one is the seventh.
    manager->StartGame();
    EXPECT_TRUE(Sent("Ftue:PuzzleStartNum:7"));
}

TEST_F(GameManagerPuzzleFlow, OptedOutStartStillCountsMovesAndLoads) {
    manager->saveData.optedOutAnalytics = true;
    manager->saveData.puzzleSave = Unfinished(0, "a");
    Prepare(PreChosenPuzzleType::Gallery);
    manager->StartGame();
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(analytics.progressions.empty());
    EXPECT_EQ(manager->saveData.profile.playerStats.puzzlesStarted, 1);
    EXPECT_EQ(ListIndices(), std::vector<int>{0});
    Frames();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Puzzle");
}

TEST_F(GameManagerPuzzleFlow, FinishingUpdatesStatisticsReportsTheOriginAndSaves) {
    auto& data = manager->saveData;
    PuzzleSave created = Unfinished(0, "CreatedPuzzles/CreatedPuzzle_0.jpg");
    created.preChosenPuzzleType = PreChosenPuzzleType::CreatedPuzzle;
    data.prevPuzzleSaves = {created};
    manager->ContinuePrevGame(0);
    // Set after resuming, which fills these settings from the save. The 100 correctly placed
    // pieces expected below come from this size, not from the save's 4 by 4.
    manager->puzzleSettings.puzzleSize = {10, 10};
    data.puzzleSave.isPuzzleCompleted = true;
    // With the earlier file gone, finding one afterwards proves that FinishGame saved.
    std::filesystem::remove(dataDir / "save.bin");
    SessionStats stats;
    stats.puzzleSolveTime = 321.5f;
    stats.hintsUsed = 2;
    stats.bgType = "black";
    manager->FinishGame(stats);
    EXPECT_TRUE(Sent("FinishedPuzzle:type:CreatedPuzzle"));
    EXPECT_TRUE(Sent("FinishedPuzzle:bgType:black"));
    EXPECT_EQ(data.profile.playerStats.piecesPlacedCorrectly, 100);
    EXPECT_EQ(data.profile.playerStats.puzzlesCompleted, 1);
    EXPECT_FLOAT_EQ(data.profile.playerStats.timePlayed, 321.5f);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "save.bin"));
    EXPECT_EQ(analytics.progressions.back().status, ProgressionStatus::Complete);
}
