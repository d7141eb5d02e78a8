// A local wall-clock moment as the save data keeps it, and its text form.
// The moment is naive local time (no zone attached), like the clock on the device's screen.
#pragma once

#include "engine/core/Time.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    using Duration = std::chrono::microseconds;
    using LocalTime = std::chrono::local_time<Duration>;

    /// The earliest representable moment (year 1, January 1st, midnight): "never".
    constexpr DateTime() = default;
    constexpr explicit DateTime(LocalTime moment) : moment_(moment) {}

    static constexpr DateTime MinValue() { return DateTime(); }
    /// Now in local time, from the engine's wall clock (tests set it).
    static DateTime Now();
    static DateTime FromWallClock(Time::WallClock clock);
    static DateTime FromParts(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                              int second = 0);

    /// The text written to the save: "yyyy-MM-dd HH:mm:ss", whole seconds, whatever the device's language.
    std::string ToText() const;
    /// Reads the text written by ToText, or the date-and-time pattern of the current locale. None when
    /// the text is neither.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The same local moment on the system clock (tests use it to set the engine's wall clock).
    Time::WallClock ToWallClock() const;

    /// Midnight of this moment's calendar day.
    DateTime Date() const;
    /// Fractions of a day allowed; negative goes back.
    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    /// Seconds from `earlier` to this moment.
    double SecondsSince(const DateTime& earlier) const;

    LocalTime moment() const { return moment_; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    LocalTime moment_{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
};
