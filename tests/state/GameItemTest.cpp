// Owned items made from shop offers: end of ownership, extension, validity and the end text on loading.
#include "state/GameItem.h"

#include "state/SaveFormatError.h"
#include "state/ShopItem.h"
#include "state/StateTestSupport.h"

#include <gtest/gtest.h>

using state_test::ClockAt;

namespace {

// Sets just the fields these tests look at; the others keep their defaults. The days value is
// passed on even for permanent offers, so tests can show that it is ignored.
ShopItem Offer(float days, bool permanent) {
    ShopItem offer;
    offer.type = "sparkles";
    offer.category = GameItemCategory::PuzzleFinishEffect;
    offer.isPermanent = permanent;
    offer.days = days;
    return offer;
}

} // namespace

TEST(GameItem, ExtensionCountsFromTheEndAndValidityEndsExactlyThen) {
    const DateTime created = DateTime::FromParts(2026, 12, 22, 10, 30, 0);
    // The clock is fixed before the item is built, because the end is counted from the engine's
    // current time at construction.
    ClockAt clock(created);
    GameItem item(Offer(7, false));
    EXPECT_EQ(item.type, "sparkles");
    EXPECT_EQ(item.category, GameItemCategory::PuzzleFinishEffect);
    EXPECT_EQ(item.endTime, created.AddDays(7));
    EXPECT_EQ(item.endTimeStr, "2026-12-29 10:30:00");

    clock.Set(created.AddDays(2)); // extending later still counts from the end, not from now
    // 29 December plus 3 days is 1 January. Counting from the current 24 December would give 27
    // December and shorten what is already owned. The text has to move along with endTime, since
    // AfterLoad rebuilds the time from it.
    item.AddDays(3);
    EXPECT_EQ(item.endTime, created.AddDays(10));
    EXPECT_EQ(item.endTimeStr, "2027-01-01 10:30:00");

    clock.Set(created.AddDays(10).AddSeconds(-1));
    EXPECT_TRUE(item.IsValid());
    // The end itself is outside the valid span: one second earlier the item still counts, at the
    // exact moment it does not.
    clock.Set(created.AddDays(10));
    EXPECT_FALSE(item.IsValid());
}

TEST(GameItem, FractionalDaysAndPermanentItems) {
    const DateTime created = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
    ClockAt clock(created);
    EXPECT_EQ(GameItem(Offer(0.5f, false)).endTime, DateTime::FromParts(2026, 12, 22, 22, 0, 0));

    GameItem permanent(Offer(7, true));
    EXPECT_TRUE(permanent.endTimeStr.empty());
    // The offer carried 7 days, yet the item is valid 50 years on, so the permanent flag outweighs
    // the length.
    clock.Set(created.AddDays(365 * 50));
    EXPECT_TRUE(permanent.IsValid());
}

TEST(GameItem, AfterLoadReadsTheEndOnlyOfNonPermanentItems) {
    GameItem timed("a", GameItemCategory::ShareSprayImage, false);
    timed.endTimeStr = "2027-02-03 04:05:06";
    timed.AfterLoad();
    EXPECT_EQ(timed.endTime, DateTime::FromParts(2027, 2, 3, 4, 5, 6));

    GameItem permanent("b", GameItemCategory::PuzzleImage, true);
    // Unreadable text does no harm here, because the end of a permanent item is never parsed.
    permanent.endTimeStr = "not a date";
    EXPECT_NO_THROW(permanent.AfterLoad());

    GameItem broken("c", GameItemCategory::ShareSprayImage, false);
    // For a timed item an empty text is as bad as a wrong one: loading throws rather than leaving
    // it with an arbitrary end.
    for (const char* text : {"", "soon"}) {
        broken.endTimeStr = text;
        EXPECT_THROW(broken.AfterLoad(), SaveFormatError) << text;
    }
}

TEST(ShopItem, DaysToPriceFindsTheMatchingLengthOption) {
    ShopItem offer;
    struct Case {
        float days;
        int price;
    };
    // The default table matches lengths exactly: 1, 3, 7 and 30 days have a price, while 0, 0.5, 2
    // and 31 give 0 instead of the nearest option.
    for (const Case c : {Case{1, 10}, Case{3, 28}, Case{7, 60}, Case{30, 250}, Case{2, 0}, Case{0.5f, 0},
                         Case{0, 0}, Case{31, 0}}) {
        EXPECT_EQ(offer.DaysToPrice(c.days), c.price) << c.days;
    }
    // Options and prices are paired by position. The two fives compete for 40 and 99, and the 9 at
    // index 2 has no partner in the two-entry price list.
    offer.daysOptions = {5, 5, 9};
    offer.prices = {40, 99};
    EXPECT_EQ(offer.DaysToPrice(5), 40) << "the first equal option wins";
    EXPECT_EQ(offer.DaysToPrice(9), 0)
        << "an option without a price costs nothing rather than reading past the list";
}
