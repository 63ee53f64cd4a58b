#include "game/flight/MokiriPlane.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyDamage.h"
#include "game/combat/Homming.h"
#include "game/combat/StarDestroyer.h"
#include "game/flight/GameManager.h"
#include "game/flight/PlaneManager.h"
#include "game/flight/PlaneTables.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/level/LevelGenerator.h"
#include "game/meta/PopUpHandler.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
engine::Register<MokiriPlane> Registration() {
    engine::Register<MokiriPlane> r("MokiriPlane");
    // The profile, in the dump and reset by ProgramRun.
    r.Static("stars", &MokiriPlane::stars)
        .Static("score", &MokiriPlane::score)
        .Static("highScore", &MokiriPlane::highScore);
    r.Static("healthLvl", &MokiriPlane::healthLvl)
        .Static("armorLvl", &MokiriPlane::armorLvl)
        .Static("mainGunLvl", &MokiriPlane::mainGunLvl)
        .Static("wingGunLvl", &MokiriPlane::wingGunLvl)
        .Static("sideGunLvl", &MokiriPlane::sideGunLvl)
        .Static("magnetLvl", &MokiriPlane::magnetLvl)
        .Static("shieldLvl", &MokiriPlane::shieldLvl)
        .Static("doubleStarsLvl", &MokiriPlane::doubleStarsLvl)
        .Static("bombLvl", &MokiriPlane::bombLvl)
        .Static("teslaLvl", &MokiriPlane::teslaLvl)
        .Static("laserLvl", &MokiriPlane::laserLvl)
        .Static("bladesLvl", &MokiriPlane::bladesLvl);
    r.Static("health", &MokiriPlane::health)
        .Static("armor", &MokiriPlane::armor)
        .Static("healthStart", &MokiriPlane::healthStart)
        .Static("armorStart", &MokiriPlane::armorStart)
        .Static("mainGunDamage", &MokiriPlane::mainGunDamage)
        .Static("wingGunDamage", &MokiriPlane::wingGunDamage)
        .Static("sideGunDamage", &MokiriPlane::sideGunDamage)
        .Static("bombDamage", &MokiriPlane::bombDamage)
        .Static("teslaDamage", &MokiriPlane::teslaDamage)
        .Static("laserDamage", &MokiriPlane::laserDamage)
        .Static("bladesDamage", &MokiriPlane::bladesDamage)
        .Static("magnetDuration", &MokiriPlane::magnetDuration)
        .Static("shieldDuration", &MokiriPlane::shieldDuration)
        .Static("doubleStarsDuration", &MokiriPlane::doubleStarsDuration)
        .Static("bombRadius", &MokiriPlane::bombRadius)
        .Static("teslaDuration", &MokiriPlane::teslaDuration)
        .Static("laserDuration", &MokiriPlane::laserDuration)
        .Static("bladesDuration", &MokiriPlane::bladesDuration);
    r.Static("teslaWeaponNumber", &MokiriPlane::teslaWeaponNumber)
        .Static("laserWeaponNumber", &MokiriPlane::laserWeaponNumber)
        .Static("bladesWeaponNumber", &MokiriPlane::bladesWeaponNumber)
        .Static("bombWeaponNumber", &MokiriPlane::bombWeaponNumber)
        .Static("enemyLevelIndex", &MokiriPlane::enemyLevelIndex)
        .Static("collectables", &MokiriPlane::collectables)
        .Static("collectableNumber", &MokiriPlane::collectableNumber)
        .Static("enemiesKilledFromLastCollectable", &MokiriPlane::enemiesKilledFromLastCollectable)
        .Static("lastGeneratedCollectable", &MokiriPlane::lastGeneratedCollectable)
        .Static("generatedCollectable", &MokiriPlane::generatedCollectable)
        .Static("numberOfKills", &MokiriPlane::numberOfKills);
    r.Field("planeHit", &MokiriPlane::planeHit)
        .Field("shieldActive", &MokiriPlane::shieldActive)
        .Field("magnetActive", &MokiriPlane::magnetActive)
        .Field("doubleStarsActive", &MokiriPlane::doubleStarsActive)
        .Field("dangerZoneBlinking", &MokiriPlane::dangerZoneBlinking)
        .Field("healthFillRate", &MokiriPlane::healthFillRate)
        .Field("armorFillRate", &MokiriPlane::armorFillRate)
        .Field("damagedState", &MokiriPlane::damagedState)
        .Field("lastDamagedState", &MokiriPlane::lastDamagedState)
        .Field("maceDamage", &MokiriPlane::maceDamage)
        .Field("continuousDamage", &MokiriPlane::continuousDamage)
        .Field("invincible", &MokiriPlane::invincible);
    r.Op("TakeDamage", &MokiriPlane::TakeDamage)
        .Op("AddScore", &MokiriPlane::AddScore)
        .Op("AddStars", &MokiriPlane::AddStars)
        .Op("TakeAwayStars", &MokiriPlane::TakeAwayStars)
        .Op("AddHealth", &MokiriPlane::AddHealth)
        .Op("AddArmor", &MokiriPlane::AddArmor)
        .Op("AddHealthPercent", &MokiriPlane::AddHealthPercent)
        .Op("AddArmorPercent", &MokiriPlane::AddArmorPercent)
        .Op("NewPlane", &MokiriPlane::NewPlane)
        .Op("SavePlaneState", &MokiriPlane::SavePlaneState)
        .Op("MoveCameraSlowly", &MokiriPlane::MoveCameraSlowly)
        .Op("Hit", &MokiriPlane::Hit)
        .Op("TurnOffShieldAnimation", &MokiriPlane::TurnOffShieldAnimation)
        .Op("TurnOffMagnetAnimation", &MokiriPlane::TurnOffMagnetAnimation)
        .Op("TurnOffDoubleStarsAnimation", &MokiriPlane::TurnOffDoubleStarsAnimation);
    return r;
}
const engine::Register<MokiriPlane> kRegister = Registration();

constexpr double kHitFlash = 0.1;
constexpr double kContinuousTick = 0.1;
constexpr float kCameraSpeedStep = 0.2f;  // per frame
constexpr float kReviveSpeed = 3.0f;
constexpr double kStarRemoveDelay = 1.0;
constexpr double kPowerUpRemoveDelay = 1.5;
constexpr double kPowerUpEarlyEnd = 1.0;  // the indicator leaves this long before...
constexpr double kPowerUpTail = 2.0;      // ...the power-up ends this long after it starts leaving
constexpr int kPowerUpShield = 0, kPowerUpMagnet = 1, kPowerUpDoubleStars = 2;

template <typename T>
T* ComponentAt(std::string_view path) {
    GameObject* o = engine::FindPath(path);
    if (!o) o = engine::FindObject(path.substr(path.rfind('/') + 1));
    return o ? o->GetComponent<T>() : nullptr;
}

void DisableCollider(engine::Collider& c) { c.SetEnabled(false); }

void PlayOn(GameObject* o, std::string_view clip) {
    if (auto* a = o ? o->GetComponent<engine::Animation>() : nullptr) a->Play(clip);
}
}  // namespace

MokiriPlane* MokiriPlane::Instance() { return engine::Instance<MokiriPlane>(); }

// ---------------------------------------------------------------- scene start

void MokiriPlane::Awake() {
    GameObject& body = gameObject();
    GameObject* first = body.Child(0);
    GameObject* planeRoot = body.Parent() ? body.Parent()->Parent() : nullptr;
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
    ShowScore();
    indicatorShield.Reset(ComponentAt<engine::Animator>("IndicatorShield"));
    indicatorMagnet.Reset(ComponentAt<engine::Animator>("IndicatorMagnet"));
    indicatorDoubleStars.Reset(ComponentAt<engine::Animator>("IndicatorDoubleStars"));
    dangerZone.Reset(ComponentAt<engine::Animator>("DangerZone"));

    engine::Prefs& prefs = engine::Prefs::Current();
    collectableNumber = prefs.HasKey(keys::kMaxStage) ? engine::Random::Game().Range(15, 26)
                                                      : engine::Random::Game().Range(8, 16);
    mokiriHealthBar.Reset(ComponentAt<engine::Image>("MokiriHealthBar"));
    mokiriArmorBar.Reset(ComponentAt<engine::Image>("MokiriArmorBar"));
    enemyLevelIndex = 0;

    // The overlay is hidden until slow time, so it is found by path, not among active objects.
    GameObject* slowTimeScreen = engine::FindPath("SlowTimeScreen");
    if (!slowTimeScreen) slowTimeScreen = engine::FindObject("SlowTimeScreen");
    if (GameObject* screen = slowTimeScreen) {
        GameObject* a = screen->Child(0);
        GameObject* b = a ? a->Child(1) : nullptr;
        GameObject* label = b ? b->Child(1) : nullptr;
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
            text->SetText("Stage " + std::to_string(LevelGenerator::currentStage));
    }

    if (!prefs.HasKey(keys::kLevels)) {
        // A first run: the new-profile defaults, written at once.
        stars = highScore = 0;
        healthLvl = armorLvl = mainGunLvl = wingGunLvl = sideGunLvl = magnetLvl = shieldLvl = doubleStarsLvl = 0;
        bombLvl = teslaLvl = laserLvl = bladesLvl = 0;
        teslaWeaponNumber = laserWeaponNumber = bladesWeaponNumber = bombWeaponNumber = 0;
        DeriveFromLevels();
        SavePlaneState();
    } else {
        InitialisePlaneState();
    }
    enemyLevelIndex = CalculateEnemyIndex();
    mokiriPlaneAnimation.Reset(first ? first->GetComponent<engine::Animation>() : nullptr);
    if (armorLvl > 0) SetArmorBar();
    GenerateCollectableList();
    if (armorLvl < 1)
        if (GameObject* armorHud = engine::FindObject("MokiriArmor")) armorHud->SetActive(false);
    const char* holder = armorLvl <= 3 ? "DamagedPlaneLV1" : armorLvl <= 7 ? "DamagedPlaneLV2" : "DamagedPlaneLV3";
    damagedPlaneHolder.Reset(findNear(holder));
    SetHealthBar();
    maceDamage = static_cast<int>(static_cast<float>(LevelGenerator::currentStage) *
                                  static_cast<float>(tables::kHealthValues[1]) * kMaceFactor);
}

void MokiriPlane::Start() {
    if (PlaneManager* plane = PlaneManager::Instance()) plane->DetermineGunsAndArmorLevel();
}

void MokiriPlane::DeriveFromLevels() {
    using namespace tables;
    health = healthStart = At(kHealthValues, healthLvl);
    armor = armorStart = At(kArmorValues, armorLvl);
    mainGunDamage = At(kMainGunDamageValues, mainGunLvl);
    wingGunDamage = At(kWingGunDamageValues, wingGunLvl);
    sideGunDamage = At(kSideGunDamageValues, sideGunLvl);
    magnetDuration = At(kPowerUpDurationValues, magnetLvl);
    shieldDuration = At(kPowerUpDurationValues, shieldLvl);
    doubleStarsDuration = At(kPowerUpDurationValues, doubleStarsLvl);
    bombDamage = At(kBombDamageValues, bombLvl);
    laserDamage = At(kLaserDamageValues, laserLvl);
    teslaDamage = At(kTeslaDamageValues, teslaLvl);
    bladesDamage = At(kBladesDamageValues, bladesLvl);
}

void MokiriPlane::SavePlaneState() {
    const int levels[] = {healthLvl, armorLvl,       mainGunLvl, wingGunLvl, sideGunLvl, magnetLvl,
                          shieldLvl, doubleStarsLvl, laserLvl,   teslaLvl,   bladesLvl,  bombLvl};
    const int starsAndWeapons[] = {stars,           highScore, laserWeaponNumber, teslaWeaponNumber, bladesWeaponNumber,
                                   bombWeaponNumber};
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(keys::kLevels, profile::Encode(levels, profile::kLevelAddends));
    prefs.SetString(keys::kStarsAndWeapons, profile::Encode(starsAndWeapons, profile::kStarsAddends));
    prefs.Save();
}

namespace {
/// Reads one profile string. A string that does not read whole is kept, untouched, under its
/// backup key before anything can overwrite it, and what could be read is used.
std::vector<int> ReadProfileString(engine::Prefs& prefs, std::string_view key, std::string_view backupKey,
                                   std::span<const int> addends) {
    if (!prefs.HasKey(key)) {
        engine::Log("MokiriPlane: ", key, " is missing; its values start at 0");
        return std::vector<int>(addends.size(), 0);
    }
    const std::string text = prefs.GetString(key);
    profile::Decoded d = profile::Decode(text, addends);
    if (!d.complete) {
        engine::Log("MokiriPlane: the saved ", key, " cannot be read whole (", d.problem, "); kept as ", backupKey);
        if (!prefs.HasKey(backupKey)) {
            prefs.SetString(backupKey, text);
            prefs.Save();
        }
    }
    return d.values;
}
}  // namespace

void MokiriPlane::InitialisePlaneState() {
    if (LevelGenerator::currentStage != 1 && !LevelGenerator::checkpoint) return;  // a flight goes on
    engine::Prefs& prefs = engine::Prefs::Current();
    const auto l = ReadProfileString(prefs, keys::kLevels, keys::kUnreadableLevels, profile::kLevelAddends);
    healthLvl = l[0], armorLvl = l[1], mainGunLvl = l[2], wingGunLvl = l[3], sideGunLvl = l[4], magnetLvl = l[5];
    shieldLvl = l[6], doubleStarsLvl = l[7], laserLvl = l[8], teslaLvl = l[9], bladesLvl = l[10], bombLvl = l[11];
    // Levels outside 0-10 (an edited store) would index past the tables.
    for (int* level : {&healthLvl, &armorLvl, &mainGunLvl, &wingGunLvl, &sideGunLvl, &magnetLvl, &shieldLvl,
                       &doubleStarsLvl, &laserLvl, &teslaLvl, &bladesLvl, &bombLvl})
        *level = tables::ClampLevel(*level);
    const auto s = ReadProfileString(prefs, keys::kStarsAndWeapons, keys::kUnreadableStarsAndWeapons,
                                     profile::kStarsAddends);
    stars = s[0], highScore = s[1], laserWeaponNumber = s[2], teslaWeaponNumber = s[3], bladesWeaponNumber = s[4];
    bombWeaponNumber = s[5];
    DeriveFromLevels();
}

int MokiriPlane::CalculateEnemyIndex() const {
    int sum = 0;
    for (int level : {healthLvl, armorLvl, mainGunLvl, sideGunLvl, wingGunLvl, doubleStarsLvl, magnetLvl, shieldLvl,
                      bombLvl, teslaLvl, laserLvl, bladesLvl})
        sum += tables::EnemyTier(level);
    return sum;
}

void MokiriPlane::GenerateCollectableList() {
    collectables.clear();
    collectables.insert(collectables.end(), {1, 2, 3, 4});
    if (armorLvl >= 1) collectables.push_back(5);
}

// ---------------------------------------------------------------- score, stars, health

void MokiriPlane::ShowScore() {
    if (auto* t = scoreText.Get()) t->SetText("SCORE: " + std::to_string(score));
}

void MokiriPlane::AddScore(int numberToAdd) {
    score += numberToAdd;
    ShowScore();
}

void MokiriPlane::TakeAwayStars(int numberOfStarsToTake) { stars = std::max(0, stars - numberOfStarsToTake); }

void MokiriPlane::AddHealth(int healthToAdd) {
    health = std::min(healthStart, health + healthToAdd);
    SetHealthBar();
}

void MokiriPlane::AddArmor(int armorToAdd) {
    armor = std::min(armorStart, armor + armorToAdd);
    SetArmorBar();
}

void MokiriPlane::AddHealthPercent(int percent) { AddHealth(healthStart * percent / 100); }
void MokiriPlane::AddArmorPercent(int percent) { AddArmor(armorStart * percent / 100); }

// ---------------------------------------------------------------- damage

void MokiriPlane::TakeDamage(int damage) {
    if (invincible) return;
    if (armor >= 1) {
        PlayCue(Cue::Play_PlayerHit);
        if (armor - damage >= 0) {
            armor -= damage;
        } else {
            const int rest = damage - armor;
            armor = 0;
            if (health - rest <= 0) {
                Destroyed();
            } else {
                health -= rest;
                SetHealthBar();
            }
        }
        SetArmorBar();
        StartRoutine("Hit");
        return;
    }
    if (health - damage <= 0) {
        Destroyed();
        return;
    }
    PlayCue(Cue::Play_PlayerHit);
    StartRoutine("Hit");
    health -= damage;
    SetHealthBar();
}

void MokiriPlane::Destroyed() {
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(false);
    health = 0;
    continuousDamage = false;
    PlayCue(Cue::Play_MokiriPlaneExplode);
    if (auto* a = mokiriPlaneAnimation.Get()) a->Play("MokiriPlaneDeath");
    PlaneManager* plane = PlaneManager::Instance();
    if (plane) plane->StartRoutine(plane->TurnOffWeapon(0), "TurnOffWeapon");
    StartRoutine("MoveCameraSlowly", 0.0f);
    if (plane) plane->DisablePlayer();
    SetHealthBar();
    ++numberOfKills;
    if (PopUpHandler* popups = PopUpHandler::Instance()) {
        if (numberOfKills > allowedKeepPlayingNumber)
            popups->ShowGameOverScreen();
        else
            popups->ShowKeepPlayingScreen();
    }
}

engine::Routine MokiriPlane::Hit() {
    engine::Ref<GameObject> flash = planeHit;
    auto renderer = [&]() -> engine::SpriteRenderer* {
        return flash ? flash->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    if (auto* r = renderer()) r->SetEnabled(true);
    co_await engine::Wait(kHitFlash);
    if (auto* r = renderer()) r->SetEnabled(false);
}

engine::Routine MokiriPlane::MoveCameraSlowly(float time) {
    for (;;) {
        GameManager* rig = GameManager::Instance();
        if (!rig || rig->speed == time) co_return;
        rig->speed = engine::MoveTowards(rig->speed, time, kCameraSpeedStep);
        co_await engine::NextFrame();
    }
}

engine::Routine MokiriPlane::DoContinuousDamage(int damage, engine::Ref<GameObject> beam) {
    while (continuousDamage) {
        if (GameObject* b = beam.Get(); b && b->ActiveInHierarchy()) {
            TakeDamage(damage);
            co_await engine::Wait(kContinuousTick);
        } else {
            continuousDamage = false;
        }
    }
}

// ---------------------------------------------------------------- bars

void MokiriPlane::SetHealthBar() {
    healthFillRate = healthStart > 0 ? static_cast<float>(health) / static_cast<float>(healthStart) : 0;
    if (auto* zone = dangerZone.Get()) {
        if (healthFillRate <= kDangerFill && !dangerZoneBlinking) {
            zone->Play("DangerZoneBlink");
            dangerZoneBlinking = true;
        }
        if (healthFillRate > kDangerFill && dangerZoneBlinking) {
            zone->Play("Default");
            dangerZoneBlinking = false;
        }
        if (healthFillRate <= 0 && dangerZoneBlinking) {
            zone->SetTrigger("StopBlink");
            dangerZoneBlinking = false;
        }
    }
    // 0.9 or above → 0, [0.8, 0.9) → 1, ..., below 0.1 → 9.
    const int stage = healthFillRate >= 0.9f  ? 0
                      : healthFillRate < 0.1f ? 9
                                              : 9 - static_cast<int>(healthFillRate * 10.0f + 1e-5f);
    damagedState = stage;
    if (stage != lastDamagedState) {
        ApplyDamagedLook(stage);
        lastDamagedState = stage;
    }
    if (auto* bar = mokiriHealthBar.Get()) bar->SetFillAmount(healthFillRate);
    if (auto* text = healthText.Get()) text->SetText(std::to_string(health));
}

void MokiriPlane::ApplyDamagedLook(int stage) {
    GameObject* holder = damagedPlaneHolder.Get();
    if (!holder) return;
    const int count = static_cast<int>(holder->ChildCount());
    if (stage == 0 || stage == 9) {
        for (int i = 0; i < count; ++i) holder->Child(static_cast<std::size_t>(i))->SetActive(stage == 9);
        return;
    }
    for (int i = 0; i < stage && i < count; ++i) holder->Child(static_cast<std::size_t>(i))->SetActive(true);
    if (stage < count) holder->Child(static_cast<std::size_t>(stage))->SetActive(false);
}

void MokiriPlane::SetArmorBar() {
    armorFillRate = armorStart > 0 ? static_cast<float>(armor) / static_cast<float>(armorStart) : 0;
    if (auto* bar = mokiriArmorBar.Get()) bar->SetFillAmount(armorFillRate);
    if (auto* text = armorText.Get()) text->SetText(std::to_string(armor));
}

// ---------------------------------------------------------------- revival

void MokiriPlane::NewPlane() {
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(true);
    health = healthStart;
    SetHealthBar();
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowMenu();
    if (PlaneManager* plane = PlaneManager::Instance()) plane->EnablePlayer();
    StartRoutine("MoveCameraSlowly", kReviveSpeed);
}

// ---------------------------------------------------------------- contacts

void MokiriPlane::ContactEnter(engine::Collider& other) {
    GameObject& o = other.gameObject();
    engine::Log("MokiriPlane: contact with ", o.Name(), " (", o.Layer(), ", ", o.Tag(), ")");
    auto carried = [&]() {
        auto* d = o.GetComponent<EnemyDamage>();
        return d ? d->damage : 0;
    };
    if (o.Layer() == "EnemyBullet") {
        const std::string& tag = o.Tag();
        if (tag == "Laser") {
            if (shieldActive) return;
            continuousDamage = true;
            StartRoutine(DoContinuousDamage(carried(), engine::Ref<GameObject>(&o)), "DoContinuousDamage");
        } else if (tag == "Mace") {
            if (!shieldActive) TakeDamage(maceDamage);
        } else if (tag == "MineExplosion") {
            DisableCollider(other);
            if (!shieldActive) TakeDamage(kMineDamage);
        } else if (tag == "LongBullet") {
            const int damage = carried();
            if (o.Name().find("Rocket") != std::string::npos) {
                GameObject* parent = o.Parent();
                PlayOn(parent, "Death");
                if (auto* homing = parent ? parent->GetComponent<Homming>() : nullptr) {
                    homing->SetEnabled(false);
                    homing->AvoidAutoDestruction();
                }
                PlayCue(Cue::Play_EnemyPlaneExplode);
            } else {
                engine::Destroy(&o);
            }
            if (!shieldActive) TakeDamage(damage);
        } else if (tag == "Blades") {
            if (!shieldActive) TakeDamage(carried());
            DisableCollider(other);
        } else {
            const int damage = carried();
            o.SendMessage("ResetBullet");
            if (!shieldActive) TakeDamage(damage);
        }
        return;
    }
    if (o.Layer() == "EnemyPlane") {
        if (o.Tag() == "Meteor") {
            if (!shieldActive) TakeDamage(kMeteorDamage);
            return;
        }
        Enemy* enemy = o.GetComponent<Enemy>();
        if (!enemy) enemy = o.GetComponentInParent<Enemy>();
        if (!shieldActive) TakeDamage(std::min(enemy ? enemy->health : 0, kRammingCap));
        if (enemy) enemy->TakeDamage(kRammedEnemyDamage);
        return;
    }
    if (o.Tag() == "Star") {
        CollectStar(o);
        return;
    }
    CollectPowerUp(o);
}

void MokiriPlane::ContactExit(engine::Collider&) { continuousDamage = false; }

void MokiriPlane::CollectStar(GameObject& star) {
    engine::Log("MokiriPlane: star collected");
    PlayCue(Cue::Play_CollectStar);
    if (auto* pull = star.GetComponent<StarDestroyer>()) pull->dragging = false;
    if (doubleStarsActive) {
        stars += 2;
        AddScore(10);
    } else {
        stars += 1;
        AddScore(5);
    }
    if (auto* c = star.GetComponent<engine::Collider>()) c->SetEnabled(false);
    GameObject* parent = star.Parent();
    PlayOn(parent, "StarColect");
    if (GameObject* whole = parent ? parent->Parent() : nullptr) engine::Destroy(whole, kStarRemoveDelay);
}

bool MokiriPlane::CollectPowerUp(GameObject& pickup) {
    static constexpr std::string_view kKinds[] = {"PowerUp_Shield", "PowerUp_Magnet", "PowerUp_DoubleStars",
                                                  "PowerUp_Health", "PowerUp_Armor"};
    const std::string& name = pickup.Name();
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](std::string_view k) { return name.find(k) != std::string::npos; });
    if (kind == std::end(kKinds)) return false;
    PlayCue(Cue::Play_CollectPowerUp);
    if (auto* c = pickup.GetComponent<engine::Collider>()) c->SetEnabled(false);
    PlayOn(pickup.Child(0), "PowerUpCollect");
    engine::Destroy(&pickup, kPowerUpRemoveDelay);
    switch (kind - std::begin(kKinds)) {
        case 0:
            shieldActive = true;
            if (shield) shield->SetActive(true);
            if (auto* i = indicatorShield.Get()) i->Play("IndicatorArrival");
            Invoke("TurnOffShieldAnimation", shieldDuration - kPowerUpEarlyEnd);
            break;
        case 1:
            magnetActive = true;
            if (magnet) magnet->SetActive(true);
            if (auto* i = indicatorMagnet.Get()) i->Play("IndicatorArrival");
            Invoke("TurnOffMagnetAnimation", magnetDuration - kPowerUpEarlyEnd);
            break;
        case 2:
            doubleStarsActive = true;
            if (auto* i = indicatorDoubleStars.Get()) i->Play("IndicatorArrival");
            Invoke("TurnOffDoubleStarsAnimation", doubleStarsDuration - kPowerUpEarlyEnd);
            break;
        case 3: AddHealthPercent(kPowerUpPercent); break;
        case 4: AddArmorPercent(kPowerUpPercent); break;
    }
    return true;
}

void MokiriPlane::TurnOffShieldAnimation() {
    if (auto* i = indicatorShield.Get()) i->Play("IndicatorDeparting");
    StartRoutine(PowerUpEnds(kPowerUpShield));
}

void MokiriPlane::TurnOffMagnetAnimation() {
    if (auto* i = indicatorMagnet.Get()) i->Play("IndicatorDeparting");
    StartRoutine(PowerUpEnds(kPowerUpMagnet));
}

void MokiriPlane::TurnOffDoubleStarsAnimation() {
    if (auto* i = indicatorDoubleStars.Get()) i->Play("IndicatorDeparting");
    StartRoutine(PowerUpEnds(kPowerUpDoubleStars));
}

engine::Routine MokiriPlane::PowerUpEnds(int which) {
    co_await engine::Wait(kPowerUpTail);
    if (which == kPowerUpShield) {
        shieldActive = false;
        if (shield) shield->SetActive(false);
    } else if (which == kPowerUpMagnet) {
        magnetActive = false;
        if (magnet) magnet->SetActive(false);
    } else {
        doubleStarsActive = false;
    }
}

}  // namespace mokiri
