/*
 * Moves a date and time by seconds, and runs a clock from a chosen start. AddSeconds() flattens
 * the date to seconds since 1970, adds, and splits the sum again, with SetDate() turning the day
 * count back into a date.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 to the civil date (proleptic Gregorian), the inverse of DayNumber().
void SetDate(LocalDateTime& t, int64_t days) {
    // Counts from 0000-03-01 instead, so that a leap day falls at the end of its year.
    days += 719468;
    // Rounds down for negative days too; an era is 400 years, or 146097 days.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March = 0, so 10 and 11 are January and February of the next calendar
    // year.
    const int64_t mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
}
}  // namespace

LocalDateTime AddSeconds(const LocalDateTime& t, int64_t seconds) {
    const int64_t total = t.DayNumber() * kSecondsPerDay + t.hour * 3600LL + t.minute * 60LL + t.second + seconds;
    // Division rounds toward zero, so negative totals are shifted first: -1 gives day -1 and rest
    // 86399, which is 23:59:59.
    const int64_t days = total >= 0 ? total / kSecondsPerDay : (total - (kSecondsPerDay - 1)) / kSecondsPerDay;
    const int64_t rest = total - days * kSecondsPerDay;
    LocalDateTime out;
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    SetDate(out, days);
    return out;
}

LocalDateTime SetClock::At(double runSeconds) const {
    const double whole = std::floor(runSeconds);
    // A negative or non-finite run time reads as the start.
    return AddSeconds(start_, std::isfinite(whole) && whole > 0 ? static_cast<int64_t>(whole) : 0);
}

std::optional<LocalDateTime> SetClock::ParseMoment(std::string_view text) {
    // Must come first: it makes text[10] a valid index.
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[10] != 'T' && text[10] != ' ') return std::nullopt;
    std::string full(text);
    full[10] = ' ';
    if (full.size() == 16) full += ":00";
    return LocalDateTime::Parse(full);
}

}  // namespace engine
