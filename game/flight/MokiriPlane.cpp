/*
 * Runs the player plane: its stored profile, its health and armor, and its contacts. Awake finds
 * the scene objects, loads or creates the profile and derives the stats from the upgrade levels.
 * ContactEnter then turns touches into damage, stars or power-ups. Damage drains armor before
 * health and can end in Destroyed, which asks the popups for the next screen; NewPlane brings the
 * plane back. The profile is static, one set per family, so it outlives a scene, while object
 * references are found again in Awake. SetHealthBar and SetArmorBar must follow a change of their
 * values, or the HUD falls behind.
 */
#include "game/flight/MokiriPlane.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Homming.h"
#include "game/flight/FlightFamilies.h"
#include "game/flight/PlaneTables.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
using engine::NameKind;

// What the plane asks content and its collaborators for by name.
const engine::ExpectedRoutine<MokiriPlane> kHit{"Hit"};
const engine::ExpectedRoutine<MokiriPlane> kMoveCameraSlowly{"MoveCameraSlowly"};
const engine::ExpectedRoutine<PlaneManager> kTurnOffWeapon{"TurnOffWeapon"};
const engine::Expected kMokiriPlaneDeath{NameKind::ClipName, "MokiriPlaneDeath"};
const engine::Expected kDangerZoneBlink{NameKind::State, "DangerZoneBlink"};
const engine::Expected kDangerZoneDefault{NameKind::State, "Default"};
const engine::Expected kStopBlink{NameKind::Parameter, "StopBlink"};
const engine::Expected kIndicatorArrival{NameKind::State, "IndicatorArrival"};
const engine::Expected kIndicatorDeparting{NameKind::State, "IndicatorDeparting"};
// The loop sits in an initialiser so that it runs at static initialisation and declares each row's
// turn-off operation before StartPowerUp invokes one by name.
const bool kPowerUpEndsDeclared = [] {
    for (const PowerUpRow& row : kPowerUps) engine::ExpectOperationOf<MokiriPlane>(row.turnOff);
    return true;
}();
// What touches the plane, by its object's layer and tag.
const engine::Expected kEnemyBullet{NameKind::Layer, "EnemyBullet"};
const engine::Expected kEnemyPlane{NameKind::Layer, "EnemyPlane"};
const engine::Expected kLaser{NameKind::Tag, "Laser"};
const engine::Expected kMace{NameKind::Tag, "Mace"};
const engine::Expected kMineExplosion{NameKind::Tag, "MineExplosion"};
const engine::Expected kLongBullet{NameKind::Tag, "LongBullet"};
const engine::Expected kBlades{NameKind::Tag, "Blades"};
const engine::Expected kMeteor{NameKind::Tag, "Meteor"};
const engine::Expected kStar{NameKind::Tag, "Star"};
const engine::Expected kStarColect{NameKind::ClipName, "StarColect"};
const engine::Expected kPowerUpCollect{NameKind::ClipName, "PowerUpCollect"};
const engine::Expected kDeath{NameKind::ClipName, "Death"};
const engine::Expected kResetBullet{NameKind::Operation, "ResetBullet"};

constexpr double kHitFlash = 0.1;
constexpr double kContinuousTick = 0.1;
// Not scaled by frame time: slowing the rig from 4 to 0 takes about 20 frames, however long they
// last.
constexpr float kCameraSpeedStep = 0.2f;  // per frame
constexpr float kReviveSpeed = 3.0f;
constexpr double kStarRemoveDelay = 1.0;
constexpr double kPowerUpRemoveDelay = 1.5;
constexpr double kPowerUpEarlyEnd = 1.0;  // the indicator leaves this long before...
constexpr double kPowerUpTail = 2.0;      // ...the power-up ends this long after it starts leaving

// Tries the full path, then the last path segment as a plain object name:
// "MokiriHealthBar/HealthBarText" falls back to "HealthBarText". Without a slash, rfind gives
// npos, and npos + 1 wraps to 0, so the whole name is used. Returns null if the object or its
// component is absent.
template <typename T>
T* ComponentAt(std::string_view path) {
    GameObject* o = engine::FindPath(path);
    if (!o) o = engine::FindObject(path.substr(path.rfind('/') + 1));
    return o ? o->GetComponent<T>() : nullptr;
}

void DisableCollider(engine::Collider& c) { c.SetEnabled(false); }

// Does nothing for a null object or one without an Animation, so callers can pass a parent or
// child unchecked.
void PlayOn(GameObject* o, std::string_view clip) {
    if (auto* a = o ? o->GetComponent<engine::Animation>() : nullptr) a->Play(clip);
}
}  // namespace

// Binds the static profile values, the per-plane fields and the operations to the names by which
// content, the dump and named calls reach them. Renaming a string here breaks whoever uses the old
// one.
template <class F>
engine::Register<typename F::Plane> MokiriPlaneOf<F>::Registration(std::string_view name) {
    using Self = MokiriPlaneOf<F>;
    engine::Register<Plane> r(name);
    // The profile, in the dump, settable with --set and reset by ProgramRun.
    r.Static("stars", &stars).Static("score", &score).Static("highScore", &highScore);
    // The level names come from the upgrade table, so a new row is registered without a change
    // here.
    for (const UpgradeRow& row : kUpgrades) r.Static(row.levelField, &levels[row.upgrade]);
    r.Static("health", &health).Static("armor", &armor).Static("healthStart", &healthStart);
    r.Static("armorStart", &armorStart).Static("mainGunDamage", &mainGunDamage);
    r.Static("wingGunDamage", &wingGunDamage).Static("sideGunDamage", &sideGunDamage);
    r.Static("bombDamage", &bombDamage).Static("teslaDamage", &teslaDamage).Static("laserDamage", &laserDamage);
    r.Static("bladesDamage", &bladesDamage).Static("magnetDuration", &magnetDuration);
    r.Static("shieldDuration", &shieldDuration).Static("doubleStarsDuration", &doubleStarsDuration);
    r.Static("bombRadius", &bombRadius).Static("teslaDuration", &teslaDuration);
    r.Static("laserDuration", &laserDuration).Static("bladesDuration", &bladesDuration);
    for (const SpecialWeaponRow& row : kSpecialWeapons) {
        r.Static(row.numberField, &weaponNumber[row.weapon]);
        r.Static(row.priceField, &weaponPrice[row.weapon]);
    }
    r.Static("enemyLevelIndex", &enemyLevelIndex).Static("collectables", &collectables);
    r.Static("collectableNumber", &collectableNumber);
    r.Static("enemiesKilledFromLastCollectable", &enemiesKilledFromLastCollectable);
    r.Static("lastGeneratedCollectable", &lastGeneratedCollectable);
    r.Static("generatedCollectable", &generatedCollectable).Static("numberOfKills", &numberOfKills);
    r.Static("allowedKeepPlayingNumber", &allowedKeepPlayingNumber);
    r.Field("planeHit", &Self::planeHit)
        .Field("shield", &Self::shield)
        .Field("magnet", &Self::magnet)
        .Field("indicatorShield", &Self::indicatorShield)
        .Field("indicatorMagnet", &Self::indicatorMagnet)
        .Field("indicatorDoubleStars", &Self::indicatorDoubleStars)
        .Field("dangerZone", &Self::dangerZone)
        .Field("mokiriHealthBar", &Self::mokiriHealthBar)
        .Field("mokiriArmorBar", &Self::mokiriArmorBar)
        .Field("healthText", &Self::healthText)
        .Field("armorText", &Self::armorText)
        .Field("scoreText", &Self::scoreText)
        .Field("damagedPlaneHolder", &Self::damagedPlaneHolder)
        .Field("mokiriPlaneAnimation", &Self::mokiriPlaneAnimation)
        .Field("shieldActive", &Self::shieldActive)
        .Field("magnetActive", &Self::magnetActive)
        .Field("doubleStarsActive", &Self::doubleStarsActive)
        .Field("dangerZoneBlinking", &Self::dangerZoneBlinking)
        .Field("healthFillRate", &Self::healthFillRate)
        .Field("armorFillRate", &Self::armorFillRate)
        .Field("damagedState", &Self::damagedState)
        .Field("lastDamagedState", &Self::lastDamagedState)
        .Field("maceDamage", &Self::maceDamage)
        .Field("continuousDamage", &Self::continuousDamage)
        .Field("invincible", &Self::invincible);
    // TakeDamage, Destroyed and NewPlane start Hit and MoveCameraSlowly through the expected names
    // declared above, so those strings and these must stay equal.
    r.Op("TakeDamage", &Self::TakeDamage)
        .Op("AddScore", &Self::AddScore)
        .Op("AddStars", &Self::AddStars)
        .Op("TakeAwayStars", &Self::TakeAwayStars)
        .Op("AddHealth", &Self::AddHealth)
        .Op("AddArmor", &Self::AddArmor)
        .Op("AddHealthPercent", &Self::AddHealthPercent)
        .Op("AddArmorPercent", &Self::AddArmorPercent)
        .Op("NewPlane", &Self::NewPlane)
        .Op("SavePlaneState", &Self::SavePlaneState)
        .Op("MoveCameraSlowly", &Self::MoveCameraSlowly)
        .Op("Hit", &Self::Hit)
        .Op("TurnOffShieldAnimation", &Self::TurnOffShieldAnimation)
        .Op("TurnOffMagnetAnimation", &Self::TurnOffMagnetAnimation)
        .Op("TurnOffDoubleStarsAnimation", &Self::TurnOffDoubleStarsAnimation);
    return r;
}

template <class F>
typename F::Plane* MokiriPlaneOf<F>::Instance() {
    return engine::Instance<Plane>();
}

// ---------------------------------------------------------------- scene start

template <class F>
void MokiriPlaneOf<F>::Awake() {
    // The first child carries the plane's Animation, and the grandparent is the root for wider
    // searches. Either may be missing, and the code below checks for that.
    GameObject& body = gameObject();
    GameObject* first = body.Child(0);
    GameObject* planeRoot = body.Parent() ? body.Parent()->Parent() : nullptr;
    // Searches from near to far: under the first child, then anywhere below the grandparent, then
    // by name in general. The near match wins when another object has the same name.
    auto findNear = [&](std::string_view name) -> GameObject* {
        if (first)
            if (GameObject* o = first->Find(name)) return o;
        if (planeRoot)
            if (GameObject* o = planeRoot->FindDeep(name)) return o;
        return engine::FindObject(name);
    };
    shield.Reset(findNear("Shield"));
    magnet.Reset(findNear("Magnet"));
    healthText.Reset(ComponentAt<engine::Text>("MokiriHealthBar/HealthBarText"));
    armorText.Reset(ComponentAt<engine::Text>("MokiriArmorBar/ArmorBarText"));
    scoreText.Reset(ComponentAt<engine::Text>("ScoreText"));
    // Must come after scoreText is found. The score is static, so the text has to show what was
    // carried over from the scene before.
    ShowScore();
    indicatorShield.Reset(ComponentAt<engine::Animator>("IndicatorShield"));
    indicatorMagnet.Reset(ComponentAt<engine::Animator>("IndicatorMagnet"));
    indicatorDoubleStars.Reset(ComponentAt<engine::Animator>("IndicatorDoubleStars"));
    dangerZone.Reset(ComponentAt<engine::Animator>("DangerZone"));

    engine::Prefs& prefs = engine::Prefs::Current();
    // The number is drawn from a higher range once the store holds the kMaxStage key.
    collectableNumber = prefs.HasKey(keys::kMaxStage) ? engine::Random::Game().Range(15, 26)
                                                      : engine::Random::Game().Range(8, 16);
    mokiriHealthBar.Reset(ComponentAt<engine::Image>("MokiriHealthBar"));
    mokiriArmorBar.Reset(ComponentAt<engine::Image>("MokiriArmorBar"));
    enemyLevelIndex = 0;

    // The overlay is hidden until slow time, so it is found by path, not among active objects.
    GameObject* slowTimeScreen = engine::FindPath("SlowTimeScreen");
    if (!slowTimeScreen) slowTimeScreen = engine::FindObject("SlowTimeScreen");
    if (GameObject* screen = slowTimeScreen) {
        // The label is reached by child position alone: child 0, its child 1, then that one's
        // child 1. Reordering the overlay's children would leave the stage number unset or put it
        // on another text.
        GameObject* a = screen->Child(0);
        GameObject* b = a ? a->Child(1) : nullptr;
        GameObject* label = b ? b->Child(1) : nullptr;
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
            text->SetText("Stage " + std::to_string(F::Level::currentStage));
    }

    // The levels key decides whether a profile exists. Saving right after the reset creates that
    // key, so the next start takes the loading branch.
    if (!prefs.HasKey(keys::kLevels)) {
        // A first run: the new-profile defaults, written at once.
        ResetProfile();
        SavePlaneState();
    } else {
        InitialisePlaneState();
    }
    // From here on the code reads the upgrade levels, so it must stay below the loading or
    // resetting of the profile.
    enemyLevelIndex = CalculateEnemyIndex();
    mokiriPlaneAnimation.Reset(first ? first->GetComponent<engine::Animation>() : nullptr);
    const int armorLvl = levels[Upgrade::Armor];
    if (armorLvl > 0) SetArmorBar();
    GenerateCollectableList();
    // Without an armor upgrade there is nothing to show. The bars and texts were looked up
    // earlier, while this object was still active.
    if (armorLvl < 1)
        if (GameObject* armorHud = engine::FindObject("MokiriArmor")) armorHud->SetActive(false);
    // Armor levels 0 to 3 use the first holder, 4 to 7 the second, and 8 and up the third.
    const char* holder = armorLvl <= 3 ? "DamagedPlaneLV1" : armorLvl <= 7 ? "DamagedPlaneLV2" : "DamagedPlaneLV3";
    damagedPlaneHolder.Reset(findNear(holder));
    // Needs the damaged-plane holder set just above, because it may switch that holder's children
    // at once.
    SetHealthBar();
    // Grows in step with the stage number, and the cast drops the fraction. If the level 1 health
    // were 100 and the factor 0.25, stage 3 would give 75.
    maceDamage = static_cast<int>(static_cast<float>(F::Level::currentStage) *
                                  static_cast<float>(Plane::kTables.healthValues[1]) * kMaceFactor);
}

// The controller is asked in Start, once this plane's Awake has the upgrade levels ready.
template <class F>
void MokiriPlaneOf<F>::Start() {
    if (Controller* plane = Controller::Instance()) plane->DetermineGunsAndArmorLevel();
}

// Zeroes stars, high score, upgrade levels and weapon counts, then derives the level 0 stats. The
// running score is not touched, and nothing is stored until SavePlaneState is called.
template <class F>
void MokiriPlaneOf<F>::ResetProfile() {
    stars = highScore = 0;
    levels = {};
    weaponNumber = {};
    DeriveFromLevels();
}

// Looks up each stat in the family's tables by its upgrade level, so it has to run again after a
// level changes. It also refills health and armor to their start values, which makes a call during
// a flight a full repair. The three timed power-ups share one duration table. The bomb radius and
// the durations of the special weapons are not set here.
template <class F>
void MokiriPlaneOf<F>::DeriveFromLevels() {
    using tables::At;
    const tables::PlaneTables& t = Plane::kTables;
    health = healthStart = At(t.healthValues, levels[Upgrade::Health]);
    armor = armorStart = At(t.armorValues, levels[Upgrade::Armor]);
    mainGunDamage = At(t.mainGunDamageValues, levels[Upgrade::MainGun]);
    wingGunDamage = At(t.wingGunDamageValues, levels[Upgrade::WingGun]);
    sideGunDamage = At(t.sideGunDamageValues, levels[Upgrade::SideGun]);
    magnetDuration = At(t.powerUpDurationValues, levels[Upgrade::Magnet]);
    shieldDuration = At(t.powerUpDurationValues, levels[Upgrade::Shield]);
    doubleStarsDuration = At(t.powerUpDurationValues, levels[Upgrade::DoubleStars]);
    bombDamage = At(t.bombDamageValues, levels[Upgrade::Bomb]);
    laserDamage = At(t.laserDamageValues, levels[Upgrade::Laser]);
    teslaDamage = At(t.teslaDamageValues, levels[Upgrade::Tesla]);
    bladesDamage = At(t.bladesDamageValues, levels[Upgrade::Blades]);
}

// Writes the levels first and leaves the commit to SaveStarsAndWeapons, whose Save call covers
// both strings.
template <class F>
void MokiriPlaneOf<F>::SavePlaneState() {
    engine::Prefs::Current().SetString(keys::kLevels, profile::Encode(levels.values, profile::kLevelAddends));
    SaveStarsAndWeapons();
}

template <class F>
void MokiriPlaneOf<F>::SaveStarsAndWeapons() {
    // The order is the stored format: InitialisePlaneState reads the values back by position, so
    // both lists must change together.
    const int starsAndWeapons[] = {stars,
                                   highScore,
                                   weaponNumber[SpecialWeapon::Laser],
                                   weaponNumber[SpecialWeapon::Tesla],
                                   weaponNumber[SpecialWeapon::Blades],
                                   weaponNumber[SpecialWeapon::Bomb]};
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(keys::kStarsAndWeapons, profile::Encode(starsAndWeapons, profile::kStarsAddends));
    prefs.Save();
}

// Loads the stored profile at stage 1 or at a checkpoint. On other stages it returns early, and
// the static values, including the current health and armor, carry on from the scene before.
template <class F>
void MokiriPlaneOf<F>::InitialisePlaneState() {
    if (F::Level::currentStage != 1 && !F::Level::checkpoint) return;  // a flight goes on
    engine::Prefs& prefs = engine::Prefs::Current();
    // The loops below index the decoded lists by position, so ReadString must return at least as
    // many numbers as each loop reads.
    const std::vector<int> l = profile::ReadString(prefs, keys::kLevels, profile::kLevelAddends);
    for (std::size_t i = 0; i < kUpgradeCount; ++i) {
        // Levels outside 0-10 (an edited store) would index past the tables.
        levels.values[i] = tables::ClampLevel(l[i]);
        if (levels.values[i] != l[i])
            engine::Log("MokiriPlane: the saved ", kUpgrades[i].levelField, " ", l[i], " is outside 0-",
                        tables::kMaxLevel, "; it reads as ", levels.values[i]);
    }
    const std::vector<int> s = profile::ReadString(prefs, keys::kStarsAndWeapons, profile::kStarsAddends);
    // Pointers let one loop check and store all six counts. Their order must match the array in
    // SaveStarsAndWeapons.
    int* counts[] = {&stars,
                     &highScore,
                     &weaponNumber[SpecialWeapon::Laser],
                     &weaponNumber[SpecialWeapon::Tesla],
                     &weaponNumber[SpecialWeapon::Blades],
                     &weaponNumber[SpecialWeapon::Bomb]};
    // Adding 0 changes no valid count; the call is made for its limits, which bring a count
    // outside the range back into it.
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        *counts[i] = tables::AddCount(s[i], 0);
        if (*counts[i] != s[i])
            engine::Log("MokiriPlane: the saved count ", i + 1, " of ", keys::kStarsAndWeapons, " (", s[i],
                        ") is outside 0-", tables::kMaxCount, "; it reads as ", *counts[i]);
    }
    // Comes last because it indexes the tables with the levels, which are within range only after
    // the first loop.
    DeriveFromLevels();
}

// Adds up the tier of every upgrade level, so each upgrade can raise the index, whichever one it
// is. It has to be computed again when levels change.
template <class F>
int MokiriPlaneOf<F>::CalculateEnemyIndex() const {
    int sum = 0;
    for (int level : levels) sum += tables::EnemyTier(level);
    return sum;
}

template <class F>
void MokiriPlaneOf<F>::GenerateCollectableList() {
    // The list is static and would grow with each scene if it were not cleared first. Entry 5
    // joins only from armor level 1.
    collectables.clear();
    collectables.insert(collectables.end(), {1, 2, 3, 4});
    if (levels[Upgrade::Armor] >= 1) collectables.push_back(5);
}

// ---------------------------------------------------------------- score, stars, health

template <class F>
void MokiriPlaneOf<F>::ShowScore() {
    if (auto* t = scoreText.Get()) t->SetText("SCORE: " + std::to_string(score));
}

// AddCount keeps the sum within the count limits, so a very long run cannot overflow the score.
template <class F>
void MokiriPlaneOf<F>::AddScore(int numberToAdd) {
    score = tables::AddCount(score, numberToAdd);
    ShowScore();
}

// Stops at zero: taking 50 from 30 leaves 0. The caller has to check the price beforehand if the
// stars must cover it.
template <class F>
void MokiriPlaneOf<F>::TakeAwayStars(int numberOfStarsToTake) {
    stars = std::max(0, stars - numberOfStarsToTake);
}

// Capped at the start value: 90 plus 25 with a start of 100 gives 100.
template <class F>
void MokiriPlaneOf<F>::AddHealth(int healthToAdd) {
    health = std::min(healthStart, health + healthToAdd);
    SetHealthBar();
}

// Capped like health. A plane without an armor upgrade whose start armor is 0 stays at 0.
template <class F>
void MokiriPlaneOf<F>::AddArmor(int armorToAdd) {
    armor = std::min(armorStart, armor + armorToAdd);
    SetArmorBar();
}

// The percentage is of the start value, not of what is left. Multiplying before dividing keeps the
// precision, and the fraction is dropped: 25 percent of 150 adds 37.
template <class F>
void MokiriPlaneOf<F>::AddHealthPercent(int percent) {
    AddHealth(healthStart * percent / 100);
}
template <class F>
void MokiriPlaneOf<F>::AddArmorPercent(int percent) {
    AddArmor(armorStart * percent / 100);
}

// ---------------------------------------------------------------- damage

template <class F>
void MokiriPlaneOf<F>::TakeDamage(int damage) {
    // Tested first, so an invincible plane loses nothing and shows no cue or flash.
    if (invincible) return;
    if (armor >= 1) {
        PlayCue(Cue::Play_PlayerHit);
        // Armor takes the whole hit if it can. A hit of 30 on armor 30 leaves armor 0 and health
        // untouched.
        if (armor - damage >= 0) {
            armor -= damage;
        } else {
            // The part that armor could not take goes on to health: damage 50 on armor 30 and
            // health 100 leaves armor 0 and health 80.
            const int rest = damage - armor;
            armor = 0;
            if (health - rest <= 0) {
                Destroyed();
            } else {
                health -= rest;
                SetHealthBar();
            }
        }
        // Also reached after Destroyed, so the bar shows the spent armor even on the last hit.
        SetArmorBar();
        StartRoutine(kHit);
        return;
    }
    // A hit equal to the remaining health is fatal. This branch returns after Destroyed, so the
    // ordinary hit cue and flash are left out.
    if (health - damage <= 0) {
        Destroyed();
        return;
    }
    PlayCue(Cue::Play_PlayerHit);
    StartRoutine(kHit);
    health -= damage;
    SetHealthBar();
}

// Ends the flight: hides the damage marks, plays the death clip, stops the weapon and the scroll,
// disables the player and counts the loss. NewPlane undoes the parts needed to fly on.
template <class F>
void MokiriPlaneOf<F>::Destroyed() {
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(false);
    health = 0;
    // Lets a waiting DoContinuousDamage finish at its next check instead of hitting the destroyed
    // plane again.
    continuousDamage = false;
    PlayCue(Cue::Play_MokiriPlaneExplode);
    if (auto* a = mokiriPlaneAnimation.Get()) a->Play(kMokiriPlaneDeath);
    Controller* plane = Controller::Instance();
    // Started on the controller, whose routine it is, and before DisablePlayer is called on that
    // same controller.
    if (plane) plane->StartRoutine(plane->TurnOffWeapon(0), kTurnOffWeapon);
    StartRoutine(kMoveCameraSlowly, 0.0f);
    if (plane) plane->DisablePlayer();
    // Runs after health is set to 0, so the bar empties and the danger-zone blinking is told to
    // stop.
    SetHealthBar();
    ++numberOfKills;
    if (typename F::Popups* popups = F::Popups::Instance()) {
        // The loss just counted is included. With an allowance of 1, the first loss offers to keep
        // playing and the second ends the game.
        if (numberOfKills > allowedKeepPlayingNumber)
            popups->ShowGameOverScreen();
        else
            popups->ShowKeepPlayingScreen();
    }
}

template <class F>
engine::Routine MokiriPlaneOf<F>::Hit() {
    // The routine holds its own reference and looks the renderer up again after the wait, because
    // the flash object may be gone by then.
    engine::Ref<GameObject> flash = planeHit;
    auto renderer = [&]() -> engine::SpriteRenderer* {
        return flash ? flash->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    if (auto* r = renderer()) r->SetEnabled(true);
    co_await engine::Wait(kHitFlash);
    if (auto* r = renderer()) r->SetEnabled(false);
}

// Eases the rig's speed towards the given value, which is a speed despite the parameter's name.
// Destroyed passes 0 and NewPlane the revival speed.
template <class F>
engine::Routine MokiriPlaneOf<F>::MoveCameraSlowly(float time) {
    for (;;) {
        typename F::Scroll* rig = F::Scroll::Instance();
        // Ends on exact equality, so it relies on MoveTowards returning the target itself once it
        // is within one step.
        if (!rig || rig->speed == time) co_return;
        rig->speed = engine::MoveTowards(rig->speed, time, kCameraSpeedStep);
        co_await engine::NextFrame();
    }
}

// Repeats a beam's damage while the plane stays in it. The first hit comes before the first wait,
// so a beam carrying 5 costs 5 at once and then 5 more about every 0.1 s. ContactExit, Destroyed
// or the loss of the beam ends it.
template <class F>
engine::Routine MokiriPlaneOf<F>::DoContinuousDamage(int damage, engine::Ref<GameObject> beam) {
    while (continuousDamage) {
        // The reference yields null once the beam is destroyed, and a beam that is merely switched
        // off counts as gone too, since no exit contact may come for it.
        if (GameObject* b = beam.Get(); b && b->ActiveInHierarchy()) {
            TakeDamage(damage);
            co_await engine::Wait(kContinuousTick);
        } else {
            continuousDamage = false;
        }
    }
}

// ---------------------------------------------------------------- bars

template <class F>
void MokiriPlaneOf<F>::SetHealthBar() {
    // The guard avoids a division by zero before the stats are derived.
    healthFillRate = healthStart > 0 ? static_cast<float>(health) / static_cast<float>(healthStart) : 0;
    if (auto* zone = dangerZone.Get()) {
        // The flag makes the blink start once on crossing the limit, not again with each later
        // hit.
        if (healthFillRate <= kDangerFill && !dangerZoneBlinking) {
            zone->Play(kDangerZoneBlink);
            dangerZoneBlinking = true;
        }
        if (healthFillRate > kDangerFill && dangerZoneBlinking) {
            zone->Play(kDangerZoneDefault);
            dangerZoneBlinking = false;
        }
        // On a hit from good health straight to zero, the first test starts the blink and this one
        // stops it in the same call.
        if (healthFillRate <= 0 && dangerZoneBlinking) {
            zone->SetTrigger(kStopBlink);
            dangerZoneBlinking = false;
        }
    }
    // 0.9 or above → 0, [0.8, 0.9) → 1, ..., below 0.1 → 9.
    const int stage = healthFillRate >= 0.9f  ? 0
                      : healthFillRate < 0.1f ? 9
                                              : 9 - static_cast<int>(healthFillRate * 10.0f + 1e-5f);
    // With 45 of 100 health the product is 4.5, cut to 4, which gives stage 5. The small addend
    // keeps a fill that rounding put just below a tenth in the right stage.
    damagedState = stage;
    // The children are switched only when the stage changes, not on each hit.
    if (stage != lastDamagedState) {
        ApplyDamagedLook(stage);
        lastDamagedState = stage;
    }
    if (auto* bar = mokiriHealthBar.Get()) bar->SetFillAmount(healthFillRate);
    if (auto* text = healthText.Get()) text->SetText(std::to_string(health));
}

template <class F>
void MokiriPlaneOf<F>::ApplyDamagedLook(int stage) {
    GameObject* holder = damagedPlaneHolder.Get();
    if (!holder) return;
    const int count = static_cast<int>(holder->ChildCount());
    // The two ends set every child: stage 0 hides them all and stage 9 shows them all.
    if (stage == 0 || stage == 9) {
        for (int i = 0; i < count; ++i) holder->Child(static_cast<std::size_t>(i))->SetActive(stage == 9);
        return;
    }
    // Stage 3 shows children 0 to 2 and hides child 3, which stage 4 had shown, so one step of
    // healing removes one mark. The count check covers holders with fewer children than stages.
    for (int i = 0; i < stage && i < count; ++i) holder->Child(static_cast<std::size_t>(i))->SetActive(true);
    if (stage < count) holder->Child(static_cast<std::size_t>(stage))->SetActive(false);
}

// Armor has no damage stages or danger zone, so only the fill and the number change. A start value
// of 0 gives an empty bar.
template <class F>
void MokiriPlaneOf<F>::SetArmorBar() {
    armorFillRate = armorStart > 0 ? static_cast<float>(armor) / static_cast<float>(armorStart) : 0;
    if (auto* bar = mokiriArmorBar.Get()) bar->SetFillAmount(armorFillRate);
    if (auto* text = armorText.Get()) text->SetText(std::to_string(armor));
}

// ---------------------------------------------------------------- revival

template <class F>
void MokiriPlaneOf<F>::NewPlane() {
    // Destroyed hid the holder, so it is shown again before SetHealthBar. Full health gives stage
    // 0, which then hides the marks inside it.
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(true);
    health = healthStart;
    SetHealthBar();
    if (typename F::Popups* popups = F::Popups::Instance()) popups->ShowMenu();
    if (Controller* plane = Controller::Instance()) plane->EnablePlayer();
    // Raises the scroll speed step by step from where the destruction left it. Armor is not
    // refilled by a revival.
    StartRoutine(kMoveCameraSlowly, kReviveSpeed);
}

// ---------------------------------------------------------------- contacts

template <class F>
void MokiriPlaneOf<F>::ContactEnter(engine::Collider& other) {
    // Sorts a contact by layer first and then by tag. A shield cancels the damage, but in most
    // branches the other object still reacts: rockets die, shots reset and rammed enemies are
    // hurt.
    GameObject& o = other.gameObject();
    engine::Log("MokiriPlane: contact with ", o.Name(), " (", o.Layer(), ", ", o.Tag(), ")");
    // Damage comes from the component on the touching object itself, and an object without one
    // deals 0.
    auto carried = [&]() {
        auto* d = o.GetComponent<typename F::Damage>();
        return d ? d->damage : 0;
    };
    if (o.Layer() == kEnemyBullet) {
        const std::string& tag = o.Tag();
        if (tag == kLaser) {
            if (shieldActive) return;
            // Set before the routine starts, because its loop would otherwise end at the first
            // check.
            continuousDamage = true;
            StartRoutine(DoContinuousDamage(carried(), engine::Ref<GameObject>(&o)), "DoContinuousDamage");
        } else if (tag == kMace) {
            if (!shieldActive) TakeDamage(maceDamage);
        } else if (tag == kMineExplosion) {
            // Disabling the collider lets one explosion hurt the plane only once.
            DisableCollider(other);
            if (!shieldActive) TakeDamage(kMineDamage);
        } else if (tag == kLongBullet) {
            // Read before the shot is destroyed or handed over to its death clip.
            const int damage = carried();
            if (o.Name().find("Rocket") != std::string::npos) {
                // A rocket's clip and homing sit on the parent of the collider. Homing is switched
                // off so that it does not steer while the clip plays.
                GameObject* parent = o.Parent();
                PlayOn(parent, kDeath);
                if (auto* homing = parent ? parent->GetComponent<Homming>() : nullptr) {
                    homing->SetEnabled(false);
                    homing->AvoidAutoDestruction();
                }
                PlayCue(Cue::Play_EnemyPlaneExplode);
            } else {
                engine::Destroy(&o);
            }
            if (!shieldActive) TakeDamage(damage);
        } else if (tag == kBlades) {
            if (!shieldActive) TakeDamage(carried());
            DisableCollider(other);
        } else {
            // Read before ResetBullet is sent, since the reset may change the shot that carries
            // the value.
            const int damage = carried();
            o.SendMessage(kResetBullet);
            if (!shieldActive) TakeDamage(damage);
        }
        return;
    }
    if (o.Layer() == kEnemyPlane) {
        if (o.Tag() == kMeteor) {
            if (!shieldActive) TakeDamage(kMeteorDamage);
            return;
        }
        // The collider may sit below the enemy's root, so the parents are searched when the object
        // itself has no such component.
        auto* enemy = o.GetComponent<typename F::Unit>();
        if (!enemy) enemy = o.GetComponentInParent<typename F::Unit>();
        // Ramming costs the enemy's remaining health, up to the cap, so a nearly dead enemy does
        // little harm. It must be read before the next line lowers that health.
        if (!shieldActive) TakeDamage(std::min(enemy ? enemy->health : 0, kRammingCap));
        if (enemy) enemy->TakeDamage(kRammedEnemyDamage);
        return;
    }
    if (o.Tag() == kStar) {
        CollectStar(o);
        return;
    }
    // The remaining contacts end here, and an object that is no power-up is left untouched.
    CollectPowerUp(o);
}

// Ends the beam damage: DoContinuousDamage sees the cleared flag at its next check.
template <class F>
void MokiriPlaneOf<F>::ContactExit(engine::Collider&) {
    continuousDamage = false;
}

template <class F>
void MokiriPlaneOf<F>::CollectStar(GameObject& star) {
    engine::Log("MokiriPlane: star collected");
    PlayCue(Cue::Play_CollectStar);
    // Stops the magnet's pull, so the star does not go on flying while its clip plays.
    if (auto* pull = star.GetComponent<typename F::Star>()) pull->dragging = false;
    if (doubleStarsActive) {
        AddStars(2);
        AddScore(10);
    } else {
        AddStars(1);
        AddScore(5);
    }
    // The star stays for another second for its clip, and without this it could be collected
    // again.
    if (auto* c = star.GetComponent<engine::Collider>()) c->SetEnabled(false);
    GameObject* parent = star.Parent();
    PlayOn(parent, kStarColect);
    // The collider is two levels below the copy's root, so the grandparent is removed, and the
    // whole star goes with it.
    if (GameObject* whole = parent ? parent->Parent() : nullptr) engine::Destroy(whole, kStarRemoveDelay);
}

// Recognises a pickup by a part of its name, so a copy with a suffix still matches. Returns false
// before any cue or change if the object is none of the known kinds. Timed power-ups start an
// effect, while health and armor pickups take effect at once.
template <class F>
bool MokiriPlaneOf<F>::CollectPowerUp(GameObject& pickup) {
    static constexpr std::string_view kHealth = "PowerUp_Health", kArmor = "PowerUp_Armor";
    const std::string& name = pickup.Name();
    auto named = [&](std::string_view kind) { return name.find(kind) != std::string::npos; };
    const auto timed = std::find_if(kPowerUps.begin(), kPowerUps.end(),
                                    [&](const PowerUpRow& row) { return named(row.pickup); });
    if (timed == kPowerUps.end() && !named(kHealth) && !named(kArmor)) return false;
    PlayCue(Cue::Play_CollectPowerUp);
    if (auto* c = pickup.GetComponent<engine::Collider>()) c->SetEnabled(false);
    // The collect clip is on the pickup's first child, and the delayed removal below gives it time
    // to play.
    PlayOn(pickup.Child(0), kPowerUpCollect);
    engine::Destroy(&pickup, kPowerUpRemoveDelay);
    if (timed != kPowerUps.end())
        StartPowerUp(timed->powerUp);
    else if (named(kHealth))
        AddHealthPercent(kPowerUpPercent);
    else
        AddArmorPercent(kPowerUpPercent);
    return true;
}

// Returns the flag itself, so StartPowerUp and PowerUpEnds can write through it. Double stars
// leaves the switch for the last return, so there is a result on each path.
template <class F>
bool& MokiriPlaneOf<F>::PowerUpActive(PowerUp p) {
    switch (p) {
        case PowerUp::Shield: return shieldActive;
        case PowerUp::Magnet: return magnetActive;
        case PowerUp::DoubleStars: break;
    }
    return doubleStarsActive;
}

// Double stars has no object on the plane and gives null, which callers must check.
template <class F>
GameObject* MokiriPlaneOf<F>::PowerUpObject(PowerUp p) const {
    return p == PowerUp::Shield ? shield.Get() : p == PowerUp::Magnet ? magnet.Get() : nullptr;
}

template <class F>
engine::Animator* MokiriPlaneOf<F>::PowerUpIndicator(PowerUp p) const {
    // Indexed by the enum value, so the order here must follow the enum, as must kPowerUps and the
    // durations in StartPowerUp.
    const engine::Ref<engine::Animator>* indicators[] = {&indicatorShield, &indicatorMagnet, &indicatorDoubleStars};
    return indicators[static_cast<std::size_t>(p)]->Get();
}

template <class F>
void MokiriPlaneOf<F>::StartPowerUp(PowerUp p) {
    const PowerUpRow& row = kPowerUps[static_cast<std::size_t>(p)];
    PowerUpActive(p) = true;
    if (GameObject* o = PowerUpObject(p)) o->SetActive(true);
    if (auto* i = PowerUpIndicator(p)) i->Play(kIndicatorArrival);
    const float durations[] = {shieldDuration, magnetDuration, doubleStarsDuration};
    // The turn-off is scheduled before the full duration is over: 10 s schedules it at 9 s.
    Invoke(row.turnOff, durations[static_cast<std::size_t>(p)] - kPowerUpEarlyEnd);
}

// Only sends the indicator away. The effect stays on until PowerUpEnds has waited, so the player
// sees the warning first.
template <class F>
void MokiriPlaneOf<F>::TurnOffPowerUp(PowerUp p) {
    if (auto* i = PowerUpIndicator(p)) i->Play(kIndicatorDeparting);
    StartRoutine(PowerUpEnds(p));
}

// The flag and the object are switched off together after the tail: a departure begun at 9 s ends
// the effect at 11 s.
template <class F>
engine::Routine MokiriPlaneOf<F>::PowerUpEnds(PowerUp p) {
    co_await engine::Wait(kPowerUpTail);
    PowerUpActive(p) = false;
    if (GameObject* o = PowerUpObject(p)) o->SetActive(false);
}

// Both families are compiled here.
template class MokiriPlaneOf<MainFlight>;
template class MokiriPlaneOf<TutorialFlight>;

namespace {
// Registers the main family's class only, although both families are compiled above.
const engine::Register<MokiriPlane> kRegister = MokiriPlane::Registration("MokiriPlane");
}

}  // namespace mokiri
