// The stored date-time text: what parses, what does not, and calendar arithmetic.
#include <gtest/gtest.h>

#include "engine/platform/LocalDateTime.h"

using engine::LocalDateTime;

TEST(LocalDateTime, TextAndParseAreInverses) {
    for (const LocalDateTime& v : {LocalDateTime{2026, 12, 23, 14, 5, 9}, LocalDateTime{1970, 1, 1, 0, 0, 0},
                                   LocalDateTime{2024, 2, 29, 23, 59, 59}, LocalDateTime{9999, 12, 31, 0, 0, 1}}) {
        const std::string text = v.Text();
        auto back = LocalDateTime::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, v) << text;
    }
    EXPECT_EQ((LocalDateTime{2026, 3, 4, 5, 6, 7}.Text()), "2026-03-04 05:06:07");
}

TEST(LocalDateTime, AnythingButTheExactFormHasNoValue) {
    const char* bad[] = {
        "",  // empty
        "garbage",
        "2026-12-23",             // no time
        "2026-12-23 14:05",       // no seconds
        "2026-12-23 14:05:09 ",   // trailing space
        " 2026-12-23 14:05:09",   // leading space
        "2026-12-23T14:05:09",    // ISO separator
        "2026/12/23 14:05:09",    // other separators
        "12/23/2026 2:05:09 PM",  // a locale's form
        "2026-1-23 14:05:09",     // unpadded
        "2026-13-01 00:00:00",    // month 13
        "2026-00-10 00:00:00",    // month 0
        "2026-02-29 00:00:00",    // not a leap year
        "1900-02-29 00:00:00",    // century, not a leap year
        "2026-04-31 00:00:00",    // April has 30 days
        "2026-12-00 00:00:00",    // day 0
        "2026-12-23 24:00:00",    // hour 24
        "2026-12-23 14:60:00",    // minute 60
        "2026-12-23 14:05:60",    // second 60
        "2026-12-23 +4:05:09",    // a sign is not a digit
        "2026-12-2a 14:05:09",    // a letter
    };
    for (const char* text : bad) EXPECT_FALSE(LocalDateTime::Parse(text).has_value()) << "'" << text << "'";
    EXPECT_TRUE(LocalDateTime::Parse("2000-02-29 00:00:00").has_value());  // 400-year leap
}

TEST(LocalDateTime, TextOrderIsTimeOrder) {
    LocalDateTime a{2026, 12, 31, 23, 59, 59}, b{2027, 1, 1, 0, 0, 0};
    EXPECT_LT(a, b);
    EXPECT_LT(a.Text(), b.Text());
}

TEST(LocalDateTime, DayNumbersOfConsecutiveDatesDifferByOne) {
    EXPECT_EQ((LocalDateTime{1970, 1, 1}.DayNumber()), 0);
    EXPECT_EQ((LocalDateTime{2000, 3, 1}.DayNumber()), 11017);
    struct Pair {
        LocalDateTime day, next;
    };
    const Pair pairs[] = {{{2026, 12, 31}, {2027, 1, 1}},   // year end
                          {{2024, 2, 28}, {2024, 2, 29}},   // leap day
                          {{2024, 2, 29}, {2024, 3, 1}},    //
                          {{2026, 2, 28}, {2026, 3, 1}},    // no leap day
                          {{2026, 4, 30}, {2026, 5, 1}},    // 30-day month
                          {{1969, 12, 31}, {1970, 1, 1}}};  // before the epoch
    for (const auto& p : pairs) EXPECT_EQ(p.next.DayNumber() - p.day.DayNumber(), 1) << p.day.Text();
    // The time of day does not count.
    EXPECT_EQ((LocalDateTime{2026, 5, 5, 23, 59, 59}.DayNumber()), (LocalDateTime{2026, 5, 5, 0, 0, 0}.DayNumber()));
}
