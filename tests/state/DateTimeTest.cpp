// Local date-times: the fixed text form, the locale's form, the engine clock and day arithmetic.
#include "state/DateTime.h"

#include "state/StateTestSupport.h"

#include <ctime>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

using state_test::ClockAt;

// The added 0.75 s shows that ToText drops the fraction: rounding would give 07:05:04. The parsed
// text therefore equals the whole-second moment, not the original one.
TEST(DateTime, FixedTextRoundTripsWholeSeconds) {
    const DateTime moment = DateTime::FromParts(2026, 3, 9, 7, 5, 3).AddSeconds(0.75);
    EXPECT_EQ(moment.ToText(), "2026-03-09 07:05:03");
    EXPECT_EQ(DateTime::Parse(moment.ToText()), DateTime::FromParts(2026, 3, 9, 7, 5, 3));
    // Blanks and a line end around the text are accepted. 2024 is a leap year, so 29 February
    // exists; the refusal test uses the same day in 2026.
    EXPECT_EQ(DateTime::Parse("  2024-02-29 23:59:59\n"), DateTime::FromParts(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(DateTime::MinValue().ToText(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToText()), DateTime::MinValue());
}

TEST(DateTime, TextsThatAreNotDatesAreRefused) {
    const char* texts[] = {"",
                           "   ",
                           "yesterday",
                           "2026-13-01 00:00:00",
                           "2026-02-29 10:00:00",
                           "2026-12-22 24:00:00",
                           "2026-12-22 12:60:00",
                           "2026-12-22T12:00:00",
                           "2026-12-22 12:00:00 trailing",
                           "2026-12-22"};
    for (const char* text : texts) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    }
}

TEST(DateTime, ReadsTheLocalesDateAndTimePattern) {
    // The locale's own pattern, produced by the C library rather than by our writer.
    locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    // newlocale returns null if the environment names a locale that is not installed, so the plain
    // C locale stands in.
    if (locale == nullptr) {
        locale = newlocale(LC_TIME_MASK, "C", nullptr);
    }
    ASSERT_NE(locale, nullptr);
    const std::string pattern =
        std::string(nl_langinfo_l(D_FMT, locale)) + " " + nl_langinfo_l(T_FMT, locale);
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so 11 is December.
    fields.tm_year = 2026 - 1900;
    fields.tm_mon = 11;
    fields.tm_mday = 22;
    fields.tm_hour = 20;
    fields.tm_min = 14;
    fields.tm_sec = 51;
    char text[128];
    // strftime_l returns 0 if the text does not fit, and the buffer must not be read then, hence
    // the assertion.
    ASSERT_GT(strftime_l(text, sizeof text, pattern.c_str(), &fields, locale), 0u);
    freelocale(locale);
    EXPECT_EQ(DateTime::Parse(text), DateTime::FromParts(2026, 12, 22, 20, 14, 51)) << text;
}

TEST(DateTime, NowFollowsTheEngineClockInLocalTime) {
    const DateTime moment = DateTime::FromParts(2026, 7, 1, 13, 45, 10).AddSeconds(0.25);
    ClockAt clock(moment);
    // Equality includes the quarter second, so the fraction has to survive the trip to wall-clock
    // time and back.
    EXPECT_EQ(DateTime::Now(), moment);
    EXPECT_EQ(DateTime::FromWallClock(moment.ToWallClock()), moment);
}

TEST(DateTime, DayArithmetic) {
    const DateTime start = DateTime::FromParts(2026, 12, 31, 18, 0, 0);
    // A quarter day is six hours, so 18:00 on 31 December lands exactly on midnight of the new
    // year.
    EXPECT_EQ(start.AddDays(0.25), DateTime::FromParts(2027, 1, 1, 0, 0, 0));
    // 2026 has 365 days, so going back that many gives the same day and hour in 2025.
    EXPECT_EQ(start.AddDays(-365), DateTime::FromParts(2025, 12, 31, 18, 0, 0));
    EXPECT_EQ(start.Date(), DateTime::FromParts(2026, 12, 31));
    EXPECT_EQ(start.AddDays(0.25).Date(), DateTime::FromParts(2027, 1, 1));
    EXPECT_DOUBLE_EQ(start.AddDays(1.5).SecondsSince(start), 1.5 * 86400.0);
    EXPECT_LT(DateTime::MinValue(), start);
}
