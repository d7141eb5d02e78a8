// The player profile's resets: the day's gifts and a fresh start.
#include "state/PlayerProfile.h"

#include "state/StateTestSupport.h"

#include <gtest/gtest.h>

using state_test::ClockAt;

// Fills a profile with used values, resets it through ClearPrizes or Init, and checks which fields
// change and which survive.
TEST(PlayerProfile, ClearPrizesLeavesExactlyThreeUnopenedGifts) {
    // The sizes cover an empty, a short, an exact and an overlong list; each must end at three.
    for (std::size_t before : {0u, 2u, 3u, 7u}) {
        PlayerProfile profile;
        profile.prizeOpened.assign(before, true);
        // Non-default rewards make any leftover entry visible.
        profile.prizeRewards.assign(before, GiftReward{GiftRewardType::Coins, 24});
        profile.ClearPrizes();
        EXPECT_EQ(profile.prizeOpened, (std::vector<bool>{false, false, false})) << before;
        EXPECT_EQ(profile.prizeRewards, (std::vector<GiftReward>(3, GiftReward{}))) << before;
    }
}

TEST(PlayerProfile, InitResetsCurrenciesItemsAndGiftsButKeepsHistory) {
    const DateTime now = DateTime::FromParts(2026, 12, 22, 9, 0, 0);
    // The clock must be set before Init, which takes the gift period's start from the current
    // time.
    ClockAt clock(now);
    PlayerProfile profile = state_test::MakeSampleSaveData().profile;
    // Taken as copies before the reset, so they still hold the old history to compare with.
    const PlayerStats stats = profile.playerStats;
    const FirstTimeUserExperience flags = profile.firstTimeUserExperience;
    profile.Init();

    EXPECT_EQ(profile.gems, 0);
    EXPECT_EQ(profile.coins, 0);
    EXPECT_EQ(profile.hints, 3);
    EXPECT_TRUE(profile.itemsOwned.empty());
    EXPECT_EQ(profile.equippedFinishEffect, "");
    EXPECT_EQ(profile.equippedShareSprayImage, "");
    EXPECT_EQ(profile.prizeStart, now);
    EXPECT_EQ(profile.prizeStartStr, "2026-12-22 09:00:00");
    EXPECT_EQ(profile.prizeOpened, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(profile.prizeRewards.size(), 3u);
    EXPECT_EQ(profile.imageBgHints, 5);
    EXPECT_EQ(profile.magicalZoomHints, 9);
    EXPECT_EQ(profile.playerStats, stats);
    EXPECT_EQ(profile.firstTimeUserExperience, flags);
}
