// Rockets and missiles that end themselves: the homing rocket's fuse (and the plane stopping it),
// the rocket that leaves an explosion behind, and the missile that runs out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "EnemyFixture.h"
#include "HazardFixture.h"
#include "engine/anim/Animation.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/EnemyDamage.h"
#include "game/combat/Homming.h"
#include "game/combat/Missile.h"
#include "game/combat/OP.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using engine::Vec3;

TEST(Homming, TheFuseBlowsTheRocketUpAfterTwoAndAHalfSecondsUnlessThePlaneStoppedIt) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        HazardFixture f;
        HazardFixture::Object("MokiriPlaneGameplayHOLDER", nullptr, {0, -30, 0});
        GameObject* rocket = HazardFixture::Object("Rocket");
        auto* homing = rocket->AddComponent<mokiri::Homming>();
        engine::Animation* clips = HazardFixture::Clips(rocket, {"Death"});
        f.Frames(1);
        ASSERT_NE(homing->Target.Get(), nullptr);
        EXPECT_EQ(homing->Target->Name(), "MokiriPlaneGameplayHOLDER");

        ASSERT_EQ(rocket->SendMessage("AutoDestruct"), 1);  // as the rocket's clip does
        f.Frames(60);
        if (stopped) homing->AvoidAutoDestruction();  // it hit the plane and exploded there
        f.Frames(89);                                 // one frame short of 2.5 s
        EXPECT_FALSE(clips->IsPlaying("Death"));
        f.Frames(1);
        EXPECT_EQ(clips->IsPlaying("Death"), !stopped);
        EXPECT_TRUE(homing->Enabled());
        f.Frames(12);  // 0.2 s after the blast the wreck no longer flies
        EXPECT_EQ(homing->Enabled(), stopped);
        const float y = rocket->Position().y;
        f.Frames(5);
        EXPECT_EQ(rocket->Position().y == y, !stopped);
    }
}

TEST(Homming, ARocketThatHitsThePlaneBlowsUpThereAndItsFuseIsStopped) {
    EnemyFixture f;
    f.Fly();
    mokiri::MokiriPlane::armor = 0;
    mokiri::MokiriPlane::health = 1000;
    const Vec3 planeAt = f.plane->gameObject().Position();
    GameObject* rocket = GameObject::Create("HomingRocket");
    rocket->SetPosition(planeAt + Vec3{0, 3, 0});
    auto* homing = rocket->AddComponent<mokiri::Homming>();
    homing->speed = 12;
    auto* clips = rocket->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    clips->AddClip("Enemies/Ground/Death");
    // The rocket's head carries the hit: a long-bullet shot whose name says it is a rocket.
    GameObject* head = GameObject::Create("RocketHead", rocket);
    head->SetLayer("EnemyBullet");
    head->SetTag("LongBullet");
    head->AddComponent<engine::CircleCollider>()->radius = 0.3f;
    head->AddComponent<mokiri::EnemyDamage>()->damage = 50;
    f.Frames(1);
    rocket->SendMessage("AutoDestruct");
    const int carried = head->GetComponent<mokiri::EnemyDamage>()->damage;  // grown with the stage at its start
    for (int i = 0; i < 60 && homing->Enabled(); ++i) f.Frames(1);
    EXPECT_FALSE(homing->Enabled());
    EXPECT_FALSE(homing->IsRoutineRunning("AutoDestruct"));
    EXPECT_TRUE(clips->IsPlaying("Death"));
    EXPECT_EQ(mokiri::MokiriPlane::health, 1000 - carried);
}

TEST(Homming, AHelicopterRocketGoesBackToItsSlotOnlyWhenTheDrawnSlotIsThere) {
    // The rocket's grandparent holds four slots, the last being the rocket's own holder; the
    // first two are gone.
    int back = 0, stayed = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        HazardFixture f;
        engine::Random::Game().Seed(seed);
        GameObject* helicopter = HazardFixture::Object("Helicopter");
        for (int i = 0; i < 3; ++i) HazardFixture::Object("Slot", helicopter)->SetActive(i >= 2);
        GameObject* holder = HazardFixture::Object("RocketHolder", helicopter, {2, 5, 0});
        auto* homing = HazardFixture::Object("Rocket", holder)->AddComponent<mokiri::Homming>();
        engine::Random draw = engine::Random::Game();  // the draw the rocket is about to make
        const int slot = draw.Range(0, mokiri::Homming::kHelicopterSlots);
        homing->HommingRocketHelicopterPosition();
        const bool isBack = holder->LocalPosition() == Vec3{};
        EXPECT_EQ(isBack, slot >= 2) << "seed " << seed << " slot " << slot;
        (isBack ? back : stayed) += 1;
    }
    EXPECT_GT(back, 0);
    EXPECT_GT(stayed, 0);
}

TEST(OP, ExplodesWhereItIsAfterItsTimeAndLeavesAnUnrotatedBlast) {
    HazardFixture f;
    GameObject* rocket = HazardFixture::Object("OP", nullptr, {3, 4, 0});
    rocket->SetLocalEulerAngles({0, 0, 40});
    auto* op = rocket->AddComponent<mokiri::OP>();
    op->speed = 6;
    op->autoDestroyAfter = 0.5f;
    op->explosion = "Hazards/Blast";
    engine::Ref<GameObject> kept(rocket);
    f.Frames(30);  // its first frame starts the fuse
    ASSERT_TRUE(kept.Get());
    const Vec3 at = rocket->Position();
    f.Frames(1);
    EXPECT_FALSE(kept.Get());
    GameObject* blast = engine::FindObject("Blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(engine::Distance(blast->Position(), at), 0.1f, 1e-3f);  // the last frame's flight
    EXPECT_EQ(blast->EulerAngles(), Vec3{});
}

TEST(OP, EasesATenthOfTheRemainingTurnTowardsItsTargetEachFrame) {
    HazardFixture f;
    GameObject* target = HazardFixture::Object("Target", nullptr, {-10, 0, 0});  // a quarter turn away
    auto* op = HazardFixture::Object("OP")->AddComponent<mokiri::OP>();
    op->target.Reset(target);
    op->autoDestroyAfter = 10;
    f.Frames(1);
    EXPECT_NEAR(engine::DeltaAngle(0, op->gameObject().EulerAngles().z), -9, 1e-3f);
    f.Frames(1);
    EXPECT_NEAR(engine::DeltaAngle(0, op->gameObject().EulerAngles().z), -9 - 8.1f, 1e-3f);
}

TEST(Missile, TurnsItsVelocityAtItsRateKeepingItsSpeedAndEndsWhenItsRangeIsFlown) {
    HazardFixture f;
    GameObject* missile = HazardFixture::Object("Missile");
    auto* body = missile->AddComponent<engine::Rigidbody>();
    body->velocity = {0, 10};
    auto* m = missile->AddComponent<mokiri::Missile>();
    m->range = 0.9f;       // 10 units/s flies 1/6 unit a step: gone in the sixth step
    m->rotationRate = 60;  // one degree a step
    m->target.Reset(HazardFixture::Object("Target", nullptr, {50, 0, 0}));
    engine::Ref<GameObject> kept(missile);
    f.Frames(1);
    EXPECT_NEAR(std::atan2(body->velocity.x, body->velocity.y) * engine::kRad2Deg, 1, 1e-3f);
    EXPECT_NEAR(body->velocity.Length(), 10, 1e-4f);
    f.Frames(4);
    EXPECT_TRUE(kept.Get());
    f.Frames(1);
    EXPECT_FALSE(kept.Get());
}

TEST(Missile, WithoutATargetFliesStraightOn) {
    HazardFixture f;
    GameObject* missile = HazardFixture::Object("Missile");
    auto* body = missile->AddComponent<engine::Rigidbody>();
    body->velocity = {3, 4};
    auto* m = missile->AddComponent<mokiri::Missile>();
    m->range = 100;
    m->rotationRate = 90;
    f.Frames(30);
    EXPECT_EQ(body->velocity, (engine::Vec2{3, 4}));
    EXPECT_NEAR(m->range, 100 - 2.5f, 1e-3f);
}

}  // namespace
}  // namespace testing_combat
