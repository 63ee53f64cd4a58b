// Enemy guns fired by their clips: the pooled gun, the laser's out-and-back schedule, and the
// turn of turrets and homing rockets towards the plane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EnemyFixture.h"
#include "HazardFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/FireEvent.h"
#include "game/combat/FireLaserEvent.h"
#include "game/combat/Homming.h"
#include "game/combat/TargetPlane.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using engine::Vec3;

TEST(FireEvent, LaunchesTheNextRestingBulletOfItsSiblingPoolAndWrapsAround) {
    HazardFixture f;
    GameObject* enemy = HazardFixture::Object("Enemy");
    GameObject* pool = HazardFixture::Object("BulletPool", enemy);
    std::vector<mokiri::EnemyBullet*> bullets;
    for (int i = 0; i < 3; ++i)
        bullets.push_back(HazardFixture::Object("Bullet", pool)->AddComponent<mokiri::EnemyBullet>());
    auto* gun = HazardFixture::Object("Gun", enemy)->AddComponent<mokiri::FireEvent>();
    EXPECT_EQ(gun->BossGun.Get(), &gun->gameObject());
    bullets[1]->available = false;  // still in flight: skipped, but the index moves past it

    struct Shot {
        int indexAfter;
        bool launched0, launched1, launched2;
    };
    const Shot shots[] = {
        {1, true, false, false}, {2, true, false, false}, {3, true, false, true}, {1, true, false, true}};
    for (const Shot& s : shots) {
        gun->BossGunFireBullet();
        EXPECT_EQ(gun->bulletIndex, s.indexAfter);
        EXPECT_EQ(bullets[0]->initialized, s.launched0);
        EXPECT_EQ(bullets[1]->initialized, s.launched1);
        EXPECT_EQ(bullets[2]->initialized, s.launched2);
    }

    // The bullet starts from the point it holds: the gun never sets one.
    bullets[0]->enemyPosition = {4, -2, 0};
    f.Frames(1);
    EXPECT_FALSE(bullets[0]->available);
    EXPECT_EQ(bullets[0]->gameObject().Position(), (Vec3{4, -2, 0}));
}

TEST(FireEvent, AGunWithoutAPoolFiresNothing) {
    HazardFixture f;
    auto* gun = HazardFixture::Object("Gun", HazardFixture::Object("Enemy"))->AddComponent<mokiri::FireEvent>();
    gun->BossGunFireBullet();
    EXPECT_EQ(gun->bulletIndex, 0);
}

TEST(FireLaserEvent, TheBeamStaysOutItsDurationRetractsAndIsReadiedOneSecondAfterThat) {
    for (const bool dontInvert : {true, false}) {
        SCOPED_TRACE(dontInvert);
        HazardFixture f;
        GameObject* laser = HazardFixture::Object("Laser");
        GameObject* beam = HazardFixture::Object("Beam", laser);
        beam->SetActive(false);
        engine::Animation* clips = HazardFixture::Clips(laser, {"LaserLaunch"});
        auto* shooter = HazardFixture::Object("LaserPlane")->AddComponent<mokiri::FireLaserEvent>();
        shooter->Laser.Reset(laser);
        shooter->LaserDuration = 1.5f;
        shooter->dontInvertLaser = dontInvert;
        engine::AnimationState* launch = clips->State("LaserLaunch");

        shooter->FireLaser();
        EXPECT_TRUE(shooter->laserShooting);
        EXPECT_TRUE(beam->ActiveSelf());
        EXPECT_TRUE(clips->IsPlaying("LaserLaunch"));

        f.Frames(89);  // the clip (1 s) has ended; the beam is still out
        EXPECT_TRUE(shooter->laserShooting);
        EXPECT_FALSE(clips->IsPlaying());
        f.Frames(1);  // 1.5 s: retracting, backwards from the clip's end
        EXPECT_FALSE(shooter->laserShooting);
        EXPECT_FLOAT_EQ(launch->Speed(), -1);
        EXPECT_EQ(clips->IsPlaying("LaserLaunch"), dontInvert);
        if (dontInvert) {
            f.Frames(30);
            EXPECT_NEAR(launch->Time(), 0.5, 0.02);
        }

        f.Frames(dontInvert ? 119 : 149);  // one frame short of 2.5 s after the retraction
        EXPECT_FLOAT_EQ(launch->Speed(), -1);
        f.Frames(1);
        EXPECT_FLOAT_EQ(launch->Speed(), 1);
        EXPECT_DOUBLE_EQ(launch->Time(), 0);
        EXPECT_FALSE(shooter->IsInvoking());
    }
}

/// Turrets and homing rockets turn their nose (the local down axis) towards the plane by at most
/// three degrees a frame, however far they have to turn.
TEST(Homing, TurretsAndRocketsTurnAtMostThreeDegreesAFrameUntilTheyPointAtThePlane) {
    for (const char* type : {"TargetPlane", "Homming"}) {
        SCOPED_TRACE(type);
        EnemyFixture f;
        const Vec3 planeAt = f.plane->gameObject().Position();
        GameObject* gun = GameObject::Create("Gun");
        gun->SetPosition(planeAt + Vec3{12, 0, 0});  // its nose points down; the plane is to its left
        ASSERT_NE(gun->AddComponent(type), nullptr);
        if (auto* rocket = gun->GetComponent<mokiri::Homming>()) rocket->speed = 0;  // turning only
        float before = gun->LocalEulerAngles().z;
        int frames = 0;
        for (; frames < 60; ++frames) {
            f.Frames(1);
            const float now = gun->LocalEulerAngles().z;
            const float step = std::fabs(engine::DeltaAngle(before, now));
            ASSERT_LE(step, 3.0f + 1e-3f) << "frame " << frames;
            if (step < 1e-4f) break;
            before = now;
        }
        EXPECT_EQ(frames, 30);  // a quarter turn at 3 degrees a frame
        const Vec3 nose = gun->TransformDirection({0, -1, 0});
        const Vec3 toPlane = (planeAt - gun->Position()).Normalized();
        EXPECT_NEAR(nose.x, toPlane.x, 1e-4f);
        EXPECT_NEAR(nose.y, toPlane.y, 1e-4f);
    }
}

TEST(Homming, FliesAlongItsNoseAtItsSpeed) {
    EnemyFixture f;
    GameObject* rocket = GameObject::Create("Rocket");
    const Vec3 planeAt = f.plane->gameObject().Position();
    rocket->SetPosition(planeAt + Vec3{0, 20, 0});  // right above the plane: no turn needed
    auto* homing = rocket->AddComponent<mokiri::Homming>();
    homing->speed = 6;
    f.Frames(30);  // half a second
    EXPECT_EQ(homing->Target.Get(), &f.plane->gameObject());
    EXPECT_NEAR(rocket->Position().y, planeAt.y + 20 - 3, 1e-3f);
    EXPECT_NEAR(rocket->Position().x, planeAt.x, 1e-4f);
}

}  // namespace
}  // namespace testing_combat
