#pragma once
// A shipped boss template fought through the flight fixture step by step: the level generator
// summons and calls the boss of a kind and level, its arrival clip starts the first wave, and the
// parts are shot down wave by wave by hand while the plane holds its fire. Each kind's test adds
// what only its kind shows (its wings, its end).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/parts/BossPart.h"
#include "game/bosses/parts/SmallWingTurretBullet.h"
#include "game/combat/MainGunFireEvent.h"
#include "game/level/LevelGenerator.h"

namespace bosstest {

using Part = mokiri::BossPartOf<mokiri::MainFlight>;

inline bool Awake(const GameObject& part) { return part.GetComponent<engine::Collider>()->Enabled(); }

inline int LiveShots(const engine::Scene& scene) {
    int n = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (!scene.Root(i)->Destroying() && scene.Root(i)->GetComponent<mokiri::SmallWingTurretBullet>()) ++n;
    return n;
}

template <class Boss>
struct ContentFight {
    BossFixture f;
    mokiri::LevelGenerator* level = nullptr;
    GameObject* holder = nullptr;
    Boss* boss = nullptr;
    std::vector<GameObject*> parts;
    mokiri::WaveSizes waves{};

    /// Summons the boss of `bossLevel` for `stage` (`levelCounter` is the generator's count of
    /// that kind), checks what its template gives the controller, calls it and lets it arrive.
    void Arrive(const mokiri::BossDesign& design, int stage, int bossLevel, int& levelCounter, int terrainType) {
        f.Fly();
        // The plane keeps flying through the parts' fire: a downed plane would hold the main gun.
        mokiri::MokiriPlane::health = 1000000;
        mokiri::LevelGenerator::currentStage = stage;
        levelCounter = bossLevel;
        level = mokiri::LevelGenerator::Instance();
        level->warpZone = "Stage/WarpZone";  // as every stage scene sets it
        level->SummoningBoss();
        holder = level->currentBoss.Get();
        ASSERT_NE(holder, nullptr);
        boss = holder->GetComponent<Boss>();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->bossLevel, bossLevel);
        EXPECT_EQ(level->currentBossAvailableTerrainType, terrainType) << "the ground laid under the boss";
        for (const std::string& path : design.ColourPaths()) {
            const GameObject* o = holder->Find(path);
            EXPECT_TRUE(o && o->GetComponent<engine::SpriteRenderer>()) << "colour list: " << path;
        }

        level->CallBoss();
        f.Seconds(8);
        ASSERT_TRUE(boss->bossCanMove) << "arrived and riding along";
        // The parts are shot down by hand; the plane holds its fire so that only those hits count.
        f.plane->isShooting = false;
        EXPECT_EQ(f.Cues("Play_BossMusic"), 1) << "the arrival clip's Ready";

        for (const auto& p : boss->ActiveParts()) parts.push_back(p.Get());
        waves = design.Waves(bossLevel);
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
    }

    /// Three seconds of the first wave: its turrets' shots fly.
    void FirstWaveFires() {
        int shots = 0;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            f.Frames(1);
            shots = std::max(shots, LiveShots(*f.engine.ActiveScene()));
        }
        EXPECT_GT(shots, 0) << "the first wave's turrets fire";
    }

    void ShootDown(std::size_t from, int count) {
        for (std::size_t i = from; i < from + static_cast<std::size_t>(count); ++i) {
            Part* part = parts[i]->GetComponent<Part>();
            if (part->Destroyed()) continue;  // the plane's own shots got there first
            ASSERT_TRUE(Awake(*parts[i])) << parts[i]->Name();
            part->TakeDamage(part->health);
            EXPECT_TRUE(part->Destroyed()) << parts[i]->Name();
            EXPECT_FALSE(parts[i]->Parent()->ActiveSelf()) << parts[i]->Name() << " is gone";
        }
    }

    /// Both waves of parts shot down, the second waking 0.75 s after the first falls and firing
    /// before it falls in turn, as in play.
    void ShootDownWaves() {
        const auto second = static_cast<std::size_t>(waves.first);
        ASSERT_NO_FATAL_FAILURE(ShootDown(0, waves.first));
        EXPECT_FALSE(Awake(*parts[second])) << "the next wave waits 0.75 s";
        f.Seconds(0.8);
        EXPECT_TRUE(Awake(*parts[second])) << "the second wave is up";
        f.Seconds(1.5);
        ASSERT_NO_FATAL_FAILURE(ShootDown(second, waves.second));
    }

    /// The third wave up, 0.75 s after the second fell: the main gun out, firing.
    GameObject* MainGunOut() {
        f.Seconds(3);
        GameObject* mainGun = parts.back();
        EXPECT_TRUE(Awake(*mainGun));
        EXPECT_EQ(boss->currentWave, 1);
        return mainGun;
    }

    /// The main gun shot down: the boss's end begins.
    void ShootDownMainGun(GameObject& mainGun) {
        mainGun.GetComponent<Part>()->TakeDamage(mainGun.GetComponent<Part>()->health);
        EXPECT_TRUE(mainGun.Find("BodyDamaged")->ActiveSelf());
    }

    /// Its unique weapon, out while the gun is (null when there is none).
    static GameObject* UniqueWeapon(const GameObject& mainGun) {
        return mainGun.GetComponent<mokiri::MainGunFireEvent>()->gun.Get();
    }
};

}  // namespace bosstest
