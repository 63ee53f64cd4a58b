#pragma once
// The gameplay scene's one maker of boss star bursts. A destroyed part writes its position into
// `spawnPosition` and asks for a delayed burst: one star every 0.1 s, each placed around the
// position read afresh as it is spawned, so bursts of parts destroyed close together all come
// out around the latest. The bursts run on this object, so they outlive the part that asked.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"

namespace mokiri {

class BossStars final : public engine::Component {
public:
    static constexpr float kStarInterval = 0.1f;
    static constexpr float kStarDepth = -45.0f;
    static constexpr float kDelayedSpread = 6.0f;  // either way along x and y
    static constexpr float kImmediateSpread = 2.0f;
    static constexpr float kBossDeathSpread = 3.0f;

    /// The scene's BossStars (found again after a scene load), or null.
    static BossStars* Instance();

    engine::Vec3 spawnPosition{};
    // Star counts of the immediate bursts: minimum included, maximum excluded.
    int turretMinCoins = 5, turretMaxCoins = 10;
    int laserMinCoins = 10, laserMaxCoins = 15;
    int bossDeathMinCoins = 25, bossDeathMaxCoins = 30;
    int tankMainGunMinCoins = 12, tankMainGunMaxCoins = 17;

    /// A delayed burst of `min` to `max` − 1 stars around `spawnPosition`, run on this object.
    void GenerateCoins(int min, int max);
    engine::Routine GenerateCoinsWithDelay(int min, int max);

    // Immediate bursts around this object itself (for animation events of the content).
    void GenerateCoinsOnTurretDestroyed();
    void GenerateCoinsOnLaserDestroyed();
    void GenerateCoinsOnTankMainGunDestroyed();
    void GenerateCoinsOnBossDestroyed();

private:
    void SpawnStar(engine::Vec3 centre, float spread);
    void Burst(int min, int max, float spread);
};

}  // namespace mokiri
