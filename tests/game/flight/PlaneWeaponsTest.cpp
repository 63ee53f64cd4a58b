// The loadout by levels, the fire cadence, pool hand-out and the special weapons' start and end.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "engine/time/Time.h"
#include "game/combat/Bullet.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"

using flighttest::FlightFixture;
using mokiri::MokiriPlane;
using mokiri::PlaneManager;

namespace {
// Frames at which the main gun handed out a bullet, over `frames` frames of flight.
std::vector<int> MainShotFrames(FlightFixture& f, int frames) {
    // A shot shows in either of two ways, and neither is enough alone: the pool index moves, or
    // the number of launched bullets rises. The index would look unchanged if it wrapped round to
    // the same place, and the count would stay level if another bullet became available in the
    // same frame.
    std::vector<int> shots;
    engine::GameObject* pool = f.plane->bulletPool.Get();
    auto launched = [&] {
        int n = 0;
        for (std::size_t i = 0; pool && i < pool->ChildCount(); ++i)
            if (auto* b = pool->Child(i)->GetComponent<mokiri::Bullet>(); b && !b->available) ++n;
        return n;
    };
    int before = launched();
    for (int i = 1; i <= frames; ++i) {
        const int index = f.plane->bulletIndex;
        f.Frames(1);
        if (f.plane->bulletIndex != index || launched() > before) shots.push_back(i);
        // The baseline is taken again on each frame, so bullets coming back to the pool lower it
        // and the next launch still counts as a rise.
        before = launched();
    }
    return shots;
}
}  // namespace

TEST(PlaneWeapons, LoadoutFollowsTheGunLevels) {
    struct Case {
        int main, wing, side;
        const char* mainGroup;
        const char* wingGroup;  // "" when no wing gun is fitted
        float fireRate, wingFireRate;
    };
    // Both rates follow 0.425 - 0.025 * level: main level 3 gives 0.35 and wing level 10 gives
    // 0.175. The gun groups change at thresholds of their own, and main levels 3 and 4 stand on
    // either side of one.
    const Case cases[] = {
        {0, 0, 0, "Level1", "", 0.425f, 0.425f},
        {3, 1, 1, "Level2", "Level1", 0.35f, 0.4f},
        {4, 4, 0, "Level3", "Level2", 0.325f, 0.325f},
        {8, 10, 10, "Level4", "Level3", 0.225f, 0.175f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        // The fixture stays unbuilt until both profile strings are stored, because the gun levels
        // are read from them. Main, wing and side sit at positions 2, 3 and 4 of the twelve saved
        // levels.
        FlightFixture f(false);
        const int levels[] = {0, 0, c.main, c.wing, c.side, 0, 0, 0, 0, 0, 0, 0};
        f.prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
        f.prefs->SetString(mokiri::keys::kStarsAndWeapons,
                           mokiri::profile::Encode(std::vector<int>(6, 0), mokiri::profile::kStarsAddends));
        f.Build();
        f.Frames(1);
        ASSERT_TRUE(f.plane->bulletPool);
        EXPECT_EQ(f.plane->bulletPool->Name(), "BulletPool" + std::to_string(c.main));
        ASSERT_TRUE(f.plane->activeMainGuns);
        EXPECT_EQ(f.plane->activeMainGuns->Name(), c.mainGroup);
        EXPECT_TRUE(f.plane->activeMainGuns->ActiveSelf());
        EXPECT_EQ(bool(f.plane->wingBulletPool), c.wing > 0);
        EXPECT_EQ(f.plane->activeWingGuns ? f.plane->activeWingGuns->Name() : std::string(), c.wingGroup);
        EXPECT_EQ(bool(f.plane->sideBulletPool), c.side > 0);
        EXPECT_NEAR(f.plane->fireRate, c.fireRate, 1e-5f);
        EXPECT_NEAR(f.plane->wingFireRate, c.wingFireRate, 1e-5f);
    }
}

TEST(PlaneWeapons, MainGunFiresAtOnceThenEveryIntervalRoundedUpPlusAFrame) {
    FlightFixture f;
    f.plane->isShooting = true;
    // 0.425 s is 25.5 frames: the counter passes it on the 26th added frame, and the shot frame
    // itself adds nothing, so shots are 27 frames apart.
    const std::vector<int> shots = MainShotFrames(f, 60);
    // Shots fall on frames 1, 28 and 55, and a fourth would need frame 82. The assert ends the
    // test before the indexing below if fewer than three were found.
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[0], 1);
    EXPECT_EQ(shots[1] - shots[0], 27);
    EXPECT_EQ(shots[2] - shots[1], 27);
}

TEST(PlaneWeapons, WingAndSideGunsFireFirstOneIntervalLater) {
    FlightFixture f(false);
    const int levels[] = {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    f.prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons,
                       mokiri::profile::Encode(std::vector<int>(6, 0), mokiri::profile::kStarsAddends));
    f.Build();
    f.plane->isShooting = true;
    f.Frames(1);
    EXPECT_EQ(f.plane->wingBulletIndex, 0);
    EXPECT_EQ(f.plane->sideBulletIndex, 0);
    // This makes 31 frames in all, about 0.52 s: past the first interval of both guns (24 and 25.5
    // frames) and well short of the second, so each index moves exactly once.
    f.Frames(30);
    EXPECT_EQ(f.plane->wingBulletIndex, 1);  // 0.4 s
    EXPECT_EQ(f.plane->sideBulletIndex, 1);  // 0.425 s
}

TEST(PlaneWeapons, ABulletStillInFlightIsSkippedAndTheIndexMovesOn) {
    FlightFixture f;
    engine::GameObject* pool = f.plane->bulletPool.Get();
    ASSERT_NE(pool, nullptr);
    // With every bullet taken, the one at index 0 cannot be launched. The index still moves one
    // step, and the bullet's initialized flag, still false, shows that it was left alone.
    for (std::size_t i = 0; i < pool->ChildCount(); ++i)
        pool->Child(i)->GetComponent<mokiri::Bullet>()->available = false;
    f.plane->FireBullet();
    EXPECT_EQ(f.plane->bulletIndex, 1);
    EXPECT_FALSE(pool->Child(0)->GetComponent<mokiri::Bullet>()->initialized);
}

TEST(PlaneWeapons, SpecialWeaponsSilenceTheGunsExceptBladesAndEndOnTime) {
    struct Case {
        void (PlaneManager::*start)();
        const char* name;
        bool gunsOn;
        float endsAfter;  // seconds until the weapon is hidden
    };
    const Case cases[] = {
        {&PlaneManager::StartTesla, "WeaponTeslaArcs", false, 3.0f + 0.25f},
        {&PlaneManager::StartBlades, "WeaponBladesOrbit", true, 7.0f + 1.5f + 0.25f},
        {&PlaneManager::StartBomb, "WeaponBombBlast", false, 1.0f + 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightFixture f;
        f.Fly();
        // One object fills all three weapon slots, so the loop can watch it whichever start method
        // runs. It begins hidden, so that finding it active proves the start method showed it.
        auto weapon = engine::GameObject::Create(c.name, &f.plane->gameObject());
        weapon->SetActive(false);
        f.plane->weaponTesla.Reset(weapon);
        f.plane->weaponBlades.Reset(weapon);
        f.plane->weaponBomb.Reset(weapon);
        (f.plane->*c.start)();
        EXPECT_TRUE(weapon->ActiveSelf());
        EXPECT_EQ(f.plane->isShooting, c.gunsOn);
        EXPECT_EQ(f.plane->dontSlowTime, 1);
        // Tesla's 3.25 s make 195 frames: the weapon must still show after 193 and be hidden after
        // 196, which leaves a small margin on both sides of the exact end.
        const int frames = static_cast<int>(c.endsAfter * 60);
        f.Frames(frames - 2);
        EXPECT_TRUE(weapon->ActiveSelf());
        f.Frames(3);
        EXPECT_FALSE(weapon->ActiveSelf());
        EXPECT_TRUE(f.plane->isShooting);
        EXPECT_EQ(f.plane->dontSlowTime, 0);
        EXPECT_FALSE(f.plane->activeWeapon);
    }
}

TEST(PlaneWeapons, DestructionDuringAWeaponEndsItWithoutTheGuns) {
    FlightFixture f;
    f.Fly();
    auto weapon = engine::GameObject::Create("WeaponTeslaArcs", &f.plane->gameObject());
    f.plane->weaponTesla.Reset(weapon);
    f.plane->StartTesla();
    // Twenty frames are far fewer than Tesla's 195, so it is the destruction that hides the weapon
    // and not its own timer. Unlike an ordinary end, this one must leave isShooting false.
    f.mokiriPlane->TakeDamage(5000);
    f.Frames(20);
    EXPECT_FALSE(weapon->ActiveSelf());
    EXPECT_FALSE(f.plane->isShooting);
}
