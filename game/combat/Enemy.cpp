/*
 * Runs the life of an ordinary enemy unit, from its stats through firing and damage to its drops.
 * StartOfLife computes the stats for both Start and Revive; the visibility callbacks then switch
 * canShoot, which lets Update count up to FireBullet. Contacts arrive in OnTriggerEnter, which
 * turns the tag into an amount for TakeDamage, directly or through the beam routine, and a hit
 * larger than the remaining health leads to Die. The bullet index and the kill counters are
 * static, so they are shared between units and outlive each of them.
 */
#include "game/combat/Enemy.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Spawn.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/combat/Bomb.h"
#include "game/flight/FlightFamilies.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
using engine::NameKind;

const engine::Expected kDeath{NameKind::ClipName, "Death"};
const engine::Expected kStarHolder{NameKind::Template, "StarHolder"};
const engine::Expected kPowerUpIdle{NameKind::ClipName, "PowerUpIdle"};
const engine::ExpectedRoutine<Enemy> kFlash{"Flash"};
const engine::ExpectedOperation<Enemy> kGoblinKamikazaLaugh{"GoblinKamikazaLaugh"};
// The shield runs its own rim flash: the unit that rams it dies of it, and its death hides its
// body at once, which would end a flash the unit hosted with the rim still lit.
const engine::ExpectedRoutine<Bomb> kShieldHit{"ShieldHit"};
constexpr std::string_view kEnemyBulletPool = "EnemyBulletPool";
constexpr std::string_view kBulletPool = "BulletPool";
constexpr std::string_view kEnemyHit = "EnemyHIT";
constexpr std::string_view kHelicopter = "Helicopter";

const engine::Expected kPlayerBullet{NameKind::Tag, "PlayerBullet"};
const engine::Expected kWingBullet{NameKind::Tag, "WingBullet"};
const engine::Expected kSideBullet{NameKind::Tag, "SideBullet"};
const engine::Expected kShield{NameKind::Tag, "Shield"};
const engine::Expected kBomb{NameKind::Tag, "Bomb"};
const engine::Expected kLaser{NameKind::Tag, "Laser"};
const engine::Expected kTesla{NameKind::Tag, "Tesla"};
const engine::Expected kBlades{NameKind::Tag, "Blades"};

/// The power-up each collectable kind drops; kind 0 and unknown kinds drop nothing.
const std::array<engine::Expected, 5> kDrops = {{
    {NameKind::Template, "Collectables/PowerUp_Health"},
    {NameKind::Template, "Collectables/PowerUp_DoubleStars"},
    {NameKind::Template, "Collectables/PowerUp_Magnet"},
    {NameKind::Template, "Collectables/PowerUp_Shield"},
    {NameKind::Template, "Collectables/PowerUp_Armor"},
}};

// The death sound of the ground kinds, by kind value; the air categories all share one.
constexpr std::array<std::optional<Cue>, 4> kStaticDeathSound = {Cue::Play_TankExplode, Cue::Play_TurretExplode,
                                                                 Cue::Play_TurretExplode, std::nullopt};
constexpr std::array<std::optional<Cue>, 2> kMobileDeathSound = {Cue::Play_TankExplode, Cue::Play_ShipExplode};

// Looks a kind up with a bounds check, so a kind beyond the table, or the -1 that Kind can return,
// gives no cue instead of a read outside the array. Kind 2 in the mobile table is such a case,
// since that table holds two entries.
template <std::size_t N>
std::optional<Cue> At(const std::array<std::optional<Cue>, N>& table, int kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < N ? table[static_cast<std::size_t>(kind)] : std::nullopt;
}

std::optional<Cue> DeathSound(EnemyType type, int kind) {
    switch (type) {
        case EnemyType::GroundAndWaterStatic: return At(kStaticDeathSound, kind);
        case EnemyType::GroundAndWaterMobile: return At(kMobileDeathSound, kind);
        default: return Cue::Play_EnemyPlaneExplode;
    }
}

bool SoundOn() { return SoundManager::soundOn == 1; }

/// Writes the first pose of `clip` at once: how a unit's death clip gives back the live look.
void ShowFirstPose(engine::Animation& animation, std::string_view clip) {
    animation.Stop();
    if (!animation.Play(clip)) return;
    // Play only starts the clip; Sample writes its pose at once, so the Stop that follows leaves
    // the unit in the first frame and not in the last pose of its death.
    animation.Sample();
    animation.Stop();
}
}  // namespace

template <class F>
engine::Register<typename F::Unit> EnemyOf<F>::Registration(std::string_view name) {
    using Self = EnemyOf<F>;
    engine::Register<Unit> r(name);
    r.Static("bulletIndex", &bulletIndex)
        .Field("thisEnemy", &Self::thisEnemy)
        .Field("damage", &Self::damage)
        .Field("health", &Self::health)
        .Field("HasGun", &Self::HasGun)
        .Field("currentMaxStage", &Self::currentMaxStage)
        .Field("canShoot", &Self::canShoot)
        .Field("enemyBulletPool", &Self::enemyBulletPool)
        .Field("mainCameraTransform", &Self::mainCameraTransform)
        .Field("fireRate", &Self::fireRate)
        .Field("fireRateCounter", &Self::fireRateCounter)
        .Field("TypeOfEnemy", &Self::TypeOfEnemy)
        .Field("AirBasicReference", &Self::AirBasicReference)
        .Field("AirIntermediateReference", &Self::AirIntermediateReference)
        .Field("AirAdvancedReference", &Self::AirAdvancedReference)
        .Field("GroundAndWaterStaticReference", &Self::GroundAndWaterStaticReference)
        .Field("GroundAndWaterMobileReference", &Self::GroundAndWaterMobileReference)
        .Field("continuousDamage", &Self::continuousDamage)
        .Field("dead", &Self::dead);
    r.Op("TakeDamage", &Self::TakeDamage)
        .Op("FireBullet", &Self::FireBullet)
        .Op("GoblinKamikazaLaugh", &Self::GoblinKamikazaLaugh)
        .Op("CoinsOnDeath", &Self::CoinsOnDeath)
        .Op("CollectableOnDeath", &Self::CollectableOnDeath)
        .Op("DoContinuousDamage", &Self::DoContinuousDamage)
        .Op("Flash", &Self::Flash)
        .Op("Revive", &Self::Revive);
    return r;
}

// Each category keeps its kind in a field of its own, so the same number means different units
// under different categories and is only useful together with TypeOfEnemy. The -1 covers a
// category value outside the enum.
template <class F>
int EnemyOf<F>::Kind() const {
    switch (TypeOfEnemy) {
        case EnemyType::AirBasic: return static_cast<int>(AirBasicReference);
        case EnemyType::AirIntermediate: return static_cast<int>(AirIntermediateReference);
        case EnemyType::AirAdvanced: return static_cast<int>(AirAdvancedReference);
        case EnemyType::GroundAndWaterStatic: return static_cast<int>(GroundAndWaterStaticReference);
        case EnemyType::GroundAndWaterMobile: return static_cast<int>(GroundAndWaterMobileReference);
    }
    return -1;
}

// ---------------------------------------------------------------- start of life

template <class F>
void EnemyOf<F>::Start() {
    GameObject& self = gameObject();
    thisEnemy.Reset(&self);
    if (!HasGun)
        if (GameObject* own = self.Find(kBulletPool)) engine::Destroy(own);
    StartOfLife();
}

template <class F>
void EnemyOf<F>::StartOfLife() {
    using Plane = typename F::Plane;
    // Tells Revive that Start has run; from then on a revival has to reset the life itself.
    lifeStarted_ = true;
    dead = false;
    canShoot = false;
    continuousDamage = false;
    fireRateCounter = 0;
    // Must come before the health and kamikaze lines below, which take the best stage as an input.
    currentMaxStage = profile::ReadBestStage(engine::Prefs::Current());
    enemyBulletPool.Reset(engine::FindObject(kEnemyBulletPool));
    const int stage = F::Level::currentStage;
    const int kind = Kind();
    health = enemy::Health(TypeOfEnemy, kind, Plane::levels, currentMaxStage, stage);
    const bool kamikaze = (TypeOfEnemy == EnemyType::AirIntermediate &&
                           kind == static_cast<int>(AirIntermediate::AirIntermediate17Kamikaza)) ||
                          (TypeOfEnemy == EnemyType::AirAdvanced &&
                           kind == static_cast<int>(AirAdvanced::AirAdvanced10Kamikaza));
    if (kamikaze && enemy::BonusApplies(TypeOfEnemy, currentMaxStage)) Invoke(kGoblinKamikazaLaugh, kLaughDelay);
    fireRate = kFireRate;
    engine::Camera* camera = engine::Camera::Main();
    mainCameraTransform.Reset(camera ? &camera->gameObject() : nullptr);
    damage = enemy::BulletDamage(Plane::kTables.healthValues[1], stage);
}

// Undoes a death in place. The pose is reset through the parent, which carries the death clip, and
// routines are stopped before the new life begins so that a beam loop from the old one cannot go
// on hitting. Stopping them can also cut off a Flash before it hides its overlay, which is why the
// overlay is switched off by hand.
template <class F>
void EnemyOf<F>::Revive() {
    GameObject& self = gameObject();
    if (GameObject* parent = self.Parent())
        if (auto* animation = parent->GetComponent<engine::Animation>()) ShowFirstPose(*animation, kDeath);
    self.SetActive(true);
    StopAllRoutines();
    if (GameObject* overlay = self.Find(kEnemyHit))
        if (auto* r = overlay->GetComponent<engine::Renderer>()) r->SetEnabled(false);
    // A unit that never started starts its life when it is first shown.
    if (lifeStarted_) StartOfLife();
}

// With no camera the unit's own height is returned, so the tests against kScreenReach treat the
// unit as within reach: at y = 50 it is neither below 28 nor above 72.
template <class F>
float EnemyOf<F>::CameraHeight() const {
    const GameObject* camera = mainCameraTransform.Get();
    return camera ? camera->Position().y : gameObject().Position().y;
}

template <class F>
bool EnemyOf<F>::IsHelicopter() const {
    return gameObject().Name().find(kHelicopter) != std::string::npos;
}

// ---------------------------------------------------------------- firing

template <class F>
void EnemyOf<F>::Update() {
    if (!HasGun || !canShoot) return;
    // The counter is tested before it is advanced: with 0.5 s frames it reads 0, 0.5, 1, 1.5 and
    // 2, and the fifth frame fires. It is also reset when FireBullet found no free bullet, so the
    // next try is a full interval away.
    if (fireRateCounter >= fireRate) {
        FireBullet();
        fireRateCounter = 0;
    } else {
        fireRateCounter += engine::Time::DeltaTime();
    }
}

template <class F>
void EnemyOf<F>::FireBullet() {
    const GameObject& self = gameObject();
    if (self.Position().y <= CameraHeight() - kScreenReach) return;
    GameObject* pool = enemyBulletPool.Get();
    if (!pool || pool->ChildCount() == 0) return;
    // The index is shared across scene loads, so a smaller pool in the next scene starts over.
    if (static_cast<std::size_t>(bulletIndex) >= pool->ChildCount() || bulletIndex < 0) bulletIndex = 0;
    GameObject* child = pool->Child(static_cast<std::size_t>(bulletIndex));
    // Advanced before the bullet is checked, so a bullet still in flight costs this shot but does
    // not block the next, which tries the following child. In a pool of 8 the index goes from 7 to
    // 8, and the check above takes it back to 0 on the next call.
    ++bulletIndex;
    auto* bullet = child->GetComponent<typename F::EnemyShot>();
    if (auto* carried = child->GetComponent<typename F::Damage>()) carried->damage = damage;
    if (!bullet || !bullet->available) return;
    // Only the origin and the request are written here; the bullet's own Update does the launch
    // and clears available.
    bullet->enemyPosition = self.Position();
    bullet->initialized = true;
    PlayCue(Cue::Play_EnemyFire);
}

template <class F>
void EnemyOf<F>::GoblinKamikazaLaugh() {
    if (gameObject().ActiveInHierarchy()) PlayCue(Cue::Play_GoblinLaugh);
}

// ---------------------------------------------------------------- contacts and damage

template <class F>
void EnemyOf<F>::OnTriggerEnter(engine::Collider& other) {
    using Plane = typename F::Plane;
    if (gameObject().Position().y >= CameraHeight() + kScreenReach) return;  // still ahead of the screen
    GameObject& o = other.gameObject();
    const std::string& tag = o.Tag();
    // The flag has to be up before the routine starts, because DoContinuousDamage tests it before
    // its first hit.
    auto beam = [&](int beamDamage) {
        continuousDamage = true;
        StartRoutine(DoContinuousDamage(beamDamage), "DoContinuousDamage");
    };
    // Gun shots are spent on the unit they touch, so their object is switched off. The bomb, the
    // beams and the blades are left active and can go on to touch other units.
    if (tag == kPlayerBullet) {
        o.SetActive(false);
        TakeDamage(Plane::mainGunDamage);
    } else if (tag == kWingBullet) {
        o.SetActive(false);
        TakeDamage(Plane::wingGunDamage);
    } else if (tag == kSideBullet) {
        o.SetActive(false);
        TakeDamage(Plane::sideGunDamage);
    } else if (tag == kShield) {
        o.SendMessage(kShieldHit);
        TakeDamage(kShieldDamage);
    } else if (tag == kBomb) {
        TakeDamage(Plane::bombDamage);
    } else if (tag == kLaser) {
        beam(Plane::laserDamage);
    } else if (tag == kTesla) {
        beam(Plane::teslaDamage);
    } else if (tag == kBlades) {
        TakeDamage(Plane::bladesDamage);
    }
}

template <class F>
void EnemyOf<F>::OnTriggerExit(engine::Collider&) {
    continuousDamage = false;
}

// Hits at once and then every kBeamTick: a contact of 0.35 s gives hits at about 0, 0.1, 0.2 and
// 0.3 s. The loop ends when OnTriggerExit or Die lowers the flag, which it notices only after the
// wait in progress.
template <class F>
engine::Routine EnemyOf<F>::DoContinuousDamage(int beamDamage) {
    while (continuousDamage) {
        TakeDamage(beamDamage);
        co_await engine::Wait(kBeamTick);
    }
}

template <class F>
engine::Routine EnemyOf<F>::Flash() {
    GameObject* overlay = gameObject().Find(kEnemyHit);
    auto* r = overlay ? overlay->GetComponent<engine::Renderer>() : nullptr;
    if (!r) co_return;
    engine::Ref<engine::Renderer> kept(r);
    r->SetEnabled(true);
    co_await engine::Wait(kFlashTime);
    if (engine::Renderer* still = kept.Get()) still->SetEnabled(false);
}

// Health may reach 0 without death; only a hit that would take it below 0 kills. With 30 health
// and hits of 10, three hits leave 20, 10 and 0, and the fourth calls Die.
template <class F>
void EnemyOf<F>::TakeDamage(int d) {
    if (dead) return;
    if (health - d >= 0) {
        PlayCue(Cue::Play_EnemyHit);
        StartRoutine(kFlash);
        health -= d;
        return;
    }
    Die();
}

template <class F>
void EnemyOf<F>::Die() {
    GameObject& self = gameObject();
    if (IsHelicopter() && SoundOn())
        if (auto* rotor = self.GetComponent<engine::AudioSource>(); rotor && rotor->IsPlaying()) rotor->Stop();
    if (std::optional<Cue> cue = DeathSound(TypeOfEnemy, Kind())) PlayCue(*cue);
    // The state is closed before the payout: the lowered flag ends a running beam loop, and dead
    // makes TakeDamage ignore whatever still touches the wreck.
    continuousDamage = false;
    health = 0;
    canShoot = false;
    dead = true;
    if (GameObject* parent = self.Parent())
        if (auto* animation = parent->GetComponent<engine::Animation>()) animation->Play(kDeath);
    if (auto* plane = F::Plane::Instance()) plane->AddScore(enemy::kScorePerStage * F::Level::currentStage);
    CoinsOnDeath();
    CountTowardsPowerUp();
}

// ---------------------------------------------------------------- drops

template <class F>
void EnemyOf<F>::CountTowardsPowerUp() {
    using Plane = typename F::Plane;
    ++Plane::enemiesKilledFromLastCollectable;
    if (Plane::collectableNumber > Plane::enemiesKilledFromLastCollectable) return;
    Plane::enemiesKilledFromLastCollectable = 0;
    engine::Random& random = engine::Random::Game();
    // The upper end is left out, as the index draw in CollectableOnDeath also needs, so the next
    // goal is 15 to 25 kills once the kMaxStage key is stored and 8 to 15 before that. The count
    // and the goal are renewed even if CollectableOnDeath then drops nothing.
    Plane::collectableNumber = engine::Prefs::Current().HasKey(keys::kMaxStage) ? random.Range(15, 26)
                                                                                : random.Range(8, 16);
    CollectableOnDeath();
}

template <class F>
void EnemyOf<F>::CoinsOnDeath() {
    engine::Random& random = engine::Random::Game();
    const engine::Vec3 at = gameObject().Position();
    const int n = random.Range(0, kMaxStars + 1);
    for (int i = 0; i < n; ++i) {
        const int angle = random.Range(-179, 179);
        GameObject* star = engine::Spawn(kStarHolder);
        if (!star) return;
        star->Rotate({0, 0, static_cast<float>(angle)});
        const float r1 = random.Range(-kStarScatter, kStarScatter);
        const float r2 = random.Range(-kStarScatter, kStarScatter);
        star->SetPosition({at.x + r1, at.y + r2, kStarDepth});
    }
}

template <class F>
void EnemyOf<F>::CollectableOnDeath() {
    using Plane = typename F::Plane;
    const std::vector<int>& list = Plane::collectables;
    if (list.empty()) return;
    // The same place of the list never twice in a row, when the list leaves a choice.
    int index = 0;
    // With one entry there is no other place to draw, so a repeat would keep the loop going for
    // ever; such a list keeps index 0. The place is compared, not the kind: a list of 2, 2, 5 can
    // still give kind 2 twice running, from places 0 and 1.
    if (list.size() > 1) {
        do {
            index = engine::Random::Game().Range(0, static_cast<int>(list.size()));
        } while (index == Plane::lastGeneratedCollectable);
    }
    // Recorded before the boss check, so a draw that is suppressed during boss time still counts
    // as the last one.
    Plane::generatedCollectable = Plane::lastGeneratedCollectable = index;
    const auto* scroll = F::Scroll::Instance();
    if (scroll && scroll->bossTime) return;
    // Kinds count from 1 and the table from 0, so kind 3 takes kDrops[2], the magnet.
    const int kind = list[static_cast<std::size_t>(index)];
    if (kind < 1 || kind > static_cast<int>(kDrops.size())) return;
    GameObject* pickup = engine::Spawn(kDrops[static_cast<std::size_t>(kind - 1)]);
    if (!pickup) return;
    const engine::Vec3 at = gameObject().Position();
    pickup->SetPosition({at.x, at.y, kPowerUpDepth});
    if (GameObject* badge = pickup->Child(0))
        if (auto* animation = badge->GetComponent<engine::Animation>()) {
            animation->Play();
            animation->PlayQueued(kPowerUpIdle);
        }
}

// ---------------------------------------------------------------- visibility

template <class F>
void EnemyOf<F>::OnBecameVisible() {
    // A wreck coming back into view must not start firing; a revived unit passes, since its health
    // and flag are fresh.
    if (health > 0 && !dead) canShoot = true;
    if (IsHelicopter() && SoundOn())
        if (auto* rotor = this->gameObject().template GetComponent<engine::AudioSource>();
            rotor && rotor->HasClip() && !rotor->IsPlaying())
            rotor->Play();
}

template <class F>
void EnemyOf<F>::OnBecameInvisible() {
    // Leaving the view in another direction keeps canShoot; only a unit more than kScreenReach
    // under the camera loses it, which is below 78 for a camera at 100.
    if (gameObject().Position().y < CameraHeight() - kScreenReach) canShoot = false;
    if (IsHelicopter() && SoundOn())
        if (auto* rotor = this->gameObject().template GetComponent<engine::AudioSource>(); rotor && rotor->IsPlaying())
            rotor->Stop();
}

template class EnemyOf<MainFlight>;
template class EnemyOf<TutorialFlight>;

namespace {
const engine::Register<Enemy> kRegister = Enemy::Registration("Enemy");
}

}  // namespace mokiri
