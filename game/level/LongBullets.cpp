/*
 * Fires a gun's bullets one after another as a timed routine. Start hands over to SpawnWave, which
 * walks the children in order, asks GunShown before each launch, and ends by detaching and
 * destroying its own object.
 */
#include "game/level/LongBullets.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "game/level/Launches.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::ExpectedRoutine<LongBullets> kSpawnWave{"SpawnWave"};
}

void LongBullets::Start() { StartRoutine(SpawnWave(), kSpawnWave); }

bool LongBullets::GunShown() const {
    const engine::GameObject* gun = &gameObject();
    for (int i = 0; i < kGunLevelsUp && gun; ++i) gun = gun->Parent();
    const engine::GameObject* shown = gun ? gun->Child(0) : nullptr;
    return shown && shown->ActiveInHierarchy();
}

engine::Routine LongBullets::SpawnWave() {
    engine::GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        engine::GameObject* bullet = self.Child(i);
        // The gun is checked anew for each bullet, so hiding it midway stops the rest. The wait
        // below runs either way: four children at the default 0.35 take 1.4 seconds.
        if (bullet && GunShown() && launches::Launch(*bullet)) PlayCue(Cue::Play_BossMainGunFire);
        co_await engine::Wait(timeBetweenSpawn);
    }
    // Detaching has to follow the loop, because GunShown climbs the parents.
    self.SetParent(nullptr);
    co_await engine::Wait(launches::FirstClipLength(self) + kLinger);
    engine::Destroy(&self);
}

namespace {
const engine::Register<LongBullets> kRegister = engine::Register<LongBullets>("LongBullets")
                                                    .Field("timeBetweenSpawn", &LongBullets::timeBetweenSpawn)
                                                    .Op("SpawnWave", &LongBullets::SpawnWave);
}

}  // namespace mokiri
