#include "tests/support/FakePlatform.h"

namespace testing_support {

FakePlatform::FakePlatform() : previous_(engine::Platform::HasCurrent() ? &engine::Platform::Current() : nullptr) {
    engine::Platform::SetCurrent(this);
}

FakePlatform::~FakePlatform() { engine::Platform::SetCurrent(previous_); }

bool FakePlatform::OpenUrl(std::string_view url) {
    if (!browserAvailable) return false;
    openedUrls.emplace_back(url);
    return true;
}

void FakePlatform::Advance(long long seconds) {
    // Through seconds since the epoch of the calendar, so month and year ends come out right.
    long long total = now.DayNumber() * 86400LL + now.hour * 3600LL + now.minute * 60LL + now.second + seconds;
    long long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
    long long rest = total - days * 86400;
    now.hour = static_cast<int>(rest / 3600);
    now.minute = static_cast<int>(rest / 60 % 60);
    now.second = static_cast<int>(rest % 60);
    // Days to civil date (proleptic Gregorian).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    now.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    now.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    now.year = static_cast<int>(yoe + era * 400 + (now.month <= 2 ? 1 : 0));
}

bool FakePlatform::SetNow(const std::string& text) {
    auto parsed = engine::LocalDateTime::Parse(text);
    if (!parsed) return false;
    now = *parsed;
    return true;
}

}  // namespace testing_support
