// A clock set to a chosen moment: the moments it is set with and how it runs on.
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

using engine::SetClock;

// A moment may use T or a space between date and time and may leave out the seconds, which then
// read as 0: 23:59 becomes 23:59:00. The date must exist in the calendar, so 29 February passes
// for 2024 and is refused for 2026.
TEST(SetClock, ReadsTheMomentsOfTheCommandLineAndRefusesTheRest) {
    const struct {
        const char* text;
        const char* moment;  // null: refused
    } cases[] = {{"2026-12-31T23:59", "2026-12-31 23:59:00"},
                 {"2026-12-31T23:59:30", "2026-12-31 23:59:30"},
                 {"2024-02-29 08:00", "2024-02-29 08:00:00"},
                 {"2026-02-29T08:00", nullptr},
                 {"2026-12-31", nullptr},
                 {"2026-12-31T24:00", nullptr},
                 {"2026-12-31X23:59", nullptr},
                 {"2026-12-31T23:5", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        const auto parsed = SetClock::ParseMoment(c.text);
        if (!c.moment) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Text(), c.moment) << c.text;
    }
}

TEST(SetClock, RunsOnFromItsMomentAcrossTheYearEnd) {
    // The result is dereferenced unchecked, so this text must be one that parses.
    const SetClock clock(*SetClock::ParseMoment("2026-12-31T23:59"));
    EXPECT_EQ(clock.At(0).Text(), "2026-12-31 23:59:00");
    // Part seconds are cut, not rounded up: 59.99 still shows second 59.
    EXPECT_EQ(clock.At(59.99).Text(), "2026-12-31 23:59:59");
    EXPECT_EQ(clock.At(60).Text(), "2027-01-01 00:00:00");
    // The 60 seconds reach 1 January, and January's 31 days then lead to 1 February.
    EXPECT_EQ(clock.At(86400.0 * 31 + 60).Text(), "2027-02-01 00:00:00");
    EXPECT_EQ(clock.At(-5).Text(), "2026-12-31 23:59:00");  // never before its moment
}
