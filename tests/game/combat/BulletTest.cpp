// The straight shots of the main and the wing guns: launch, flight and return to the pool.
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "engine/anim/Animation.h"
#include "engine/time/Time.h"
#include "game/combat/Bullet.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using mokiri::Bullet;

constexpr float kStep = 70.0f / 60.0f;  // one frame of flight at full time scale

class BulletTest : public ShotFixture, public ::testing::Test {};

Bullet* BulletOf(GameObject* pool, std::size_t i) { return pool->Child(i)->GetComponent<Bullet>(); }

TEST_F(BulletTest, LaunchesFromTheMainFirePointAndMovesInTheSameFrame) {
    // Wing shots start from the main fire point as well; the wing fire point is a decoy here.
    Place(firePoint, 2, -10);
    Place(wingFirePoint, 6, -12);
    for (const char* poolName : {"Bullets/BulletPool0", "Bullets/WingBulletPool1"}) {
        SCOPED_TRACE(poolName);
        GameObject* pool = SpawnPool(poolName);
        ASSERT_NE(pool, nullptr);
        Frames(1);
        Bullet* bullet = BulletOf(pool, 0);
        bullet->initialized = true;
        Frames(1);

        EXPECT_FALSE(bullet->available);
        EXPECT_FALSE(bullet->initialized);
        const engine::Vec3 p = bullet->gameObject().Position();
        EXPECT_FLOAT_EQ(p.x, 2);
        EXPECT_NEAR(p.y, -10 + kStep, 1e-4);
        // Both barrels flash at launch; the other bullets stay parked.
        for (std::size_t barrel : {0u, 1u}) {
            GameObject* part = bullet->gameObject().Child(barrel);
            EXPECT_TRUE(part->GetComponent<engine::Animation>()->IsPlaying());
            GameObject* flash = part->Find("Flash");
            EXPECT_TRUE(flash->ActiveSelf());
            // The flash slides back as fast as the bullet climbs: it stays at its muzzle.
            EXPECT_NEAR(flash->Position().y, -10 + part->LocalPosition().y, 1e-3);
        }
        EXPECT_EQ(pool->Child(1)->LocalPosition(), (engine::Vec3{-35, 0, 0}));
        EXPECT_TRUE(pool->Child(1)->GetComponent<Bullet>()->available);
        engine::Destroy(pool);
        Frames(1);
    }
}

TEST_F(BulletTest, FliesAlongItsOwnUpAxisByScaledTime) {
    GameObject* pool = SpawnPool("Bullets/BulletPool0");
    ASSERT_NE(pool, nullptr);
    pool->SetEulerAngles({0, 0, 90});  // the bullets' up now points to -x
    Place(firePoint, 0, 0);
    Bullet* bullet = BulletOf(pool, 0);
    bullet->initialized = true;
    Frames(1);
    engine::Time::SetTimeScale(0.1f);
    Frames(3);

    const engine::Vec3 p = bullet->gameObject().Position();
    EXPECT_NEAR(p.x, -(kStep + 3 * kStep * 0.1f), 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    engine::Time::SetTimeScale(0);
    Frames(2);
    EXPECT_NEAR(bullet->gameObject().Position().x, p.x, 1e-6) << "a pause stops the bullet";
}

TEST_F(BulletTest, ParksAboveTheTopBoundWithItsColliderObjectsBack) {
    GameObject* pool = SpawnPool("Bullets/BulletPool3");
    ASSERT_NE(pool, nullptr);
    Place(firePoint, 1, 0);
    Bullet* bullet = BulletOf(pool, 1);
    GameObject& self = bullet->gameObject();
    bullet->initialized = true;
    Frames(1);
    // A hit took out the left barrel's shot.
    GameObject* hitShot = self.Child(0)->Child(0);
    hitShot->SetActive(false);

    // 18 steps of 7/6 units put it at 21, above 20; the frame after that parks it.
    Frames(17);
    EXPECT_FALSE(bullet->available);
    EXPECT_NEAR(self.Position().y, 18 * kStep, 1e-3);
    Frames(1);
    EXPECT_TRUE(bullet->available);
    EXPECT_EQ(self.LocalPosition(), (engine::Vec3{-35, 0, 0}));
    EXPECT_TRUE(hitShot->ActiveSelf());
    EXPECT_TRUE(self.Child(1)->Child(0)->ActiveSelf());

    // Parked, it stays put until it is launched again, and then flies like a new one.
    Frames(5);
    EXPECT_EQ(self.LocalPosition(), (engine::Vec3{-35, 0, 0}));
    bullet->initialized = true;
    Frames(1);
    EXPECT_NEAR(self.Position().y, kStep, 1e-4);
}

TEST_F(BulletTest, LaunchedAboveTheTopBoundParksInTheSameFrame) {
    GameObject* pool = SpawnPool("Bullets/BulletPool0");
    ASSERT_NE(pool, nullptr);
    Place(firePoint, 0, 20.5f);
    Bullet* bullet = BulletOf(pool, 0);
    bullet->initialized = true;
    Frames(1);
    EXPECT_TRUE(bullet->available);
    EXPECT_FALSE(bullet->initialized);
    EXPECT_EQ(bullet->gameObject().LocalPosition(), (engine::Vec3{-35, 0, 0}));
}

}  // namespace
}  // namespace testing_combat
