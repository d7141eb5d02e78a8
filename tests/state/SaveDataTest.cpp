// The save data's own rules: new record, fresh start, pre-save refresh, new-day rule and after-load step.
#include "state/SaveData.h"

#include "state/SaveFormatError.h"
#include "state/StateTestSupport.h"

#include <BuildSettings.h>
#include <gtest/gtest.h>

using state_test::ClockAt;
using state_test::MakeSampleSaveData;

// Checks SaveData on its own, without a manager. Moments are kept twice, as DateTime values and as
// text: Update writes text from the values, and AfterLoad rebuilds the values from text. AfterLoad
// looks at the version first and resets through the same rules as Init if it differs; otherwise it
// parses the dates, drops expired items and runs the new-day check. Where time matters, ClockAt
// fixes the clock before the calls that read it.
TEST(SaveData, NewRecordHoldsTheDefaults) {
    const SaveData save;
    EXPECT_EQ(SaveData::currentVersion, 0);
    EXPECT_EQ(save.version, 0);
    // -1 marks an age that hasn't been given yet, in line with the missing consent.
    EXPECT_EQ(save.playerAge, -1);
    EXPECT_FALSE(save.isGivenConsent);
    // A new record counts its puzzle as completed, so there is no unfinished board to save or
    // resume.
    EXPECT_TRUE(save.puzzleSave.isPuzzleCompleted);
    EXPECT_EQ(save.puzzleSave.progressSaveIndex, -1);
    EXPECT_TRUE(save.puzzleSave.puzzlePiecesArr.empty());
    EXPECT_EQ(save.assetPacksPaths,
              (std::vector<std::string>{
                  "/data/data/com.Vellicor.Puzzle/files/assetpacks/CustomOnDemand/20/20/assets"}));
    EXPECT_EQ(save.puzzleCustomSize, (Vector2{4.0f, 4.0f}));
    EXPECT_EQ(save.firstVersion, "1.32");
    EXPECT_EQ(save.profile.hints, 3);
    EXPECT_EQ(save.profile.imageBgHints, 2);
    EXPECT_TRUE(save.profile.prizeOpened.empty());
    EXPECT_EQ(save.lastCloudSaveTime, DateTime::MinValue());
}

TEST(SaveData, InitDropsItemsAndCoinsButKeepsPuzzlesStatisticsFlagsAndLanguage) {
    const DateTime now = DateTime::FromParts(2026, 12, 23, 8, 0, 0);
    ClockAt clock(now);
    SaveData save = MakeSampleSaveData();
    // The copy is what the kept fields are compared with, since Init changes the record in place.
    const SaveData before = save;
    save.Init();

    EXPECT_EQ(save.profile.coins, 0);
    EXPECT_TRUE(save.profile.itemsOwned.empty());
    EXPECT_EQ(save.profile.imageBgHints, before.profile.imageBgHints);
    EXPECT_EQ(save.profile.playerStats, before.profile.playerStats);
    EXPECT_EQ(save.profile.firstTimeUserExperience, before.profile.firstTimeUserExperience);
    EXPECT_EQ(save.settings.bgmVolume, 1.0f);
    EXPECT_EQ(save.settings.quality, 1.0f);
    EXPECT_TRUE(save.settings.isNotificationsEnabled);
    EXPECT_TRUE(save.settings.isCloudSaveEnabled);
    EXPECT_EQ(save.settings.locale, "German");
    EXPECT_EQ(save.version, SaveData::currentVersion);
    // The value and its text are set together; if only one changed, the next load would bring back
    // a different moment.
    EXPECT_EQ(save.time, now);
    EXPECT_EQ(save.timeStr, "2026-12-23 08:00:00");
    EXPECT_EQ(save.startPlayTime, now);
    EXPECT_EQ(save.startPlayTimeStr, save.timeStr);
    // The time of the last cloud copy survives the reset, unlike the save time and the start of
    // play.
    EXPECT_EQ(save.lastCloudSaveTimeStr, before.lastCloudSaveTimeStr);
    EXPECT_FALSE(save.optedOutAnalytics);
    EXPECT_FALSE(save.reviewShown);
    // Consent and age are dropped together, so a reset player has to be asked again.
    EXPECT_FALSE(save.isGivenConsent);
    EXPECT_EQ(save.playerAge, -1);
    // A newly constructed record says 1.32; Init replaces that with the version of the running
    // build.
    EXPECT_EQ(save.firstVersion, BuildSettings::version);
    EXPECT_EQ(save.prevPuzzleSaves.size(), 2u);
    EXPECT_EQ(save.puzzleSave.puzzlePiecesArr.size(), 12u);
    EXPECT_EQ(save.nextCreatedPuzzleIndex, 4);
    EXPECT_EQ(save.lastPuzzleImages, before.lastPuzzleImages);
    EXPECT_TRUE(save.isCheckedAttribution);
}

TEST(SaveData, UpdateRefreshesTheSaveMomentAndTheGiftDayText) {
    ClockAt clock(DateTime::FromParts(2026, 12, 22, 21, 0, 5));
    SaveData save = MakeSampleSaveData();
    save.profile.prizeStart = DateTime::FromParts(2026, 12, 22, 6, 0, 0);
    // Blanked although the value is set, so the text checked below can only come from Update.
    save.profile.prizeStartStr = "";
    save.Update();
    EXPECT_EQ(save.timeStr, "2026-12-22 21:00:05");
    EXPECT_EQ(save.profile.prizeStartStr, "2026-12-22 06:00:00");
    // The start of play isn't refreshed: it keeps the text from the sample.
    EXPECT_EQ(save.startPlayTimeStr, "2026-11-02 09:15:42");
}

TEST(SaveData, CheckNewDayStartsADayWhenTheCalendarDateDiffers) {
    struct Case {
        const char* name;
        DateTime giftDay;
        bool textPresent;
        DateTime now;
        bool newDay;
    };
    const DateTime day = DateTime::FromParts(2026, 12, 22, 0, 0, 1);
    // Only the date counts, not the hours passed. From 00:00:01 to 23:59:59 is still the same day,
    // while the following midnight starts a new one. An earlier date counts as different too, and
    // 31 days after 22 December is 22 January, which shows that the day number alone isn't enough.
    const Case cases[] = {
        {"same day", day, true, DateTime::FromParts(2026, 12, 22, 23, 59, 59), false},
        {"next day", day, true, DateTime::FromParts(2026, 12, 23, 0, 0, 0), true},
        {"clock set back", day, true, DateTime::FromParts(2026, 12, 21, 23, 0, 0), true},
        {"same time a month later", day, true, day.AddDays(31), true},
        {"text missing", day, false, day.AddSeconds(60), true},
    };
    for (const Case& c : cases) {
        ClockAt clock(c.now);
        SaveData save = MakeSampleSaveData();
        save.profile.prizeStart = c.giftDay;
        // In the last case the value is present and only the text is blank. That is enough to
        // start a new day, so the text decides whether a gift day was ever stored.
        save.profile.prizeStartStr = c.textPresent ? c.giftDay.ToText() : "";
        const int days = save.profile.playerStats.DaysPlayed;
        save.CheckNewDay();
        EXPECT_EQ(save.profile.playerStats.DaysPlayed, days + (c.newDay ? 1 : 0)) << c.name;
        if (c.newDay) {
            EXPECT_EQ(save.profile.prizeStart, c.now) << c.name;
            // A new day closes all three gifts and puts three blank rewards in place of the old
            // ones.
            EXPECT_EQ(save.profile.prizeOpened, (std::vector<bool>{false, false, false})) << c.name;
            EXPECT_EQ(save.profile.prizeRewards, std::vector<GiftReward>(3)) << c.name;
        } else {
            // These are the sample's own values; the same day must not touch them.
            EXPECT_EQ(save.profile.prizeOpened, (std::vector<bool>{true, false, true})) << c.name;
        }
        save.CheckNewDay(); // a second check on the same day, before any save, changes nothing more
        // For the blank-text case this holds only if the first check fills in the text as well as
        // the value. Otherwise each check would count another day.
        EXPECT_EQ(save.profile.playerStats.DaysPlayed, days + (c.newDay ? 1 : 0)) << c.name << ", twice";
    }
}

TEST(SaveData, GetOwnedItemFindsTheFirstItemOfExactlyThatType) {
    SaveData save;
    save.profile.itemsOwned = {GameItem("Sea", GameItemCategory::PuzzleImage, true),
                               GameItem("sea", GameItemCategory::PuzzleImage, true),
                               GameItem("sea", GameItemCategory::CreatedPuzzle, false)};
    ASSERT_NE(save.GetOwnedItem("sea"), nullptr);
    // The result points into the list itself, at the first of the two matches. Adding or removing
    // items can move the list's contents, so the pointer shouldn't be kept across such a change.
    EXPECT_EQ(save.GetOwnedItem("sea"), &save.profile.itemsOwned[1]);
    EXPECT_EQ(save.GetOwnedItem("Sea"), &save.profile.itemsOwned[0]);
    // Case matters, and a type that isn't in the list gives null, so callers must check before
    // using the result.
    EXPECT_EQ(save.GetOwnedItem("SEA"), nullptr);
    EXPECT_EQ(save.GetOwnedItem(""), nullptr);
}

TEST(SaveData, AfterLoadRebuildsDatesDropsExpiredItemsAndChecksTheDay) {
    const DateTime now = DateTime::FromParts(2026, 12, 22, 15, 0, 0);
    ClockAt clock(now);
    SaveData save = MakeSampleSaveData(); // gift day is today
    // The values are wiped so that whatever they hold after the load must have been parsed from
    // the texts.
    save.time = save.startPlayTime = save.lastCloudSaveTime = save.profile.prizeStart = DateTime::MinValue();
    GameItem expired("old", GameItemCategory::ShareSprayImage, false);
    expired.endTimeStr = "2026-12-22 14:59:59";
    GameItem endsNow("edge", GameItemCategory::ShareSprayImage, false);
    // Ends at exactly the current moment, which already counts as expired: an item stays only
    // while its end lies after now.
    endsNow.endTimeStr = "2026-12-22 15:00:00";
    // One expired item goes into the middle and one at the end, to show that removal keeps the
    // others in order. Three sample items plus these two make five, and three remain.
    save.profile.itemsOwned.insert(save.profile.itemsOwned.begin() + 1, expired);
    save.profile.itemsOwned.push_back(endsNow);
    const int days = save.profile.playerStats.DaysPlayed;

    save.AfterLoad();
    EXPECT_EQ(save.time, DateTime::FromParts(2026, 12, 22, 12, 0, 0));
    EXPECT_EQ(save.startPlayTime, DateTime::FromParts(2026, 11, 2, 9, 15, 42));
    EXPECT_EQ(save.lastCloudSaveTime, DateTime::FromParts(2026, 12, 20, 23, 59, 59));
    EXPECT_EQ(save.profile.prizeStart, DateTime::FromParts(2026, 12, 22, 8, 30, 0));
    ASSERT_EQ(save.profile.itemsOwned.size(), 3u);
    EXPECT_EQ(save.profile.itemsOwned[0].type, "Lighthouse \"North\" \\ café");
    EXPECT_EQ(save.profile.itemsOwned[1].type, "confetti");
    EXPECT_EQ(save.profile.itemsOwned[1].endTime, DateTime::FromParts(2027, 1, 5, 18, 0, 0));
    EXPECT_EQ(save.profile.itemsOwned[2].type, "/CreatedPuzzles/GeneratedPuzzle_3.bin");
    EXPECT_EQ(save.profile.playerStats.DaysPlayed, days) << "same day: gifts untouched";
    EXPECT_EQ(save.profile.prizeOpened, (std::vector<bool>{true, false, true}));

    // Midnight of the following day is enough for the load itself to close the gifts and count a
    // day.
    clock.Set(DateTime::FromParts(2026, 12, 23, 0, 0, 0));
    SaveData nextDay = MakeSampleSaveData();
    nextDay.AfterLoad();
    EXPECT_EQ(nextDay.profile.playerStats.DaysPlayed, days + 1);
    EXPECT_EQ(nextDay.profile.prizeOpened, (std::vector<bool>{false, false, false}));
}

TEST(SaveData, AfterLoadTreatsMissingCloudAndGiftTextsAsNever) {
    ClockAt clock(DateTime::FromParts(2026, 12, 22, 15, 0, 0));
    SaveData save = MakeSampleSaveData();
    save.lastCloudSaveTimeStr = "";
    save.profile.prizeStartStr = "";
    const int days = save.profile.playerStats.DaysPlayed;
    save.AfterLoad();
    // A blank cloud text means no copy was ever made and becomes the minimum date instead of an
    // error.
    EXPECT_EQ(save.lastCloudSaveTime, DateTime::MinValue());
    EXPECT_EQ(save.profile.playerStats.DaysPlayed, days + 1) << "a missing gift day starts a new one";
}

TEST(SaveData, AfterLoadFailsOnADateTextThatDoesNotParse) {
    ClockAt clock(DateTime::FromParts(2026, 12, 22, 15, 0, 0));
    // Each record is valid except for the one text changed here, so the exception can only come
    // from that text.
    const auto withBadText = [](auto change) {
        SaveData save = MakeSampleSaveData();
        change(save);
        return save;
    };
    // A blank save time is an error, unlike a blank cloud or gift text. 31 February has the right
    // shape but isn't a real date, so checking the pattern alone wouldn't be enough.
    SaveData cases[] = {
        withBadText([](SaveData& s) { s.timeStr = "twelve o'clock"; }),
        withBadText([](SaveData& s) { s.timeStr = ""; }),
        withBadText([](SaveData& s) { s.startPlayTimeStr = "2026-02-31 00:00:00"; }),
        withBadText([](SaveData& s) { s.profile.prizeStartStr = "morning"; }),
        withBadText([](SaveData& s) { s.profile.itemsOwned[1].endTimeStr = "next week"; }),
    };
    for (SaveData& save : cases) {
        EXPECT_THROW(save.AfterLoad(), SaveFormatError);
    }
}

TEST(SaveData, AfterLoadOfAnotherVersionStartsAfreshButKeepsThePuzzles) {
    const DateTime now = DateTime::FromParts(2026, 12, 24, 10, 0, 0);
    ClockAt clock(now);
    SaveData save = MakeSampleSaveData();
    // The current version is 0, so this record is newer than the code. Any difference causes the
    // reset, not just an older number.
    save.version = 3;
    save.timeStr = "not even a date"; // not read: the reset comes first
    save.AfterLoad();
    EXPECT_EQ(save.version, 0);
    EXPECT_EQ(save.profile.coins, 0);
    EXPECT_TRUE(save.profile.itemsOwned.empty());
    EXPECT_EQ(save.settings.bgmVolume, 1.0f);
    // The reset drops consent as well, so a player whose save had another version is asked again.
    EXPECT_FALSE(save.isGivenConsent);
    EXPECT_FALSE(save.optedOutAnalytics);
    EXPECT_EQ(save.time, now);
    EXPECT_EQ(save.startPlayTime, now);
    EXPECT_EQ(save.prevPuzzleSaves.size(), 2u);
    EXPECT_EQ(save.prevPuzzleSaves[1].puzzleSettings.puzzleImageName, "Dunes");
    EXPECT_FALSE(save.puzzleSave.isPuzzleCompleted);
    EXPECT_EQ(save.nextCreatedPuzzleIndex, 4);
    // The clock is two days past the sample's gift day, so a new-day check would have made this
    // 15.
    EXPECT_EQ(save.profile.playerStats.DaysPlayed, 14) << "no new-day check after the reset";
}
