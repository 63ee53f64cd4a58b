#pragma once
// The two flight families. The stage scenes fly the main classes; the tutorial flies copies of
// them that behave the same, talk to each other instead of to the main ones, and keep class-wide
// fields of their own (the tutorial plane has its own profile, the tutorial generator its own
// stage counters).
//
// So every flight class is written once, as a template over its family (`PlaneManagerOf<F>`),
// and reaches its collaborators through the family's roles (`typename F::Plane`), never by a
// concrete class name. Class-wide fields are static members of the template: one set per
// family. The two real classes are one line each:
//
//   class PlaneManager final : public PlaneManagerOf<MainFlight> {};
//   class Tut_PlaneManager final : public PlaneManagerOf<TutorialFlight> { /* its differences */ };
//
// A tutorial copy's differences are virtual overrides or tables that hide the base's, all in its
// own Tut_ file. The bodies stay in the .cpp files and are compiled for both families by
// explicit instantiation at the end of each (see docs/ARCHITECTURE.md, "Flight families").
namespace mokiri {

template <class F>
class BossControllerOf;

class PlaneManager;
class MokiriPlane;
class GameManager;
class Interface;
class LevelGenerator;
class PopUpHandler;
class Enemy;
class EnemyDamage;
class Bullet;
class SideBullet;
class StarDestroyer;
class MoveBg;
class EnemyBullet;
class SetEnemyWave;
class EnemySpawn;
class TargetPlane;
class BossReady;
class SmallWingTurretBullet;

class Tut_PlaneManager;
class Tut_MokiriPlane;
class Tut_GameManager;
class Tut_Interface;
class Tut_LevelGenerator;
class Tut_PopUpHandler;
class Tut_Enemy;
class Tut_EnemyDamage;
class Tut_Bullet;
class Tut_SideBullet;
class Tut_StarDestroyer;
class Tut_MoveBg;
class Tut_EnemyBullet;
class Tut_SetEnemyWave;
class Tut_EnemySpawn;
class Tut_TargetPlane;
class Tut_BossReady;
class Tut_SmallWingTurretBullet;

/// The roles of a flight, each filled by one class of the family.
struct MainFlight {
    using Controller = PlaneManager;  // steering, time, firing
    using Plane = MokiriPlane;        // the plane's state and the profile
    using Scroll = GameManager;       // the scroll rig
    using Hud = Interface;
    using Level = LevelGenerator;  // the stage flow and its counters
    using Popups = PopUpHandler;
    using Unit = Enemy;
    using Damage = EnemyDamage;  // what an enemy object deals on contact
    using Shot = Bullet;         // main and wing shots
    using SideShot = SideBullet;
    using Star = StarDestroyer;
    using Terrain = MoveBg;           // a piece of the streamed ground
    using EnemyShot = EnemyBullet;    // the enemies' pooled shots
    using WaveMarker = SetEnemyWave;  // spawns air waves from a terrain piece
    using Wave = EnemySpawn;          // an air wave's root
    using Turret = TargetPlane;       // an enemy gun that tracks the plane
    /// The boss controller of the stage, whatever its kind (plane, ship or tank): what the boss's
    /// weapon parts talk to. Not the older self-contained `Boss`.
    using Boss = BossControllerOf<MainFlight>;
    using BossReady = mokiri::BossReady;  // the boss body's animation events
    /// A boss turret's shot.
    using BossShot = SmallWingTurretBullet;
};

struct TutorialFlight {
    using Controller = Tut_PlaneManager;
    using Plane = Tut_MokiriPlane;
    using Scroll = Tut_GameManager;
    using Hud = Tut_Interface;
    using Level = Tut_LevelGenerator;
    using Popups = Tut_PopUpHandler;
    using Unit = Tut_Enemy;
    using Damage = Tut_EnemyDamage;
    using Shot = Tut_Bullet;
    using SideShot = Tut_SideBullet;
    using Star = Tut_StarDestroyer;
    using Terrain = Tut_MoveBg;
    using EnemyShot = Tut_EnemyBullet;
    using WaveMarker = Tut_SetEnemyWave;
    using Wave = Tut_EnemySpawn;
    using Turret = Tut_TargetPlane;
    using Boss = BossControllerOf<TutorialFlight>;
    using BossReady = Tut_BossReady;
    using BossShot = Tut_SmallWingTurretBullet;
};

}  // namespace mokiri
