// The boss's star bursts: counts never reach the maximum, one star every 0.1 s around the
// shared spawn position read afresh for each star, and the immediate bursts around the maker.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "../flight/FlightFixture.h"
#include "game/bosses/BossStars.h"

namespace {

using engine::GameObject;
using mokiri::BossStars;

// Stars only: no plane to collect them and no camera to see them leave.
struct StarsFixture : flighttest::FlightFixture {
    StarsFixture() : FlightFixture(false) {
        engine.NewEmptyScene("Woods", 1);
        GameObject* o = GameObject::Create("BossStars");
        // The last test measures its spread from this point, so its literal 3 and 4 must change
        // with it.
        o->SetPosition({3, 4, 0});
        stars = o->AddComponent<BossStars>();
        Frames(1);
    }
    std::vector<GameObject*> Stars() const {
        std::vector<GameObject*> found;
        // The predicate collects as a side effect and returns false even on a match, so the search
        // does not stop at the first star. Only parentless holders count.
        engine.FindObjectWhere([&](const GameObject& g) {
            if (g.Name() == "StarHolder" && !g.Parent()) found.push_back(const_cast<GameObject*>(&g));
            return false;
        });
        return found;
    }
    BossStars* stars = nullptr;
};

TEST(BossStars, DelayedBurstsDrawFromMinimumToOneBelowMaximum) {
    struct Case {
        int min, max;
    };
    // With the maximum left out, {10, 21} may give 10 to 20 stars and {25, 36} 25 to 35.
    for (const Case c : {Case{10, 21}, Case{25, 36}}) {
        std::set<std::size_t> counts;
        for (int seed = 1; seed <= 30; ++seed) {
            // A new fixture for each seed keeps the stars of one burst out of the next count.
            StarsFixture f;
            engine::Random::Game().Seed(static_cast<uint64_t>(seed));
            f.stars->GenerateCoins(c.min, c.max);
            // The longest burst, 35 stars, has its last one out after 34 gaps of 0.1 s, 3.4 s, so
            // 4 s lets each burst finish.
            f.Frames(4 * 60);
            counts.insert(f.Stars().size());
        }
        EXPECT_GE(*counts.begin(), static_cast<std::size_t>(c.min));
        EXPECT_LE(*counts.rbegin(), static_cast<std::size_t>(c.max - 1)) << "the maximum is never drawn";
        EXPECT_GT(counts.size(), 3u) << "the count is drawn";
    }
}

TEST(BossStars, OneStarEveryTenthOfASecondAroundTheSpawnPositionReadForEachStar) {
    StarsFixture f;
    const engine::Vec3 first{0, 0, 7}, second{100, 50, -3};
    f.stars->spawnPosition = first;
    // A range of 20 to 21 can only draw 20, which fixes the total checked below.
    f.stars->GenerateCoins(20, 21);
    EXPECT_EQ(f.Stars().size(), 1u) << "the first star at once";
    f.Frames(6);
    EXPECT_EQ(f.Stars().size(), 2u);
    f.Frames(24);  // 0.5 s: five stars out
    const std::size_t before = f.Stars().size();
    EXPECT_EQ(before, 6u);
    // A second part destroyed now: what the first burst has left comes out around it.
    f.stars->spawnPosition = second;
    // The 14 stars still due need 1.4 s.
    f.Frames(3 * 60);
    const std::vector<GameObject*> all = f.Stars();
    ASSERT_EQ(all.size(), 20u);
    int nearSecond = 0;
    for (GameObject* s : all) {
        const engine::Vec3 p = s->Position();
        // The two spawn depths differ, so a star that took its z from the spawn position would
        // fail here for at least one of them.
        EXPECT_FLOAT_EQ(p.z, BossStars::kStarDepth);
        // The two 12 by 12 squares lie far apart, so no star can count for both.
        const bool aroundFirst = std::abs(p.x - first.x) <= 6 && std::abs(p.y - first.y) <= 6;
        const bool aroundSecond = std::abs(p.x - second.x) <= 6 && std::abs(p.y - second.y) <= 6;
        EXPECT_TRUE(aroundFirst || aroundSecond) << p.x << ", " << p.y;
        nearSecond += aroundSecond;
    }
    EXPECT_EQ(nearSecond, static_cast<int>(20 - before));
}

TEST(BossStars, ImmediateBurstsComeOutAtOnceAroundTheMaker) {
    struct Case {
        void (BossStars::*burst)();
        // Both bounds are inclusive here, unlike the maximum passed to GenerateCoins.
        std::size_t min, max;
        float spread;
    };
    const Case cases[] = {
        {&BossStars::GenerateCoinsOnTurretDestroyed, 5, 9, 2},
        {&BossStars::GenerateCoinsOnLaserDestroyed, 10, 14, 2},
        {&BossStars::GenerateCoinsOnTankMainGunDestroyed, 12, 16, 2},
        {&BossStars::GenerateCoinsOnBossDestroyed, 25, 29, 3},
    };
    for (const Case& c : cases) {
        StarsFixture f;
        f.stars->spawnPosition = {100, 100, 0};  // not used by these
        (f.stars->*c.burst)();
        // No frame runs between the burst and this count, so a star that came out later would be
        // missed.
        const std::vector<GameObject*> all = f.Stars();
        EXPECT_GE(all.size(), c.min);
        EXPECT_LE(all.size(), c.max);
        for (GameObject* s : all) {
            EXPECT_LE(std::abs(s->Position().x - 3), c.spread);
            EXPECT_LE(std::abs(s->Position().y - 4), c.spread);
        }
    }
}

}  // namespace
