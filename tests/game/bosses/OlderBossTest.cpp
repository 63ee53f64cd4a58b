// The older boss without parts: bullets cost it five health each and shrink its bar; the
// bullet after its health is gone opens the warp zone and ends boss time.
#include <gtest/gtest.h>

#include "../flight/FlightFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/Boss.h"

namespace {

using engine::GameObject;

TEST(OlderBoss, BulletsWearItDownThenTheWarpZoneOpens) {
    flighttest::FlightFixture f;
    GameObject* root = GameObject::Create("OldBoss");
    auto* boss = root->AddComponent<mokiri::Boss>();
    GameObject* bar = GameObject::Create("HealthBar", root);
    GameObject* hit = GameObject::Create("BossHit", root);
    auto* hitSprite = hit->AddComponent<engine::SpriteRenderer>();
    // The flash starts switched off, so finding it enabled later can only be the work of a hit.
    hitSprite->SetEnabled(false);
    GameObject* warp = GameObject::Create("WarpZone");
    warp->AddComponent<engine::SpriteRenderer>()->SetEnabled(false);
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->SetTag("PlayerBullet");
    auto* bulletCollider = bullet->AddComponent<engine::BoxCollider>();
    GameObject* other = GameObject::Create("Other");
    other->SetTag("Enemy");
    auto* otherCollider = other->AddComponent<engine::BoxCollider>();
    f.Frames(1);
    auto* scroll = mokiri::GameManager::Instance();
    // Set by hand so that the end of the fight has something to clear.
    scroll->bossTime = true;

    // Trigger calls are made directly, so no collider has to overlap or move; only the tag of the
    // object passed in differs between the two.
    engine::ComponentAccess::TriggerEnter(*boss, *otherCollider);
    EXPECT_EQ(boss->health, 400) << "only the main gun's bullets count";
    engine::ComponentAccess::TriggerEnter(*boss, *bulletCollider);
    EXPECT_EQ(boss->health, 395);
    EXPECT_FALSE(bullet->ActiveSelf());
    // One hit takes 5 of 400 health, which is 0.0125 of the bar, so bar and health both run out
    // after 80 bullets.
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 1 - 0.0125f);
    EXPECT_TRUE(hitSprite->Enabled());
    // Ten frames are about 0.167 s, just past the flash's end.
    f.Frames(10);
    EXPECT_FALSE(hitSprite->Enabled()) << "the hit flash lasts 0.15 s";

    // Skips the remaining hits. The bullet is inactive by now, but the direct call still delivers
    // its collider.
    boss->health = 0;
    engine::ComponentAccess::TriggerEnter(*boss, *bulletCollider);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(scroll->bossTime);
    // The zone began as a root object; hanging it under the camera makes it travel with the view.
    EXPECT_EQ(warp->Parent(), &f.camera->gameObject());
    EXPECT_TRUE(warp->GetComponent<engine::SpriteRenderer>()->Enabled());
    f.Frames(70);
    // The routine is looked for on the level generator, since the boss's own object is already
    // switched off.
    EXPECT_TRUE(mokiri::LevelGenerator::Instance()->IsRoutineRunning("LoadNextStage")) << "the next stage loads";
}

TEST(OlderBoss, SummonedItShowsTheBannerThenComesAtItsSpeed) {
    flighttest::FlightFixture f;
    auto* boss = GameObject::Create("OldBoss")->AddComponent<mokiri::Boss>();
    boss->bgMovingSpeed = 3.0f;
    auto* banner = GameObject::Create("BossTime")->AddComponent<engine::SpriteRenderer>();
    banner->SetEnabled(false);
    GameObject* tepach = GameObject::Create("BossTepach", &f.camera->gameObject());
    tepach->SetActive(false);
    f.Frames(1);
    auto* scroll = mokiri::GameManager::Instance();
    // Starts above the boss's bgMovingSpeed of 3, so the scroll has to slow down to reach it.
    scroll->speed = 4.0f;

    boss->SummonBoss();
    EXPECT_TRUE(banner->Enabled());
    f.Frames(92);  // past 1.5 s
    EXPECT_FALSE(banner->Enabled());
    EXPECT_FALSE(tepach->ActiveSelf());
    // 134 frames in all, about 2.23 s; the check before it shows that BossTepach does not appear
    // together with the banner's end.
    f.Frames(42);  // past 2.2 s
    EXPECT_TRUE(tepach->ActiveSelf());
    EXPECT_LT(scroll->speed, 4.0f);
    // Going from 4 to 3 in steps of 0.2 takes five frames, so ten more also prove that the slowing
    // stops at 3 and does not run below it.
    f.Frames(10);
    EXPECT_FLOAT_EQ(scroll->speed, 3.0f) << "0.2 a frame";
}

}  // namespace
