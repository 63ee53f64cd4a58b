/*
 * Runs both attacks of a boss gun as timed routines that clone a template, place the clone and let
 * its animations and children do the rest. Start settles which template the unique attack uses,
 * and SetDamage then writes damage into the templates, so that clones made afterwards carry it.
 * The unique attack picks its script from the template's name and bossLevel, and keeps its newest
 * clone in gun, which the rotation, retraction and removal code works on. The laser routines
 * coordinate only through lasers, stopRotate and laserRotationAngle, so the order in which those
 * are set matters.
 */
#include "game/combat/MainGunFireEvent.h"

#include <array>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "game/combat/CarriedDamage.h"
#include "game/level/LevelGenerator.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;
using engine::NameKind;
using engine::Vec3;
using Kind = MainGunFireEvent::Kind;

namespace {
const engine::Expected kTrajectory{NameKind::ClipName, "MainGunBulletTrajectory_Animation"};
const engine::Expected kLaserLaunch{NameKind::ClipName, "LaserLaunch"};
const engine::Expected kDeath{NameKind::ClipName, "Death"};
// These three names are also registered as operations below, so a rename has to change both
// places.
const engine::ExpectedOperation<MainGunFireEvent> kSetDamage{"SetDamage"};
const engine::ExpectedRoutine<MainGunFireEvent> kFireUnique{"FireUnique"};
const engine::ExpectedRoutine<MainGunFireEvent> kDisableUnique{"DisableUnique"};

/// The weapons a boss fight from the random-pick stage on draws from, by number 1 to 7.
const std::array<engine::Expected, 7> kPickedWeapons = {{
    {NameKind::Template, "BossWeapon/PlaneUniqueWeapon1_Waves"},
    {NameKind::Template, "BossWeapon/PlaneUniqueWeapon2_Rockets"},
    {NameKind::Template, "BossWeapon/PlaneUniqueWeapon3_FourLasers"},
    {NameKind::Template, "BossWeapon/PlaneUniqueWeapon4_Tesla"},
    {NameKind::Template, "BossWeapon/PlaneUniqueWeapon5_Bombs"},
    {NameKind::Template, "BossWeapon/PlaneUniqueWeapon6_Blades"},
    {NameKind::Template, "BossWeapon/PlaneUniqueWeapon7_FourLasersReversible"},
}};

struct Word {
    std::string_view word;
    Kind kind;
};
// The words each boss level tests, in its order; the first one in the name wins. Level 2 has no
// reversible lasers, so their name ("...Lasers...") makes plain ones.
constexpr std::array<Word, 1> kLevel1 = {{{"Waves", Kind::Waves}}};
constexpr std::array<Word, 5> kLevel2 = {{{"Rockets", Kind::Rockets},
                                          {"Waves", Kind::Waves},
                                          {"Tesla", Kind::Tesla},
                                          {"Bombs", Kind::Bombs},
                                          {"Lasers", Kind::Lasers}}};
// "LasersReversible" has to stand before "Lasers": a name that contains the first also contains
// the second and would otherwise end up as plain lasers.
constexpr std::array<Word, 7> kLevel3 = {{{"LasersReversible", Kind::LasersReversible},
                                          {"Lasers", Kind::Lasers},
                                          {"Waves", Kind::Waves},
                                          {"Tesla", Kind::Tesla},
                                          {"Bombs", Kind::Bombs},
                                          {"Rockets", Kind::Rockets},
                                          {"Blades", Kind::Blades}}};

// Table order decides, not where a word stands in the name. The search is for a case-sensitive
// substring, and a name without a match gives None.
template <std::size_t N>
Kind FirstWord(const std::array<Word, N>& words, std::string_view name) {
    for (const Word& w : words)
        if (name.find(w.word) != std::string_view::npos) return w.kind;
    return Kind::None;
}

/// Where the unique damage goes, below each child of the weapon's template, by the first word
/// of its name; bombs ("otherwise") keep theirs.
struct DamageRule {
    std::string_view word;
    int extra;               // + 10 × stage
    std::string_view below;  // "" : the child itself; "0": its first child; else a path
};
// The damage is ten times the stage plus the extra, so Waves at stage 3 gets 10 × 3 + 110 = 140. A
// reversible laser's name matches "Lasers" too, so both laser kinds share one rule.
constexpr std::array<DamageRule, 5> kUniqueDamage = {{
    {"Waves", 110, "0"},
    {"Rockets", 60, "AnimationHolder/Rocket"},
    {"Lasers", 10, "LaserHolder/AnimationHolder/LaserOrange"},
    {"Tesla", 35, ""},
    {"Blades", 90, "AnimationHolder/BladeHolderRotation/EnemyBlades"},
}};
constexpr int kDamagePerStage = 10;

// Turns a rule's path into the object that receives the damage: the child itself for Tesla, its
// first child for Waves, and a lookup by path for the others.
GameObject* Below(GameObject& child, std::string_view below) {
    if (below.empty()) return &child;
    if (below == "0") return child.Child(0);
    return child.Find(below);
}

// An empty reference counts as not named, so callers need no test of their own.
bool Named(const engine::Ref<GameObject>& o, std::string_view word) {
    return o && o->Name().find(word) != std::string::npos;
}

/// A copy of a template the boss content keeps (inactive) in itself, made live and shown.
GameObject* CopyOf(const GameObject& original, Vec3 position, Vec3 euler, GameObject* parent) {
    GameObject* copy = engine::Clone(original, parent);
    copy->SetPosition(position);
    copy->SetEulerAngles(euler);
    // Activated last, so the copy is already in place and turned when it goes live.
    copy->SetActive(true);
    return copy;
}

void PlayDefault(GameObject& o) {
    if (auto* animation = o.GetComponent<engine::Animation>()) animation->Play();
}

/// The backward run of a beam's "LaserLaunch", from its end.
void RunBack(engine::Animation& animation) {
    // A negative speed runs the clip's time downwards, so playback has to begin at the full
    // length; from zero there would be nothing left to run.
    engine::AnimationState* launch = animation.State(kLaserLaunch);
    if (!launch) return;
    launch->SetTime(launch->Length());
    launch->SetSpeed(-1);
    animation.Play(kLaserLaunch);
}
}  // namespace

namespace {
const engine::Register<MainGunFireEvent> kRegister =
    engine::Register<MainGunFireEvent>("MainGunFireEvent")
        .Field("mainGunWeapon", &MainGunFireEvent::mainGunWeapon)
        .Field("speed", &MainGunFireEvent::speed)
        .Field("dontFire", &MainGunFireEvent::dontFire)
        .Field("gun", &MainGunFireEvent::gun)
        .Field("gunRegular", &MainGunFireEvent::gunRegular)
        .Field("numberOfAttacks", &MainGunFireEvent::numberOfAttacks)
        .Field("numberOfAttacksUnique", &MainGunFireEvent::numberOfAttacksUnique)
        .Field("uniqueWeapon", &MainGunFireEvent::uniqueWeapon)
        .Field("bossLevel", &MainGunFireEvent::bossLevel)
        .Field("lasers", &MainGunFireEvent::lasers)
        .Field("regularDamage", &MainGunFireEvent::regularDamage)
        .Field("uniqueDamage", &MainGunFireEvent::uniqueDamage)
        .Field("stopRotate", &MainGunFireEvent::stopRotate)
        .Field("laserRotationAngle", &MainGunFireEvent::laserRotationAngle)
        .Field("thirdWaveEnabled", &MainGunFireEvent::thirdWaveEnabled)
        .Op("Fire", &MainGunFireEvent::Fire)
        .Op("FireUnique", &MainGunFireEvent::FireUnique)
        .Op("UniqueFire", &MainGunFireEvent::UniqueFire)
        .Op("TurnOffLasers", &MainGunFireEvent::TurnOffLasers)
        .Op("DisableUnique", &MainGunFireEvent::DisableUnique)
        .Op("DisableUniqueWeapon", &MainGunFireEvent::DisableUniqueWeapon)
        .Op("SetDamage", &MainGunFireEvent::SetDamage)
        .Op("RotateLaser", &MainGunFireEvent::RotateLaser);
}  // namespace

// The same name can mean different weapons: "PlaneUniqueWeapon7_FourLasersReversible" gives
// LasersReversible at level 3, Lasers at level 2 and None at level 1, where only "Waves" is known.
Kind MainGunFireEvent::KindAt(std::string_view name, int level) {
    switch (level) {
        case 1: return FirstWord(kLevel1, name);
        case 2: return FirstWord(kLevel2, name);
        case 3: return FirstWord(kLevel3, name);
        default: return Kind::None;
    }
}

bool MainGunFireEvent::HasWavesWeapon() const { return Named(uniqueWeapon, "Waves"); }

// Below kRandomPickStage the configured weapon stays; from that stage on it is replaced by a drawn
// one before the damage is scheduled.
void MainGunFireEvent::Start() {
    if (LevelGenerator::currentStage >= kRandomPickStage) {
        // The upper bound is exclusive, so n runs from 1 to 7 and n - 1 indexes the table from 0
        // to 6.
        const int n = engine::Random::Game().Range(1, static_cast<int>(kPickedWeapons.size()) + 1);
        // Emptied before the attempt, so when there is no content source or the template can't be
        // made, the gun has no unique attack rather than the configured one.
        uniqueWeapon.Reset();
        std::string error;
        engine::ContentSource* content = engine::Engine::Current().Content();
        std::unique_ptr<GameObject> picked = content ? content->Instantiate(
                                                           kPickedWeapons[static_cast<std::size_t>(n - 1)], error)
                                                     : nullptr;
        if (picked) {
            // Kept asleep inside the gun: a template to copy from, as a configured one is.
            picked->SetActive(false);
            // The gun's object takes ownership of the new weapon here; uniqueWeapon just refers to
            // that child.
            uniqueWeapon.Reset(gameObject().AddChild(std::move(picked)));
        }
    }
    // Scheduled after the draw, so the damage goes into the weapon that was picked. A copy spawned
    // before this runs carries whatever its template held until then.
    Invoke(kSetDamage, 1);
}

// Writes into the templates, not into copies already flying. It reads the stage when it runs, so a
// later call would pick up a new stage for the copies that follow.
void MainGunFireEvent::SetDamage() {
    const int stage = LevelGenerator::currentStage;
    if (GameObject* weapon = mainGunWeapon.Get())
        for (std::size_t i = 0; i < weapon->ChildCount(); ++i)
            SetCarriedDamage(weapon->Child(i)->Child(0), regularDamage);
    GameObject* unique = uniqueWeapon.Get();
    if (!unique) return;
    // The first rule whose word is in the name applies and ends the search. A weapon that matches
    // none, such as bombs, leaves uniqueDamage and its children untouched.
    for (const DamageRule& rule : kUniqueDamage) {
        if (unique->Name().find(rule.word) == std::string::npos) continue;
        uniqueDamage = kDamagePerStage * stage + rule.extra;
        for (std::size_t i = 0; i < unique->ChildCount(); ++i)
            SetCarriedDamage(Below(*unique->Child(i), rule.below), uniqueDamage);
        return;
    }
}

// ---------------------------------------------------------------- the regular volley

void MainGunFireEvent::Fire() {
    // Set even when the volley is skipped below. Volley reads speed again for each shot, so a
    // change between shots affects the remaining ones.
    speed = kVolleySpeed;
    // The skipped call clears dontFire only when thirdWaveEnabled is set, and the next call then
    // fires. Without it, calls go on being skipped until something else clears the flag.
    if (dontFire) {
        if (thirdWaveEnabled) dontFire = false;
        return;
    }
    StartRoutine(Volley(), "Volley");
}

// Spawns numberOfAttacks copies, one per kShotGap, each turned kVolleyFan further than the last.
// With a drawn start of 7 and three attacks, the copies stand at 7, 22 and 37 degrees.
engine::Routine MainGunFireEvent::Volley() {
    float angle = static_cast<float>(engine::Random::Game().Range(0, kVolleyAngles));
    for (int i = 0; i < numberOfAttacks; ++i) {
        // Fetched anew for every shot, because the template may have gone during the wait; the
        // volley then ends early.
        const GameObject* weapon = mainGunWeapon.Get();
        if (!weapon) co_return;
        GameObject* copy = CopyOf(*weapon, gameObject().Position() + Vec3{0, 2, -2}, {0, 0, angle}, nullptr);
        gunRegular.Reset(copy);
        if (auto* animation = copy->GetComponent<engine::Animation>()) {
            // The speed has to be on the clip's state before Play starts the flight.
            if (engine::AnimationState* trajectory = animation->State(kTrajectory)) trajectory->SetSpeed(speed);
            animation->Play();
        }
        PlayCue(Cue::Play_BossMainGunFire);
        co_await engine::Wait(kShotGap);
        angle += kVolleyFan;
    }
}

// ---------------------------------------------------------------- the unique attack

void MainGunFireEvent::UniqueFire() { StartRoutine(kFireUnique); }

// Makes the copy the current gun, so rotation, retraction and removal act on the newest copy and
// no longer on an earlier one. Without a weapon it returns null and leaves gun as it was.
GameObject* MainGunFireEvent::SpawnUnique(Vec3 offset, GameObject* parent) {
    const GameObject* weapon = uniqueWeapon.Get();
    if (!weapon) return nullptr;
    GameObject* copy = CopyOf(*weapon, gameObject().Position() + offset, {}, parent);
    gun.Reset(copy);
    return copy;
}

void MainGunFireEvent::PlayOwnSound(GameObject& copy) const {
    if (SoundManager::soundOn != 1) return;
    if (auto* source = copy.GetComponent<engine::AudioSource>(); source && source->HasClip()) source->Play();
}

// Chooses the script once, from the weapon and level at the moment of firing. Waves, one-by-one
// weapons and lasers are awaited, so this routine lasts as long as they do; Tesla and bombs are
// finished as soon as they are spawned.
engine::Routine MainGunFireEvent::FireUnique() {
    const Kind kind = uniqueWeapon ? KindAt(uniqueWeapon->Name(), bossLevel) : Kind::None;
    switch (kind) {
        case Kind::None: co_return;
        case Kind::Waves: co_await Waves(); co_return;
        case Kind::Rockets: co_await OneByOne({0, -2, -0.2f}, false); co_return;
        case Kind::Blades: co_await OneByOne({0, -2, -2}, true); co_return;
        case Kind::Tesla:
            if (GameObject* copy = SpawnUnique({0, 0, -1}, &gameObject())) PlayOwnSound(*copy);
            co_return;
        case Kind::Bombs: {
            // On the boss itself, not the gun, so the bombs stay where they fell as the gun moves.
            GameObject* parent = gameObject().Parent();
            // Takes the grandparent if there is one, otherwise the parent, which may be null and
            // then leaves the bombs without a parent.
            SpawnUnique({0, 0, -1}, parent && parent->Parent() ? parent->Parent() : parent);
            co_return;
        }
        case Kind::Lasers: co_await Lasers(false); co_return;
        case Kind::LasersReversible: co_await Lasers(true); co_return;
    }
}

// Spawns numberOfAttacksUnique copies half a second apart, and about half of them are mirrored and
// fanned anew. The cue plays once for the whole attack, not per wave.
engine::Routine MainGunFireEvent::Waves() {
    engine::Random& random = engine::Random::Game();
    PlayCue(Cue::Play_BossUniqueAttack);
    // Declared outside the loop, so the angle runs on from one mirrored copy to the next. With
    // eight children, the first mirrored copy uses 290 down to 240 and the second starts at 230.
    int angle = kFirstWaveAngle;
    for (int attack = 0; attack < numberOfAttacksUnique; ++attack) {
        GameObject* copy = SpawnUnique({0, 2, -2}, nullptr);
        if (!copy) co_return;
        // Draws 0 to 9, so five of the ten results mirror the copy.
        if (random.Range(0, 10) < 5) {
            copy->SetLocalScale({-1, 1, 1});
            const std::size_t n = copy->ChildCount();
            // The last two children are left out of the running angle. Writing the bound as i + 2
            // < n, rather than i < n - 2, keeps the unsigned count from wrapping when there are
            // fewer than two.
            for (std::size_t i = 0; i + 2 < n; ++i) {
                copy->Child(i)->SetLocalEulerAngles({0, 0, static_cast<float>(angle)});
                angle -= kWaveAngleStep;
            }
            if (GameObject* c = copy->Child(6)) c->SetLocalEulerAngles({0, 0, 180});
            if (GameObject* c = copy->Child(7)) c->SetLocalEulerAngles({0, 0, 0});
        }
        PlayDefault(*copy);
        co_await engine::Wait(kShotGap);
    }
}

// Switches the children of a single copy on, one every kShotGap, and plays the copy's sound again
// for each. With turnEach, a child also gets its own random turn.
engine::Routine MainGunFireEvent::OneByOne(Vec3 offset, bool turnEach) {
    engine::Ref<GameObject> copy(SpawnUnique(offset, nullptr));
    if (!copy) co_return;
    // The copy is tested again after each wait, since it can disappear while its children are
    // still being released.
    for (std::size_t i = 0; copy && i < copy->ChildCount(); ++i) {
        GameObject* child = copy->Child(i);
        PlayOwnSound(*copy);
        child->SetActive(true);
        if (turnEach) {
            // The added 1 makes the exclusive bound reach 45, so the turn lies between -45 and 45
            // degrees.
            const int turn = engine::Random::Game().Range(-kBladeTurn, kBladeTurn + 1);
            child->SetLocalEulerAngles({0, 0, static_cast<float>(turn)});
        }
        co_await engine::Wait(kShotGap);
    }
}

// Drives the attack by time. Plain lasers wait 1 s, turn for 4.5 s, retract at 5.5 s and end at 6
// s. Reversible ones turn for 2.5 s each way, retract at 6 s and end at 6.5 s.
engine::Routine MainGunFireEvent::Lasers(bool reversible) {
    engine::Random& random = engine::Random::Game();
    lasers = kLasersOut;
    GameObject* copy = SpawnUnique({0, 0, -2}, &gameObject());
    if (copy) PlayOwnSound(*copy);
    // Has to be cleared before RotateLaser starts: a true value left by the previous attack would
    // end its loop at once.
    stopRotate = false;
    if (reversible) laserRotationAngle = random.Range(kLaserTurnMin, kLaserTurnMax + 1);
    co_await engine::Wait(1);
    // Started as a routine of its own instead of being awaited, so the beams turn while the waits
    // below go on.
    StartRoutine(RotateLaser(), "RotateLaser");
    if (reversible) {
        co_await engine::Wait(2.5);
        // RotateLaser reads this field every frame, so the new value reverses the turn at once, at
        // a freshly drawn speed.
        laserRotationAngle = -random.Range(kLaserTurnMin, kLaserTurnMax + 1);
        co_await engine::Wait(2.5);
    } else {
        co_await engine::Wait(4.5);
    }
    stopRotate = true;
    // When TurnOffLasers has already run the beams back, a second retraction would restart the
    // clip from its end.
    if (lasers != kLasersOff) RetractLasers();
    co_await engine::Wait(0.5);
    lasers = kNoLasers;
}

engine::Routine MainGunFireEvent::RotateLaser() {
    while (!stopRotate) {
        if (GameObject* g = gun.Get())
            g->Rotate({0, 0, static_cast<float>(laserRotationAngle) * engine::Time::DeltaTime()});
        co_await engine::NextFrame();
    }
}

// Looks for the beam's Animation two levels below each child of the gun, along first children. A
// branch without one is skipped.
void MainGunFireEvent::RetractLasers() {
    GameObject* g = gun.Get();
    if (!g) return;
    for (std::size_t k = 0; k < g->ChildCount(); ++k) {
        GameObject* a = g->Child(k)->Child(0);
        GameObject* b = a ? a->Child(0) : nullptr;
        if (auto* animation = b ? b->GetComponent<engine::Animation>() : nullptr) RunBack(*animation);
    }
}

// Acts only while lasers is kLasersOut, so a repeated call does nothing. The state changes to
// kLasersOff, which Lasers checks before its own retraction; the turning goes on until Lasers sets
// stopRotate.
void MainGunFireEvent::TurnOffLasers() {
    if (!gun || lasers != kLasersOut) return;
    lasers = kLasersOff;
    RetractLasers();
}

// ---------------------------------------------------------------- removal

void MainGunFireEvent::DisableUniqueWeapon() { StartRoutine(kDisableUnique); }

// Lets the weapon finish before hiding it. Rockets play "Death" 0.05 s apart with 0.5 s to follow,
// so six of them take 0.8 s; other weapons just wait 1 s.
engine::Routine MainGunFireEvent::DisableUnique() {
    if (!gun) co_return;
    if (Named(uniqueWeapon, "Rockets")) {
        for (std::size_t i = 0; gun && i < gun->ChildCount(); ++i) {
            if (GameObject* rocket = gun->Child(i)->Child(0))
                if (auto* animation = rocket->GetComponent<engine::Animation>()) animation->Play(kDeath);
            co_await engine::Wait(0.05);
        }
        co_await engine::Wait(0.5);
    } else {
        co_await engine::Wait(1);
    }
    // Reads gun again after the waits, so this hides whichever copy it refers to by then, or
    // nothing if that is gone. The copy is deactivated, not destroyed.
    if (GameObject* g = gun.Get()) g->SetActive(false);
}

}  // namespace mokiri
