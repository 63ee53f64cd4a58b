// The plane's special weapons on the plane the game flies: the blades' spread, spin and pull-in,
// what the bomb's blast and the shield do to enemy shots and hazards, the shield's rim flash,
// the upward beam's ray, and each weapon hurting a unit in its reach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "game/combat/Blades.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/Laser2D.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using engine::Vec3;
using mokiri::Blades;
using mokiri::MokiriPlane;
using mokiri::PlaneManager;

struct WeaponsFixture : EnemyFixture {
    /// Inside the shield (radius 2.2) and the blast, clear of the plane's own collider, whose
    /// contact path would disarm and reset things as well.
    static constexpr Vec3 kOnTheRim{0, 2.1f, 0};

    GameObject* PlaneRoot() const { return &plane->gameObject(); }
    Vec3 PlaneAt() const { return PlaneRoot()->Position(); }

    /// A bare trigger with a tag and a layer, as an enemy hazard or a marker is.
    static GameObject* Thing(const std::string& tag, const std::string& layer, Vec3 at, engine::Vec2 size = {1, 1}) {
        GameObject* o = GameObject::Create(tag + "On" + layer);
        o->SetTag(tag);
        o->SetLayer(layer);
        o->SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->size = size;
        return o;
    }

    /// A resting shot of the shared enemy pool, launched to `at`.
    mokiri::EnemyBullet* Shot(Vec3 at) {
        for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
            auto* b = pool->Child(i)->GetComponent<mokiri::EnemyBullet>();
            if (!b->available || b->initialized || !b->FireStraight) continue;
            b->enemyPosition = at;
            b->speed = 0;  // it stays where it is put
            b->initialized = true;
            return b;
        }
        return nullptr;
    }
};

// ---------------------------------------------------------------- blades

struct BladesFixture : WeaponsFixture {
    BladesFixture() {
        MokiriPlane::bladesDuration = 2;  // the cycle reads the plane's time, not a constant
        Fly();
        plane->StartBlades();
        blades = plane->weaponBlades->GetComponent<Blades>();
    }
    float Angle() const { return blades->gameObject().LocalEulerAngles().z; }
    Vec3 Blade(int i) const { return blades->gameObject().Child(static_cast<std::size_t>(i))->LocalPosition(); }
    bool Spinning(int i) const {
        return blades->gameObject().Child(static_cast<std::size_t>(i))->GetComponent<engine::Animation>()->IsPlaying();
    }

    Blades* blades = nullptr;
};

TEST(Blades, SpreadForASecondThenTurnForThePlanesTimeThenComeBackIn) {
    BladesFixture f;
    ASSERT_NE(f.blades, nullptr);
    ASSERT_EQ(f.blades->gameObject().ChildCount(), 4u);
    const float d = f.blades->diameterOfRotation;
    ASSERT_GT(d, 1);
    const Vec3 out[] = {{-d, 0, 0}, {0, d, 0}, {d, 0, 0}, {0, -d, 0}};  // left, up, right, down

    // Spreading: out from the centre without turning, each blade spinning on itself.
    f.Frames(30);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(engine::Dot(f.Blade(i), out[i]), 0.5f * d * d);
        EXPECT_TRUE(f.Spinning(i));
    }
    EXPECT_FALSE(f.blades->rotationActive);
    EXPECT_EQ(f.Angle(), 0);
    f.Frames(29);
    EXPECT_FALSE(f.blades->rotationActive);
    EXPECT_EQ(f.Angle(), 0);
    f.Frames(1);  // one second
    EXPECT_TRUE(f.blades->rotationActive);
    for (int i = 0; i < 4; ++i) EXPECT_LT(engine::Distance(f.Blade(i), out[i]), 1e-3f) << i;

    // Spinning: the whole ring turns by its speed, the blades stay out.
    const float before = f.Angle();
    f.Frames(6);
    EXPECT_NEAR(std::remainder(f.Angle() - before - f.blades->speedOfRotation * 0.1f, 360.0f), 0, 0.05f);
    f.Frames(113);  // 2 s after the spread ended, less a frame
    EXPECT_TRUE(f.blades->rotationActive);
    f.Frames(1);
    EXPECT_FALSE(f.blades->rotationActive);

    // Pulling in: no more turning, the blades' own spin stopped, back towards the centre.
    const float stopped = f.Angle();
    f.Frames(30);
    EXPECT_EQ(f.Angle(), stopped);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(f.Blade(i).Length(), 0.1f * d);
        EXPECT_FALSE(f.Spinning(i));
    }
    // The plane controller hides the blades 2 + 1.5 + 0.25 s after it showed them.
    EXPECT_TRUE(f.blades->gameObject().ActiveSelf());
    f.Frames(15);
    EXPECT_FALSE(f.blades->gameObject().ActiveSelf());
}

TEST(Blades, ACycleCutShortByTheDestroyedPlaneLeavesNoSpinForTheNext) {
    BladesFixture f;
    f.Frames(90);
    ASSERT_TRUE(f.blades->rotationActive);
    f.plane->StartRoutine(f.plane->TurnOffWeapon(0), "TurnOffWeapon");  // as at the plane's destruction
    f.Frames(20);
    ASSERT_FALSE(f.blades->gameObject().ActiveSelf());

    f.plane->StartBlades();
    EXPECT_FALSE(f.blades->rotationActive);
    EXPECT_EQ(f.Angle(), 0);  // blade 0 spreads to the screen's left again
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Blade(i), Vec3{}) << i;
    f.Frames(30);
    EXPECT_EQ(f.Angle(), 0);
}

// ---------------------------------------------------------------- bomb blast and shield

/// The two objects that carry the bomb's behaviour, shown on the plane as the game shows them.
enum class Host { Blast, Shield };

GameObject* Show(WeaponsFixture& f, Host host) {
    if (host == Host::Blast) {
        f.plane->StartBomb();
        return f.plane->weaponBomb.Get();
    }
    GameObject* shield = f.body->Find("PlaneHit/Shield");
    shield->SetActive(true);
    return shield;
}

TEST(Bomb, EnemyShotsTouchingTheBlastOrTheShieldGoBackToTheirPoolAtOnce) {
    for (const Host host : {Host::Blast, Host::Shield}) {
        SCOPED_TRACE(host == Host::Blast ? "blast" : "shield");
        WeaponsFixture f;
        Show(f, host);
        mokiri::EnemyBullet* near = f.Shot(f.PlaneAt() + WeaponsFixture::kOnTheRim);
        mokiri::EnemyBullet* far = f.Shot(f.PlaneAt() + Vec3{9, 9, 0});
        ASSERT_NE(far, nullptr);
        f.Frames(3);
        EXPECT_TRUE(near->available);
        EXPECT_EQ(near->gameObject().LocalPosition(), Vec3{});
        EXPECT_FALSE(far->available);
    }
}

TEST(Bomb, AMineExplosionIsDisarmedForGoodAndAMaceForOneSecond) {
    for (const Host host : {Host::Blast, Host::Shield}) {
        SCOPED_TRACE(host == Host::Blast ? "blast" : "shield");
        WeaponsFixture f;
        GameObject* shown = Show(f, host);
        f.Frames(30);
        const Vec3 at = f.PlaneAt() + WeaponsFixture::kOnTheRim + Vec3{0, 0.4f, 0};
        auto* mine = WeaponsFixture::Thing("MineExplosion", "EnemyBullet", at)->GetComponent<engine::Collider>();
        auto* mace = WeaponsFixture::Thing("Mace", "EnemyBullet", at)->GetComponent<engine::Collider>();
        // The same tag off the enemy-shot layer is not the bomb's business.
        auto* other = WeaponsFixture::Thing("Mace", "EnemyPlane", at)->GetComponent<engine::Collider>();
        f.Frames(1);
        EXPECT_FALSE(mine->Enabled());
        EXPECT_FALSE(mace->Enabled());
        EXPECT_TRUE(other->Enabled());

        // The mace comes back a second after it was hit, although the blast is hidden (or the
        // shield runs out) before then.
        mace->gameObject().SetPosition(f.PlaneAt() + Vec3{0, 9, 0});
        if (host == Host::Shield) shown->SetActive(false);
        f.Frames(59);
        EXPECT_FALSE(shown->ActiveSelf());
        EXPECT_FALSE(mace->Enabled());
        f.Frames(1);
        EXPECT_TRUE(mace->Enabled());
        f.Frames(240);
        EXPECT_FALSE(mine->Enabled());
        EXPECT_TRUE(mace->Enabled());
    }
}

TEST(Bomb, TheShieldFlashesItsRimWhenAShotOrAUnitHitsIt) {
    WeaponsFixture f;
    GameObject* shield = Show(f, Host::Shield);
    auto* rim = shield->Find("ShieldHIT")->GetComponent<engine::Renderer>();
    ASSERT_FALSE(rim->Enabled());

    f.Shot(f.PlaneAt() + WeaponsFixture::kOnTheRim);
    f.Frames(2);  // launched, then touching
    EXPECT_TRUE(rim->Enabled());
    f.Frames(7);  // a frame and 0.1 s
    EXPECT_FALSE(rim->Enabled());

    GameObject* unit = f.Load("Enemies/Air/AirBasic1StraighForward");
    unit->SetPosition(f.PlaneAt() + WeaponsFixture::kOnTheRim + Vec3{0, 0.8f, 0});
    f.Frames(2);
    EXPECT_TRUE(rim->Enabled());

    // The shield running out mid-flash does not bring the flash back with the next shield.
    shield->SetActive(false);
    shield->SetActive(true);
    EXPECT_FALSE(rim->Enabled());
}

// ---------------------------------------------------------------- the upward beam

struct BeamFixture : WeaponsFixture {
    static constexpr float kX = 6;  // clear of the plane and its colliders

    BeamFixture() {
        beam = GameObject::Create("Beam");
        beam->SetPosition({kX, PlaneAt().y, 0});
        line = beam->AddComponent<engine::LineRenderer>();
        laser = beam->AddComponent<mokiri::Laser2D>();
        laser->startWidth = 1;
        laser->endWidth = 0.5f;
        beam->SetActive(false);
    }
    /// A ground unit in the beam `dy` above the beam's start, with health to spare.
    mokiri::Enemy* Unit(float dy) {
        mokiri::Enemy* e = EnemyIn(EnemyFixture::Unit("TankStatic", kX, beam->Position().y + dy - CameraY()));
        e->health = 100000;
        e->HasGun = false;  // its own shots would cross the beam
        return e;
    }
    Vec3 Above(float dy) const { return beam->Position() + Vec3{0, dy, 0}; }

    GameObject* beam = nullptr;
    engine::LineRenderer* line = nullptr;
    mokiri::Laser2D* laser = nullptr;
};

TEST(Laser2D, DrawsItsLineUpFromItselfWithItsWidths) {
    BeamFixture f;
    f.beam->SetActive(true);
    f.Frames(1);
    ASSERT_EQ(f.line->PositionCount(), 2);
    EXPECT_EQ(f.line->GetPosition(0), (Vec3{0, 0, -1}));
    EXPECT_EQ(f.line->GetPosition(1), (Vec3{0, 40, -1}));
    EXPECT_EQ(f.line->startWidth, 1);
    EXPECT_EQ(f.line->endWidth, 0.5f);
}

TEST(Laser2D, HurtsOnlyTheFirstThingInItsPathAndOnlyWhenThatIsAUnit) {
    struct InFront {
        const char* tag;
        const char* layer;
    };
    struct Case {
        const char* what;
        std::vector<InFront> inFront;  // between the beam and the unit, in this order
        bool hurt;
    };
    const std::vector<Case> cases = {
        {"nothing in front", {}, true},
        {"another unit in front", {{"Enemy", "GroundUnit"}}, false},
        {"an enemy shot", {{"Untagged", "EnemyBullet"}}, false},
        {"a meteor", {{"Meteor", "EnemyPlane"}}, false},
        // What the ray never stops at: the plane's own things, pickups, the ground's markers.
        {"the plane's shots and a star", {{"PlayerBullet", "PlayerBullet"}, {"Star", "Default"}}, true},
        {"a wave marker and a ground group's trigger", {{"Untagged", "GroundUnit"}, {"Untagged", "GroundUnit"}}, true},
        {"a wave marker, then a shot", {{"Untagged", "GroundUnit"}, {"Untagged", "EnemyBullet"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeamFixture f;
        mokiri::Enemy* target = f.Unit(14);
        mokiri::Enemy* front = nullptr;
        for (std::size_t i = 0; i < c.inFront.size(); ++i) {
            const Vec3 at = f.Above(4 + 3 * static_cast<float>(i));
            if (std::string(c.inFront[i].tag) == "Enemy")
                front = f.Unit(at.y - f.beam->Position().y);
            else
                WeaponsFixture::Thing(c.inFront[i].tag, c.inFront[i].layer, at);
        }
        f.Frames(1);
        f.beam->SetActive(true);
        f.Frames(3);
        EXPECT_EQ(target->health, c.hurt ? 100000 - 3 * mokiri::Laser2D::kDamage : 100000);
        if (front) {
            EXPECT_EQ(front->health, 100000 - 3 * mokiri::Laser2D::kDamage);
        }
    }
}

TEST(Laser2D, ReachesFivePastThePlanesTopBoundAndNoFurther) {
    for (const float past : {4.0f, 7.0f}) {
        SCOPED_TRACE(past);
        BeamFixture f;
        f.Frames(1);
        mokiri::Enemy* e = f.Unit(f.plane->boundUp - f.beam->Position().y + past);
        f.beam->SetActive(true);
        f.Frames(2);
        EXPECT_EQ(e->health < 100000, past < mokiri::Laser2D::kReachPastBound);
    }
}

// ---------------------------------------------------------------- every weapon, from its flight icon

TEST(SpecialWeapons, EachHurtsAUnitInItsReachByItsOwnTag) {
    struct Case {
        const char* name;
        void (PlaneManager::*start)();
        Vec3 unitFromPlane;
        int* damage;
    };
    const Case cases[] = {
        {"laser", &PlaneManager::StartLaser, {0, 9, 0}, &MokiriPlane::laserDamage},
        {"tesla", &PlaneManager::StartTesla, {0, 5, 0}, &MokiriPlane::teslaDamage},
        {"blades", &PlaneManager::StartBlades, {0, 2.75f, 0}, &MokiriPlane::bladesDamage},
        {"bomb", &PlaneManager::StartBomb, {3, 2, 0}, &MokiriPlane::bombDamage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponsFixture f;
        *c.damage = 7;
        const Vec3 at = f.PlaneAt() + c.unitFromPlane;
        mokiri::Enemy* e = f.EnemyIn(f.Unit("TankStatic", at.x, at.y - f.CameraY()));
        e->health = 100000;
        e->HasGun = false;
        (f.plane->*c.start)();
        // The beam's ray hurts by its own rule; here only the weapon's tag may.
        for (auto* ray : f.PlaneRoot()->GetComponentsInChildren<mokiri::Laser2D>()) ray->SetEnabled(false);
        f.Frames(60);
        EXPECT_LT(e->health, 100000);
        EXPECT_EQ((100000 - e->health) % 7, 0);
    }
}

}  // namespace
}  // namespace testing_combat
