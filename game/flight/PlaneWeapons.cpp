// The firing side of the plane controller: the loadout by upgrade levels, pooled firing at each
// gun's cadence, and the special weapons' start and end.
#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Spawn.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/Blades.h"
#include "game/flight/FlightFamilies.h"
#include "game/flight/PlaneManager.h"
#include "game/flight/PlaneTables.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
using engine::NameKind;

// What the loadout asks content for by name.
const engine::ExpectedSeries kBulletPools{NameKind::Template, "Bullets/BulletPool", 0, tables::kMaxLevel};
// Wing and side pools are numbered from 1, because level 0 means that gun is not fitted and
// DetermineGunsAndArmorLevel then spawns no pool for it. The main gun has a pool at level 0 too.
const engine::ExpectedSeries kWingBulletPools{NameKind::Template, "Bullets/WingBulletPool", 1, tables::kMaxLevel};
const engine::ExpectedSeries kSideBulletPools{NameKind::Template, "Bullets/SideBulletPool", 1, tables::kMaxLevel};
const engine::Expected kLaserLaunch{NameKind::ClipName, "LaserLaunch"};
const engine::ExpectedRoutine<PlaneManager> kTurnOffWeapon{"TurnOffWeapon"};
const engine::ExpectedOperation<Blades> kActivate{"Activate"};

// Seconds TurnOffWeapon gives the reversed launch clip before it puts the clip's state back.
constexpr float kLaserRetractWait = 0.6f;
constexpr float kHideAfterGunsBack = 0.25f;
constexpr float kBladesExtraTime = 1.5f;
// The bomb runs for this fixed time; the other weapons take theirs from the plane's durations.
constexpr float kBombTime = 1.0f;

/// The gun-model group of a level: index into {Level1, Level2, Level3, Level4}.
constexpr int MainGunGroup(int level) { return level <= 0 ? 1 : level <= 3 ? 2 : level <= 7 ? 3 : 4; }
// The caller skips wing level 0, so there is no group for an unfitted gun and the numbers run one
// below the main gun's: level 5 gives wing group 2 but main group 3.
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
    // Null when no child bears the name; by then each child has been switched off.
    return chosen;
}

// Copies the sprite only if both objects exist and carry a renderer; otherwise the target keeps
// the sprite it had.
void CopySprite(GameObject* to, const char* fromPath) {
    GameObject* from = engine::FindPath(fromPath);
    auto* target = to ? to->GetComponent<engine::SpriteRenderer>() : nullptr;
    auto* source = from ? from->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (target && source) target->SetSprite(source->Sprite());
}
}  // namespace

// Call this once per controller and before firing: the pools it spawns are what FiringStep and
// HandOut draw from, and the fire rates are lowered from their current values, so a second call
// would lower them again.
template <class F>
void PlaneManagerOf<F>::DetermineGunsAndArmorLevel() {
    GameObject* holder = PlaneBodyHolder();
    GameObject* guns = holder ? holder->Find("GunsHolder") : nullptr;
    bulletPool.Reset(engine::Spawn(kBulletPools(Plane::levels[Upgrade::MainGun])));
    activeMainGuns.Reset(ShowOnly(guns ? guns->Find("MainGuns") : nullptr,
                                  "Level" + std::to_string(MainGunGroup(Plane::levels[Upgrade::MainGun]))));
    if (Plane::levels[Upgrade::WingGun] >= 1) {
        wingBulletPool.Reset(engine::Spawn(kWingBulletPools(Plane::levels[Upgrade::WingGun])));
        activeWingGuns.Reset(ShowOnly(guns ? guns->Find("WingGuns") : nullptr,
                                      "Level" + std::to_string(WingGunGroup(Plane::levels[Upgrade::WingGun]))));
    } else if (GameObject* wing = guns ? guns->Find("WingGuns") : nullptr) {
        ShowOnly(wing, "");
    }
    GameObject* side = guns ? guns->Find("SideGuns") : nullptr;
    if (Plane::levels[Upgrade::SideGun] >= 1) {
        sideBulletPool.Reset(engine::Spawn(kSideBulletPools(Plane::levels[Upgrade::SideGun])));
        if (side) side->SetActive(true);
        activeSideGuns.Reset(side);
    } else if (side) {
        side->SetActive(false);
    }
    // Each level shortens the wait between shots: at level 10 the main gun goes from 0.425 to
    // 0.425 - 10 × 0.025 = 0.175 seconds.
    fireRate -= static_cast<float>(Plane::levels[Upgrade::MainGun]) * kFireRateStep;
    wingFireRate -= static_cast<float>(Plane::levels[Upgrade::WingGun]) * kFireRateStep;

    GameObject* body = planeChild.Get();
    // The body's first child is taken to be the sprite shown on a hit, so it has to change
    // together with the body's.
    GameObject* hit = body ? body->Child(0) : nullptr;
    // The higher tier is tested first. Levels 8 and up get the third armour look, 4 to 7 the
    // second, and 0 to 3 keep the sprites set in the content.
    if (Plane::levels[Upgrade::Armor] >= 8) {
        CopySprite(body, "PlaneReferences/MokiriPlaneArmor3Gameplay");
        CopySprite(hit, "PlaneReferences/MokiriPlaneArmor3HIT");
    } else if (Plane::levels[Upgrade::Armor] >= 4) {
        CopySprite(body, "PlaneReferences/MokiriPlaneArmor2Gameplay");
        CopySprite(hit, "PlaneReferences/MokiriPlaneArmor2HIT");
    }
}

template <class F>
void PlaneManagerOf<F>::FiringStep() {
    // The counters stand still while firing is off, so each gun resumes its wait where it stopped.
    if (!isShooting) return;
    const float dt = engine::Time::DeltaTime();
    struct Gun {
        // A reference, so that resetting or advancing it in the loop changes the controller's own
        // counter.
        float& counter;
        float rate;
        bool fitted;
        void (PlaneManagerOf::*fire)();
    };
    // A spawned pool doubles as the sign that a wing or side gun is fitted. The main gun is always
    // tried, and HandOut copes if its pool is missing.
    const std::array<Gun, 3> guns = {
        Gun{fireRateCounter, fireRate, true, &PlaneManagerOf::FireBullet},
        Gun{wingFireRateCounter, wingFireRate, bool(wingBulletPool), &PlaneManagerOf::FireWingBullet},
        Gun{sideFireRateCounter, sideFireRate, bool(sideBulletPool), &PlaneManagerOf::FireSideBullet}};
    for (const Gun& gun : guns) {
        if (!gun.fitted) continue;
        // With a rate of 0.175 and frames of 0.02 seconds, nine frames bring the counter to 0.18
        // and the tenth fires, so shots come 0.2 seconds apart.
        if (gun.counter >= gun.rate) {
            (this->*gun.fire)();
            gun.counter = 0;  // reset, not reduced: the real period rounds up to whole frames plus one
        } else {
            gun.counter += dt;
        }
    }
}

// Walks the pool as a ring. The bullet is only flagged as initialized here; it is neither moved
// nor activated by this method.
template <class F>
bool PlaneManagerOf<F>::HandOut(GameObject* pool, int& index) {
    if (!pool || pool->ChildCount() == 0) return false;
    // Wraps to the first bullet after the last; the check comes before the access, so an index
    // past the end is never used.
    if (index >= static_cast<int>(pool->ChildCount())) index = 0;
    GameObject* shot = pool->Child(static_cast<std::size_t>(index));
    // Advanced before the availability test, so a busy bullet costs one shot and the next attempt
    // tries its neighbour.
    ++index;
    if (auto* bullet = shot->GetComponent<typename F::Shot>()) {
        if (!bullet->available) return false;  // still in flight: this shot is lost
        bullet->initialized = true;
        return true;
    }
    // Pool children without the single-shot component are tried as a side-gun pair, which follows
    // the same two flags.
    if (auto* pair = shot->GetComponent<typename F::SideShot>()) {
        if (!pair->available) return false;
        pair->initialized = true;
        return true;
    }
    return false;
}

template <class F>
void PlaneManagerOf<F>::FireBullet() {
    // A lost shot is neither counted nor heard.
    if (!HandOut(bulletPool.Get(), bulletIndex)) return;
    ++shotsFired;
    PlayCue(Cue::Play_FireBullet);
}

template <class F>
void PlaneManagerOf<F>::FireWingBullet() {
    // The result is dropped: wing and side shots add nothing to shotsFired and play no cue.
    HandOut(wingBulletPool.Get(), wingBulletIndex);
}

template <class F>
void PlaneManagerOf<F>::FireSideBullet() {
    HandOut(sideBulletPool.Get(), sideBulletIndex);
}

// ---------------------------------------------------------------- special weapons

template <class F>
GameObject* PlaneManagerOf<F>::WeaponObject(SpecialWeapon weapon) const {
    // Indexed by the enum's numeric value, so this order must match the order of SpecialWeapon.
    const engine::Ref<GameObject>* objects[] = {&weaponLaser, &weaponTesla, &weaponBlades, &weaponBomb};
    return objects[static_cast<std::size_t>(weapon)]->Get();
}

template <class F>
float PlaneManagerOf<F>::WeaponTime(SpecialWeapon weapon, bool fromIcon) const {
    const SpecialWeaponRow& row = kSpecialWeapons[static_cast<std::size_t>(weapon)];
    // An icon time of zero or less means the icon has none of its own, and the unit's running time
    // below applies.
    if (fromIcon && row.iconTime > 0) return row.iconTime;
    switch (weapon) {
        case SpecialWeapon::Laser: return Plane::laserDuration;
        case SpecialWeapon::Tesla: return Plane::teslaDuration;
        case SpecialWeapon::Blades: return Plane::bladesDuration + kBladesExtraTime;
        case SpecialWeapon::Bomb: break;
    }
    return kBombTime;
}

template <class F>
void PlaneManagerOf<F>::StartWeapon(SpecialWeapon weapon, bool fromIcon) {
    static constexpr std::array<Cue, kSpecialWeaponCount> kLaunchCues = {Cue::Play_LaunchLaser, Cue::Play_LaunchTesla,
                                                                         Cue::Play_LaunchBlades, Cue::Play_LaunchBomb};
    const SpecialWeaponRow& row = kSpecialWeapons[static_cast<std::size_t>(weapon)];
    // Held at 1 while the weapon runs; TurnOffWeapon sets it back to 0.
    dontSlowTime = 1;
    if (row.silencesGuns) isShooting = false;
    GameObject* object = WeaponObject(weapon);
    // The bomb is moved to the plane before it is switched on, so it appears where the plane is
    // now.
    if (weapon == SpecialWeapon::Bomb && object) object->SetPosition(gameObject().Position());
    // TurnOffWeapon is given only a time and finds the weapon through this reference once its wait
    // is over.
    activeWeapon.Reset(object);
    if (object) object->SetActive(true);
    if (weapon == SpecialWeapon::Blades && object) object->SendMessage(kActivate);
    if (!fromIcon) PlayCue(kLaunchCues[static_cast<std::size_t>(weapon)]);
    if (weapon == SpecialWeapon::Bomb && mainCamera)
        if (auto* shake = mainCamera->gameObject().GetComponent<engine::Animation>()) shake->Play();
    StartRoutine(TurnOffWeapon(WeaponTime(weapon, fromIcon)), kTurnOffWeapon);
}

template <class F>
engine::Routine PlaneManagerOf<F>::TurnOffWeapon(float time) {
    co_await engine::Wait(time);
    GameObject* weapon = activeWeapon.Get();
    if (!weapon) co_return;
    // Kept across the waits below, since the object may be gone by the time it is to be hidden.
    engine::Ref<GameObject> weaponRef(weapon);
    // The laser is recognised by its object's name, so renaming it in the content would skip the
    // retraction.
    if (weapon->Name().find("Laser") != std::string::npos) {
        GameObject* beam = weapon->Child(0);
        auto* animation = beam ? beam->GetComponent<engine::Animation>() : nullptr;
        if (auto* launch = animation ? animation->State(kLaserLaunch) : nullptr) {
            // Starting at the end with speed -1 plays the launch clip backwards, which draws the
            // beam in.
            launch->SetNormalizedTime(1);
            launch->SetSpeed(-1);
            animation->Play(kLaserLaunch);
        }
        engine::Ref<engine::Animation> beamAnimation(animation);
        co_await engine::Wait(kLaserRetractWait);
        // Looked up again after the wait, then rewound to the start at normal speed so that the
        // next launch plays forwards.
        if (auto* launch = beamAnimation ? beamAnimation->State(kLaserLaunch) : nullptr) {
            launch->SetNormalizedTime(0);
            launch->SetSpeed(1);
        }
    }
    // A plane with no health left must not start firing again when its weapon runs out.
    if (Plane::health > 0) isShooting = true;
    // The guns return first and the weapon is hidden 0.25 seconds later. Blades with a duration of
    // 4 thus stay for 4 + 1.5 + 0.25 = 5.75 seconds.
    co_await engine::Wait(kHideAfterGunsBack);
    if (GameObject* w = weaponRef.Get())
        if (w->ActiveSelf()) w->SetActive(false);
    activeWeapon.Reset();
    // Clears only the value StartWeapon sets; any other value is left alone.
    if (dontSlowTime == 1) dontSlowTime = 0;
}

// The firing side of both families. The class itself is instantiated in PlaneManager.cpp, which
// covers only the members defined there; these are named one by one.
template void PlaneManagerOf<MainFlight>::DetermineGunsAndArmorLevel();
template void PlaneManagerOf<MainFlight>::FiringStep();
template bool PlaneManagerOf<MainFlight>::HandOut(GameObject*, int&);
template void PlaneManagerOf<MainFlight>::FireBullet();
template void PlaneManagerOf<MainFlight>::FireWingBullet();
template void PlaneManagerOf<MainFlight>::FireSideBullet();
template GameObject* PlaneManagerOf<MainFlight>::WeaponObject(SpecialWeapon) const;
template float PlaneManagerOf<MainFlight>::WeaponTime(SpecialWeapon, bool) const;
template void PlaneManagerOf<MainFlight>::StartWeapon(SpecialWeapon, bool);
template engine::Routine PlaneManagerOf<MainFlight>::TurnOffWeapon(float);
// The tutorial family needs the same ten lines. A member defined in this file but not named for a
// family would fail to link when another source file uses it.
template void PlaneManagerOf<TutorialFlight>::DetermineGunsAndArmorLevel();
template void PlaneManagerOf<TutorialFlight>::FiringStep();
template bool PlaneManagerOf<TutorialFlight>::HandOut(GameObject*, int&);
template void PlaneManagerOf<TutorialFlight>::FireBullet();
template void PlaneManagerOf<TutorialFlight>::FireWingBullet();
template void PlaneManagerOf<TutorialFlight>::FireSideBullet();
template GameObject* PlaneManagerOf<TutorialFlight>::WeaponObject(SpecialWeapon) const;
template float PlaneManagerOf<TutorialFlight>::WeaponTime(SpecialWeapon, bool) const;
template void PlaneManagerOf<TutorialFlight>::StartWeapon(SpecialWeapon, bool);
template engine::Routine PlaneManagerOf<TutorialFlight>::TurnOffWeapon(float);

}  // namespace mokiri
