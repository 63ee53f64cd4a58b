// The daily reward: when it is due by the calendar, the streak, what each day gives and how the
// panel counts it and leaves.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/meta/DailyRewards.h"
#include "game/meta/ShopNotificationClass.h"
#include "tests/game/meta/MainMenuFixture.h"

using engine::GameObject;
using mokiri::DailyRewards;
using mokiri::Shop;
namespace keys = mokiri::keys;

namespace {

// The main scene's daily reward panel with the main menu's star counter and the shop badge; the
// leave time `left` stored (empty: never left) and the device's clock at `now`.
struct Reward : metatest::MainMenuFixture {
    // Everything the panel reads in its first frame is set before it is spawned: leave time,
    // streak, clock and stars. A streak or day-6 count of 0 leaves its key absent instead of
    // storing 0.
    Reward(const std::string& left, const std::string& now, int streak = 0, int stars = 0, int sixDayCount = 0) {
        if (!left.empty()) prefs->SetString(keys::kQuitTime, left);
        if (sixDayCount > 0) prefs->SetInt(keys::kSixDayCount, sixDayCount);
        if (streak > 0) prefs->SetInt(keys::kLevelReward, streak);
        EXPECT_TRUE(device.SetNow(now));
        Shop::stars = stars;
        Panel("Menus/MainStars");
        // The shop badge is a bare text under the name the tests later read it by.
        badge = Add("AvailablePurchases", canvas);
        badge->AddComponent<engine::Text>();
        holder = Panel("Menus/DailyRewardHolder");
        rewards = holder->GetComponent<DailyRewards>();
        Frames(1);
    }
    engine::Animation* PanelAnimation() const {
        return holder->Find("AnimationHolder")->GetComponent<engine::Animation>();
    }
    // After the first frame the arrival may have only begun, with the alpha still low, so a
    // playing arrival counts as shown as well.
    bool Shown() const { return PanelAnimation()->IsPlaying("DailyRewardArrival") || Open(); }
    // Half alpha is the dividing line, so a panel that is still fading out counts as open until it
    // passes 0.5.
    bool Open() const { return holder->Find("AnimationHolder")->GetComponent<engine::CanvasGroup>()->alpha > 0.5f; }
    // Valid for days 1 to 6; the tile of the day being given is white and the others are tinted.
    engine::Color TileTint(int day) const {
        return engine::FindPath("Canvas/DailyRewardHolder/AnimationHolder/Window/Day" + std::to_string(day) +
                                "Holder/AnimationHolder/DailyRewardImage")
            ->GetComponent<engine::Image>()
            ->color;
    }
    void Collect() { engine::FindObject("CollectButton")->GetComponent<engine::Button>()->Click(); }

    GameObject* holder = nullptr;
    GameObject* badge = nullptr;
    DailyRewards* rewards = nullptr;
};

}  // namespace

TEST(DailyRewards, TheFirstStartShowsNothingAndStartsTheStreakAtZero) {
    // A streak of 3 is stored but no leave time, which makes this a first start: the streak falls
    // back to 0. The -1 below tells a written 0 from a missing key.
    Reward f("", "2026-12-23 09:00:00", 3);
    EXPECT_FALSE(f.Shown());
    EXPECT_EQ(f.prefs->GetInt(keys::kLevelReward, -1), 0);
    EXPECT_EQ(DailyRewards::LevelReward, 0);
}

TEST(DailyRewards, TheCalendarDecidesWhetherTheStreakGoesOnStartsOverOrWaits) {
    // Only calendar days count, not hours: 22:00 to 00:01 is already the next day. The same day,
    // or an earlier one in the same month, waits and keeps the streak. The next day adds one, with
    // 1 following 6. Anything else, an earlier month included, starts again at 1.
    const struct {
        const char* left;
        const char* now;
        int streak;
        int day;  // 0: no panel
        const char* why;
    } cases[] = {
        {"2026-12-23 22:00:00", "2026-12-23 23:59:00", 2, 0, "the same day"},
        {"2026-12-23 22:00:00", "2026-12-24 00:01:00", 2, 3, "the next day"},
        {"2026-12-23 22:00:00", "2026-12-24 00:01:00", 0, 1, "the first reward after the first start"},
        {"2026-12-20 10:00:00", "2026-12-05 10:00:00", 2, 0, "an earlier day of the same month"},
        {"2026-01-31 10:00:00", "2026-02-01 10:00:00", 4, 5, "31 January to 1 February"},
        {"2026-02-28 10:00:00", "2026-03-01 10:00:00", 1, 2, "the last of February to 1 March"},
        {"2024-02-28 10:00:00", "2024-03-01 10:00:00", 1, 1, "a leap year's February has a 29th"},
        {"2026-01-31 10:00:00", "2026-02-02 10:00:00", 4, 1, "the 2nd after the 31st: a missed day"},
        {"2026-12-31 23:30:00", "2027-01-01 00:10:00", 3, 4, "31 December to 1 January"},
        {"2026-12-20 10:00:00", "2026-12-23 10:00:00", 5, 1, "a gap restarts the streak"},
        {"2026-12-22 10:00:00", "2026-12-23 10:00:00", 6, 1, "after day 6 the streak starts over"},
        {"2026-12-22 10:00:00", "2026-12-23 10:00:00", 5, 6, "day 6"},
        {"2027-01-05 10:00:00", "2026-12-30 10:00:00", 3, 1, "a clock set back into an earlier month"},
    };
    for (const auto& c : cases) {
        Reward f(c.left, c.now, c.streak);
        EXPECT_EQ(f.Shown(), c.day != 0) << c.why;
        // While the reward waits, the stored streak must stay as it was; otherwise the new day is
        // stored as soon as the panel appears, before it is collected.
        EXPECT_EQ(f.prefs->GetInt(keys::kLevelReward), c.day == 0 ? c.streak : c.day) << c.why;
        if (c.day == 0) continue;
        EXPECT_EQ(f.TileTint(c.day), engine::Color::White()) << c.why;
        // Exactly one tile may be white, so the other five are checked as well.
        for (int other = 1; other <= 6; ++other) {
            if (other == c.day) continue;
            EXPECT_NE(f.TileTint(other), engine::Color::White()) << c.why << " day " << other;
        }
    }
}

TEST(DailyRewards, ADamagedLeaveTimeGivesNoRewardAndIsReplacedAtTheNextLeave) {
    Reward f("yesterday-ish", "2026-12-23 10:00:00", 2);
    EXPECT_FALSE(f.Shown());
    EXPECT_TRUE(f.Logged("DailyRewards: the stored leave time 'yesterday-ish' does not read as a date; no reward"));
    // Leaving writes the device's clock over the damaged text, so the next start finds a time it
    // can read.
    f.engine.NotifyQuit();
    EXPECT_EQ(f.prefs->GetString(keys::kQuitTime), "2026-12-23 10:00:00");
}

TEST(DailyRewards, DaysOneToFiveCountTheirStarsUpOnceAndThePanelLeaves) {
    for (int day = 1; day <= 5; ++day) {
        // Leaving yesterday with a streak of day - 1 makes today's reward the one for `day`.
        Reward f("2026-12-22 10:00:00", "2026-12-23 10:00:00", day - 1, 1000);
        ASSERT_TRUE(f.Shown());
        std::vector<std::string> shown{f.TextOf("StarsNumberText")};
        f.Collect();
        f.Collect();  // a second press is ignored
        // Day 3 gives 300, so the counter goes 1000, 1030 and on to 1300 in ten steps.
        const int total = 1000 + 100 * day;
        EXPECT_EQ(Shop::stars, total) << day;
        // The full sum is stored in the press, while the counter has shown only its first step.
        EXPECT_EQ(f.Stored()[0], total) << day;
        shown.push_back(f.TextOf("StarsNumberText"));
        for (int i = 0; i < 60; ++i) {
            f.Frames(1);
            if (f.TextOf("StarsNumberText") != shown.back()) shown.push_back(f.TextOf("StarsNumberText"));
        }
        EXPECT_EQ(shown.size(), 11u) << day;
        EXPECT_EQ(shown[1], std::to_string(1000 + 10 * day)) << day;
        EXPECT_EQ(shown.back(), std::to_string(total)) << day;
        f.Frames(30);  // 0.2 s after the count, the panel leaves
        EXPECT_FALSE(f.Open()) << day;
        // The badge has to agree with the shop's own number once the new stars are in.
        EXPECT_EQ(f.TextOf("AvailablePurchases"), std::to_string(mokiri::ShopNotificationClass::numberNotification));
    }
}

TEST(DailyRewards, DaySixGivesStarsWithoutWeaponsAndOneUnitMoreEachTimeWithThem) {
    {
        // A streak of 5 from yesterday makes this day 6. No weapon is owned, so the reward is 1000
        // stars: 100 + 1000.
        Reward f("2026-12-22 10:00:00", "2026-12-23 10:00:00", 5, 100);
        f.Collect();
        EXPECT_EQ(Shop::stars, 1100);
        EXPECT_EQ(f.TextOf("SixDayCountText"), "1000x");
        EXPECT_EQ(engine::FindObject("PowerUp")->GetComponent<engine::Image>()->Sprite(), "main/StarHeap");
        f.Frames(90);
        EXPECT_FALSE(f.Open());
        // The day-6 count goes up even when stars were given instead of units.
        EXPECT_EQ(f.prefs->GetInt(keys::kSixDayCount), 1);
    }
    // Only the bomb owned: its count grows by 1, 2, 3, 4, 4 units at successive day-6 rewards.
    const struct {
        int stored;  // "SixDayCount" before; 0: absent
        int units;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}};
    // Units are the stored count plus one, held at 4: a stored 2 gives 3, and a stored 4 still
    // gives 4.
    for (const auto& c : cases) {
        Reward f("2026-12-22 10:00:00", "2026-12-23 10:00:00", 5, 100, c.stored);
        // The panel announces the units before the press, while no weapon has been made available
        // yet.
        EXPECT_EQ(f.TextOf("RewardText"), std::to_string(c.units) + "x");
        // Set after the panel is up and before the press, so the choice between stars and units is
        // made when collecting.
        Shop::currentStateBomb = 2;
        Shop::bombNumber = 5;
        f.Collect();
        EXPECT_EQ(Shop::bombNumber, 5 + c.units) << c.stored;
        // Entry 5 of the stored profile is the bomb count, after stars, best score, laser, tesla
        // and blades.
        EXPECT_EQ(f.Stored()[5], 5 + c.units) << c.stored;
        // Units replace the stars, so the 100 from the start stay.
        EXPECT_EQ(Shop::stars, 100);
        EXPECT_EQ(f.TextOf("SixDayCountText"), std::to_string(c.units) + "x");
        EXPECT_EQ(f.prefs->GetInt(keys::kSixDayCount), c.units);
        EXPECT_EQ(engine::FindObject("PowerUp")->GetComponent<engine::Image>()->Sprite(), "ui/WeaponBomb");
        // The panel stays longer for units than for stars: still open after 118 frames and gone by
        // 138, where the star reward had left by 90.
        f.Frames(118);
        EXPECT_TRUE(f.Open()) << c.stored;
        f.Frames(20);
        EXPECT_FALSE(f.Open()) << c.stored;
    }
}

// The main menu's counter follows what the hangar spends, but not while a reward counts up.
TEST(DailyRewards, TheMainMenuCounterFollowsTheStarsExceptWhileCounting) {
    Reward f("2026-12-22 10:00:00", "2026-12-23 10:00:00", 1, 1000);
    EXPECT_EQ(f.TextOf("StarsNumberText"), "1000");
    Shop::stars = 800;  // an upgrade bought
    // The counter picks up a change of the stars in a frame, not at the assignment.
    f.Frames(1);
    EXPECT_EQ(f.TextOf("StarsNumberText"), "800");
    f.Collect();  // day 2: 200
    f.Frames(6);
    // Two steps of 20 above 800. The shop already holds 1000 here, so a counter that followed it
    // during the count would show that instead.
    EXPECT_EQ(f.TextOf("StarsNumberText"), "840");
    f.Frames(60);
    EXPECT_EQ(f.TextOf("StarsNumberText"), "1000");
}

TEST(DailyRewards, LeavingTheMenusRecordsTheTime) {
    Reward f("", "2026-12-23 10:00:00");
    f.device.Advance(3600);
    // Pausing and quitting each record the time: one hour after the start, then a minute later,
    // with the later one replacing the earlier.
    f.engine.NotifyPause(true);
    EXPECT_EQ(f.prefs->GetString(keys::kQuitTime), "2026-12-23 11:00:00");
    f.device.Advance(60);
    f.engine.NotifyQuit();
    EXPECT_EQ(f.prefs->GetString(keys::kQuitTime), "2026-12-23 11:01:00");
}
