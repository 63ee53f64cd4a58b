// The shipped boss templates fought to their end: the level generator summons and calls each
// level's boss, its arrival clip starts the first wave, its parts fire, fall wave by wave and
// break their wings, and the main gun's death plays the boss's end and clears the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/parts/BossPart.h"
#include "game/bosses/parts/SmallWingTurretBullet.h"
#include "game/combat/MainGunFireEvent.h"
#include "game/level/LevelGenerator.h"

namespace {

using bosstest::BossFixture;
using engine::GameObject;
using mokiri::BossPlane;
using mokiri::LevelGenerator;
using Part = mokiri::BossPartOf<mokiri::MainFlight>;

bool Awake(const GameObject& part) { return part.GetComponent<engine::Collider>()->Enabled(); }

int LiveShots(const engine::Scene& scene) {
    int n = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (!scene.Root(i)->Destroying() && scene.Root(i)->GetComponent<mokiri::SmallWingTurretBullet>()) ++n;
    return n;
}

TEST(BossContent, EachBossPlaneLevelIsFoughtToAClearedStage) {
    for (int bossLevel = 1; bossLevel <= 3; ++bossLevel) {
        SCOPED_TRACE("boss plane level " + std::to_string(bossLevel));
        BossFixture f;
        f.Fly();
        // The plane keeps flying through the turrets' fire: a downed plane would hold the main gun.
        mokiri::MokiriPlane::health = 1000000;
        const int stage = 3 * bossLevel - 2;
        LevelGenerator::currentStage = stage;
        LevelGenerator::currentBossPlaneLevel = bossLevel;
        LevelGenerator* level = LevelGenerator::Instance();
        level->warpZone = "Stage/WarpZone";  // as every stage scene sets it
        level->SummoningBoss();
        GameObject* holder = level->currentBoss.Get();
        ASSERT_NE(holder, nullptr);
        auto* boss = holder->GetComponent<BossPlane>();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->bossLevel, bossLevel);
        EXPECT_EQ(level->currentBossAvailableTerrainType, -1) << "a plane flies over any ground";
        for (const std::string& path : mokiri::kPlaneBoss.ColourPaths()) {
            const GameObject* o = holder->Find(path);
            EXPECT_TRUE(o && o->GetComponent<engine::SpriteRenderer>()) << "colour list: " << path;
        }

        level->CallBoss();
        f.Seconds(8);
        ASSERT_TRUE(boss->bossCanMove) << "arrived and riding along";
        // The parts are shot down by hand below; the plane holds its fire so that only those hits count.
        f.plane->isShooting = false;
        EXPECT_EQ(f.Cues("Play_BossMusic"), 1) << "the arrival clip's Ready";

        std::vector<GameObject*> parts;
        for (const auto& p : boss->ActiveParts()) parts.push_back(p.Get());
        const mokiri::WaveSizes waves = mokiri::kPlaneBoss.Waves(bossLevel);
        ASSERT_EQ(parts.size(), static_cast<std::size_t>(waves.first + waves.second + waves.third));
        int total = 0;
        for (GameObject* p : parts) {
            ASSERT_NE(p, nullptr);
            ASSERT_NE(p->GetComponent<Part>(), nullptr) << p->Name() << " is no weapon part";
            total += p->GetComponent<Part>()->health;
        }
        EXPECT_EQ(total, boss->health) << "every health field the boss counts belongs to a listed part";
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(Awake(*parts[i]), static_cast<int>(i) < waves.first) << "part " << i << " " << parts[i]->Name();

        int shots = 0;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            f.Frames(1);
            shots = std::max(shots, LiveShots(*f.engine.ActiveScene()));
        }
        EXPECT_GT(shots, 0) << "the first wave's turrets fire";

        const auto shootDown = [&](std::size_t from, int count) {
            for (std::size_t i = from; i < from + static_cast<std::size_t>(count); ++i) {
                Part* part = parts[i]->GetComponent<Part>();
                if (part->Destroyed()) continue;  // the plane's own shots got there first
                ASSERT_TRUE(Awake(*parts[i])) << parts[i]->Name();
                part->TakeDamage(part->health);
                EXPECT_TRUE(part->Destroyed()) << parts[i]->Name();
                EXPECT_FALSE(parts[i]->Parent()->ActiveSelf()) << parts[i]->Name() << " is gone";
            }
        };
        shootDown(0, waves.first);
        EXPECT_FALSE(Awake(*parts[static_cast<std::size_t>(waves.first)])) << "the next wave waits 0.75 s";
        f.Seconds(0.8);
        EXPECT_TRUE(Awake(*parts[static_cast<std::size_t>(waves.first)])) << "the second wave is up";
        f.Seconds(1.5);  // and fires before it falls, as in play
        shootDown(static_cast<std::size_t>(waves.first), waves.second);
        for (const char* side : {"Left", "Right"}) {
            const GameObject* wing = holder->Find(std::string("AnimationHolder/PlaneWing") + side + "Holder");
            EXPECT_FALSE(wing->Find("PlaneWing")->ActiveSelf()) << side << " wing broken";
            EXPECT_TRUE(wing->Find("PlaneWingDamaged")->ActiveSelf()) << side << " wing broken";
        }
        f.Seconds(3);
        GameObject* mainGun = parts.back();
        EXPECT_TRUE(Awake(*mainGun));
        EXPECT_EQ(boss->currentWave, 1);
        const engine::Ref<GameObject> unique = mainGun->GetComponent<mokiri::MainGunFireEvent>()->gun;
        ASSERT_TRUE(unique) << "the main gun's unique weapon is out";
        EXPECT_TRUE(unique->ActiveInHierarchy());
        mainGun->GetComponent<Part>()->TakeDamage(mainGun->GetComponent<Part>()->health);
        EXPECT_TRUE(mainGun->Find("BodyDamaged")->ActiveSelf());
        f.Seconds(4);
        EXPECT_FALSE(holder->Find("AnimationHolder/PlaneBodyHolder")->ActiveSelf()) << "gone in its last blast";
        EXPECT_FALSE(unique && unique->ActiveInHierarchy()) << "the gun's death cleared its weapon";
        f.Seconds(6.8);
        EXPECT_TRUE(level->stageCleared);
        const GameObject* warp = f.camera->gameObject().Find("WarpZone");
        ASSERT_NE(warp, nullptr) << "the warp zone opens over the view";
        EXPECT_NEAR(warp->LocalScale().x, 1, 1e-3) << "open by now";
        f.Seconds(4.2);
        EXPECT_EQ(LevelGenerator::currentStage, stage + 1);
    }
}

}  // namespace
