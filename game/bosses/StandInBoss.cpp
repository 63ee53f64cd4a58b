/*
 * Runs a boss from its descent to its defeat. AdjustSpeed starts the Arrive routine, which lowers
 * the object over several frames, collects its weak points and sets arrived last. LateUpdate does
 * nothing until then; afterwards it holds the boss at cameraOffsetY over the camera and watches
 * the weak points. When none is left it sets defeated, clears the stage and schedules
 * DestroyTerrains. SetCameraOffsetY has to run before the arrival ends, or the boss is held at its
 * default offset of 0.
 */
#include "game/bosses/StandInBoss.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/combat/Enemy.h"
#include "game/flight/PlaneManager.h"
#include "game/level/LevelGenerator.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::ExpectedOperation<StandInBoss> kDestroyTerrains{"DestroyTerrains"};
const engine::Expected kBossDeath{engine::NameKind::ClipName, "BossDeath"};
const engine::Register<StandInBoss> kRegister = engine::Register<StandInBoss>("StandInBoss")
                                                    .Field("availableTerrainType", &StandInBoss::availableTerrainType)
                                                    .Field("arrivalSeconds", &StandInBoss::arrivalSeconds)
                                                    .Field("arrivalHeight", &StandInBoss::arrivalHeight)
                                                    .Field("nextStageDelay", &StandInBoss::nextStageDelay)
                                                    .Field("arrived", &StandInBoss::arrived)
                                                    .Field("defeated", &StandInBoss::defeated)
                                                    .Op("GetAvailableTerrainType",
                                                        &StandInBoss::GetAvailableTerrainType)
                                                    .Op("AdjustSpeed", &StandInBoss::AdjustSpeed)
                                                    .Op("SetCameraOffsetY", &StandInBoss::SetCameraOffsetY)
                                                    .Op("DestroyTerrains", &StandInBoss::DestroyTerrains);

float CameraY() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->gameObject().Position().y : 0.0f;
}
}  // namespace

void StandInBoss::GetAvailableTerrainType() {
    if (auto* level = LevelGenerator::Instance()) level->currentBossAvailableTerrainType = availableTerrainType;
}

void StandInBoss::AdjustSpeed() { StartRoutine(Arrive(), "Arrive"); }

engine::Routine StandInBoss::Arrive() {
    PlayCue(Cue::Play_BossMusic);
    const int offset = LevelGenerator::BossKind(LevelGenerator::currentStage).cameraOffsetY;
    const engine::Vec3 start = gameObject().Position();
    // With arrivalSeconds at 0 or less the loop is skipped, so the division by it below never
    // happens.
    for (float t = 0; t < arrivalSeconds; t += engine::Time::DeltaTime()) {
        // Eases in from above the view to its place over the camera.
        const float k = 1 - (1 - t / arrivalSeconds) * (1 - t / arrivalSeconds);
        // Both ends are worked out again each frame because the camera moves meanwhile. With a
        // start 30 above the camera, an offset of 10 and half the time gone, k is 1 - 0.5 * 0.5 =
        // 0.75 and the boss is 15 above the camera.
        const float from = CameraY() + arrivalHeight, to = CameraY() + static_cast<float>(offset);
        gameObject().SetPosition({0, from + (to - from) * k, start.z});
        co_await engine::NextFrame();
    }
    if (auto* level = LevelGenerator::Instance()) level->PositionBoss();
    // The fight begins: touches steer again.
    if (auto* plane = PlaneManager::Instance()) {
        plane->dontSlowTime = 0;
        plane->bossTimePart = false;
    }
    // Emptied first so that a second arrival does not list the same points twice.
    weakPoints_.clear();
    for (Enemy* e : gameObject().GetComponentsInChildren<Enemy>(true)) weakPoints_.emplace_back(e);
    arrived = true;
}

void StandInBoss::SetCameraOffsetY() {
    if (auto* level = LevelGenerator::Instance()) cameraOffsetY = level->currentBossCameraOffsetY;
}

bool StandInBoss::WeakPointsLeft() const {
    // A reference that has gone empty counts as destroyed. An empty list gives false too, so a
    // boss without weak points is defeated in its first LateUpdate after arriving.
    for (const engine::Ref<Enemy>& e : weakPoints_)
        if (e && !e->dead) return true;  // a point hit to exactly 0 still stands
    return false;
}

void StandInBoss::LateUpdate() {
    if (!arrived) return;
    const engine::Vec3 p = gameObject().Position();
    gameObject().SetPosition({p.x, CameraY() + static_cast<float>(cameraOffsetY), p.z});
    // The defeated flag lets the ending below run once, while the line above keeps moving the boss
    // with the camera during the death clip.
    if (defeated || WeakPointsLeft()) return;
    defeated = true;
    PlayCue(Cue::Stop_BossMusic);
    PlayCue(Cue::Play_BossExplosion);
    if (auto* a = gameObject().GetComponent<engine::Animation>()) a->Play(kBossDeath);
    if (auto* level = LevelGenerator::Instance()) level->StageClear();
    Invoke(kDestroyTerrains, nextStageDelay);
}

void StandInBoss::DestroyTerrains() {
    if (auto* level = LevelGenerator::Instance()) level->DestroyTerrains();
}

}  // namespace mokiri
