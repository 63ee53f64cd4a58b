/*
 * Converts a calendar date and time to and from its fixed text form, and to a day count. Parse()
 * accepts text in three stages: separators at their places, digits everywhere else, then Valid()
 * for dates that do not exist. DayNumber() relies on valid fields and does not check them.
 */
#include "engine/platform/LocalDateTime.h"

#include <cstdio>

namespace engine {

namespace {
// Reads exactly `width` decimal digits at text[pos]; a sign or a space is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
    if (pos + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

// 2000 is a leap year, 1900 is not.
bool LocalDateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int LocalDateTime::DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index; 0 days means that no day of such a month can be valid.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool LocalDateTime::Valid() const {
    return year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::string LocalDateTime::Text() const {
    char buf[32];
    // Zero padding keeps the text order equal to the time order. A valid value takes 19
    // characters.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // Fixed positions: "YYYY-MM-DD HH:MM:SS".
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    // Filled by position, so this order must match the order of the struct's fields.
    LocalDateTime v{*y, *mo, *d, *h, *mi, *s};
    if (!v.Valid()) return std::nullopt;
    return v;
}

int64_t LocalDateTime::DayNumber() const {
    // Civil-from-days in reverse (proleptic Gregorian), exact for every year of the text form.
    const int64_t y = month <= 2 ? year - 1 : year;
    // Rounds down for year -1, which January and February of year 0 produce.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // March is 0 and February 11, which puts the leap day last in the year.
    const int64_t mp = (month + 9) % 12;
    // The fraction gives the days before the month: April has mp 1, and 155 / 5 = 31, the length
    // of March.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2000-03-01, era is 5 and doe 0, so the result is 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

}  // namespace engine
