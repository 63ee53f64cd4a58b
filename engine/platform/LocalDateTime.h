#pragma once
// A local calendar date and wall-clock time, and the one text form it is stored in.
//
/// The text form is "YYYY-MM-DD HH:MM:SS" (e.g. "2026-12-23 14:05:09"): the same on every
/// platform, so a value saved on one device parses back on another, and the order of the texts
/// is the order of the times. Text() and Parse() are exact inverses for every valid value.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..days in the month
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    auto operator<=>(const LocalDateTime&) const = default;

    /// "2026-12-23 14:05:09".
    std::string Text() const;
    /// The value of a text in exactly the form Text() writes; no value for anything else
    /// (garbage, a missing field, an impossible date such as 2026-02-30).
    static std::optional<LocalDateTime> Parse(std::string_view text);

    /// Days since 1970-01-01 of the calendar date (time of day ignored): two dates are
    /// consecutive days exactly when their day numbers differ by one.
    int64_t DayNumber() const;
    /// False for an impossible date or time (month 13, February 30, hour 24 ...).
    bool Valid() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
};

}  // namespace engine
