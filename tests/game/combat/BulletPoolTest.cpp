// The pool templates: every level's pool loads with the bullet layout the shot classes expect,
// the barrels of the gun model of that level, and enough bullets that no shot is skipped at the
// level's fire interval (the arithmetic is in content/resources/Bullets/README.md).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Bullet.h"
#include "game/combat/MainGunDamage.h"
#include "game/combat/SideBullet.h"
#include "game/combat/SideGunDamage.h"
#include "game/combat/WingGunDamage.h"

namespace testing_combat {
namespace {

using engine::GameObject;

enum class Gun { Main, Wing, Side };

struct PoolCase {
    std::string path;
    Gun gun;
    int level;
};

std::vector<PoolCase> AllPools() {
    std::vector<PoolCase> pools;
    for (int level = 0; level <= 10; ++level)
        pools.push_back({"Bullets/BulletPool" + std::to_string(level), Gun::Main, level});
    for (int level = 1; level <= 10; ++level) {
        pools.push_back({"Bullets/WingBulletPool" + std::to_string(level), Gun::Wing, level});
        pools.push_back({"Bullets/SideBulletPool" + std::to_string(level), Gun::Side, level});
    }
    return pools;
}

struct GunLook {
    float barrelX, barrelY;  // barrels below the main fire point (side pairs: the holders)
    bool outerShots;
};

// The gun models: main Level1 at level 0, Level2 for 1-3, Level3 for 4-7, Level4 for 8-10; wing
// Level1 for 1-3, Level2 for 4-7, Level3 for 8-10. Barrels sit on the models' (inner) muzzles.
GunLook LookOf(const PoolCase& c) {
    if (c.gun == Gun::Side) return {0.5f, 0, false};
    if (c.gun == Gun::Main) {
        if (c.level == 0) return {0.15f, -0.24f, false};
        if (c.level <= 3) return {0.16f, -0.2f, false};
        if (c.level <= 7) return {0.13f, -0.2f, true};
        return {0.13f, -0.15f, true};
    }
    if (c.level <= 3) return {0.8f, -0.76f, false};
    if (c.level <= 7) return {0.8f, -0.66f, false};
    return {0.74f, -0.66f, true};
}

const char* TagOf(Gun gun) {
    return gun == Gun::Main ? "PlayerBullet" : gun == Gun::Wing ? "WingBullet" : "SideBullet";
}

class BulletPoolTest : public ShotFixture, public ::testing::Test {};

void ExpectPart(GameObject* part, const PoolCase& c, float expectedX, const char* beadName) {
    const GunLook look = LookOf(c);
    ASSERT_NE(part, nullptr);
    SCOPED_TRACE(part->Name());
    EXPECT_NEAR(part->LocalPosition().x, expectedX, 1e-4);
    EXPECT_NEAR(part->LocalPosition().y, look.barrelY, 1e-4);
    auto* animation = part->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_NE(animation->DefaultState(), nullptr) << "the muzzle clip loads";
    EXPECT_FALSE(animation->playAutomatically) << "parked bullets do not flash when the pool appears";

    GameObject* hitPart = part->Child(0);
    ASSERT_NE(hitPart, nullptr);
    if (beadName) {
        EXPECT_EQ(hitPart->Name(), beadName);
    }
    EXPECT_EQ(hitPart->Tag(), TagOf(c.gun));
    auto* collider = hitPart->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // A frame's flight must not jump over a target.
    const float speed = c.gun == Gun::Side ? mokiri::SideBullet::speed : mokiri::Bullet::speed;
    EXPECT_GE(collider->size.y, speed / 60.0f);
    auto* sprite = hitPart->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingLayer, "planeShots");
    EXPECT_EQ(hitPart->Find("Outer") != nullptr, look.outerShots);
}

TEST_F(BulletPoolTest, EveryPoolHasTheBulletLayoutOfItsGunModel) {
    for (const PoolCase& c : AllPools()) {
        SCOPED_TRACE(c.path);
        GameObject* pool = SpawnPool(c.path);
        ASSERT_NE(pool, nullptr);
        ASSERT_GE(pool->ChildCount(), 1u);
        const float x = LookOf(c).barrelX;
        for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
            GameObject* shot = pool->Child(i);
            EXPECT_EQ(shot->LocalPosition(), (engine::Vec3{-35, 0, 0}));
            ASSERT_EQ(shot->ChildCount(), 2u);
            switch (c.gun) {
                case Gun::Main:
                    EXPECT_NE(shot->GetComponent<mokiri::Bullet>(), nullptr);
                    EXPECT_NE(shot->GetComponent<mokiri::MainGunDamage>(), nullptr);
                    break;
                case Gun::Wing:
                    EXPECT_NE(shot->GetComponent<mokiri::Bullet>(), nullptr);
                    EXPECT_NE(shot->GetComponent<mokiri::WingGunDamage>(), nullptr);
                    break;
                case Gun::Side:
                    EXPECT_NE(shot->GetComponent<mokiri::SideBullet>(), nullptr);
                    EXPECT_NE(shot->GetComponent<mokiri::SideGunDamage>(), nullptr);
                    EXPECT_EQ(shot->Child(0)->Name(), "BulletHolderL");
                    EXPECT_EQ(shot->Child(1)->Name(), "BulletHolderR");
                    break;
            }
        }
        const bool side = c.gun == Gun::Side;
        ExpectPart(pool->Child(0)->Child(0), c, -x, side ? "Bullet_L" : nullptr);
        ExpectPart(pool->Child(0)->Child(1), c, x, side ? "Bullet_R" : nullptr);
        engine::Destroy(pool);
        Frames(1);
    }
}

TEST_F(BulletPoolTest, MuzzleClipsFindEveryPartTheyAnimate) {
    for (const PoolCase& c : AllPools()) {
        SCOPED_TRACE(c.path);
        engine::Logger::Get().Clear();
        GameObject* pool = SpawnPool(c.path);
        ASSERT_NE(pool, nullptr);
        Frames(1);
        GameObject* shot = pool->Child(0);
        for (std::size_t part : {0u, 1u}) shot->Child(part)->GetComponent<engine::Animation>()->Play();
        Frames(1);
        GameObject* flash = shot->Child(0)->Find("Flash");
        ASSERT_NE(flash, nullptr);
        EXPECT_TRUE(flash->ActiveSelf()) << "the flash shows while the clip plays";
        Frames(10);
        EXPECT_FALSE(flash->ActiveSelf()) << "and is gone when it ends";
        // A missing part, component or sprite layer would have been logged.
        for (const std::string& line : engine::Logger::Get().Lines()) ADD_FAILURE() << line;
        engine::Destroy(pool);
        Frames(1);
    }
}

// The worst case of the README: main and wing shots fired 45 units below the top bound while the
// view climbs at 6 units per second; side pairs fired from the left end of the plane's range, so
// the right half crosses the whole playfield. The firing rule is the plane controller's: a
// counter that fires once it reaches the interval and then restarts from 0.
TEST_F(BulletPoolTest, NoShotIsSkippedAtTheLevelsFireInterval) {
    constexpr float kClimb = 6.0f / 60.0f;
    constexpr int kFrames = 300;
    for (const PoolCase& c : AllPools()) {
        SCOPED_TRACE(c.path);
        GameObject* pool = SpawnPool(c.path);
        ASSERT_NE(pool, nullptr);
        Frames(1);
        float interval = mokiri::PlaneManager::kStartFireRate;
        if (c.gun != Gun::Side) interval -= static_cast<float>(c.level) * mokiri::PlaneManager::kFireRateStep;
        const float planeLeft = plane->boundLeft + 4 * (22.5f / 40.0f);
        Place(firePoint, 0, plane->boundUp - 45);
        Place(sideFirePoint, planeLeft, plane->boundUp - 45);

        float counter = interval;  // the first shot goes at once
        int index = 0, shots = 0, skipped = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (counter >= interval) {
                if (index >= static_cast<int>(pool->ChildCount())) index = 0;
                GameObject* next = pool->Child(static_cast<std::size_t>(index++));
                bool* available = nullptr;
                bool* initialized = nullptr;
                if (auto* b = next->GetComponent<mokiri::Bullet>())
                    available = &b->available, initialized = &b->initialized;
                if (auto* s = next->GetComponent<mokiri::SideBullet>())
                    available = &s->available, initialized = &s->initialized;
                ASSERT_NE(available, nullptr);
                if (*available)
                    *initialized = true, ++shots;
                else
                    ++skipped;
                counter = 0;
            } else {
                counter += 1.0f / 60.0f;
            }
            Frames(1);
            plane->boundUp += kClimb;
            plane->boundDown += kClimb;
            Place(firePoint, 0, firePoint->Position().y + kClimb);
            Place(sideFirePoint, planeLeft, sideFirePoint->Position().y + kClimb);
        }
        EXPECT_EQ(skipped, 0) << "of " << shots + skipped << " shots";
        EXPECT_GT(shots, kFrames / 30);
        engine::Destroy(pool);
        Frames(1);
        plane->boundUp = 20;
        plane->boundDown = -20;
    }
}

}  // namespace
}  // namespace testing_combat
