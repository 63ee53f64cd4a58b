// The pickups as the content makes them: each resource, spawned at the plane, is collected by the
// plane's own contact path, plays its collect clip, fades out and is removed on time.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/Spawn.h"
#include "engine/physics/Collider.h"

using flighttest::FlightFixture;
using mokiri::MokiriPlane;

namespace {

struct Pickup {
    const char* resource;
    const char* idleClip;
    const char* collectClip;
    double removedAfter;  // seconds from the touch
    // What the touch must change; everything else stays as it was.
    int stars = 0, score = 0, health = 0, armor = 0;
    bool shield = false, magnet = false, doubleStars = false;
};

const Pickup kPickups[] = {
    {"StarHolder", "StarIdle", "StarColect", 1.0, 1, 5},
    {"Collectables/PowerUp_Health", "PowerUpIdle", "PowerUpCollect", 1.5, 0, 0, 250},
    {"Collectables/PowerUp_Armor", "PowerUpIdle", "PowerUpCollect", 1.5, 0, 0, 0, 100},
    {"Collectables/PowerUp_Shield", "PowerUpIdle", "PowerUpCollect", 1.5, 0, 0, 0, 0, true},
    {"Collectables/PowerUp_Magnet", "PowerUpIdle", "PowerUpCollect", 1.5, 0, 0, 0, 0, false, true},
    {"Collectables/PowerUp_DoubleStars", "PowerUpIdle", "PowerUpCollect", 1.5, 0, 0, 0, 0, false, false, true},
};

constexpr int kFps = 60;

// The object that plays the pickup's clips: the star's collider sits two levels below the copy's
// root and its parent animates; a power-up's first child animates.
engine::Animation* Player(engine::GameObject& root) { return root.Child(0)->GetComponent<engine::Animation>(); }

// A plane part way down on health and armor, so that both pickups show their whole 25 %.
void Wounded(FlightFixture& f) {
    f.Fly();
    // The view stands still, so that a pickup left behind the plane is not one the view has
    // passed (a star removes itself then).
    mokiri::GameManager::canMove = false;
    MokiriPlane::health = 500;  // of 1000 at level 0
    MokiriPlane::armorStart = 400;
    MokiriPlane::armor = 0;
    MokiriPlane::stars = 10;
    MokiriPlane::score = 0;
}

bool ShowsAnything(engine::GameObject& root) {
    for (auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>())
        if (r->color.a > 0.01f && !r->Sprite().empty()) return true;
    return false;
}

}  // namespace

TEST(Pickups, EachIsCollectedByThePlaneAndGoesAfterItsClip) {
    for (const Pickup& p : kPickups) {
        SCOPED_TRACE(p.resource);
        FlightFixture f;
        Wounded(f);
        const engine::Vec3 at = f.plane->gameObject().Position();
        engine::GameObject* root = engine::Spawn(p.resource, {at.x, at.y, -45}, {0, 0, 37});
        ASSERT_NE(root, nullptr);
        engine::Ref<engine::GameObject> whole(root);
        engine::Animation* player = Player(*root);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(ShowsAnything(*root));

        int frames = 0;
        while (MokiriPlane::stars == 10 && MokiriPlane::health == 500 && MokiriPlane::armor == 0 &&
               !f.mokiriPlane->shieldActive && !f.mokiriPlane->magnetActive && !f.mokiriPlane->doubleStarsActive &&
               frames++ < 5)
            f.Frames(1);
        EXPECT_EQ(MokiriPlane::stars, 10 + p.stars);
        EXPECT_EQ(MokiriPlane::score, p.score);
        EXPECT_EQ(MokiriPlane::health, 500 + p.health);
        EXPECT_EQ(MokiriPlane::armor, p.armor);
        EXPECT_EQ(f.mokiriPlane->shieldActive, p.shield);
        EXPECT_EQ(f.mokiriPlane->magnetActive, p.magnet);
        EXPECT_EQ(f.mokiriPlane->doubleStarsActive, p.doubleStars);
        EXPECT_TRUE(player->IsPlaying(p.collectClip));
        for (auto* c : root->GetComponentsInChildren<engine::Collider>(true)) EXPECT_FALSE(c->Enabled());

        // Touching it again collects nothing more.
        f.Frames(5);
        EXPECT_EQ(MokiriPlane::stars, 10 + p.stars);
        EXPECT_EQ(MokiriPlane::health, 500 + p.health);

        // The pop is over and nothing shows before the copy is removed...
        const int removal = static_cast<int>(p.removedAfter * kFps);
        f.Frames(removal - 5 - 3);
        ASSERT_TRUE(whole);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FALSE(ShowsAnything(*root));
        // ...and it is removed on time.
        f.Frames(5);
        EXPECT_FALSE(whole);
    }
}

TEST(Pickups, EachIdlesWhereItWasDroppedUntilTouched) {
    for (const Pickup& p : kPickups) {
        SCOPED_TRACE(p.resource);
        FlightFixture f;
        Wounded(f);
        const engine::Vec3 at = f.plane->gameObject().Position();
        engine::GameObject* root = engine::Spawn(p.resource, {at.x + 6, at.y + 4, -46}, {0, 0, 0});
        ASSERT_NE(root, nullptr);
        engine::Ref<engine::GameObject> whole(root);
        f.Frames(kFps);
        EXPECT_TRUE(Player(*root)->IsPlaying(p.idleClip));
        EXPECT_TRUE(ShowsAnything(*root));
        EXPECT_EQ(MokiriPlane::stars, 10);
        EXPECT_EQ(MokiriPlane::health, 500);
        EXPECT_FALSE(f.mokiriPlane->shieldActive || f.mokiriPlane->magnetActive || f.mokiriPlane->doubleStarsActive);
        EXPECT_TRUE(whole);
    }
}
