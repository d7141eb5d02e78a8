// Shared helpers of the save tests: a private data folder, captured log lines, a settable clock and a
// save data that uses every kind of field.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "state/DateTime.h"
#include "state/SaveData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace state_test {

/// Sets the engine's wall clock to a local moment while alive; Set moves it.
class ClockAt {
public:
    explicit ClockAt(DateTime moment) { Set(moment); }
    // Runs even when a failed ASSERT leaves the test early, so the fixed moment does not reach the
    // next test.
    ~ClockAt() { Time::SetWallClock({}); }
    // A copy would clear the shared clock when destroyed, while the first object was still in use.
    // For the same reason two ClockAt objects should not overlap.
    ClockAt(const ClockAt&) = delete;
    ClockAt& operator=(const ClockAt&) = delete;

    void Set(DateTime moment) {
        // Converted once and captured by value, so time stands still until the next Set and the
        // function does not depend on this object's lifetime.
        const Time::WallClock clock = moment.ToWallClock();
        Time::SetWallClock([clock] { return clock; });
    }
};

// A file that cannot be opened gives an empty vector and no error, so a comparison with empty
// bytes cannot tell a missing file from an empty one.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier content completely. The stream is closed on return, so the bytes are there for
// a Load that follows directly.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline PuzzleSave MakePuzzle(int columns, int rows, int progressSaveIndex, const std::string& image) {
    PuzzleSave puzzle;
    puzzle.puzzleSettings.connectorType = PuzzlePieceConnectorType::Circle;
    puzzle.puzzleSettings.puzzleSize = {static_cast<float>(columns), static_cast<float>(rows)};
    puzzle.puzzleSettings.puzzleImageName = image;
    puzzle.puzzleSettings.isRotatablePieces = true;
    // The remainders give neighbouring pieces different values. Piece 6 gets connectors {true,
    // true, false, false}, is neither in place nor inside the board, has main piece index 6 and
    // rotation 6 % 4 = 2.
    for (int i = 0; i < columns * rows; ++i) {
        PuzzlePieceSerialized piece;
        piece.connectors = {i % 2 == 0, i % 3 == 0, i % 5 == 0, i % 7 == 0};
        piece.isInPlace = i % 4 == 0;
        piece.isInsideBoard = i % 3 != 0;
        // Values such as 1/3 have no exact binary form, so a JSON writer that rounds too much
        // would change them on a round trip.
        piece.position = {0.1f * static_cast<float>(i) - 3.7f, 1.0f / static_cast<float>(i + 3),
                          -0.0001f * static_cast<float>(i)};
        piece.connectedMainPieceIndex = i % 6 == 0 ? i : -1;
        piece.currentRotation = static_cast<PuzzlePieceRotationType>(i % 4);
        puzzle.puzzlePiecesArr.push_back(piece);
    }
    puzzle.isPuzzleCompleted = false;
    puzzle.nextZ = -0.0123f;
    puzzle.puzzleSolveTime = 1234.567f;
    puzzle.hintsUsed = 4;
    puzzle.puzzleBGType = PuzzleBGType::Black;
    puzzle.imageBgHintActivated = true;
    puzzle.preChosenPuzzleType = PreChosenPuzzleType::CreatedPuzzle;
    puzzle.progressSaveIndex = progressSaveIndex;
    return puzzle;
}

/// A save whose every field differs from a new record's, with two unfinished puzzles in the list.
/// Dates are those of 2026-12-22 at noon; its items stay valid until 2027.
inline SaveData MakeSampleSaveData() {
    SaveData save;
    PlayerProfile& p = save.profile;
    p.gems = 7;
    p.coins = 1520;
    p.hints = 11;
    p.imageBgHints = 5;
    p.magicalZoomHints = 9;
    // Tests depend on this date: a load on 22 December 2026 leaves the gifts alone, while one on
    // another date starts a new day.
    p.prizeStart = DateTime::FromParts(2026, 12, 22, 8, 30, 0);
    p.prizeStartStr = p.prizeStart.ToText();
    p.prizeOpened = {true, false, true};
    p.prizeRewards = {{GiftRewardType::Coins, 13}, {}, {GiftRewardType::Hints, 2}};
    // Quotes, a backslash and an accented letter make the type text pass through JSON escaping and
    // UTF-8 handling.
    p.itemsOwned.emplace_back("Lighthouse \"North\" \\ café", GameItemCategory::PuzzleImage, true);
    GameItem effect("confetti", GameItemCategory::PuzzleFinishEffect, false);
    // Late enough that tests moving the clock within December 2026 still find this item owned.
    effect.endTime = DateTime::FromParts(2027, 1, 5, 18, 0, 0);
    effect.endTimeStr = effect.endTime.ToText();
    p.itemsOwned.push_back(effect);
    p.itemsOwned.emplace_back("/CreatedPuzzles/GeneratedPuzzle_3.bin", GameItemCategory::GeneratedPuzzle,
                              true);
    // Filled by position, so the order must follow the fields of the type. The 14 is the
    // DaysPlayed that the new-day tests count from.
    p.playerStats = {0, 340, 12, 9876.5f, 14, 0, 6, 0, 2, 9, 1200, 15};
    p.firstTimeUserExperience.firstAppOpen = true;
    p.firstTimeUserExperience.firstZoom = true;
    p.firstTimeUserExperience.firstDailyGiftClose = true;
    p.equippedFinishEffect = "confetti";
    p.equippedShareSprayImage = "hearts";
    save.settings.bgmVolume = 0.35f;
    save.settings.sfxVolume = 0.8f;
    save.settings.quality = 0.1f;
    save.settings.isNotificationsEnabled = false;
    save.settings.isCloudSaveEnabled = false;
    save.settings.locale = "German";
    // Must equal SaveData::currentVersion; otherwise AfterLoad would reset the sample and the
    // tests of dates, items and gifts would no longer reach their code.
    save.version = 0;
    save.time = DateTime::FromParts(2026, 12, 22, 12, 0, 0);
    // Made from the date so that the two forms agree, since AfterLoad reads the text and
    // overwrites the date.
    save.timeStr = save.time.ToText();
    save.startPlayTime = DateTime::FromParts(2026, 11, 2, 9, 15, 42);
    save.startPlayTimeStr = save.startPlayTime.ToText();
    save.lastCloudSaveTime = DateTime::FromParts(2026, 12, 20, 23, 59, 59);
    save.lastCloudSaveTimeStr = save.lastCloudSaveTime.ToText();
    save.optedOutAnalytics = true;
    save.reviewShown = true;
    save.isGivenConsent = true;
    save.playerAge = 18;
    // Twelve pieces with progress index 2, the next after the 0 and 1 of the two puzzles in
    // prevPuzzleSaves, which have 4 and 15 pieces.
    save.puzzleSave = MakePuzzle(3, 4, 2, "Harbour");
    save.lastPuzzleImages = {"Harbour", "Meadow", "日本の庭"};
    save.isCheckedAttribution = true;
    save.nextCreatedPuzzleIndex = 4;
    save.prevPuzzleSaves = {MakePuzzle(2, 2, 0, "Meadow"), MakePuzzle(5, 3, 1, "Dunes")};
    save.assetPacksPaths = {"/packs/a", "/packs/b"};
    save.puzzleCustomSize = {7.0f, 11.0f};
    save.firstVersion = "0.1.0";
    return save;
}

} // namespace state_test
