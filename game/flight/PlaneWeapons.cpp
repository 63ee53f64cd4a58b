// The firing side of the plane controller: the loadout by upgrade levels, pooled firing at each
// gun's cadence, and the special weapons' start and end.
#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Spawn.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/Bullet.h"
#include "game/combat/SideBullet.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PlaneManager.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
constexpr float kLaserRetractWait = 0.6f;
constexpr float kHideAfterGunsBack = 0.25f;
constexpr float kBladesExtraTime = 1.5f;
constexpr float kBombTime = 1.0f;
// From a flight icon the weapons run for fixed times (blades: their duration + 1.5 s).
constexpr float kIconLaserTime = 2.0f;
constexpr float kIconTeslaTime = 4.0f;

/// The gun-model group of a level: index into {Level1, Level2, Level3, Level4}.
constexpr int MainGunGroup(int level) { return level <= 0 ? 1 : level <= 3 ? 2 : level <= 7 ? 3 : 4; }
constexpr int WingGunGroup(int level) { return level <= 3 ? 1 : level <= 7 ? 2 : 3; }

/// Shows the chosen group and hides its siblings, so the content may leave any of them on.
GameObject* ShowOnly(GameObject* holder, const std::string& name) {
    if (!holder) return nullptr;
    GameObject* chosen = nullptr;
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        GameObject* group = holder->Child(i);
        const bool show = group->Name() == name;
        group->SetActive(show);
        if (show) chosen = group;
    }
    return chosen;
}

void CopySprite(GameObject* to, const char* fromPath) {
    GameObject* from = engine::FindPath(fromPath);
    auto* target = to ? to->GetComponent<engine::SpriteRenderer>() : nullptr;
    auto* source = from ? from->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (target && source) target->SetSprite(source->Sprite());
}
}  // namespace

void PlaneManager::DetermineGunsAndArmorLevel() {
    GameObject* holder = PlaneBodyHolder();
    GameObject* guns = holder ? holder->Find("GunsHolder") : nullptr;
    bulletPool.Reset(engine::Spawn("Bullets/BulletPool" + std::to_string(MokiriPlane::mainGunLvl)));
    activeMainGuns.Reset(ShowOnly(guns ? guns->Find("MainGuns") : nullptr,
                                  "Level" + std::to_string(MainGunGroup(MokiriPlane::mainGunLvl))));
    if (MokiriPlane::wingGunLvl >= 1) {
        wingBulletPool.Reset(engine::Spawn("Bullets/WingBulletPool" + std::to_string(MokiriPlane::wingGunLvl)));
        activeWingGuns.Reset(ShowOnly(guns ? guns->Find("WingGuns") : nullptr,
                                      "Level" + std::to_string(WingGunGroup(MokiriPlane::wingGunLvl))));
    } else if (GameObject* wing = guns ? guns->Find("WingGuns") : nullptr) {
        ShowOnly(wing, "");
    }
    GameObject* side = guns ? guns->Find("SideGuns") : nullptr;
    if (MokiriPlane::sideGunLvl >= 1) {
        sideBulletPool.Reset(engine::Spawn("Bullets/SideBulletPool" + std::to_string(MokiriPlane::sideGunLvl)));
        if (side) side->SetActive(true);
        activeSideGuns.Reset(side);
    } else if (side) {
        side->SetActive(false);
    }
    fireRate -= static_cast<float>(MokiriPlane::mainGunLvl) * kFireRateStep;
    wingFireRate -= static_cast<float>(MokiriPlane::wingGunLvl) * kFireRateStep;

    GameObject* body = planeChild.Get();
    GameObject* hit = body ? body->Child(0) : nullptr;
    if (MokiriPlane::armorLvl >= 8) {
        CopySprite(body, "PlaneReferences/MokiriPlaneArmor3Gameplay");
        CopySprite(hit, "PlaneReferences/MokiriPlaneArmor3HIT");
    } else if (MokiriPlane::armorLvl >= 4) {
        CopySprite(body, "PlaneReferences/MokiriPlaneArmor2Gameplay");
        CopySprite(hit, "PlaneReferences/MokiriPlaneArmor2HIT");
    }
}

void PlaneManager::FiringStep() {
    if (!isShooting) return;
    const float dt = engine::Time::DeltaTime();
    struct Gun {
        float& counter;
        float rate;
        bool fitted;
        void (PlaneManager::*fire)();
    };
    const std::array<Gun, 3> guns = {
        Gun{fireRateCounter, fireRate, true, &PlaneManager::FireBullet},
        Gun{wingFireRateCounter, wingFireRate, bool(wingBulletPool), &PlaneManager::FireWingBullet},
        Gun{sideFireRateCounter, sideFireRate, bool(sideBulletPool), &PlaneManager::FireSideBullet}};
    for (const Gun& gun : guns) {
        if (!gun.fitted) continue;
        if (gun.counter >= gun.rate) {
            (this->*gun.fire)();
            gun.counter = 0;  // reset, not reduced: the real period rounds up to whole frames plus one
        } else {
            gun.counter += dt;
        }
    }
}

bool PlaneManager::HandOut(GameObject* pool, int& index) {
    if (!pool || pool->ChildCount() == 0) return false;
    if (index >= static_cast<int>(pool->ChildCount())) index = 0;
    GameObject* shot = pool->Child(static_cast<std::size_t>(index));
    ++index;
    if (auto* bullet = shot->GetComponent<Bullet>()) {
        if (!bullet->available) return false;  // still in flight: this shot is lost
        bullet->initialized = true;
        return true;
    }
    if (auto* pair = shot->GetComponent<SideBullet>()) {
        if (!pair->available) return false;
        pair->initialized = true;
        return true;
    }
    return false;
}

void PlaneManager::FireBullet() {
    if (!HandOut(bulletPool.Get(), bulletIndex)) return;
    ++shotsFired;
    PlayCue(Cue::Play_FireBullet);
}

void PlaneManager::FireWingBullet() { HandOut(wingBulletPool.Get(), wingBulletIndex); }

void PlaneManager::FireSideBullet() { HandOut(sideBulletPool.Get(), sideBulletIndex); }

// ---------------------------------------------------------------- special weapons

void PlaneManager::ShowWeapon(GameObject* weapon) {
    activeWeapon.Reset(weapon);
    if (weapon) weapon->SetActive(true);
}

void PlaneManager::StartLaser() {
    dontSlowTime = 1;
    isShooting = false;
    ShowWeapon(weaponLaser.Get());
    PlayCue(Cue::Play_LaunchLaser);
    StartRoutine(TurnOffWeapon(MokiriPlane::laserDuration), "TurnOffWeapon");
}

void PlaneManager::StartTesla() {
    dontSlowTime = 1;
    isShooting = false;
    ShowWeapon(weaponTesla.Get());
    PlayCue(Cue::Play_LaunchTesla);
    StartRoutine(TurnOffWeapon(MokiriPlane::teslaDuration), "TurnOffWeapon");
}

void PlaneManager::StartBlades() {
    dontSlowTime = 1;
    ShowWeapon(weaponBlades.Get());
    if (GameObject* blades = weaponBlades.Get()) blades->SendMessage("Activate");
    PlayCue(Cue::Play_LaunchBlades);
    StartRoutine(TurnOffWeapon(MokiriPlane::bladesDuration + kBladesExtraTime), "TurnOffWeapon");
}

void PlaneManager::StartBomb() {
    dontSlowTime = 1;
    isShooting = false;
    if (GameObject* bomb = weaponBomb.Get()) bomb->SetPosition(gameObject().Position());
    ShowWeapon(weaponBomb.Get());
    PlayCue(Cue::Play_LaunchBomb);
    if (mainCamera)
        if (auto* shake = mainCamera->gameObject().GetComponent<engine::Animation>()) shake->Play();
    StartRoutine(TurnOffWeapon(kBombTime), "TurnOffWeapon");
}

void PlaneManager::StartWeaponFromIcon(const std::string& icon) {
    // The same start as from the slow-time screen, without the cue and the unit count.
    float endAfter = kBombTime;
    dontSlowTime = 1;
    if (icon == "WeaponLaser") {
        isShooting = false;
        ShowWeapon(weaponLaser.Get());
        endAfter = kIconLaserTime;
    } else if (icon == "WeaponTesla") {
        isShooting = false;
        ShowWeapon(weaponTesla.Get());
        endAfter = kIconTeslaTime;
    } else if (icon == "WeaponBlades") {
        ShowWeapon(weaponBlades.Get());
        if (GameObject* blades = weaponBlades.Get()) blades->SendMessage("Activate");
        endAfter = MokiriPlane::bladesDuration + kBladesExtraTime;
    } else {
        isShooting = false;
        if (GameObject* bomb = weaponBomb.Get()) bomb->SetPosition(gameObject().Position());
        ShowWeapon(weaponBomb.Get());
        if (mainCamera)
            if (auto* shake = mainCamera->gameObject().GetComponent<engine::Animation>()) shake->Play();
    }
    StartRoutine(TurnOffWeapon(endAfter), "TurnOffWeapon");
}

engine::Routine PlaneManager::TurnOffWeapon(float time) {
    co_await engine::Wait(time);
    GameObject* weapon = activeWeapon.Get();
    if (!weapon) co_return;
    engine::Ref<GameObject> weaponRef(weapon);
    if (weapon->Name().find("Laser") != std::string::npos) {
        GameObject* beam = weapon->Child(0);
        auto* animation = beam ? beam->GetComponent<engine::Animation>() : nullptr;
        if (auto* launch = animation ? animation->State("LaserLaunch") : nullptr) {
            launch->SetNormalizedTime(1);
            launch->SetSpeed(-1);
            animation->Play("LaserLaunch");
        }
        engine::Ref<engine::Animation> beamAnimation(animation);
        co_await engine::Wait(kLaserRetractWait);
        if (auto* launch = beamAnimation ? beamAnimation->State("LaserLaunch") : nullptr) {
            launch->SetNormalizedTime(0);
            launch->SetSpeed(1);
        }
    }
    if (MokiriPlane::health > 0) isShooting = true;
    co_await engine::Wait(kHideAfterGunsBack);
    if (GameObject* w = weaponRef.Get())
        if (w->ActiveSelf()) w->SetActive(false);
    activeWeapon.Reset();
    if (dontSlowTime == 1) dontSlowTime = 0;
}

}  // namespace mokiri
