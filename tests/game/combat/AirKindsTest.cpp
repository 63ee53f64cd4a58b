// The air enemy kinds as their templates make them: what the waves rely on (the unit of its
// category and kind under the holder, the hit overlay where the tint puts it, the "Death" clip),
// what hurts the plane carrying its damage on the enemy-bullet layer, and a kill that takes the
// unit's harm away at once and the unit itself soon after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyDamage.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using mokiri::Enemy;
using mokiri::EnemyType;

constexpr EnemyType B = EnemyType::AirBasic, I = EnemyType::AirIntermediate, A = EnemyType::AirAdvanced;

struct Kind {
    const char* name;
    EnemyType type;
    int value;
    bool armed;
    int units = 1;  // a tesla pair flies as one kind
};

const Kind kKinds[] = {
    {"AirBasic1StraighForward", B, 0, false},
    {"AirBasic2UpperLeftLowerRight", B, 1, false},
    {"AirBasic3UpperRightLowerLeft", B, 2, false},
    {"AirBasic4Upper180RightToLeft", B, 3, false},
    {"AirBasic5LeftMiddleRightMiddlePlusOffset", B, 4, false},
    {"AirBasic6RightMiddleLeftMiddlePlusOffset", B, 5, false},
    {"AirBasic7MiddleLeftToRightWithJump", B, 6, false},
    {"AirBasic8LeftToRightMiddleDown", B, 7, false},
    {"AirBasic9TwoEnemiesMiddleThenLeftRight", B, 8, false},
    {"AirBasic10FromRightAndLeftToMiddle", B, 9, false},
    {"AirBasic11UpperLeftMiddleRightTwoWaves", B, 10, false},
    {"AirBasic12MiddleToRightTurnAndBackStraightLine", B, 11, false},
    {"AirBasic13CikCak", B, 12, false},
    {"AirBasic14TwoWavesStraightForwardAndLeftToRight", B, 13, false},
    {"AirBasic15TwoWavesStraightForwardLeftAndRight", B, 14, false},
    {"AirBasic16Loop", B, 15, false},
    {"AirBasic17Fireballs", B, 16, false},
    {"AirBasic18AirMines", B, 17, false},
    {"AirBasic19Rockets", B, 18, false},
    {"AirBasic20JetPackOne", B, 19, true},
    {"AirBasic21JetPackTwo", B, 20, true},
    {"AirBasic22Tesla", B, 21, false, 2},
    {"AirBasic23JetPackRockets", B, 22, true},
    {"AirIntermediate1Fireballs", I, 0, false},
    {"AirIntermediate2AirMines", I, 1, false},
    {"AirIntermediate3AirLavirint", I, 2, false},
    {"AirIntermediate4GroundThunder", I, 3, false},
    {"AirIntermediate5DumbSentinels", I, 4, false},
    {"AirIntermediate6OneAndFire", I, 5, true},
    {"AirIntermediate7TwoAndFire", I, 6, true},
    {"AirIntermediate8BottomLeftThenBottomRight", I, 7, false},
    {"AirIntermediate9AirplaneBombKamikaza", I, 8, false},
    {"AirIntermediate10CikCakWithPauseAndFire", I, 9, true},
    {"AirIntermediate11Rockets", I, 10, false},
    {"AirIntermediate12UpperRightToMiddleWithFire", I, 11, true},
    {"AirIntermediate13Helicopter", I, 12, true},
    {"AirIntermediate14RightUpToCenterPauseFireToLeftDown", I, 13, true},
    {"AirIntermediate15JetPackOne", I, 14, true},
    {"AirIntermediate16JetPackTwo", I, 15, true},
    {"AirIntermediate17Kamikaza", I, 16, false},
    {"AirIntermediate18CountdownMine", I, 17, false},
    {"AirIntermediate19Tesla", I, 18, false, 2},
    {"AirIntermediate20MaceGoblin", I, 19, false},
    {"AirIntermediate21JetPackRockets", I, 20, true},
    {"AirAdvanced1Tesla", A, 0, true, 2},
    {"AirAdvanced2OneToMany", A, 1, true},
    {"AirAdvanced3WithDestructableObjectShield", A, 2, true},
    {"AirAdvanced4WithBlades", A, 3, false},
    {"AirAdvanced5FireWithRotation", A, 4, true},
    {"AirAdvanced6FireForwardAllDirections", A, 5, true},
    {"AirAdvanced7AirplaneWithLaser", A, 6, false},
    {"AirAdvanced8MaceGoblin", A, 7, true},
    {"AirAdvanced9AirMines", A, 8, false},
    {"AirAdvanced10Kamikaza", A, 9, false},
    {"AirAdvanced11CountdownMine", A, 10, false},
};

// Everything below the unit's holder that hurts the plane: colliders on the enemy-bullet layer.
std::vector<engine::Collider*> Hazards(const GameObject& root, bool includeInactive) {
    std::vector<engine::Collider*> out;
    for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>(includeInactive))
        if (c->gameObject().Layer() == "EnemyBullet") out.push_back(c);
    return out;
}

TEST(AirKinds, EachTemplateIsAUnitOfItsKindThatDiesAndGoes) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        EnemyFixture f;
        GameObject* root = f.Load(std::string("Enemies/Air/") + k.name);
        root->SetPosition({0, f.CameraY() + 6, 0});
        EXPECT_EQ(root->Name(), "AnimationHolder");
        auto* animation = root->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_FALSE(animation->playAutomatically);
        EXPECT_NE(animation->State("Death"), nullptr);

        std::vector<Enemy*> units = root->GetComponentsInChildren<Enemy>();
        ASSERT_EQ(static_cast<int>(units.size()), k.units);
        if (k.units == 1) {
            EXPECT_EQ(units[0]->gameObject().Parent(), root);  // the tint's child 0
        }
        for (Enemy* e : units) {
            // Whatever holds the unit plays its death.
            auto* holder = e->gameObject().Parent()->GetComponent<engine::Animation>();
            ASSERT_NE(holder, nullptr);
            EXPECT_NE(holder->State("Death"), nullptr);
            EXPECT_EQ(e->TypeOfEnemy, k.type);
            EXPECT_EQ(e->Kind(), k.value);
            EXPECT_EQ(e->HasGun, k.armed);
            const GameObject& body = e->gameObject();
            EXPECT_EQ(body.Tag(), "Enemy");
            EXPECT_EQ(body.Layer(), "EnemyPlane");
            EXPECT_NE(body.GetComponent<engine::Collider>(), nullptr);
            auto* look = body.GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(look, nullptr);
            EXPECT_FALSE(look->Sprite().empty());
            ASSERT_GE(body.ChildCount(), 2u);
            EXPECT_EQ(body.Child(1)->Name(), "EnemyHIT");
            auto* overlay = body.Child(1)->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(overlay, nullptr);
            EXPECT_FALSE(overlay->Enabled());
            EXPECT_FALSE(overlay->Sprite().empty());
        }
        for (engine::Collider* c : Hazards(*root, true)) {
            SCOPED_TRACE(c->gameObject().Name());
            auto* carried = c->gameObject().GetComponent<mokiri::EnemyDamage>();
            ASSERT_NE(carried, nullptr);
            EXPECT_GT(carried->damage, 0);
        }

        f.Frames(1);
        engine::Ref<GameObject> unit(root);
        for (Enemy* e : units) {
            EXPECT_EQ(e->gameObject().Find("BulletPool") == nullptr, !k.armed);
            e->TakeDamage(5000);
        }
        f.Frames(30);  // half a second: the body and what hurts are gone, a mine's burst is over
        ASSERT_TRUE(unit);
        for (Enemy* e : units) EXPECT_FALSE(e->gameObject().ActiveInHierarchy());
        EXPECT_TRUE(Hazards(*root, false).empty());
        f.Frames(60);
        if (k.units == 1) {
            EXPECT_FALSE(unit);  // a pair stays with its wave, which removes it
        }
    }
}

// Each kind's own harm, from where it is to where it reaches the plane (never so close that the
// unit rams it): a wrong layer, tag, name, clip path or missing damage leaves the plane whole.
TEST(AirKinds, TheirHazardsHurtThePlane) {
    struct Case {
        const char* name;
        engine::Vec2 fromPlane;  // where the unit is put
        float seconds;           // what it takes
        bool killed = false;     // the harm is its death
    };
    const Case cases[] = {
        {"AirAdvanced7AirplaneWithLaser", {0, 10}, 2.5f},        // the beam grows down to the plane
        {"AirIntermediate4GroundThunder", {0, 6}, 2.5f},         // lightning strikes under the cloud
        {"AirIntermediate20MaceGoblin", {0, 3.6f}, 0.3f},        // the mace swings through
        {"AirAdvanced4WithBlades", {-2.6f, -0.2f}, 0.3f},        // a blade's cut
        {"AirIntermediate19Tesla", {0, 0}, 0.3f},                // the arc between the heads
        {"AirBasic22Tesla", {0, 0}, 0.3f},                       // the arc between the planes
        {"AirIntermediate3AirLavirint", {6, -3}, 0.3f},          // a chain of the maze
        {"AirAdvanced6FireForwardAllDirections", {0, 6}, 1.5f},  // a shot of the ring
        {"AirIntermediate15JetPackOne", {0, 8}, 3.2f},           // the volley of long shots
        {"AirBasic19Rockets", {0, 12}, 5},                       // the rocket, let go, homes in
        {"AirBasic23JetPackRockets", {5, 12}, 5},
        {"AirBasic18AirMines", {2.3f, 0}, 0.3f, true},  // a mine's burst
        {"AirIntermediate9AirplaneBombKamikaza", {2.6f, 0}, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyFixture f;
        const engine::Vec3 plane = f.body->Position();
        GameObject* root = f.Load(std::string("Enemies/Air/") + c.name);
        root->SetPosition({plane.x + c.fromPlane.x, plane.y + c.fromPlane.y, 0});
        // Only the kind's own harm counts, not the shots every armed unit fires.
        for (Enemy* e : root->GetComponentsInChildren<Enemy>(true)) e->HasGun = false;
        const int before = mokiri::MokiriPlane::health;
        ASSERT_GT(before, 0);
        f.Frames(1);
        if (c.killed) {
            EXPECT_EQ(mokiri::MokiriPlane::health, before);  // not rammed
            root->GetComponentInChildren<Enemy>()->TakeDamage(5000);
        }
        f.Frames(static_cast<int>(c.seconds * 60));
        EXPECT_LT(mokiri::MokiriPlane::health, before);
    }
}

}  // namespace
}  // namespace testing_combat
