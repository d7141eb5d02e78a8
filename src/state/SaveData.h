// The root of the player's persistent state: profile, settings, consent, puzzles and bookkeeping.
#pragma once

#include "engine/core/Vector2.h"
#include "puzzle/PuzzleSave.h"
#include "state/DateTime.h"
#include "state/PlayerProfile.h"
#include "state/Settings.h"

#include <string>
#include <string_view>
#include <vector>

class SaveData {
public:
    /// The format version this build writes and accepts.
    static constexpr int currentVersion = 0;

    /// A fresh start: profile and settings reset, version and times set to now, consent, opt-out and
    /// review cleared, the running app's version recorded. The puzzles, lists and counters stay.
    void Init();
    /// Before every save: the last-save moment becomes now and the gift day's text is refreshed.
    void Update();
    /// After reading the text: version check, date texts back to date-times, expired items dropped, values
    /// no rule allows repaired or dropped (SaveDataRepair), a new day of gifts if the date changed.
    /// Throws SaveFormatError when a date text does not parse.
    void AfterLoad();
    /// Starts a new day of daily gifts when the calendar date differs from the gift day's (in either
    /// direction), or when the gift day's text is missing.
    void CheckNewDay();
    /// The first owned item of exactly this type (case-sensitive), or null.
    GameItem* GetOwnedItem(std::string_view itemType);
    const GameItem* GetOwnedItem(std::string_view itemType) const;

    PlayerProfile profile;
    Settings settings;
    /// Format version of this save; a different one resets the save on loading.
    int version = 0;
    /// Not stored: the moment of the last save.
    DateTime time;
    std::string timeStr;
    /// Not stored: the moment this save was started (first launch or the last reset).
    DateTime startPlayTime;
    std::string startPlayTimeStr;
    /// Not stored: the last successful cloud write; the earliest moment means never.
    DateTime lastCloudSaveTime;
    /// Empty: the cloud copy was never written.
    std::string lastCloudSaveTimeStr;
    bool optedOutAnalytics = false;
    bool reviewShown = false;
    bool isGivenConsent = false;
    /// Age recorded with the consent; -1 none.
    int playerAge = -1;
    /// The puzzle last started; isPuzzleCompleted true means none is in progress.
    PuzzleSave puzzleSave;
    /// Names of the pictures most recently offered as random choices, oldest first.
    std::vector<std::string> lastPuzzleImages;
    /// While true the attribution tracker is not started; nothing sets it.
    bool isCheckedAttribution = false;
    /// Number of the next own picture file; numbers are never reused.
    int nextCreatedPuzzleIndex = 0;
    /// The other unfinished puzzles, oldest first.
    std::vector<PuzzleSave> prevPuzzleSaves;
    /// Device folders of the asset packs that hold the catalogue bundle.
    std::vector<std::string> assetPacksPaths = DefaultAssetPacksPaths();
    /// Columns and rows last chosen for a custom-size puzzle.
    Vector2 puzzleCustomSize{4.0f, 4.0f};
    /// The app's version when this save was started.
    std::string firstVersion = "1.32";

private:
    static std::vector<std::string> DefaultAssetPacksPaths();
};
