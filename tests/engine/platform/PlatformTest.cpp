// The platform accessor and the fake device the game's tests use.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "tests/support/FakePlatform.h"

using testing_support::FakePlatform;

// Needs a process state in which no platform is set. A platform left current by an earlier test
// would stop this one at its first check.
TEST(Platform, WithoutOneSetTheDeviceIsInertAndSafe) {
    ASSERT_FALSE(engine::Platform::HasCurrent());
    engine::Platform& p = engine::Platform::Current();
    EXPECT_FALSE(p.OpenUrl("https://example.com/"));
    EXPECT_FALSE(p.CheckConnectivity());
    EXPECT_TRUE(p.InstalledPackages().empty());
    EXPECT_EQ(p.LocalNowText(), "1970-01-01 00:00:00");
    p.Quit();
    p.KeepScreenAwake(true);
}

// Compares addresses, since what matters is which object is current. Constructing a FakePlatform
// makes it current, and its destruction brings back the one before it.
TEST(Platform, ScopedPlatformsNestAndRestore) {
    FakePlatform outer;
    EXPECT_EQ(&engine::Platform::Current(), &outer);
    {
        FakePlatform inner;
        EXPECT_EQ(&engine::Platform::Current(), &inner);
        {
            // Makes an already outer platform current a second time. When this scope ends, inner
            // must return, so the previous platform is restored rather than cleared.
            engine::ScopedPlatform back(outer);
            EXPECT_EQ(&engine::Platform::Current(), &outer);
        }
        EXPECT_EQ(&engine::Platform::Current(), &inner);
    }
    EXPECT_EQ(&engine::Platform::Current(), &outer);
}

// Calls go in through the Platform interface, while the fake's own fields set the answers and hold
// the records.
TEST(FakePlatform, RecordsWhatTheGameAsked) {
    FakePlatform fake;
    engine::Platform& p = engine::Platform::Current();
    EXPECT_TRUE(p.OpenUrl("https://example.com/a"));
    fake.browserAvailable = false;
    EXPECT_FALSE(p.OpenUrl("https://example.com/b"));
    p.Quit();
    p.KeepScreenAwake(true);
    p.KeepScreenAwake(false);
    fake.online = false;
    EXPECT_FALSE(p.CheckConnectivity());
    fake.packages = {"com.example.app"};
    EXPECT_EQ(p.InstalledPackages(), fake.packages);
    // Only the address that was opened is recorded; the one refused while no browser was available
    // is not.
    EXPECT_EQ(fake.openedUrls, std::vector<std::string>{"https://example.com/a"});
    EXPECT_EQ(fake.quitRequests, 1);
    EXPECT_EQ(fake.screenAwakeCalls, (std::vector<bool>{true, false}));
    // A check is counted even when its answer is offline.
    EXPECT_EQ(fake.connectivityChecks, 1);
}

TEST(FakePlatform, ClockMovesAcrossDaysMonthsAndYears) {
    FakePlatform fake;
    struct Case {
        const char* from;
        long long seconds;
        const char* to;
    };
    const Case cases[] = {{"2026-12-31 23:59:59", 1, "2027-01-01 00:00:00"},
                          {"2024-02-28 12:00:00", 86400, "2024-02-29 12:00:00"},
                          {"2026-02-28 12:00:00", 86400, "2026-03-01 12:00:00"},
                          {"2026-03-01 00:00:00", -1, "2026-02-28 23:59:59"},
                          {"2026-12-23 14:05:09", 0, "2026-12-23 14:05:09"},
                          {"2026-01-01 00:00:00", 365LL * 86400, "2027-01-01 00:00:00"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(fake.SetNow(c.from));
        fake.Advance(c.seconds);
        EXPECT_EQ(engine::Platform::Current().LocalNowText(), c.to) << c.from << " + " << c.seconds;
    }
    // A text that does not parse is refused and leaves the clock alone, so it still shows the
    // result of the last case.
    EXPECT_FALSE(fake.SetNow("yesterday"));
    EXPECT_EQ(fake.now.Text(), "2027-01-01 00:00:00");
}
