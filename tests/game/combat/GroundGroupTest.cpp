// Ground units as their templates make them, and the groups terrain pieces carry: how many units
// wake, how the group goes, and how a reused piece's group is made ready again.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "engine/anim/Animation.h"
#include "engine/render/Renderer.h"
#include "game/level/GroundEnemiesActivation.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using mokiri::Enemy;
using mokiri::EnemyType;
using mokiri::GroundEnemiesActivation;

TEST(GroundUnits, EachTemplateIsAUnitOfItsKindWithItsParts) {
    struct Case {
        const char* name;
        EnemyType type;
        int kind;
        bool armed;
    };
    const Case cases[] = {
        {"TankStatic", EnemyType::GroundAndWaterStatic, 0, true},
        {"Turret1", EnemyType::GroundAndWaterStatic, 1, true},
        {"Turret2", EnemyType::GroundAndWaterStatic, 2, true},
        {"Catapult", EnemyType::GroundAndWaterStatic, 3, false},
        {"TankMobile", EnemyType::GroundAndWaterMobile, 0, false},
        {"ShipMobile", EnemyType::GroundAndWaterMobile, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyFixture f;
        GameObject* unit = f.Unit(c.name);
        Enemy* e = f.EnemyIn(unit);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->TypeOfEnemy, c.type);
        EXPECT_EQ(e->Kind(), c.kind);
        EXPECT_EQ(e->HasGun, c.armed);
        const GameObject& body = e->gameObject();
        EXPECT_EQ(body.Tag(), "Enemy");
        EXPECT_EQ(body.Layer(), "GroundUnit");
        auto* overlay = body.Find("EnemyHIT")->GetComponent<engine::Renderer>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_FALSE(overlay->Enabled());
        f.Frames(1);
        EXPECT_EQ(body.Find("BulletPool"), nullptr);  // an unarmed unit's own pool is gone at its start
        auto* animation = unit->Find("Unit")->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_NE(animation->State("Death"), nullptr);
        // It dies, and its wreck stays in its place.
        e->TakeDamage(5000);
        f.Frames(60);
        EXPECT_FALSE(body.ActiveSelf());
        EXPECT_TRUE(unit->Find("Unit/Wreck")->ActiveSelf());
    }
}

TEST(GroundEnemiesActivation, HowManyUnitsWakeByPiecesPassed) {
    struct Case {
        int children, t;
        int low, high;
    };
    const Case cases[] = {
        {10, 1, 2, 4},  // the design's example
        {10, 0, 2, 4}, {10, 4, 3, 4}, {10, 7, 2, 9},
        {10, 8, 2, 9}, {6, 4, 3, 3},  // five units: the range 3-2 is cut to 3
        {6, 1, 2, 2},  {4, 3, 3, 3},  // three units cannot give more than three
        {3, 5, 2, 2},  {1, 0, 0, 0},  // a trigger alone shows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.children << " children at t " << c.t);
        int low = -1, high = -1;
        GroundEnemiesActivation::Range(c.children, c.t, low, high);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        for (int i = 0; i < 40; ++i) {
            const int n = GroundEnemiesActivation::DrawCount(c.children, c.t, 0);
            ASSERT_GE(n, c.low);
            ASSERT_LE(n, c.high);
        }
    }
    EXPECT_EQ(GroundEnemiesActivation::DrawCount(10, 9, 4), 4);  // from 9 on the last number stays
    EXPECT_EQ(GroundEnemiesActivation::DrawCount(10, 12, 0), 0);
}

struct GroupFixture : EnemyFixture {
    static constexpr int kUnits = 7;
    // Built whole before it goes live, as a terrain piece brings its groups.
    GroupFixture() {
        auto built = GameObject::CreateDetached("GroundGroup");
        built->SetPosition({0, CameraY() + 40, 0});  // beyond the view's triggers
        for (int i = 0; i < kUnits; ++i) {
            GameObject* unit = built->AddChild(Detached("Enemies/Ground/TankStatic"));
            unit->SetLocalPosition({static_cast<float>(i * 3 - 9), 0, 0});
        }
        trigger = built->AddChild(Detached("Enemies/Ground/GroupTrigger"))->GetComponent<GroundEnemiesActivation>();
        group = engine.ActiveScene()->AddRoot(std::move(built));
        Frames(1);
    }
    std::unique_ptr<GameObject> Detached(const std::string& path) {
        std::string error;
        auto o = content.Instantiate(path, error);
        if (!o) throw std::runtime_error(path + ": " + error);
        return o;
    }
    GameObject* Member(int i) const { return group->Child(static_cast<std::size_t>(i)); }
    int Shown() const {
        int n = 0;
        for (int i = 0; i < kUnits; ++i) n += Member(i)->ActiveSelf() ? 1 : 0;
        return n;
    }
    /// The group is carried to the view's trigger of that tag (the rig's own "Spawn" or
    /// "EnemyKill"), and left there.
    void MeetTrigger(const char* tag) {
        const GameObject* t = rig->Find(tag);
        group->SetPosition({0, t->Position().y, 0});
        Frames(2);
        group->SetPosition({0, CameraY(), 0});
        Frames(1);
    }
    GameObject* group = nullptr;
    GroundEnemiesActivation* trigger = nullptr;
};

TEST(GroundEnemiesActivation, SpawnShowsTheFirstUnitsAndEnemyKillHidesTheWholeGroup) {
    for (int t : {1, 4, 9}) {
        SCOPED_TRACE(t);
        GroupFixture f;
        EXPECT_EQ(f.Shown(), 0);  // waiting hidden
        mokiri::LevelGenerator::terrainsPassed = t;
        f.trigger->randomNumber = 3;  // as left by an earlier activation
        f.MeetTrigger("Spawn");
        const int n = f.trigger->randomNumber;
        if (t == 9) {
            EXPECT_EQ(n, 3);
        }
        EXPECT_EQ(f.Shown(), n);
        for (int i = 0; i < n; ++i) EXPECT_TRUE(f.Member(i)->ActiveSelf()) << i;
        EXPECT_TRUE(f.trigger->gameObject().ActiveSelf());

        f.MeetTrigger("EnemyKill");
        EXPECT_FALSE(f.group->ActiveSelf());
        EXPECT_FALSE(f.trigger->gameObject().ActiveInHierarchy());
    }
}

TEST(GroundEnemiesActivation, ARearmedGroupWakesAgainWithItsDeadAlive) {
    GroupFixture f;
    mokiri::LevelGenerator::terrainsPassed = 7;
    f.MeetTrigger("Spawn");
    ASSERT_GE(f.Shown(), 2);
    Enemy* killed = f.EnemyIn(f.Member(0));
    Enemy* hurt = f.EnemyIn(f.Member(1));
    const int fresh = killed->health;
    killed->TakeDamage(5000);
    hurt->TakeDamage(50);
    f.Frames(60);  // the death clip is over: the body is gone, the wreck stays
    ASSERT_FALSE(killed->gameObject().ActiveSelf());
    f.MeetTrigger("EnemyKill");
    ASSERT_FALSE(f.group->ActiveSelf());
    const int score = mokiri::MokiriPlane::score;

    // The piece is laid again further on.
    f.group->SetPosition({0, f.CameraY() + 40, 0});
    f.trigger->Rearm();
    f.Frames(1);
    EXPECT_TRUE(f.group->ActiveSelf());
    EXPECT_TRUE(f.trigger->gameObject().ActiveInHierarchy());
    EXPECT_EQ(f.Shown(), 0);
    EXPECT_FALSE(killed->dead);
    EXPECT_EQ(killed->health, fresh);
    EXPECT_EQ(hurt->health, fresh);
    EXPECT_TRUE(killed->gameObject().ActiveSelf());
    EXPECT_FALSE(f.Member(0)->Find("Unit/Wreck")->ActiveSelf());
    EXPECT_FALSE(f.Member(0)->Find("Unit/Explosion")->ActiveSelf());

    // It wakes at the next "Spawn", and the unit pays again when it dies again.
    mokiri::LevelGenerator::terrainsPassed = 7;
    f.MeetTrigger("Spawn");
    EXPECT_TRUE(f.Member(0)->ActiveSelf());
    EXPECT_TRUE(killed->gameObject().ActiveInHierarchy());
    killed->TakeDamage(5000);
    EXPECT_TRUE(killed->dead);
    EXPECT_EQ(mokiri::MokiriPlane::score, score + 25);
}

}  // namespace
}  // namespace testing_combat
