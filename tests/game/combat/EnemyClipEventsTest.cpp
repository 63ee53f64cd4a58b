// What enemy clips ask of the general event receiver when a carrier lets its rockets and shots
// go, and when a jet-pack goblin dies.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "HazardFixture.h"
#include "game/intro/LogoGlow.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using engine::Vec3;

/// `n` children of `parent`, each one unit further right.
std::vector<GameObject*> Children(GameObject* parent, int n) {
    // The offsets are local, so four children stand at x 0 to 3 from their parent, in sibling
    // order. Index 3 is therefore the fourth child and has a place of its own to check.
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(HazardFixture::Object("Child", parent, {static_cast<float>(i), 0, 0}));
    return out;
}

/// Where `o` is, and whether it was let go there: shown, a scene root, at the same world place.
void ExpectReleased(GameObject* o, Vec3 worldBefore) {
    // The caller has to read worldBefore ahead of the event. A release that kept the local
    // position instead of the world place would show up here as a distance.
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(o->Parent(), nullptr);
    EXPECT_NEAR(engine::Distance(o->Position(), worldBefore), 0, 1e-4f);
}

TEST(LogoGlow, HommingParentLetsTheFourthRocketOfAShownHolderGo) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        HazardFixture f;
        GameObject* carrier = HazardFixture::Object("Carrier", nullptr, {5, 5, 0});
        auto* glow = carrier->AddComponent<mokiri::LogoGlow>();
        GameObject* holder = HazardFixture::Object(
            "RocketHolder", HazardFixture::Object("Holder", HazardFixture::Object("Body", carrier)), {1, 1, 0});
        std::vector<GameObject*> rockets = Children(holder, 4);
        // The rocket starts switched off, so under a shown holder the event must switch it on as
        // well as detach it, while under a hidden holder it must stay off.
        rockets[3]->SetActive(false);
        holder->SetActive(shown);
        // Offsets add up along the chain, 5 + 1 + 3 across and 5 + 1 up, so the rocket has to be
        // at (9, 6, 0) after its release too.
        const Vec3 at = rockets[3]->Position();
        glow->HommingParent();
        if (shown) {
            ExpectReleased(rockets[3], at);
        } else {
            EXPECT_EQ(rockets[3]->Parent(), holder);
            EXPECT_FALSE(rockets[3]->ActiveSelf());
        }
        EXPECT_EQ(rockets[2]->Parent(), holder);
    }
}

TEST(LogoGlow, HommingParentHelicopterLetsItsMissileGoAndStraightensTheGun) {
    HazardFixture f;
    GameObject* helicopter = HazardFixture::Object("Helicopter");
    GameObject* self = HazardFixture::Object("RocketEvents", helicopter, {2, 0, 0});
    auto* glow = self->AddComponent<mokiri::LogoGlow>();
    GameObject* gun = HazardFixture::Object("Gun", self);
    gun->SetLocalEulerAngles({0, 0, 30});
    GameObject* missile = HazardFixture::Object("HommingMissile", gun, {0, -2, 0});
    missile->SetActive(false);
    // The gun's 30 degrees turn the offset (0, -2) into about (1, -1.73), which puts the missile
    // near (3, -1.73). It must leave before the gun is straightened: turned back first, the gun
    // would carry it to (2, -2).
    const Vec3 at = missile->Position();  // turned with the gun
    glow->HommingParentHelicopter();
    ExpectReleased(missile, at);
    EXPECT_EQ(gun->LocalEulerAngles(), Vec3{});
}

TEST(LogoGlow, LongBulletParentLetsTheFourthShotOfAShownGunGo) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        HazardFixture f;
        GameObject* self = HazardFixture::Object("Goblin", nullptr, {-3, 2, 0});
        auto* glow = self->AddComponent<mokiri::LogoGlow>();
        GameObject* gun = HazardFixture::Object("Gun", self, {0, -1, 0});
        std::vector<GameObject*> shots = Children(gun, 4);
        // The shots themselves stay switched on, so only the gun's state separates the two cases.
        gun->SetActive(shown);
        const Vec3 at = shots[3]->Position();
        glow->LongBulletParent();
        EXPECT_EQ(shots[3]->Parent(), shown ? nullptr : gun);
        if (shown) {
            EXPECT_NEAR(engine::Distance(shots[3]->Position(), at), 0, 1e-4f);
        }
        EXPECT_EQ(shots[2]->Parent(), gun);
    }
}

TEST(LogoGlow, JetPackDeathEndsTheBeamOnThePlaneAndPutsOutTheFifthPartIfThereIsOne) {
    for (const int parts : {5, 4}) {
        SCOPED_TRACE(parts);
        EnemyFixture f;
        // Raised first, so that the false below shows the event's own work.
        f.mokiriPlane->continuousDamage = true;
        GameObject* up = HazardFixture::Object("Wave");
        for (const char* name : {"Slot", "AnimationHolder"}) up = HazardFixture::Object(name, up);
        auto* glow = HazardFixture::Object("JetPack", up)->AddComponent<mokiri::LogoGlow>();
        std::vector<GameObject*> body = Children(HazardFixture::Object("Body", &glow->gameObject()), parts);
        // With four parts there is no index 4 to put out; the beam must end all the same and the
        // four parts stay on.
        glow->JetPackDeath();
        EXPECT_FALSE(f.mokiriPlane->continuousDamage);
        for (int i = 0; i < parts; ++i) EXPECT_EQ(body[static_cast<std::size_t>(i)]->ActiveSelf(), i != 4) << i;
    }
}

}  // namespace
}  // namespace testing_combat
