/*
 * Runs a boss fight from set-up to clean-up, written once as a template over the flight family F.
 * Start fixes the healths and wave sizes that later steps rely on, and AdjustSpeed starts a
 * routine that matches the scroll, has the level place the boss and gives control back to the
 * player. The waves then wake slices of one part list. DestroyBoss starts a chain of delayed calls
 * made by name, ending with the boss object's destruction. The level, scroll, popups and player
 * objects are fetched and checked for null at each use.
 */
#include "game/bosses/BossController.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/flight/FlightFamilies.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {

using engine::GameObject;
using engine::NameKind;

// The clips every boss body plays.
const engine::Expected kDeathAnimation{NameKind::ClipName, "DeathAnimation"};
const engine::Expected kPlaneMovementClip{NameKind::ClipName, kPlaneBoss.movementClip};
const engine::Expected kTankMovementClip{NameKind::ClipName, kTankBoss.movementClip};
constexpr std::string_view kHealthBar = "BossHealthBar";  // the boss HUD's filled image
constexpr std::string_view kFireAway = "FireAway";
// This name and the next three go to Invoke and match the operation names in Registration; rename
// them together.
constexpr std::string_view kStopBossExplosion = "StopBossExplosion";
constexpr std::string_view kBossDestroyed = "BossDestroyed";
constexpr std::string_view kResetCameraPosition = "ResetCameraPosition";
constexpr std::string_view kStartLoadNewStage = "StartLoadNewStage";
constexpr int kPlaneDeathPopupType = 5;
// Local to the camera object, under which the warp zone is spawned.
constexpr engine::Vec3 kWarpZonePlace{0, 3.75f, 27};
// Both delays count from BossDestroyed, so the stage is cleared one second before the boss object
// is destroyed.
constexpr float kCameraResetDelay = 0.5f;
constexpr float kNextStageDelay = 1.5f;

// The body is the root's first child. The result is null without that child or without its
// Animation, and callers check it.
engine::Animation* BodyAnimation(const GameObject& boss) {
    GameObject* body = boss.Child(0);
    return body ? body->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

template <class F>
typename F::Boss* BossControllerOf<F>::Of(const GameObject& part) {
    return part.GetComponentInParent<Boss>();
}

template <class F>
const std::vector<engine::Ref<GameObject>>& BossControllerOf<F>::ActiveParts() const {
    // Gives the default case something to return by reference.
    static const std::vector<engine::Ref<GameObject>> kNoParts;
    switch (bossLevel) {
        case 1: return TurretsLevel1;
        case 2: return TurretsLevel2;
        case 3: return TurretsLevel3;
        default: return kNoParts;
    }
}

template <class F>
void BossControllerOf<F>::Start() {
    const int stage = F::Level::currentStage;
    if (stage >= kTintFromStage) Tint();
    RaisePartHealths(stage, F::Plane::levels[Upgrade::MainGun]);
    if (engine::Camera* main = engine::Camera::Main()) camera.Reset(&main->gameObject());
    healthBar.Reset(engine::FindObject(kHealthBar));
    if (!healthBar) engine::Log("Boss", design_->kind, ": no ", kHealthBar, " to show the health on");
    if (bossLevel < 1 || bossLevel > 3)
        engine::Log("Boss", design_->kind, ": boss level ", bossLevel, " has no part list; no part will wake");
    // A level outside 1 to 3 still gets level 3's sizes here, while ActiveParts gives it an empty
    // list.
    const WaveSizes& waves = design_->Waves(bossLevel);
    turretsFirstWave = waves.first;
    turretsSecondWave = waves.second;
    turretsThirdWave = waves.third;
    currentWave = turretsFirstWave;
    // Integer division: a second wave of 8 gives 4 a wing, and the tank's 5 gives 2, with the odd
    // part in neither count.
    leftWingCount = rightWingCount = turretsSecondWave / 2;
    SetHealthBar();
}

template <class F>
void BossControllerOf<F>::Tint() {
    // One colour is drawn for the whole boss. The 6 is the size of kBossColors and has to change
    // with it.
    const engine::Color tint = kBossColors[static_cast<std::size_t>(engine::Random::Game().Range(0, 6))];
    for (const std::string& path : design_->ColourPaths()) {
        GameObject* o = gameObject().Find(path);
        if (auto* sprite = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr)
            sprite->color = tint;
        else
            engine::Log("Boss", design_->kind, ": no sprite at ", path, " to tint");
    }
}

template <class F>
void BossControllerOf<F>::RaisePartHealths(int stage, int mainGunLevel) {
    // factorX is negative by default, so a better main gun means less health: level 3 gives 3 *
    // -20 = -60.
    const int upgradeTerm = mainGunLevel * factorX;
    // From stage 10 on the gain grows with the stage; the division is in single precision and
    // truncated before the upgrade term, as the first stages' gains are whole numbers too.
    const int partGain = stage < kTintFromStage
                             ? factorY + upgradeTerm
                             : static_cast<int>(static_cast<float>(stage * factorY) / 9.0f) + upgradeTerm;
    // The main gun gains one and a half times factorY. With upgrade level 3, stage 5 gives 1950 -
    // 60 = 1890 against 1240 for other parts; stage 12 gives 2600 - 60 = 2540 against 1733 - 60 =
    // 1673.
    const int mainGunGain = stage < kTintFromStage
                                ? static_cast<int>(static_cast<float>(factorY) * 1.5f + static_cast<float>(upgradeTerm))
                                : static_cast<int>(static_cast<float>(factorY) * 1.5f * static_cast<float>(stage) /
                                                   9.0f) +
                                      upgradeTerm;
    // A field the template leaves at 0 has no part behind it: it stays 0.
    int total = 0;
    // Raises the fields in place, so a second run would add the gain twice. A paired part with
    // base 100 and gain 1240 becomes 1340 and adds 2680 to the total.
    for (const PartHealthRow& row : design_->partHealths) {
        int& value = this->*row.field;
        if (value != 0) value += partGain;
        total += row.parts * value;
    }
    if (mainGunHealth != 0) mainGunHealth += mainGunGain;
    total += mainGunHealth;
    health = healthStart = total;
}

template <class F>
void BossControllerOf<F>::SetHealthBar() {
    // A boss without any part health shows an empty bar instead of dividing by zero.
    healthFillRate = healthStart != 0 ? static_cast<float>(health) / static_cast<float>(healthStart) : 0.0f;
    if (auto* image = healthBar ? healthBar->GetComponent<engine::Image>() : nullptr)
        image->SetFillAmount(healthFillRate);
}

template <class F>
void BossControllerOf<F>::GetAvailableTerrainType() {
    if (auto* level = F::Level::Instance()) level->currentBossAvailableTerrainType = availableTerrainType;
}

template <class F>
void BossControllerOf<F>::AdjustSpeed() {
    StartRoutine(AdjustCameraSpeedForBoss(), "AdjustCameraSpeedForBoss");
}

template <class F>
engine::Routine BossControllerOf<F>::AdjustCameraSpeedForBoss() {
    co_await engine::Wait(kArrivalWait);
    for (;;) {
        auto* scroll = F::Scroll::Instance();
        // Exact comparison works because MoveTowards stops on the target: from 6 to 4 takes about
        // ten frames. Without a scroll rig the loop ends and the boss still arrives.
        if (!scroll || scroll->speed == bgMovingSpeed) break;
        co_await engine::NextFrame();
        // Fetched again, since the rig may have gone during the wait.
        if ((scroll = F::Scroll::Instance()))
            scroll->speed = engine::MoveTowards(scroll->speed, bgMovingSpeed, kSpeedStep);
    }
    if (auto* level = F::Level::Instance()) level->PositionBoss();
    if (engine::Animation* body = BodyAnimation(gameObject())) {
        body->Play();
        body->PlayQueued(design_->movementClip);
    }
    if (design_->movementSoundOnArrival) PlayCue(*design_->movementSoundOnArrival);
    // The fight begins: the player flies and shoots again.
    if (auto* plane = F::Controller::Instance()) {
        plane->dontSlowTime = 0;
        plane->gameActive = true;
        plane->isShooting = true;
        plane->bossTimePart = false;
        if (auto* popups = F::Popups::Instance()) popups->NormalDialog();
        plane->ResetCoordinates();
    }
}

template <class F>
void BossControllerOf<F>::SetCameraOffsetY() {
    // Read before bossCanMove is set, so LateUpdate starts with the level's offset.
    if (auto* level = F::Level::Instance()) cameraOffsetY = level->currentBossCameraOffsetY;
    bossCanMove = true;
}

template <class F>
void BossControllerOf<F>::LateUpdate() {
    // After the scroll rig's own late step, so the boss holds its place on screen this frame.
    if (!bossCanMove || !camera) return;
    const engine::Vec3 p = gameObject().Position();
    gameObject().SetPosition({p.x, camera->Position().y + static_cast<float>(cameraOffsetY), p.z});
}

template <class F>
void BossControllerOf<F>::Wake(int first, int count) {
    // The waves lie end to end in one list: sizes 3, 4 and 1 take indices 0 to 2, 3 to 6 and 7.
    const auto& parts = ActiveParts();
    for (int i = first; i < first + count; ++i) {
        GameObject* part = i >= 0 && i < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(i)].Get()
                                                                        : nullptr;
        if (!part) {
            // An empty list stays silent here because Start has already logged the bad level.
            if (!parts.empty()) engine::Log("Boss", design_->kind, ": no part at ", i, " of level ", bossLevel);
            continue;
        }
        if (auto* collider = part->GetComponent<engine::Collider>()) collider->SetEnabled(true);
        part->SendMessage(kFireAway);
    }
}

template <class F>
void BossControllerOf<F>::FireAway() {
    Wake(0, turretsFirstWave);
}

template <class F>
engine::Routine BossControllerOf<F>::WakeWave(int first, int count) {
    co_await engine::Wait(kWaveDelay);
    Wake(first, count);
    // Until the delay is over, currentWave still holds the previous wave's count.
    currentWave = count;
}

template <class F>
void BossControllerOf<F>::EnableSecondWave() {
    StartRoutine(WakeWave(turretsFirstWave, turretsSecondWave), "EnableSecondWave");
}

template <class F>
void BossControllerOf<F>::EnableThirdWave() {
    StartRoutine(WakeWave(turretsFirstWave + turretsSecondWave, turretsThirdWave), "EnableThirdWave");
}

template <class F>
void BossControllerOf<F>::DestroyBoss() {
    if (auto* popups = F::Popups::Instance()) popups->bossDestroyed = true;
    PlayCue(design_->movementSoundStop);
    PlayCue(Cue::Stop_BossMusic);
    PlayCue(Cue::Play_BossExplosion);
    auto* plane = F::Controller::Instance();
    if (!design_->leftBehind) {
        if (engine::Animation* body = BodyAnimation(gameObject())) body->Play(kDeathAnimation);
        F::Popups::popupType = kPlaneDeathPopupType;
    } else {
        const engine::Vec3 p = gameObject().Position();
        gameObject().SetPosition({p.x, p.y, p.z + kWreckPushZ});
        // Otherwise LateUpdate would keep moving the wreck along with the camera.
        bossCanMove = false;
        if (engine::Animation* body = BodyAnimation(gameObject())) body->Stop();
        if (auto* mokiri = F::Plane::Instance())
            StartRoutine(mokiri->MoveCameraSlowly(kWreckScrollSpeed), "MoveCameraSlowly");
    }
    // Lifting the finger no longer slows time: the fight is over.
    if (plane) plane->dontSlowTime = 2;
    // Counted from now, the plane's explosion stops at 5 s, the warp zone opens at 9, the stage
    // clears at 9.5 and the boss goes at 10.5. For ship and tank it is 7, 11, 11.5 and 12.5.
    Invoke(kBossDestroyed, design_->destroyedDelay);
    Invoke(kStopBossExplosion, design_->stopExplosionDelay);
}

template <class F>
void BossControllerOf<F>::StopBossExplosion() {
    PlayCue(Cue::Stop_BossExplosion);
}

template <class F>
void BossControllerOf<F>::BossDestroyed() {
    auto* level = F::Level::Instance();
    engine::Camera* main = engine::Camera::Main();
    if (level && main && !level->warpZone.empty()) {
        if (GameObject* warp = engine::Spawn(level->warpZone, &main->gameObject()))
            warp->SetLocalPosition(kWarpZonePlace);
    } else {
        engine::Log("Boss", design_->kind, ": no warp zone to open");
    }
    // Scheduled even when no warp zone opened, so the stage still ends.
    Invoke(kResetCameraPosition, kCameraResetDelay);
    Invoke(kStartLoadNewStage, kNextStageDelay);
    if (auto* scroll = F::Scroll::Instance()) scroll->bossTime = false;
}

template <class F>
void BossControllerOf<F>::ResetCameraPosition() {
    if (engine::Camera* main = engine::Camera::Main()) {
        GameObject& cam = main->gameObject();
        // The camera's parent is moved, not the camera; without a parent nothing moves.
        if (GameObject* rig = cam.Parent()) {
            // The wreck of a ship or tank was left behind with the rig's own depth.
            const float z = design_->leftBehind ? rig->Position().z : cam.Position().z;
            rig->SetPosition({0, 0, z});
        }
    }
    if (auto* scroll = F::Scroll::Instance()) scroll->speed = 0;
    if (auto* level = F::Level::Instance()) level->StageClear();
}

template <class F>
void BossControllerOf<F>::StartLoadNewStage() {
    // Nothing after this line touches the boss's own members.
    engine::Destroy(&gameObject());
    if (auto* level = F::Level::Instance()) level->DestroyTerrains();
}

// The member bodies are in this source file, so another flight family needs its own line here to
// link.
template class BossControllerOf<MainFlight>;
template class BossControllerOf<TutorialFlight>;

}  // namespace mokiri
