/*
 * Remembers the platform that was current and puts it back on destruction, so fakes may nest if
 * destroyed in reverse order. Failures change nothing: a refused URL is not recorded, and
 * unreadable text leaves the clock alone.
 */
#include "tests/support/FakePlatform.h"

#include "engine/platform/Clock.h"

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

void FakePlatform::Advance(long long seconds) { now = engine::AddSeconds(now, seconds); }

bool FakePlatform::SetNow(const std::string& text) {
    auto parsed = engine::LocalDateTime::Parse(text);
    if (!parsed) return false;
    now = *parsed;
    return true;
}

}  // namespace testing_support
