// Starting, continuing and finishing puzzles, and the list of unfinished puzzles.
#include "ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "state/GameManager.h"
#include "state/GameServices.h"
#include "tools/Tools.h"

#include <algorithm>

namespace {
std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

// The names become part of analytics event ids, so renaming one splits its statistics. The switch
// has no default, which lets a compiler warn about an unhandled enumerator; a value outside the
// enum ends as "Unknown". Callers that start from a string literal must wrap the result in
// std::string, because two character pointers cannot be added.
const char* ConnectorName(PuzzlePieceConnectorType type) {
    switch (type) {
    case PuzzlePieceConnectorType::NoConnector:
        return "NoConnector";
    case PuzzlePieceConnectorType::Rect:
        return "Rect";
    case PuzzlePieceConnectorType::Trapezoid:
        return "Trapezoid";
    case PuzzlePieceConnectorType::Triangle:
        return "Triangle";
    case PuzzlePieceConnectorType::Circle:
        return "Circle";
    case PuzzlePieceConnectorType::Puzzley:
        return "Puzzley";
    }
    return "Unknown";
}

// Matches on progressSaveIndex, not on the position in the list, and does nothing when no entry
// has that index.
void RemoveWithIndex(std::vector<PuzzleSave>& list, int progressSaveIndex) {
    std::erase_if(list, [&](const PuzzleSave& s) { return s.progressSaveIndex == progressSaveIndex; });
}
} // namespace

// A value outside the enum counts as "Normal", the same as NotPrechosen, whereas ConnectorName
// reports "Unknown".
std::string GameManager::PuzzleTypeName(PreChosenPuzzleType type) const {
    switch (type) {
    case PreChosenPuzzleType::NotPrechosen:
        return "Normal";
    case PreChosenPuzzleType::BoughtImage:
        return "BoughtImage";
    case PreChosenPuzzleType::Gallery:
        return "Gallery";
    case PreChosenPuzzleType::CreatedPuzzle:
        return "CreatedPuzzle";
    case PreChosenPuzzleType::MysteryPuzzle:
        return "MysteryPuzzle";
    case PreChosenPuzzleType::GeneratedPuzzle:
        return "GeneratedPuzzle";
    }
    return "Normal";
}

// Keeps at most one entry for the current puzzle's index, with the latest state at the end. With
// entries 0, 1, 2 and current index 1, the list becomes 0, 2, 1. CloudSaveText relies on this
// order when it keeps the last entries. A completed puzzle is not filed.
void GameManager::FileCurrentPuzzleIfUnfinished() {
    if (saveData.puzzleSave.isPuzzleCompleted) {
        return;
    }
    RemoveWithIndex(saveData.prevPuzzleSaves, saveData.puzzleSave.progressSaveIndex);
    saveData.prevPuzzleSaves.push_back(PuzzleSave(saveData.puzzleSave));
}

// Both ways into the puzzle scene call this just before loading it. The event goes out only if the
// flag was still set, so it must be tested before it is cleared. adsManager must be set by then.
void GameManager::ClearStaleFullscreenAdFlag() {
    if (adsManager->isInFullscreenAd) {
        GameAnalyticsSendEvent("Ad:BadIsInFullscreenAd:MainMenuToPuzzle");
    }
    adsManager->isInFullscreenAd = false;
}

// The prefix must end with a colon, since the keys are appended directly: "Ftue:StartPuzzleInfo:"
// with 100 pieces gives "Ftue:StartPuzzleInfo:puzzleSize:100".
void GameManager::SendStartInfoEvents(const std::string& prefix) {
    GameAnalyticsSendEvent(prefix + "connectorType:" + ConnectorName(puzzleSettings.connectorType));
    GameAnalyticsSendEvent(prefix + "puzzleSize:" + std::to_string(puzzleSettings.GetPiecesAmount()));
    GameAnalyticsSendEvent(prefix + "isRotatablePieces:" + YesNo(puzzleSettings.isRotatablePieces));
    GameAnalyticsSendEvent(prefix + "type:" + PuzzleTypeName(preChosenPuzzleType));
}

// Takes the count with the present start already included. Starts 1 and 2 also send the puzzle's
// settings, start 3 sends only its own event, and the later milestones share one numbered event.
// Counts between them, such as 6, send nothing.
void GameManager::SendStartEvents(int puzzlesStarted) {
    switch (puzzlesStarted) {
    case 1:
        GameAnalyticsSendEvent("Ftue:FirstPuzzleStart");
        SendStartInfoEvents("Ftue:StartPuzzleInfo:");
        break;
    case 2:
        GameAnalyticsSendEvent("Ftue:SecondPuzzleStart");
        SendStartInfoEvents("Ftue:SecondPuzzleInfo:");
        break;
    case 3:
        GameAnalyticsSendEvent("Ftue:ThirdPuzzleStart");
        break;
    case 4:
    case 5:
    case 7:
    case 10:
    case 15:
    case 20:
        GameAnalyticsSendEvent("Ftue:PuzzleStartNum:" + std::to_string(puzzlesStarted));
        break;
    default:
        break;
    }
}

// Sent straight to the service, after the same opt-out test the design-event sender makes.
void GameManager::SendDirectStartEvents(bool movedUnfinishedPuzzle) {
    if (IsOptedOut()) {
        return;
    }
    AnalyticsService& analytics = services_.analytics;
    // The abandoned puzzle is reported as failed before the new start is sent, so the two
    // progressions do not overlap.
    if (movedUnfinishedPuzzle) {
        analytics.SendDesignEvent("StartPuzzle:InMiddleOfPuzzle");
        analytics.SendProgressionEvent(ProgressionStatus::Fail, "Puzzle", "StartPuzzle:InMiddleOfPuzzle");
    }
    analytics.SendProgressionEvent(ProgressionStatus::Start, "Puzzle");
    analytics.SendDesignEvent("StartPuzzle:connectorType:" +
                              std::string(ConnectorName(puzzleSettings.connectorType)));
    analytics.SendDesignEvent("StartPuzzle:puzzleSize:" + std::to_string(puzzleSettings.GetPiecesAmount()));
    analytics.SendDesignEvent("StartPuzzle:isRotatablePieces:" + YesNo(puzzleSettings.isRotatablePieces));
    // The image name is sent for gallery puzzles only; the other kinds are told apart just by the
    // type event below.
    if (preChosenPuzzleType == PreChosenPuzzleType::Gallery) {
        analytics.SendDesignEvent("StartPuzzle:name:" +
                                  Tools::SubstringUntilEnd(puzzleSettings.puzzleImageName, 0, 33));
    }
    analytics.SendDesignEvent("StartPuzzle:type:" + PuzzleTypeName(preChosenPuzzleType));
}

// Starts a new puzzle from puzzleSettings and preChosenPuzzleType. A refused size returns before
// the counter, the events or the save data are touched. After that the order matters: the old
// puzzle is filed, the new index is chosen, and then the scene is loaded.
void GameManager::StartGame() {
    if (puzzleSettings.puzzleSize.x < 2.0f || puzzleSettings.puzzleSize.y < 2.0f) {
        Log::Error("Refused to start a puzzle smaller than 2 x 2");
        return;
    }
    // Incremented before use, so a player's first start passes 1 and reaches the first-puzzle
    // events.
    const int started = ++saveData.profile.playerStats.puzzlesStarted;
    SendStartEvents(started);

    FileCurrentPuzzleIfUnfinished();
    saveData.puzzleSave = PuzzleSave(saveData.puzzleSave);
    saveData.puzzleSave.preChosenPuzzleType = preChosenPuzzleType;
    // The filing above must come first, so that the index of the puzzle just filed is counted too.
    // With 0 and 3 in the list and an unfinished current puzzle 4, the new index is 5; with an
    // empty list it is -1 + 1 = 0. The index is unique among the unfinished puzzles only, and can
    // be used again once higher ones have left the list.
    int highest = -1;
    for (const PuzzleSave& previous : saveData.prevPuzzleSaves) {
        highest = std::max(highest, previous.progressSaveIndex);
    }
    saveData.puzzleSave.progressSaveIndex = highest + 1;

    ClearStaleFullscreenAdFlag();
    SceneManager::LoadScene("Puzzle");
    // The current save still holds the previous puzzle's pieces until the puzzle scene sets up the
    // board, so "unfinished" here means an unfinished puzzle was just moved into the list.
    SendDirectStartEvents(!saveData.puzzleSave.isPuzzleCompleted);
}

// Resumes whatever saveData.puzzleSave holds and does not raise the start counter or choose a new
// index. The events read puzzleSettings, so a caller that swaps the save must copy its settings
// first, as ContinuePrevGame does.
void GameManager::ContinueGame() {
    GameAnalyticsSendEvent("ContinuePuzzle:connectorType:" +
                           std::string(ConnectorName(puzzleSettings.connectorType)));
    GameAnalyticsSendEvent("ContinuePuzzle:puzzleSize:" + std::to_string(puzzleSettings.GetPiecesAmount()));
    GameAnalyticsSendEvent("ContinuePuzzle:isRotatablePieces:" + YesNo(puzzleSettings.isRotatablePieces));
    saveData.puzzleSave = PuzzleSave(saveData.puzzleSave);
    ClearStaleFullscreenAdFlag();
    SceneManager::LoadScene("Puzzle");
}

// The index is a position in prevPuzzleSaves, not a progressSaveIndex. The chosen puzzle trades
// places with the current one: with A and B in the list and C unfinished, continuing position 0
// makes A current and leaves B and C.
void GameManager::ContinuePrevGame(int index) {
    if (index < 0 || index >= static_cast<int>(saveData.prevPuzzleSaves.size())) {
        Log::Error("Refused to continue previous puzzle " + std::to_string(index) + ": there are " +
                   std::to_string(saveData.prevPuzzleSaves.size()));
        return;
    }
    // Copied before filing, because filing erases and appends entries, which can shift positions
    // and move the vector's storage.
    PuzzleSave resumed(saveData.prevPuzzleSaves[static_cast<std::size_t>(index)]);
    FileCurrentPuzzleIfUnfinished();
    saveData.puzzleSave = std::move(resumed);
    continuePuzzle = true;
    puzzleSettings = saveData.puzzleSave.puzzleSettings;
    // The resumed puzzle now lives in saveData.puzzleSave, so its list entry goes; it comes back
    // only when it is filed again unfinished.
    RemoveWithIndex(saveData.prevPuzzleSaves, saveData.puzzleSave.progressSaveIndex);
    ContinueGame();
}

// Reports the finished puzzle, then adds the session to the lifetime stats, and saves last so that
// the new totals reach the file.
void GameManager::FinishGame(const SessionStats& sessionStats) {
    lastSessionStats = sessionStats;
    // This goes to the service directly, not through GameAnalyticsSendEvent, so it needs its own
    // opt-out test.
    if (!IsOptedOut()) {
        services_.analytics.SendProgressionEvent(ProgressionStatus::Complete, "Puzzle");
    }
    const int pieces = puzzleSettings.GetPiecesAmount();
    GameAnalyticsSendEvent("FinishedPuzzle:connectorType:" +
                           std::string(ConnectorName(puzzleSettings.connectorType)));
    GameAnalyticsSendEvent("FinishedPuzzle:puzzleSize:" + std::to_string(pieces));
    GameAnalyticsSendEvent("FinishedPuzzle:isRotatablePieces:" + YesNo(puzzleSettings.isRotatablePieces));
    GameAnalyticsSendEvent("FinishedPuzzle:puzzleSolveTime", sessionStats.puzzleSolveTime);
    GameAnalyticsSendEvent("FinishedPuzzle:hintsUsed", static_cast<float>(sessionStats.hintsUsed));
    GameAnalyticsSendEvent("FinishedPuzzle:bgType:" + sessionStats.bgType);
    // Reads the type stored in the save at the start, not preChosenPuzzleType, so a puzzle
    // continued later reports the kind it was started as.
    GameAnalyticsSendEvent("FinishedPuzzle:type:" + PuzzleTypeName(saveData.puzzleSave.preChosenPuzzleType));

    gamesSession_.ReportFinishAchievements(pieces);

    PlayerStats& stats = saveData.profile.playerStats;
    stats.timePlayed += sessionStats.puzzleSolveTime;
    stats.hintsUsed += sessionStats.hintsUsed;
    stats.puzzlesCompleted += 1;
    stats.piecesPlacedCorrectly += pieces;
    Save();
}
