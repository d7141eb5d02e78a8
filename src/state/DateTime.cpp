// Local date-times: conversion from the system clock, the fixed text form and the locale's form.
#include "state/DateTime.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

using namespace std::chrono;

namespace {

struct Parts {
    year_month_day date;
    hh_mm_ss<DateTime::Duration> time;
};

// Rounding down, not towards zero, keeps the time of day positive before 1970: 1969-12-31 23:00 is
// -1 hour, which splits into day -1 and 23 hours.
Parts Split(DateTime::LocalTime moment) {
    const local_days day = floor<days>(moment);
    return {year_month_day{day}, hh_mm_ss<DateTime::Duration>{moment - day}};
}

std::string_view Trim(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values, which non-ASCII
    // bytes can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Checks the ranges before calling FromParts, which would carry an hour of 25 into the next day.
// The 30th of February fails date.ok(), and a second of 60, which strptime can accept, is refused
// as well.
std::optional<DateTime> Make(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    const year_month_day date{year{y}, month{mo}, day{d}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    return DateTime::FromParts(y, mo, d, h, mi, s);
}

// "yyyy-MM-dd HH:mm:ss", digits exactly where the pattern has them.
std::optional<DateTime> ParseFixed(std::string_view text) {
    static constexpr std::string_view pattern = "dddd-dd-dd dd:dd:dd";
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // The first test refuses a non-digit in a digit's place and a digit in a separator's
        // place; the second refuses a wrong separator. "2024/01/05 10:00:00" passes the first at
        // index 4 and fails the second.
        if ((pattern[i] == 'd') != digit || (pattern[i] != 'd' && text[i] != pattern[i])) {
            return std::nullopt;
        }
    }
    // The result of from_chars needs no check: the loop above has proved these positions to be
    // digits, and four digits fit an int.
    auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    return Make(number(0, 4), static_cast<unsigned>(number(5, 2)), static_cast<unsigned>(number(8, 2)),
                number(11, 2), number(14, 2), number(17, 2));
}

// The date-and-time pattern of the locale the environment selects for times (LC_TIME, LANG).
struct CultureFormat {
    locale_t locale = nullptr;
    std::string pattern;

    CultureFormat() {
        // The empty name selects the locale from the environment without changing the process-wide
        // one. If that locale cannot be loaded, the "C" locale takes its place.
        locale = newlocale(LC_TIME_MASK, "", nullptr);
        if (locale == nullptr) {
            locale = newlocale(LC_TIME_MASK, "C", nullptr);
        }
        if (locale != nullptr) {
            // In the "C" locale this gives "%m/%d/%y %H:%M:%S".
            pattern = std::string(nl_langinfo_l(D_FMT, locale)) + " " + nl_langinfo_l(T_FMT, locale);
        }
    }
    ~CultureFormat() {
        if (locale != nullptr) {
            freelocale(locale);
        }
    }
    // A copy would free the same locale handle twice.
    CultureFormat(const CultureFormat&) = delete;
    CultureFormat& operator=(const CultureFormat&) = delete;
};

std::optional<DateTime> ParseCulture(std::string_view text) {
    // Built on the first call and kept, so later changes to the environment have no effect.
    static const CultureFormat format;
    if (format.locale == nullptr) {
        return std::nullopt;
    }
    // strptime needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    std::tm fields{};
    // strptime reads month and day names from the current locale. uselocale switches it for this
    // thread alone, and it is put back before any return.
    const locale_t previous = uselocale(format.locale);
    const char* end = strptime(copy.c_str(), format.pattern.c_str(), &fields);
    uselocale(previous);
    // Text left over after the pattern makes the whole input invalid; trailing blanks are
    // accepted.
    if (end == nullptr || !Trim(end).empty()) {
        return std::nullopt;
    }
    return Make(fields.tm_year + 1900, static_cast<unsigned>(fields.tm_mon + 1),
                static_cast<unsigned>(fields.tm_mday), fields.tm_hour, fields.tm_min, fields.tm_sec);
}

} // namespace

DateTime DateTime::Now() {
    return FromWallClock(Time::Now());
}

DateTime DateTime::FromWallClock(Time::WallClock clock) {
    // localtime_r works in whole seconds, so the fraction is set aside and added back at the end.
    // Rounding down keeps it positive: -0.25 s becomes -1 s plus 0.75 s.
    const auto whole = floor<seconds>(clock);
    const std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(whole));
    std::tm local{};
    localtime_r(&t, &local);
    const DateTime base =
        FromParts(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                  static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec);
    return DateTime(base.moment_ + duration_cast<Duration>(clock - whole));
}

// Does no range checks; text input goes through Make first.
DateTime DateTime::FromParts(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    const local_days day{year{y} / month{mo} / std::chrono::day{d}};
    return DateTime(LocalTime{day} + hours{h} + minutes{mi} + seconds{s});
}

std::string DateTime::ToText() const {
    const Parts parts = Split(moment_);
    char text[48];
    // The fraction is cut off, not rounded, so a moment read back from this text can be up to a
    // second earlier than the original.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(parts.date.year()),
                  static_cast<unsigned>(parts.date.month()), static_cast<unsigned>(parts.date.day()),
                  static_cast<int>(parts.time.hours().count()),
                  static_cast<int>(parts.time.minutes().count()),
                  static_cast<int>(parts.time.seconds().count()));
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // The fixed form is tried first, so saved text reads the same in whatever locale the device
    // uses.
    if (auto fixed = ParseFixed(text)) {
        return fixed;
    }
    return ParseCulture(text);
}

Time::WallClock DateTime::ToWallClock() const {
    const auto whole = floor<seconds>(moment_);
    // mktime takes whole seconds, so the fraction is left out here and added back to its result.
    const Parts parts = Split(whole);
    std::tm local{};
    local.tm_year = static_cast<int>(parts.date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(parts.date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(parts.date.day()));
    local.tm_hour = static_cast<int>(parts.time.hours().count());
    local.tm_min = static_cast<int>(parts.time.minutes().count());
    local.tm_sec = static_cast<int>(parts.time.seconds().count());
    // A negative value makes mktime work out whether daylight saving time applies to this date.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    return time_point_cast<system_clock::duration>(system_clock::from_time_t(t) + (moment_ - whole));
}

DateTime DateTime::Date() const {
    return DateTime(LocalTime{floor<days>(moment_)});
}

// A day is 86400 seconds of naive local time, so AddDays(1) keeps the clock reading even across a
// daylight saving change, and 0.5 adds 43200 seconds.
DateTime DateTime::AddDays(double daysToAdd) const {
    return AddSeconds(daysToAdd * 86400.0);
}

DateTime DateTime::AddSeconds(double secondsToAdd) const {
    // Rounds to the nearest microsecond, so a product falling just short of a whole one is not cut
    // down.
    return DateTime(moment_ + Duration{std::llround(secondsToAdd * 1e6)});
}

// Negative when `earlier` is in fact the later moment.
double DateTime::SecondsSince(const DateTime& earlier) const {
    return duration<double>(moment_ - earlier.moment_).count();
}
