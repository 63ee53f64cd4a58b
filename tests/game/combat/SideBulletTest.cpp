// The side-gun pairs: mirrored diagonal flight, absolute bead turns, and recycling only once both
// halves are out sideways.
#include <gtest/gtest.h>

#include <cmath>

#include "ShotFixture.h"
#include "game/combat/SideBullet.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using engine::Vec3;
using mokiri::SideBullet;

constexpr float kStep = 35.0f / 60.0f;
const float kCos60 = std::cos(60 * engine::kDeg2Rad);
const float kSin60 = std::sin(60 * engine::kDeg2Rad);

class SideBulletTest : public ShotFixture, public ::testing::Test {
protected:
    SideBullet* LaunchFirstPair(float poolRotation) {
        GameObject* pool = SpawnPool("Bullets/SideBulletPool1");
        if (!pool) return nullptr;
        pool->SetEulerAngles({0, 0, poolRotation});
        Frames(1);  // the pairs find their halves when they start
        auto* pair = pool->Child(0)->GetComponent<SideBullet>();
        pair->initialized = true;
        Frames(1);
        return pair;
    }
};

TEST_F(SideBulletTest, HalvesFlyMirroredInTheirOwnFrameWithAbsoluteBeadTurns) {
    struct Case {
        float poolRotation;
        Vec3 rightStep;  // world displacement of the right holder in the launch frame
    };
    // Turned a quarter round, the pool's own frame maps (x, y) to (-y, x).
    const Case cases[] = {{0, {kCos60 * kStep, kSin60 * kStep, 0}}, {90, {-kSin60 * kStep, kCos60 * kStep, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poolRotation);
        Place(sideFirePoint, 3, -8);
        SideBullet* pair = LaunchFirstPair(c.poolRotation);
        ASSERT_NE(pair, nullptr);
        GameObject& self = pair->gameObject();
        ASSERT_TRUE(pair->leftBulletHolder && pair->rightBulletHolder && pair->leftBullet && pair->rightBullet);
        EXPECT_EQ(pair->leftBullet->Name(), "Bullet_L");
        EXPECT_EQ(pair->rightBullet->Name(), "Bullet_R");

        EXPECT_FALSE(pair->available);
        EXPECT_FALSE(pair->initialized);
        EXPECT_NEAR(self.Position().x, 3, 1e-5);
        EXPECT_NEAR(self.Position().y, -8, 1e-5);
        EXPECT_NEAR(pair->direction.x, kCos60, 1e-5);
        EXPECT_NEAR(pair->direction.y, kSin60, 1e-5);
        EXPECT_NEAR(pair->minusDirection.x, -kCos60, 1e-5);
        EXPECT_NEAR(pair->minusDirection.y, kSin60, 1e-5);

        // Each holder moved from its rest place by one step; the left one as the mirror image
        // in the pool's frame.
        const Vec3 rightRest = self.TransformPoint({0.5f, 0, 0});
        const Vec3 right = pair->rightBulletHolder->Position() - rightRest;
        const Vec3 leftLocal = pair->leftBulletHolder->LocalPosition();
        EXPECT_NEAR(right.x, c.rightStep.x, 1e-4);
        EXPECT_NEAR(right.y, c.rightStep.y, 1e-4);
        EXPECT_NEAR(leftLocal.x, -0.5f - kCos60 * kStep, 1e-4);
        EXPECT_NEAR(leftLocal.y, kSin60 * kStep, 1e-4);

        // The beads point along their diagonals in world terms, whatever the pool's turn.
        EXPECT_NEAR(pair->leftBullet->EulerAngles().z, 30, 1e-3);
        EXPECT_NEAR(pair->rightBullet->EulerAngles().z, 330, 1e-3);
        engine::Destroy(self.Parent());
        Frames(1);
    }
}

TEST_F(SideBulletTest, RecycledOnlyWhenBothHalvesAreOutSideways) {
    // Fired near the right edge: the right half is out at once, the left half has 28.5 units to go
    // at 17.5 units per second, i.e. 98 steps.
    Place(sideFirePoint, 14, 0);
    SideBullet* pair = LaunchFirstPair(0);
    ASSERT_NE(pair, nullptr);
    GameObject* left = pair->leftBulletHolder.Get();
    GameObject* right = pair->rightBulletHolder.Get();
    pair->leftBullet->SetActive(false);  // a hit took out the left bead

    Frames(59);  // 60 steps: the right half is far out, the left one still inside
    EXPECT_GT(right->Position().x, plane->boundRight + 15);
    EXPECT_GT(left->Position().x, plane->boundLeft);
    EXPECT_FALSE(pair->available);
    EXPECT_NEAR(left->LocalPosition().x, -0.5f - 60 * kCos60 * kStep, 1e-3) << "still flying";

    Frames(38);  // 98 steps: now both are out, and the next frame's check sees it
    EXPECT_LT(left->Position().x, plane->boundLeft);
    EXPECT_GT(right->Position().y, plane->boundUp) << "out through the top did not count";
    EXPECT_FALSE(pair->available);

    Frames(1);
    EXPECT_TRUE(pair->available);
    EXPECT_EQ(pair->gameObject().LocalPosition(), (Vec3{-35, 0, 0}));
    EXPECT_EQ(left->LocalPosition(), (Vec3{-0.5f, 0, 0}));
    EXPECT_EQ(right->LocalPosition(), (Vec3{0.5f, 0, 0}));
    EXPECT_TRUE(pair->leftBullet->ActiveSelf());
    EXPECT_TRUE(pair->rightBullet->ActiveSelf());

    // Resting: it does not move until launched again.
    Frames(3);
    EXPECT_EQ(left->LocalPosition(), (Vec3{-0.5f, 0, 0}));
}

}  // namespace
}  // namespace testing_combat
