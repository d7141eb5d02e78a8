// The economy's rules on a bare profile: what the daily gifts pay and where it goes, and the refund of
// pictures the catalogue no longer has.
#include "state/Economy.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {
// Gives each test a small profile with 40 coins, 3 hints and reset prizes, on which an Economy
// then works. The Economy changes that same profile in place, so the checks call its methods and
// read the balances straight from the profile.
PlayerProfile FreshProfile() {
    PlayerProfile profile;
    profile.coins = 40;
    profile.hints = 3;
    profile.ClearPrizes();
    return profile;
}
} // namespace

TEST(Economy, EachGiftPaysWhatItRecordsOnceAndLaterGiftsOfTheDayPayDouble) {
    std::set<GiftRewardType> seen;
    // Fixed seeds make the draws repeatable, and twelve of them give both reward types a chance to
    // turn up, which the check on seen after the loop requires.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random::InitState(seed);
        PlayerProfile profile = FreshProfile();
        Economy economy(profile);
        int multiplier = 1;
        // Opening gift 2 first shows that doubling follows the order of opening, not the index:
        // gift 2 pays single, gifts 0 and 1 pay double.
        for (int index : {2, 0, 1}) {
            const int coins = profile.coins;
            const int hints = profile.hints;
            const std::optional<GiftReward> paid = economy.OpenDailyGift(index);
            ASSERT_TRUE(paid.has_value());
            EXPECT_EQ(*paid, economy.GetDailyGiftReward(index)) << "the reward is recorded as paid";
            seen.insert(paid->giftType);
            if (paid->giftType == GiftRewardType::Coins) {
                EXPECT_GE(paid->amount, 10 * multiplier);
                EXPECT_LE(paid->amount, 15 * multiplier);
                // A doubled coin gift must be even, as the drawn amount is multiplied: a draw of
                // 12 pays 24, within 20 to 30.
                EXPECT_EQ(paid->amount % multiplier, 0);
                EXPECT_EQ(profile.coins, coins + paid->amount);
                EXPECT_EQ(profile.hints, hints);
            } else {
                ASSERT_EQ(paid->giftType, GiftRewardType::Hints);
                EXPECT_EQ(paid->amount, multiplier);
                EXPECT_EQ(profile.hints, hints + multiplier);
                EXPECT_EQ(profile.coins, coins);
            }
            multiplier = 2;
            EXPECT_FALSE(economy.OpenDailyGift(index).has_value()) << "an opened gift pays once";
        }
        EXPECT_EQ(economy.GetOpenedGiftsAmount(), 3);
        // The 40 starting coins were never collected, so only coins paid by gifts may appear in
        // the statistic.
        EXPECT_EQ(profile.playerStats.coinsCollected, profile.coins - 40);
    }
    EXPECT_EQ(seen.size(), 2u) << "both kinds of gift were drawn";
}

TEST(Economy, GiftsAreRefusedOutsideTheThreeOrWhenTheDayIsMalformed) {
    PlayerProfile profile = FreshProfile();
    Economy economy(profile);
    for (int index : {-1, 3}) {
        EXPECT_FALSE(economy.OpenDailyGift(index).has_value());
    }
    profile.prizeOpened.pop_back(); // a hand-edited save with two gift flags
    // Index 0 still has its flag, yet the gift is refused because the list has the wrong length.
    // Neither balance may move.
    EXPECT_FALSE(economy.OpenDailyGift(0).has_value());
    EXPECT_EQ(profile.coins, 40);
    EXPECT_EQ(profile.hints, 3);
}

TEST(Economy, RefundRemovesOnlyMissingPicturesAndPaysEachAtThePrice) {
    PlayerProfile profile = FreshProfile();
    Economy economy(profile);
    economy.AddItem(GameItem("kitten", GameItemCategory::PuzzleImage, true));
    economy.AddItem(GameItem("gone_1", GameItemCategory::PuzzleImage, true));
    economy.AddItem(GameItem("gone_2", GameItemCategory::PuzzleImage, true));
    economy.AddItem(GameItem("gone_effect", GameItemCategory::PuzzleFinishEffect, true));
    const auto missing = [](const std::string& name) { return name.rfind("gone", 0) == 0; };

    // Two missing pictures at 50 each raise the coins from 40 to 140. The price counts as
    // collected coins too.
    EXPECT_EQ(economy.RefundMissingPictures(missing, 50), 2);
    EXPECT_EQ(profile.coins, 140);
    EXPECT_EQ(profile.playerStats.coinsCollected, 100);
    EXPECT_TRUE(economy.IsOwned("kitten"));
    EXPECT_TRUE(economy.IsOwned("gone_effect")) << "only pictures are checked against the catalogue";
    EXPECT_FALSE(economy.IsOwned("gone_1"));
    // The first refund removed the items, so repeating it finds nothing and cannot pay twice.
    EXPECT_EQ(economy.RefundMissingPictures(missing, 50), 0);
    EXPECT_EQ(profile.coins, 140);
}
