// A short session on the local analytics service: the JSON-lines file it leaves reads as a record of
// what happened, in order.
#include "platform/analytics/FileAnalyticsService.h"
#include "support/GameManagerFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {
// Plays a whole session against an analytics service that writes to a file: first launch, consent,
// a puzzle with an interruption, the finish and the quit. The file is then read back and the order
// of its events checked. The fixture's other services are reused, and only analytics is replaced.
// The service is declared before the bundle that takes it, because members are initialised in
// order of declaration.
class AnalyticsSession : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Application::SetProductName("Tessellune");
    }
    FileAnalyticsService fileAnalytics{dataDir / "analytics.jsonl"};
    GameServices fileServices{fileAnalytics, attribution,  gamingServices, games,
                              review,        localization, assetDelivery,  adSdks};
};
} // namespace

TEST_F(AnalyticsSession, FileRecordsAFirstLaunchAPuzzleAndAQuit) {
    // The manager is built inside the scene's own set-up, so it starts as it would on a real scene
    // load, but with the file-backed services.
    SceneManager::Register("First", [this](Scene&) {
        manager = GameObject::Create("GameManager")
                      ->AddComponent<GameManager>(fileServices, nullptr, &sharedAssets, nullptr);
    });
    SceneManager::LoadSceneImmediately("First");
    manager->GiveConsent(25);
    Frames();
    // 6 x 6 gives the 36 that the finish event reports below.
    manager->puzzleSettings.puzzleSize = {6, 6};
    manager->puzzleSettings.puzzleImageName = "kitten";
    manager->preChosenPuzzleType = PreChosenPuzzleType::Gallery;
    manager->StartGame();
    Frames();
    PuzzleController::Instance = &puzzle;
    // Set before the pause, which is expected to be recorded as happening during play.
    manager->saveData.puzzleSave.isPuzzleCompleted = false;
    Application::RaisePause(true);
    // The clock moves on between pause and return, so the two events do not share a time.
    SetClock(DateTime::FromParts(2026, 12, 22, 10, 1, 0));
    Application::RaisePause(false);
    manager->saveData.puzzleSave.isPuzzleCompleted = true;
    SessionStats stats;
    stats.puzzleSolveTime = 95.0f;
    stats.bgType = "black";
    manager->FinishGame(stats);
    Time::Advance(120.0f);
    Application::RaiseQuit();

    std::ifstream in(dataDir / "analytics.jsonl");
    std::vector<std::string> record;
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        // 24 characters is the length of a UTC time with milliseconds, such as
        // 2026-12-22T10:01:00.000Z.
        ASSERT_EQ(event["time"].get<std::string>().size(), 24u) << line;
        record.push_back(event["type"] == "design" ? event["event"].get<std::string>()
                                                   : "progression " + event["status"].get<std::string>());
    }
    const auto at = [&](const std::string& name) {
        // Gives the place of the first match, or the record's size when the name is absent.
        return std::find(record.begin(), record.end(), name) - record.begin();
    };
    // Proves the first event is present before its place is compared with others.
    ASSERT_LT(at("Spec:aspectRatio:169"), static_cast<long>(record.size()));
    EXPECT_LT(at("Spec:aspectRatio:169"), at("Ftue:FirstPuzzleStart"));
    EXPECT_LT(at("Ftue:FirstPuzzleStart"), at("progression Start"));
    EXPECT_LT(at("StartPuzzle:name:kitten"), at("AppState:Suspended:Puzzle:Playing"));
    EXPECT_LT(at("AppState:Suspended:Puzzle:Playing"), at("AppState:SuspendedReturnPuzzle"));
    EXPECT_LT(at("AppState:SuspendedReturnPuzzle"), at("progression Complete"));
    EXPECT_LT(at("FinishedPuzzle:puzzleSize:36"), at("AppState:Quit:time"));
    EXPECT_EQ(record.back(), "AppState:Quit:time");
}
