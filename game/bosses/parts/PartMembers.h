/*
 * Holds the constant tables that tell the shared part code what to configure, flash, swap and
 * count for each weapon. Art slots index both a part's art array and the name table; small arrays
 * in `rows` group those slots into lists, and the rows at the end point to the lists through
 * spans. Spans own nothing, so the lists must stay at namespace scope, where they last as long as
 * the program. Rows are filled by position, so moving or inserting a struct field means revisiting
 * each row of that struct.
 */
#pragma once
// The eighteen boss weapon parts as data. Each family (turrets, laser guns, main guns) is one
// implementation; a part class is its family given one row below, which says which boss it
// belongs to, its wave, where its health comes from, which art it is configured with, which of
// that art flashes on a hit and what its death shows. Reading a row is reading the part.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/bosses/BossDesign.h"

namespace mokiri::parts {

/// Every configured art object of any part, by the field name the parts give it.
enum class Art : uint8_t {
    // turrets
    turretHit,
    // Shared across families: the wing laser guns flash this slot too, although it is listed among
    // the turrets' art.
    wingHit,
    normalWing,
    damagedTurret,
    damagedWing,
    EngineLaserGunLargeNormal,
    EngineLaserGunLargeDamaged,
    EngineLaserGunSmallNormal,
    EngineLaserGunSmallDamaged,
    wheelHit1,
    wheelHit2,
    wheelHit3,
    wheelHit4,
    wheelHit5,
    wheelHit6,
    wheelObjectDamaged1,
    wheelRendererDamaged2,
    bumperNormal,
    bumperDamaged,
    // laser guns
    EngineHit,
    LaserGunRootHit,
    LaserGunHit,
    LaserGunBodyHit,
    EngineNormal,
    LaserGunRootNormal,
    LaserGunNormal,
    LaserGunBodyNormal,
    // A separate slot from the turrets' `normalWing`: the wing laser guns swap this one, the wing
    // turrets that one. Mixing them would point a step at a slot the part never configured.
    wingNormal,
    LaserGunEngineDamaged,
    wingDamaged,
    otherLaserGunEngineNormal,
    otherLaserGunEngineDamaged,
    tailGunHit,
    tailGunBodyHit,
    tailGunRootHit,
    // Differs from `EngineHit` only in case, yet it is another slot with another field name. The
    // bottom laser gun uses this one, the wing laser guns the capitalised one.
    engineHit,
    baseHit,
    pipe1Hit,
    pipe2Hit,
    pipe3Hit,
    damaged,
    // main guns
    mainGunHit,
    bodyNormal,
    bodyDamaged,
    // every family
    explosion,
    // Must stay last, since its value is the number of slots before it: `explosion` is 44, so this
    // is 45.
    Count
};
// Sizes both the name table below and the `art` array in each part, so every part has room for all
// slots although its row configures just a few.
inline constexpr std::size_t kArtCount = static_cast<std::size_t>(Art::Count);

// Entry n names enumerator n: `wingHit` is 1 and RegisterCommon reads entry 1 for it. Add, remove
// or move a name together with its enumerator. Two swapped names still compile but bind the wrong
// objects, and a missing one leaves an empty name at the end.
inline constexpr std::array<std::string_view, kArtCount> kArtNames = {
    "turretHit",
    "wingHit",
    "normalWing",
    "damagedTurret",
    "damagedWing",
    "EngineLaserGunLargeNormal",
    "EngineLaserGunLargeDamaged",
    "EngineLaserGunSmallNormal",
    "EngineLaserGunSmallDamaged",
    "wheelHit1",
    "wheelHit2",
    "wheelHit3",
    "wheelHit4",
    "wheelHit5",
    "wheelHit6",
    "wheelObjectDamaged1",
    "wheelRendererDamaged2",
    "bumperNormal",
    "bumperDamaged",
    "EngineHit",
    "LaserGunRootHit",
    "LaserGunHit",
    "LaserGunBodyHit",
    "EngineNormal",
    "LaserGunRootNormal",
    "LaserGunNormal",
    "LaserGunBodyNormal",
    "wingNormal",
    "LaserGunEngineDamaged",
    "wingDamaged",
    "otherLaserGunEngineNormal",
    "otherLaserGunEngineDamaged",
    "tailGunHit",
    "tailGunBodyHit",
    "tailGunRootHit",
    "engineHit",
    "baseHit",
    "pipe1Hit",
    "pipe2Hit",
    "pipe3Hit",
    "damaged",
    "mainGunHit",
    "bodyNormal",
    "bodyDamaged",
    "explosion",
};

/// How a piece of art changes: its sprite renderer switched, or its object (or its object's
/// parent) shown or hidden.
enum class Show : uint8_t { RendererOn, RendererOff, ObjectOn, ObjectOff, ParentOn };
// One change to one slot. The same slot can be switched in different ways by different parts, so
// the way is stored with the step and not with the slot.
struct ArtStep {
    Art art;
    Show show;
};
// Intact first, damaged second. No `Show` is stored, so how the two are switched is up to the code
// that performs the swap.
struct ArtSwap {
    Art intact, damaged;
};

/// The wave a part belongs to: its death may start the next one. The main gun's ends the fight.
enum class Wave : uint8_t { First, Second, Third };

/// The boss field a part copies its health from; a part whose `wholeParent` is named with
/// `nameMark` copies `marked` instead (the large and small wing parts of the plane).
struct HealthFrom {
    // A pointer to member names the field without naming a boss; the number is read from the
    // part's own boss. Two bosses can therefore use the same field with different values.
    int BossPartHealths::*field;
    // Set this together with `marked` or leave both out: a mark with a null `marked` would select
    // no field at all.
    std::string_view nameMark = {};
    int BossPartHealths::*marked = nullptr;
};

/// A wing part's share of the wing's art: when the wing loses its last part, its intact art is
/// swapped for the damaged (and each pair of `swaps` whose intact object is still shown); at
/// every death of such a part `afterWave` runs once the wave count has been lowered.
struct WingArt {
    // Swapped once per wing, when its last part is gone, and not at each part's death.
    ArtSwap wing;
    std::span<const ArtSwap> swaps;
    // Unlike the swaps, these steps do not wait for the wing's last part. Wing turrets leave the
    // list empty and show their own wreck through `death`; wing laser guns do the reverse.
    std::span<const ArtStep> afterWave;
};

/// What every part row says.
struct PartMember {
    // The name a turret registers under unless Registration is given another one.
    std::string_view name;       // the class's content name
    // Every part keeps its boss in the same C++ member; this is only the name that member is
    // registered under, and it differs by boss.
    std::string_view bossField;  // "bossPlane", "bossShip" or "bossTank"
    Wave wave;
    HealthFrom health;
    // Only these slots are registered as fields. Whatever `hits`, `death` or `wingArt` refers to
    // must be listed here too, or the slot has no configured object behind it.
    std::span<const Art> art;          // the configured art fields, in the class's order
    std::span<const Art> hits;         // flashed for 0.1 s on a hit
    std::span<const ArtStep> death;    // besides `explosion`, which every part shows if it has one
    // Null by default, so rows for other parts can simply stop after `death`. RegisterCommon adds
    // the `leftWing` field only when this is set.
    const WingArt* wingArt = nullptr;  // wing parts only
};

// An aggregate with a base: the inner braces of a row fill PartMember, and the values after them
// fill the fields declared here. The same holds for the laser and main gun rows.
struct TurretMember : PartMember {
    // At stage 2, a bonus of 10, 20 or 30 makes a bullet carry 30, 40 or 50.
    int damageBonus;  // added to 10 × stage for the bullets' damage
    /// Plays `turretArrival` when woken and fires from 2 s on; without one, from 1 s on.
    bool arrival;
};

/// How a laser gun starts firing when its wave wakes.
enum class LaserStart : uint8_t {
    Repeat,        // lasers every `laserInterval`, the first after `laserInitialTime`
    Hatch,         // collider off, the hatch opens 2 s later, then as Repeat, collider on again
    ArmedAtStart,  // fires from 11.5 s after its first frame whatever the wave; waking arms its pipes
};

// `start`, `door` and `aims` are separate choices: a gun can have a door without the Hatch start,
// as the cannon does.
struct LaserMember : PartMember {
    LaserStart start;
    /// 0: the configured `LaserGunFire` animation; else `shotAnimation`, the animation this many
    /// objects up from the gun.
    int shotAncestor;
    // Matched against content, so the spelling in a row has to be kept exactly as it stands.
    std::string_view shotClip;  // "" plays the default clip
    bool door;                  // has a configured `doorAnimation`
    bool aims;                  // turns toward the plane, within a limit
};

struct MainGunMember : PartMember {
    int regularBonus;                    // added to 10 × stage for the volley's damage
    // Zero is a marker here and not a bonus of nothing, so a row cannot use it to ask for a
    // computed unique damage without an addition.
    int uniqueBonus;                     // 0: the gun's own `uniqueDamage` is handed on unchanged
    std::array<int, 3> volleyShots;      // shots per volley while asleep, by boss level
    // Seconds between volleys, so a smaller number means faster fire. It applies after waking,
    // whereas `volleyShots` applies before.
    std::array<float, 3> thirdWaveFire;  // the volley period once woken, by boss level
    std::string_view arrivalClip;
};

// ---------------------------------------------------------------- the rows

namespace rows {
using A = Art;
using S = Show;
using H = BossPartHealths;

// turrets
inline constexpr std::array<A, 6> kSmallWingTurretArt{A::turretHit,     A::wingHit,     A::normalWing,
                                                      A::damagedTurret, A::damagedWing, A::explosion};
// Both sprites flash together on one hit, so a row that uses this list must configure both slots.
inline constexpr std::array<A, 2> kTurretAndWingHits{A::turretHit, A::wingHit};
// This turret has no WingArt, so its own death changes the wing: the intact wing's renderer goes
// off and the damaged one's comes on, without waiting for other parts on that wing.
inline constexpr std::array<ArtStep, 3> kSmallWingTurretDeath{
    {{A::normalWing, S::RendererOff}, {A::damagedTurret, S::RendererOn}, {A::damagedWing, S::RendererOn}}};
// Carries the engine art of the wing as well as its own, because the loss of the last wing part
// may find this turret doing the swap for the engines too.
inline constexpr std::array<A, 10> kWingTurretArt{A::turretHit,
                                                  A::wingHit,
                                                  A::normalWing,
                                                  A::damagedTurret,
                                                  A::damagedWing,
                                                  A::explosion,
                                                  A::EngineLaserGunLargeNormal,
                                                  A::EngineLaserGunLargeDamaged,
                                                  A::EngineLaserGunSmallNormal,
                                                  A::EngineLaserGunSmallDamaged};
// Shows just the turret's wreck. Rows that pair it with a WingArt leave the wing to the wing
// count; the others have no wing to change.
inline constexpr std::array<ArtStep, 1> kDamagedTurret{{{A::damagedTurret, S::RendererOn}}};
// Each pair is tested on its own, so one engine can be swapped while the other, whose intact
// object is already hidden, is left as it is.
inline constexpr std::array<ArtSwap, 2> kEngineSwaps{{{A::EngineLaserGunLargeNormal, A::EngineLaserGunLargeDamaged},
                                                      {A::EngineLaserGunSmallNormal, A::EngineLaserGunSmallDamaged}}};
// The last `{}` means no step after the wave count: this turret's wreck already comes from
// `kDamagedTurret`.
inline constexpr WingArt kWingTurretWing{{A::normalWing, A::damagedWing}, kEngineSwaps, {}};
// Swaps the wing and nothing else, for the middle turrets of ship and tank, which configure no
// engine art.
inline constexpr WingArt kTurretWing{{A::normalWing, A::damagedWing}, {}, {}};
inline constexpr std::array<A, 3> kPlainTurretArt{A::turretHit, A::damagedTurret, A::explosion};
inline constexpr std::array<A, 1> kTurretHit{A::turretHit};
// The same slots as the small wing turret, but the wing pair is used differently: here it changes
// through `kTurretWing`, when the wing's last part dies, and not in the turret's own death list.
inline constexpr std::array<A, 6> kMiddleTurretArt{A::turretHit,     A::wingHit,     A::normalWing,
                                                   A::damagedTurret, A::damagedWing, A::explosion};
// Six wheel sprites belong to the hit flash, while two further wheel slots are reserved for the
// damaged look at death.
inline constexpr std::array<A, 11> kBottomTurretTankArt{
    A::turretHit, A::damagedTurret, A::wheelHit1, A::wheelHit2,           A::wheelHit3,
    A::wheelHit4, A::wheelHit5,     A::wheelHit6, A::wheelObjectDamaged1, A::wheelRendererDamaged2,
    A::explosion};
// A hit on this turret lights the wheels along with the turret, seven sprites in all.
inline constexpr std::array<A, 7> kWheelAndTurretHits{A::wheelHit1, A::wheelHit2, A::wheelHit3, A::wheelHit4,
                                                      A::wheelHit5, A::wheelHit6, A::turretHit};
// The two wheel pieces are revealed differently, one as an object and one through its renderer.
// The `Show` value has to suit how the piece is hidden beforehand: switching a renderer does not
// activate an inactive object.
inline constexpr std::array<ArtStep, 3> kBottomTurretTankDeath{{{A::damagedTurret, S::RendererOn},
                                                                {A::wheelObjectDamaged1, S::ObjectOn},
                                                                {A::wheelRendererDamaged2, S::RendererOn}}};
// The bumper slots serve the death only; this turret's hit list flashes the turret alone.
inline constexpr std::array<A, 5> kTopTurretTankArt{A::turretHit, A::damagedTurret, A::bumperNormal, A::bumperDamaged,
                                                    A::explosion};
// The bumper is replaced at this turret's own death, by switching renderers, and depends on no
// wing count.
inline constexpr std::array<ArtStep, 3> kTopTurretTankDeath{
    {{A::damagedTurret, S::RendererOn}, {A::bumperNormal, S::RendererOff}, {A::bumperDamaged, S::RendererOn}}};

// laser guns
inline constexpr std::array<A, 4> kTailGunArt{A::tailGunHit, A::tailGunBodyHit, A::damaged, A::explosion};
inline constexpr std::array<A, 2> kTailGunHits{A::tailGunHit, A::tailGunBodyHit};
// The same `damaged` slot as in the next list, but switched through its renderer: the tail gun
// uses this form, the bottom laser gun and the cannon the object form.
inline constexpr std::array<ArtStep, 1> kDamagedRenderer{{{A::damaged, S::RendererOn}}};
inline constexpr std::array<ArtStep, 1> kDamagedObject{{{A::damaged, S::ObjectOn}}};
// Shared by the ship's middle laser gun and the tank's laser gun. Changing a slot here changes
// what both classes register.
inline constexpr std::array<A, 13> kLaserGunArt{A::EngineHit,
                                                A::LaserGunRootHit,
                                                A::LaserGunHit,
                                                A::LaserGunBodyHit,
                                                A::wingHit,
                                                A::EngineNormal,
                                                A::LaserGunRootNormal,
                                                A::LaserGunNormal,
                                                A::LaserGunBodyNormal,
                                                A::wingNormal,
                                                A::LaserGunEngineDamaged,
                                                A::wingDamaged,
                                                A::explosion};
// The thirteen slots of `kLaserGunArt` in the same order, followed by the pair for the other
// engine, which `kOtherEngineSwap` needs.
inline constexpr std::array<A, 15> kWingLaserGunArt{A::EngineHit,
                                                    A::LaserGunRootHit,
                                                    A::LaserGunHit,
                                                    A::LaserGunBodyHit,
                                                    A::wingHit,
                                                    A::EngineNormal,
                                                    A::LaserGunRootNormal,
                                                    A::LaserGunNormal,
                                                    A::LaserGunBodyNormal,
                                                    A::wingNormal,
                                                    A::LaserGunEngineDamaged,
                                                    A::wingDamaged,
                                                    A::explosion,
                                                    A::otherLaserGunEngineNormal,
                                                    A::otherLaserGunEngineDamaged};
// Flashed by all three wing laser guns, the plane's included, so each of their art lists has to
// keep these five slots.
inline constexpr std::array<A, 5> kLaserGunHits{A::EngineHit, A::LaserGunRootHit, A::LaserGunHit, A::LaserGunBodyHit,
                                                A::wingHit};
// The dying gun also looks after the other engine on its wing: if that one is still shown intact
// when the last part goes, it is swapped along with the wing.
inline constexpr std::array<ArtSwap, 1> kOtherEngineSwap{
    {{A::otherLaserGunEngineNormal, A::otherLaserGunEngineDamaged}}};
// The damaged engine is revealed through its parent, and the intact gun root is hidden. Both
// happen at every death of this gun, even while other parts of the wing still live.
inline constexpr std::array<ArtStep, 2> kWingLaserGunAfterWave{
    {{A::LaserGunEngineDamaged, S::ParentOn}, {A::LaserGunRootNormal, S::ObjectOff}}};
// Here the damaged engine's own object is shown, not its parent as on the plane, and no intact
// piece is hidden by this list.
inline constexpr std::array<ArtStep, 1> kLaserGunAfterWave{{{A::LaserGunEngineDamaged, S::ObjectOn}}};
// Read in order: the wing pair and the other engine wait for the wing's last part, while the final
// list runs at each death. This is also where the gun's own wreck appears, since its row has an
// empty `death`.
inline constexpr WingArt kWingLaserGunWing{{A::wingNormal, A::wingDamaged}, kOtherEngineSwap, kWingLaserGunAfterWave};
inline constexpr WingArt kLaserGunWing{{A::wingNormal, A::wingDamaged}, {}, kLaserGunAfterWave};
inline constexpr std::array<A, 6> kBottomLaserGunArt{A::tailGunHit, A::tailGunBodyHit, A::tailGunRootHit,
                                                     A::engineHit,  A::damaged,        A::explosion};
// Everything the gun configures except `damaged` and `explosion`, which belong to its death.
inline constexpr std::array<A, 4> kBottomLaserGunHits{A::tailGunHit, A::tailGunBodyHit, A::tailGunRootHit,
                                                      A::engineHit};
inline constexpr std::array<A, 6> kCannonArt{A::baseHit,  A::pipe1Hit, A::pipe2Hit,
                                             A::pipe3Hit, A::damaged,  A::explosion};
// The base and all three pipes flash for any hit on the cannon; there is no separate flash per
// pipe.
inline constexpr std::array<A, 4> kCannonHits{A::baseHit, A::pipe1Hit, A::pipe2Hit, A::pipe3Hit};

// main guns
inline constexpr std::array<A, 3> kMainGunArt{A::mainGunHit, A::bodyNormal, A::bodyDamaged};
// Adds the explosion slot for ship and tank. The plane's main gun uses the shorter list above and
// so has no explosion object to show.
inline constexpr std::array<A, 4> kExplodingMainGunArt{A::mainGunHit, A::bodyNormal, A::bodyDamaged, A::explosion};
inline constexpr std::array<A, 1> kMainGunHit{A::mainGunHit};
// Whole objects are exchanged, intact body off and damaged body on, in all three main guns.
inline constexpr std::array<ArtStep, 2> kMainGunDeath{{{A::bodyNormal, S::ObjectOff}, {A::bodyDamaged, S::ObjectOn}}};
}  // namespace rows

using W = Wave;
using H = BossPartHealths;

// ---- turrets: name, boss, wave, health, art, hits, death, wing; bullet damage bonus, arrival
inline constexpr TurretMember kSmallWingTurret{{"SmallWingTurret",
                                                "bossPlane",
                                                W::First,
                                                {&H::smallWingTurretHealth},
                                                rows::kSmallWingTurretArt,
                                                rows::kTurretAndWingHits,
                                                rows::kSmallWingTurretDeath},
                                               10,
                                               false};
// A parent named with "1" selects the large health, and other parents the small one. Renaming the
// parent in content therefore changes how much the turret can take.
inline constexpr TurretMember kWingTurret{{"WingTurret",
                                           "bossPlane",
                                           W::Second,
                                           {&H::wingTurretSmallHealth, "1", &H::wingTurretLargeHealth},
                                           rows::kWingTurretArt,
                                           rows::kTurretAndWingHits,
                                           rows::kDamagedTurret,
                                           &rows::kWingTurretWing},
                                          20,
                                          false};
// A first-wave turret with neither wing nor arrival: once woken it fires from 1 s on.
inline constexpr TurretMember kBottomTurret{{"BottomTurret",
                                             "bossShip",
                                             W::First,
                                             {&H::turretBottomHealth},
                                             rows::kPlainTurretArt,
                                             rows::kTurretHit,
                                             rows::kDamagedTurret},
                                            10,
                                            false};
// Belongs to the second wave and to a wing, so its death lowers the wave count and its wing's
// count as well.
inline constexpr TurretMember kMiddleTurret{{"MiddleTurret",
                                             "bossShip",
                                             W::Second,
                                             {&H::turretMiddleHealth},
                                             rows::kMiddleTurretArt,
                                             rows::kTurretAndWingHits,
                                             rows::kDamagedTurret,
                                             &rows::kTurretWing},
                                            20,
                                            false};
// The ship's one turret with an arrival: it needs `turretArrival` configured, and its first shot
// comes at 2 s instead of 1 s.
inline constexpr TurretMember kTopTurret{{"TopTurret",
                                          "bossShip",
                                          W::Second,
                                          {&H::turretTopHealth},
                                          rows::kPlainTurretArt,
                                          rows::kTurretHit,
                                          rows::kDamagedTurret},
                                         30,
                                         true};
// Takes the same health field as the ship's bottom turret, but from the tank's own healths. Like
// the other tank turrets, it plays an arrival.
inline constexpr TurretMember kBottomTurretTank{{"BottomTurretTank",
                                                 "bossTank",
                                                 W::First,
                                                 {&H::turretBottomHealth},
                                                 rows::kBottomTurretTankArt,
                                                 rows::kWheelAndTurretHits,
                                                 rows::kBottomTurretTankDeath},
                                                10,
                                                true};
// The ship's middle turret again, apart from name, boss and the arrival, which delays its first
// shot by one second.
inline constexpr TurretMember kMiddleTurretTank{{"MiddleTurretTank",
                                                 "bossTank",
                                                 W::Second,
                                                 {&H::turretMiddleHealth},
                                                 rows::kMiddleTurretArt,
                                                 rows::kTurretAndWingHits,
                                                 rows::kDamagedTurret,
                                                 &rows::kTurretWing},
                                                20,
                                                true};
// Has the highest turret bonus, as the ship's top turret does: at stage 3 its bullets carry 60.
inline constexpr TurretMember kTopTurretTank{{"TopTurretTank",
                                              "bossTank",
                                              W::Second,
                                              {&H::turretTopHealth},
                                              rows::kTopTurretTankArt,
                                              rows::kTurretHit,
                                              rows::kTopTurretTankDeath},
                                             30,
                                             true};

// ---- laser guns: ...; how it starts, shot animation (ancestor, clip), door, aims
inline constexpr LaserMember kTailGun{{"TailGun",
                                       "bossPlane",
                                       W::First,
                                       {&H::tailGunHealth},
                                       rows::kTailGunArt,
                                       rows::kTailGunHits,
                                       rows::kDamagedRenderer},
                                      LaserStart::Repeat,
                                      2,
                                      "",
                                      false,
                                      false};
// The mark works the opposite way from the wing turret's: "Small" selects the small health, and a
// parent without it gives the large one. `death` is empty because the wreck is shown by
// `kWingLaserGunWing`.
inline constexpr LaserMember kWingLaserGun{{"WingLaserGun",
                                            "bossPlane",
                                            W::Second,
                                            {&H::wingLaserGunLargeHealth, "Small", &H::wingLaserGunSmallHealth},
                                            rows::kWingLaserGunArt,
                                            rows::kLaserGunHits,
                                            {},
                                            &rows::kWingLaserGunWing},
                                           LaserStart::Repeat,
                                           0,
                                           "",
                                           false,
                                           false};
// The one gun that starts with its collider off, so it cannot be hit by touch until the hatch
// sequence switches it on again. It plays its shot on the animation two objects up.
inline constexpr LaserMember kBottomLaserGun{{"BottomLaserGun",
                                              "bossShip",
                                              W::First,
                                              {&H::bottomGunHealth},
                                              rows::kBottomLaserGunArt,
                                              rows::kBottomLaserGunHits,
                                              rows::kDamagedObject},
                                             LaserStart::Hatch,
                                             2,
                                             "",
                                             true,
                                             false};
// Ancestor 0 means that `LaserGunFire` has to be configured on the gun itself; no parent is
// searched.
inline constexpr LaserMember kMiddleLaserGun{{"MiddleLaserGun",
                                              "bossShip",
                                              W::Second,
                                              {&H::middleLaserGunHealth},
                                              rows::kLaserGunArt,
                                              rows::kLaserGunHits,
                                              {},
                                              &rows::kLaserGunWing},
                                             LaserStart::Repeat,
                                             0,
                                             "",
                                             false,
                                             false};
// Differs from the ship's middle laser gun only in name, boss and health field, so a change meant
// for both has to be made in both rows.
inline constexpr LaserMember kLaserGunTank{{"LaserGunTank",
                                            "bossTank",
                                            W::Second,
                                            {&H::laserGunHealth},
                                            rows::kLaserGunArt,
                                            rows::kLaserGunHits,
                                            {},
                                            &rows::kLaserGunWing},
                                           LaserStart::Repeat,
                                           0,
                                           "",
                                           false,
                                           false};
// Its wave still matters although its firing clock ignores it: waking arms the pipes, and its
// death counts toward the second wave. It is also the one laser gun that aims and that names a
// clip, played three objects up.
inline constexpr LaserMember kCannonTank{{"CannonTank",
                                          "bossTank",
                                          W::Second,
                                          {&H::cannonHealth},
                                          rows::kCannonArt,
                                          rows::kCannonHits,
                                          rows::kDamagedObject},
                                         LaserStart::ArmedAtStart,
                                         3,
                                         "MainCanonFire",
                                         true,
                                         true};

// ---- main guns: ...; volley damage bonus, unique damage bonus, volley shots and woken volley
// period by boss level, arrival clip
inline constexpr MainGunMember kMainGun{
    {"MainGun", "bossPlane", W::Third, {&H::mainGunHealth}, rows::kMainGunArt, rows::kMainGunHit, rows::kMainGunDeath},
    40,
    0,
    {1, 1, 1},
    {5.0f, 3.5f, 2.0f},
    "MainGunArrivingAnimation"};
// The sleeping volley grows from one shot to three across the boss levels, where the other two
// main guns stay at one. At stage 3 a volley's damage is 30 + 70 = 100.
inline constexpr MainGunMember kShipMainGun{{"ShipMainGun",
                                             "bossShip",
                                             W::Third,
                                             {&H::mainGunHealth},
                                             rows::kExplodingMainGunArt,
                                             rows::kMainGunHit,
                                             rows::kMainGunDeath},
                                            70,
                                            190,
                                            {1, 2, 3},
                                            {4.0f, 3.5f, 3.0f},
                                            "MainGunArrivingAnimationShip"};
// Shares the ship gun's damage bonuses and art lists, but has its own volley sizes, woken periods
// and arrival clip.
inline constexpr MainGunMember kTankMainGun{{"TankMainGun",
                                             "bossTank",
                                             W::Third,
                                             {&H::mainGunHealth},
                                             rows::kExplodingMainGunArt,
                                             rows::kMainGunHit,
                                             rows::kMainGunDeath},
                                            70,
                                            190,
                                            {1, 1, 1},
                                            {5.0f, 2.0f, 3.5f},
                                            "MainGunArrivingAnimationTank"};

}  // namespace mokiri::parts
