// The shipped unique weapons fired from a main gun in the flight fixture: what a player meets of
// each (shots that reach out from the gun after their warning and hurt by the damage the gun
// wrote), copies that leave once their attack is over, lasers that turn and run back in, and the
// gun's death clearing the weapon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics/Collider.h"
#include "game/combat/EnemyDamage.h"
#include "game/combat/MainGunFireEvent.h"
#include "game/level/LevelGenerator.h"

namespace {

using bosstest::BossFixture;
using engine::GameObject;
using engine::Vec3;
using mokiri::MainGunFireEvent;

constexpr int kStage = 4;

struct WeaponFixture : BossFixture {
    WeaponFixture() {
        mokiri::LevelGenerator::currentStage = kStage;
        mokiri::MokiriPlane::health = 1000000;
        planeHolder = rig->Find("PlaneHolder");
        Park();
    }

    /// A main gun 16 above the plane on a boss body, with the weapon at `path` kept inactive in
    /// the boss as a boss template keeps it; its damage written (a second after start).
    MainGunFireEvent* Gun(const std::string& path, int bossLevel) {
        GameObject* boss = GameObject::Create("Boss");
        boss->SetPosition(planeHolder->Position() + Vec3{0, 16, 0});
        GameObject* gun = GameObject::Create("MainGun", GameObject::Create("Body", boss));
        GameObject* weapon = boss->AddChild(Template(path));
        weapon->SetActive(false);
        auto* event = gun->AddComponent<MainGunFireEvent>();
        event->uniqueWeapon.Reset(weapon);
        event->bossLevel = bossLevel;
        Seconds(1.1);
        return event;
    }
    std::unique_ptr<GameObject> Template(const std::string& path) {
        std::string error;
        std::unique_ptr<GameObject> o = content.Instantiate(path, error);
        if (!o) throw std::runtime_error(path + ": " + error);
        return o;
    }

    /// The plane out of every weapon's way.
    void Park() { planeHolder->SetPosition(Vec3{60, -60, 0}); }
    static int Life() { return mokiri::MokiriPlane::health + mokiri::MokiriPlane::armor; }

    GameObject* planeHolder = nullptr;
};

/// The harmful objects of a copy as they are now: live, on the enemy-shot layer, with a collider on.
struct Carrier {
    GameObject* o;
    Vec3 centre;  // of its collider, in the world
};
std::vector<Carrier> Carriers(GameObject* copy) {
    std::vector<Carrier> out;
    if (!copy || !copy->ActiveInHierarchy()) return out;
    std::vector<GameObject*> open{copy};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        for (std::size_t i = 0; i < o->ChildCount(); ++i) open.push_back(o->Child(i));
        auto* collider = o->GetComponent<engine::Collider>();
        if (o->Layer() != "EnemyBullet" || !o->GetComponent<mokiri::EnemyDamage>() || !collider || !collider->Enabled())
            continue;
        out.push_back({o, o->TransformPoint({collider->offset.x, collider->offset.y, 0})});
    }
    return out;
}

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(BossWeapons, EachWeaponReachesOutAfterItsWarningHurtsByTheWrittenDamageAndLeaves) {
    struct Case {
        const char* path;
        int bossLevel;
        int damage;      // at stage 4; the bombs keep their own, a rocket adds its own growth as it starts
        double warning;  // seconds before anything harmful is 4 units out from the gun
        bool moves;      // a harmful object travels on its own
    };
    const Case cases[] = {
        {"BossWeapon/PlaneUniqueWeapon1_Waves", 1, 10 * kStage + 110, 0.0, true},
        {"BossWeapon/PlaneUniqueWeapon2_Rockets", 2,
         mokiri::EnemyDamage::StartDamage("Rocket", 10 * kStage + 60, kStage), 1.2, true},
        {"BossWeapon/PlaneUniqueWeapon3_FourLasers", 3, 10 * kStage + 10, 0.6, true},
        {"BossWeapon/PlaneUniqueWeapon4_Tesla", 2, 10 * kStage + 35, 0.8, false},
        {"BossWeapon/PlaneUniqueWeapon5_Bombs", 2, 120, 2.35, false},
        {"BossWeapon/PlaneUniqueWeapon6_Blades", 3, 10 * kStage + 90, 0.0, true},
        {"BossWeapon/PlaneUniqueWeapon7_FourLasersReversible", 3, 10 * kStage + 10, 0.6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WeaponFixture f;
        MainGunFireEvent* event = f.Gun(c.path, c.bossLevel);
        event->UniqueFire();
        engine::Ref<GameObject> copy = event->gun;
        ASSERT_TRUE(copy) << "fired at boss level " << c.bossLevel;
        const Vec3 gun = event->gameObject().Position();

        double firstOut = -1, time = 0;
        float farthest = 0, travelled = 0;
        int loss = -1;
        std::vector<std::pair<GameObject*, Vec3>> seen;
        while (time < 8 && copy) {
            f.Frames(1);
            time += 1.0 / 60;
            for (const Carrier& k : Carriers(copy.Get())) {
                const float out = Flat(k.centre, gun);
                farthest = std::max(farthest, out);
                if (out >= 4 && firstOut < 0) firstOut = time;
                auto at = std::find_if(seen.begin(), seen.end(), [&](auto& s) { return s.first == k.o; });
                if (at == seen.end())
                    seen.emplace_back(k.o, k.centre);
                else
                    travelled = std::max(travelled, Flat(at->second, k.centre));
                // Fly into the first one well out from the gun, and out again.
                if (loss < 0 && out >= 8) {
                    const int before = WeaponFixture::Life();
                    f.planeHolder->SetPosition(k.centre);
                    f.Frames(2);
                    time += 2.0 / 60;
                    loss = before - WeaponFixture::Life();
                    f.Park();
                    break;
                }
            }
        }
        EXPECT_GE(firstOut, c.warning) << "harmless until its warning is over";
        EXPECT_GE(farthest, 9) << "it reaches out towards where the plane flies";
        EXPECT_EQ(travelled >= 5, c.moves) << "travelled " << travelled;
        ASSERT_GT(loss, 0) << "the plane flew into it and was not hurt";
        EXPECT_EQ(loss % c.damage, 0) << "took " << loss << ", not a number of hits of " << c.damage;
        EXPECT_FALSE(copy) << "the copy leaves once its attack is over";
    }
}

TEST(BossWeapons, TheGunsDeathClearsEveryWeaponMidAttack) {
    const char* paths[] = {"BossWeapon/PlaneUniqueWeapon1_Waves",      "BossWeapon/PlaneUniqueWeapon2_Rockets",
                           "BossWeapon/PlaneUniqueWeapon3_FourLasers", "BossWeapon/PlaneUniqueWeapon4_Tesla",
                           "BossWeapon/PlaneUniqueWeapon5_Bombs",      "BossWeapon/PlaneUniqueWeapon6_Blades"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        WeaponFixture f;
        MainGunFireEvent* event = f.Gun(path, 3);
        event->UniqueFire();
        f.Seconds(1.4);
        GameObject* copy = event->gun.Get();
        ASSERT_NE(copy, nullptr);
        event->TurnOffLasers();
        event->DisableUniqueWeapon();
        f.Seconds(1.1);
        EXPECT_TRUE(Carriers(copy).empty()) << "nothing harmful is left";
        EXPECT_FALSE(copy->ActiveSelf());
    }
}

TEST(BossWeapons, RocketsBurstWhereTheyAreWhenTheGunDies) {
    WeaponFixture f;
    MainGunFireEvent* event = f.Gun("BossWeapon/PlaneUniqueWeapon2_Rockets", 2);
    event->UniqueFire();
    f.Seconds(1.6);  // four rockets out, the first on its way
    GameObject* copy = event->gun.Get();
    event->DisableUniqueWeapon();
    f.Seconds(0.3);
    int bursting = 0;
    for (std::size_t i = 0; i < copy->ChildCount(); ++i) {
        GameObject* rocket = copy->Child(i)->Find("AnimationHolder/Rocket");
        if (!copy->Child(i)->ActiveSelf()) continue;
        EXPECT_FALSE(rocket->Find("Body")->ActiveSelf()) << copy->Child(i)->Name();
        bursting += rocket->Find("Blast")->ActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(bursting, 4);
}

TEST(BossWeapons, EveryWavesFanRunsDownAtThePlaneMirroredOrNot) {
    WeaponFixture f;
    MainGunFireEvent* event = f.Gun("BossWeapon/PlaneUniqueWeapon1_Waves", 1);
    int mirrored = 0;
    for (int attack = 0; attack < 12; ++attack) {
        event->UniqueFire();
        GameObject* copy = event->gun.Get();
        ASSERT_EQ(copy->ChildCount(), 8u);
        mirrored += copy->LocalScale().x < 0 ? 1 : 0;
        std::vector<Vec3> from;
        for (std::size_t i = 0; i < 8; ++i) from.push_back(copy->Child(i)->Child(0)->Position());
        f.Seconds(0.5);
        for (std::size_t i = 0; i < 8; ++i) {
            const Vec3 way = copy->Child(i)->Child(0)->Position() - from[i];
            if (i < 6)
                EXPECT_LT(way.y, -0.5f * way.Length()) << "fan wave " << i << " heads down";
            else
                EXPECT_GT(std::fabs(way.x), 0.99f * way.Length()) << "side wave " << i << " sweeps across";
        }
    }
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 12);
}

TEST(BossWeapons, ReversibleLasersTurnOneWayThenBackAndRunIn) {
    WeaponFixture f;
    MainGunFireEvent* event = f.Gun("BossWeapon/PlaneUniqueWeapon7_FourLasersReversible", 3);
    event->UniqueFire();
    GameObject* wheel = event->gun.Get();
    auto beams = [&] {
        int live = 0;
        for (std::size_t k = 0; k < 4; ++k)
            live += wheel->Child(k)->Find("LaserHolder/AnimationHolder/LaserOrange")->ActiveInHierarchy() ? 1 : 0;
        return live;
    };
    EXPECT_EQ(beams(), 0) << "sight lines first";
    f.Seconds(1.0);
    EXPECT_EQ(beams(), 4);
    const float start = wheel->LocalEulerAngles().z;
    f.Seconds(2.5);
    const float forth = engine::DeltaAngle(start, wheel->LocalEulerAngles().z);
    EXPECT_GE(forth, 45 * 2.4f);
    f.Seconds(2.4);
    const float back = engine::DeltaAngle(start, wheel->LocalEulerAngles().z);
    EXPECT_LT(back, forth - 45 * 2.2f) << "turned back";
    EXPECT_EQ(beams(), 4);
    f.Seconds(1.0);
    EXPECT_EQ(beams(), 0) << "run back in";
}

}  // namespace
