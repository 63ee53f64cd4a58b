// The small components that sit on enemy objects: the clip that runs only in view, the part one
// bullet knocks off, and the clip event that removes an enemy.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyDeleteEvent.h"
#include "game/combat/EnemyInstance.h"
#include "game/combat/EnemyTriggerEvent.h"

namespace testing_combat {
namespace {

using engine::GameObject;

GameObject* Seen(const char* name, engine::Vec3 at) {
    GameObject* o = GameObject::Create(name);
    o->SetPosition(at);
    // The sprite gives the object something a camera can see, which the in-view test depends on.
    o->AddComponent<engine::SpriteRenderer>()->SetSprite("enemies/TankStatic");
    return o;
}

TEST(EnemyInstance, ItsClipRunsOnlyWhileTheEnemyIsInView) {
    EnemyFixture f;
    GameObject* enemy = Seen("Slot", {0, f.CameraY() + 40, 0});
    enemy->AddComponent<mokiri::EnemyInstance>();
    GameObject* flight = GameObject::Create("Flight", enemy);
    auto* clip = flight->AddComponent<engine::Animation>();
    // With automatic play off, the clip has to be started by the component on the parent object.
    clip->playAutomatically = false;
    clip->AddClip("Enemies/TurretSweep");
    f.Frames(2);
    EXPECT_FALSE(clip->IsPlaying());

    enemy->SetPosition({0, f.CameraY(), 0});
    f.Frames(2);
    EXPECT_TRUE(clip->IsPlaying());

    flight->SetActive(false);  // say its path hid it
    enemy->SetPosition({0, f.CameraY() - 40, 0});
    f.Frames(2);
    EXPECT_FALSE(clip->IsPlaying());
    // Leaving the view does two things: it stops the clip and switches the clip's object back on,
    // even though that object was hidden at the time.
    EXPECT_TRUE(flight->ActiveSelf());
}

TEST(EnemyTriggerEvent, OneMainGunBulletKnocksThePartOff) {
    for (const char* tag : {"PlayerBullet", "WingBullet", "Untagged"}) {
        SCOPED_TRACE(tag);
        EnemyFixture f;
        GameObject* part = GameObject::Create("Shield");
        part->SetLayer("EnemyPlane");
        part->SetPosition({0, f.CameraY(), 0});
        part->AddComponent<engine::BoxCollider>()->size = {1, 1};
        part->AddComponent<mokiri::EnemyTriggerEvent>();
        // The shot lies right on the part, so they overlap from the first frame and the tag alone
        // decides the result.
        GameObject* shot = f.Toucher(tag, part->Position());
        f.Frames(2);
        const bool knocked = std::string_view(tag) == "PlayerBullet";
        // Part and bullet go together: with PlayerBullet both end up switched off, with the other
        // two tags both stay on.
        EXPECT_EQ(part->ActiveSelf(), !knocked);
        EXPECT_EQ(shot->ActiveSelf(), !knocked);
    }
}

TEST(EnemyDeleteEvent, TheClipEventRemovesTheEnemy) {
    EnemyFixture f;
    GameObject* enemy = GameObject::Create("Goblin");
    enemy->AddComponent<mokiri::EnemyDeleteEvent>();
    // The reference turns false once the object is gone, while the raw pointer must not be used
    // after the next frame.
    engine::Ref<GameObject> ref(enemy);
    EXPECT_EQ(enemy->SendMessage("DeleteThisObject"), 1);
    f.Frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace testing_combat
