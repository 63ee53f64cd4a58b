/*
 * Spawns star pickups in two ways that share SpawnStar. GenerateCoins starts a routine that spaces
 * the stars out in time around the shared spawnPosition, while the registered operations go
 * through Burst, which places all its stars in one call around this object. A caller of the
 * delayed way sets spawnPosition first; the immediate way ignores that field.
 */
#include "game/bosses/BossStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Spawn.h"
#include "engine/reflect/Expected.h"

namespace mokiri {

namespace {
const engine::Expected kStarHolder{engine::NameKind::Template, "StarHolder"};
// Turns drawn from -179 to 178 degrees, as the enemies' drops.
constexpr int kMinAngle = -179, kMaxAngleExclusive = 179;

const engine::Register<BossStars> kRegister =
    engine::Register<BossStars>("BossStars")
        .Field("spawnPosition", &BossStars::spawnPosition)
        .Field("turretMinCoins", &BossStars::turretMinCoins)
        .Field("turretMaxCoins", &BossStars::turretMaxCoins)
        .Field("laserMinCoins", &BossStars::laserMinCoins)
        .Field("laserMaxCoins", &BossStars::laserMaxCoins)
        .Field("bossDeathMinCoins", &BossStars::bossDeathMinCoins)
        .Field("bossDeathMaxCoins", &BossStars::bossDeathMaxCoins)
        .Field("tankMainGunMinCoins", &BossStars::tankMainGunMinCoins)
        .Field("tankMainGunMaxCoins", &BossStars::tankMainGunMaxCoins)
        .Op("GenerateCoinsOnTurretDestroyed", &BossStars::GenerateCoinsOnTurretDestroyed)
        .Op("GenerateCoinsOnLaserDestroyed", &BossStars::GenerateCoinsOnLaserDestroyed)
        .Op("GenerateCoinsOnTankMainGunDestroyed", &BossStars::GenerateCoinsOnTankMainGunDestroyed)
        .Op("GenerateCoinsOnBossDestroyed", &BossStars::GenerateCoinsOnBossDestroyed);
}  // namespace

BossStars* BossStars::Instance() { return engine::Instance<BossStars>(); }

void BossStars::SpawnStar(engine::Vec3 centre, float spread) {
    engine::Random& random = engine::Random::Game();
    // Drawn before the spawn, so a failed spawn still uses up one random number, against three for
    // a placed star.
    const int angle = random.Range(kMinAngle, kMaxAngleExclusive);
    engine::GameObject* star = engine::Spawn(kStarHolder);
    if (!star) return;
    star->Rotate({0, 0, static_cast<float>(angle)});
    const float r1 = random.Range(-spread, spread);
    const float r2 = random.Range(-spread, spread);
    // The two offsets are independent, so stars fill a square, not a circle: with a spread of 6 a
    // corner star lies about 8.5 from the centre. The centre's own z is dropped in favour of
    // kStarDepth.
    star->SetPosition({centre.x + r1, centre.y + r2, kStarDepth});
}

void BossStars::GenerateCoins(int min, int max) {
    // Every call starts a routine with its own count, so bursts may overlap; spawnPosition is what
    // they have in common.
    StartRoutine(GenerateCoinsWithDelay(min, max), "GenerateCoinsWithDelay");
}

engine::Routine BossStars::GenerateCoinsWithDelay(int min, int max) {
    // The count is fixed here, before the first star, unlike the position. With 5 and 10 it is 5
    // to 9; a draw of 7 puts the last star about 0.6 s after the first.
    const int n = engine::Random::Game().Range(min, max);
    for (int i = 0; i < n; ++i) {
        // Read for every star: a part destroyed meanwhile draws the rest of the burst to itself.
        SpawnStar(spawnPosition, kDelayedSpread);
        co_await engine::Wait(kStarInterval);
    }
}

void BossStars::Burst(int min, int max, float spread) {
    const int n = engine::Random::Game().Range(min, max);
    for (int i = 0; i < n; ++i) SpawnStar(gameObject().Position(), spread);
}

void BossStars::GenerateCoinsOnTurretDestroyed() { Burst(turretMinCoins, turretMaxCoins, kImmediateSpread); }
void BossStars::GenerateCoinsOnLaserDestroyed() { Burst(laserMinCoins, laserMaxCoins, kImmediateSpread); }
void BossStars::GenerateCoinsOnTankMainGunDestroyed() {
    Burst(tankMainGunMinCoins, tankMainGunMaxCoins, kImmediateSpread);
}
void BossStars::GenerateCoinsOnBossDestroyed() { Burst(bossDeathMinCoins, bossDeathMaxCoins, kBossDeathSpread); }

}  // namespace mokiri
