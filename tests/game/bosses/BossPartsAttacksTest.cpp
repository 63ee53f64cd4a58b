// The main gun's attacks on their own: a gun object with its MainGunFireEvent and weapon
// templates built in code, stand-in clips of one second, and the seven pickable weapons as bare
// templates (BossPartsFixtures/).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/DrawCurve.h"
#include "game/combat/EnemyDamage.h"
#include "game/combat/MainGunFireEvent.h"
#include "game/level/LevelGenerator.h"

namespace {

using engine::GameObject;
using mokiri::MainGunFireEvent;
using Kind = MainGunFireEvent::Kind;

// MOKIRI_SOURCE_DIR has to expand to a string literal, since the compiler joins it to the path
// that follows.
std::string FixtureRoot() { return MOKIRI_SOURCE_DIR "/tests/game/bosses/BossPartsFixtures"; }

// A whole engine per test, stepped by hand. Members are built in the order content, engine,
// animation and destroyed in reverse, so the content library that the engine is pointed at
// outlives it, and the animation system goes before the engine it refers to. Keep that order when
// adding members.
struct AttackFixture {
    AttackFixture() {
        engine::ProgramRun::Reset();
        // A fixed seed makes the random draws, such as the volley's first angle and the weapon
        // picked from stage ten, come out the same on each run.
        engine::Random::Game().Seed(7);
        engine.SetContent(&content);
        engine.NewEmptyScene("BossParts", 1);
        templates = GameObject::Create("Templates");
        // Objects made under this inactive parent stay asleep in the scene while their own active
        // flag remains on, so a copy placed elsewhere can wake without being switched on.
        templates->SetActive(false);
    }

    // Time moves in whole frames of 1/60 s, so a delay can be seen to end only on a frame
    // boundary.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // The half rounds to the nearest frame: 0.45 s is 27 frames and 0.6 s is 36. Checks around a
    // delay therefore leave a few frames on either side of it.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // Clip names are looked up under BossParts/, while the animation states are later asked for by
    // the bare name.
    static engine::Animation* Clips(GameObject* o, const std::vector<std::string>& names, bool autoPlay = false) {
        auto* animation = o->AddComponent<engine::Animation>();
        animation->playAutomatically = autoPlay;
        for (const std::string& name : names) animation->AddClip("BossParts/" + name);
        return animation;
    }

    /// A unique weapon template of `children` lasers, each beam at child/LaserHolder/Beam.
    GameObject* Lasers(const std::string& name, int children = 4) {
        GameObject* weapon = GameObject::Create(name, templates);
        for (int k = 0; k < children; ++k) {
            GameObject* laser = GameObject::Create("Laser" + std::to_string(k), weapon);
            // The beam's clip is set to play automatically, so a woken copy launches its lasers
            // without being told to. The nesting matters too: the laser tests reach the beam as
            // the first child of the first child of each laser.
            Clips(GameObject::Create("Beam", GameObject::Create("LaserHolder", laser)), {"LaserLaunch"}, true);
        }
        return weapon;
    }

    /// The gun, its event configured with `weapon`, started.
    MainGunFireEvent* Gun(GameObject* weapon) {
        GameObject* gun = GameObject::Create("MainGun");
        auto* event = gun->AddComponent<MainGunFireEvent>();
        event->uniqueWeapon.Reset(weapon);
        // One frame lets the event start with its unique weapon already in place. Values that
        // tests set on the returned event come after that start, which suits those read later,
        // such as the volley whose damage is written a second on.
        Frames(1);
        return event;
    }

    engine::ContentLibrary content{FixtureRoot()};
    engine::Engine engine;
    engine::AnimationSystem animation{engine, FixtureRoot()};
    GameObject* templates = nullptr;
};

// ---------------------------------------------------------------- which weapon, which attack

TEST(BossPartsAttacks, UniqueWeaponKindByNameAndBossLevel) {
    struct Case {
        const char* name;
        int level;
        Kind kind;
    };
    // The same name can give different kinds: the reversible lasers are plain ones at level 2 and
    // reversible at level 3. Levels 0 and 4 stand for values just outside the range, where even a
    // known name gives None.
    const Case cases[] = {
        {"PlaneUniqueWeapon1_Waves", 1, Kind::Waves},
        {"PlaneUniqueWeapon2_Rockets", 1, Kind::None},  // level 1 fires only waves
        {"PlaneUniqueWeapon2_Rockets", 2, Kind::Rockets},
        {"PlaneUniqueWeapon6_Blades", 2, Kind::None},  // blades only at level 3
        {"PlaneUniqueWeapon6_Blades", 3, Kind::Blades},
        {"PlaneUniqueWeapon7_FourLasersReversible", 2, Kind::Lasers},
        {"PlaneUniqueWeapon7_FourLasersReversible", 3, Kind::LasersReversible},
        {"PlaneUniqueWeapon3_FourLasers", 3, Kind::Lasers},
        {"PlaneUniqueWeapon5_Bombs", 3, Kind::Bombs},
        {"PlaneUniqueWeapon4_Tesla", 0, Kind::None},
        {"PlaneUniqueWeapon1_Waves", 4, Kind::None},
        {"SomethingElse", 3, Kind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainGunFireEvent::KindAt(c.name, c.level), c.kind) << c.name << " at level " << c.level;
}

TEST(BossPartsAttacks, BeforeStageTenTheConfiguredWeaponStaysFromTenOneOfSevenIsDrawn) {
    AttackFixture f;
    GameObject* configured = f.Lasers("PlaneUniqueWeapon3_FourLasers", 1);
    mokiri::LevelGenerator::currentStage = 9;
    // The comparison is by pointer: before stage ten the event must still hold the very template
    // it was given, not a copy of it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Gun(configured)->uniqueWeapon.Get(), configured);

    mokiri::LevelGenerator::currentStage = 10;
    std::set<std::string> drawn;
    // Sixty even draws from seven would miss some weapon less than once in a thousand runs, and
    // the fixed seed makes the outcome repeatable. Each gun gets its own event, because the draw
    // is made once as the gun starts.
    for (int i = 0; i < 60; ++i) {
        MainGunFireEvent* event = f.Gun(configured);
        GameObject* weapon = event->uniqueWeapon.Get();
        ASSERT_NE(weapon, nullptr);
        ASSERT_NE(weapon, configured);
        // Kept asleep inside the gun, a template to copy from.
        EXPECT_EQ(weapon->Parent(), &event->gameObject());
        EXPECT_FALSE(weapon->ActiveSelf());
        drawn.insert(weapon->Name());
    }
    // The set drops repeated names, so seven entries mean that each pickable weapon came up at
    // least once.
    EXPECT_EQ(drawn.size(), 7u);
}

// ---------------------------------------------------------------- damage written into the templates

TEST(BossPartsAttacks, SetDamageWritesEachKindsDamageWhereItsCopiesCarryIt) {
    struct Case {
        const char* name;
        const char* below;  // where the carrier sits below each child; "" the child itself
        int expected;       // at stage 4; 7 unchanged
    };
    // Each row puts the damage carrier at a different depth, so a write to the wrong level of the
    // hierarchy leaves the 7 in place. The bombs are the opposite case: their 7 has to survive.
    const Case cases[] = {
        {"PlaneUniqueWeapon1_Waves", "Wave", 150},
        {"PlaneUniqueWeapon2_Rockets", "AnimationHolder/Rocket", 100},
        {"PlaneUniqueWeapon3_FourLasers", "LaserHolder/AnimationHolder/LaserOrange", 50},
        {"PlaneUniqueWeapon4_Tesla", "", 75},
        {"PlaneUniqueWeapon6_Blades", "AnimationHolder/BladeHolderRotation/EnemyBlades", 130},
        {"PlaneUniqueWeapon5_Bombs", "Bomb", 7},
    };
    for (const Case& c : cases) {
        AttackFixture f;
        mokiri::LevelGenerator::currentStage = 4;
        GameObject* weapon = GameObject::Create(c.name, f.templates);
        std::vector<mokiri::EnemyDamage*> carriers;
        for (int k = 0; k < 2; ++k) {
            GameObject* at = GameObject::Create("Child" + std::to_string(k), weapon);
            std::string rest = c.below;
            // Builds the path one object at a time: "AnimationHolder/Rocket" first makes
            // AnimationHolder, then Rocket under it, and the missing slash ends the loop. An empty
            // path skips the loop, leaving the carrier on the child itself.
            while (!rest.empty()) {
                const std::size_t slash = rest.find('/');
                at = GameObject::Create(rest.substr(0, slash), at);
                rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
            }
            carriers.push_back(at->AddComponent<mokiri::EnemyDamage>());
            // A starting value that differs from the other expected numbers tells an untouched
            // carrier from a written one.
            carriers.back()->damage = 7;
        }
        // The regular shot's carrier lies two levels below the volley, so the write has to search
        // the volley's descendants and not just the volley itself.
        GameObject* volley = GameObject::Create("Volley", f.templates);
        auto* shot =
            GameObject::Create("Carrier", GameObject::Create("Shot", volley))->AddComponent<mokiri::EnemyDamage>();
        MainGunFireEvent* event = f.Gun(weapon);
        event->mainGunWeapon.Reset(volley);
        event->regularDamage = 60;
        // With the frame run by Gun this makes 55 frames, short of the 60 in a second; the 0.2 s
        // that follows brings it to 67.
        f.Seconds(0.9);
        EXPECT_EQ(shot->damage, 0) << "a second after start, not before";
        f.Seconds(0.2);
        EXPECT_EQ(shot->damage, 60);
        for (auto* carrier : carriers) EXPECT_EQ(carrier->damage, c.expected) << c.name;
    }
}

// ---------------------------------------------------------------- the regular volley

TEST(BossPartsAttacks, VolleysFanOutBySpacedShotsAndDontFireSkipsOne) {
    AttackFixture f;
    GameObject* volley = GameObject::Create("Volley", f.templates);
    f.Clips(volley, {"MainGunBulletTrajectory_Animation"});
    MainGunFireEvent* event = f.Gun(f.Lasers("PlaneUniqueWeapon3_FourLasers", 1));
    event->mainGunWeapon.Reset(volley);
    event->gameObject().SetPosition({1, 5, 0});
    event->numberOfAttacks = 3;

    // Fired copies are scene roots that keep the template's name, while the template itself sits
    // under the inactive parent and is not counted. Roots come in order of creation, which the
    // checks on angles and on the last shot rely on.
    auto copies = [&] {
        std::vector<GameObject*> out;
        const engine::Scene* scene = f.engine.ActiveScene();
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (scene->Root(i)->Name() == "Volley") out.push_back(scene->Root(i));
        return out;
    };
    event->Fire();
    EXPECT_EQ(copies().size(), 1u) << "the first shot at once";
    f.Seconds(0.45);
    EXPECT_EQ(copies().size(), 1u);
    // Now 1.05 s after firing, time enough for the second and third shots, neither of which had
    // come at 0.45 s.
    f.Seconds(0.6);
    const std::vector<GameObject*> shots = copies();
    ASSERT_EQ(shots.size(), 3u);
    // The volley's first angle is random between 0 and 19 degrees and the later shots step from it
    // by 15: a first shot at 4 is followed by 19 and 34.
    const float first = shots[0]->LocalEulerAngles().z;
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 19);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_FLOAT_EQ(shots[i]->LocalEulerAngles().z, first + 15.0f * static_cast<float>(i));
        // The gun stands at (1, 5, 0), so shots appear 2 above it and 2 lower in depth.
        EXPECT_EQ(shots[i]->Position(), (engine::Vec3{1, 7, -2}));
        EXPECT_TRUE(shots[i]->ActiveSelf());
        auto* animation = shots[i]->GetComponent<engine::Animation>();
        EXPECT_FLOAT_EQ(animation->State("MainGunBulletTrajectory_Animation")->Speed(), 0.75f);
    }
    EXPECT_EQ(event->gunRegular.Get(), shots.back());

    // Asleep, a skipped volley leaves the flag for the gun to clear; woken, the skip clears it.
    event->numberOfAttacks = 1;
    event->dontFire = true;
    event->Fire();
    EXPECT_TRUE(event->dontFire);
    event->thirdWaveEnabled = true;
    event->Fire();
    EXPECT_FALSE(event->dontFire);
    // Both calls were skipped, one asleep and one awake, so the count is still the three from the
    // first volley. The next call finds the flag cleared and adds a fourth.
    EXPECT_EQ(copies().size(), 3u);
    event->Fire();
    EXPECT_EQ(copies().size(), 4u);
}

// ---------------------------------------------------------------- lasers

TEST(BossPartsAttacks, LevelTwoFiresReversibleLasersAsPlainOnesAtFortyFiveDegreesForFourAndAHalfSeconds) {
    AttackFixture f;
    MainGunFireEvent* event = f.Gun(f.Lasers("PlaneUniqueWeapon7_FourLasersReversible"));
    event->bossLevel = 2;
    event->UniqueFire();
    GameObject* lasers = event->gun.Get();
    ASSERT_NE(lasers, nullptr);
    EXPECT_EQ(lasers->Parent(), &event->gameObject());
    EXPECT_EQ(event->lasers, MainGunFireEvent::kLasersOut);
    // Long enough for the one-second launch, the 4.5 s of turning and the beams' way back, after
    // which the state has returned to kNoLasers.
    f.Seconds(7);
    // 45 degrees a second for 4.5 s is 202.5 degrees, which DeltaAngle folds to -157.5 on both
    // sides of the comparison. One frame turns 0.75 degrees, so the tolerance of 1 allows the stop
    // to be a single frame off.
    EXPECT_NEAR(engine::DeltaAngle(0, lasers->LocalEulerAngles().z), engine::DeltaAngle(0, 45 * 4.5f), 1.0f);
    EXPECT_EQ(event->laserRotationAngle, 45);
    EXPECT_EQ(event->lasers, MainGunFireEvent::kNoLasers);
}

TEST(BossPartsAttacks, TurnOffLasersMidRotationRetractsAtOnceAndTheAttackSkipsItsOwnRetraction) {
    AttackFixture f;
    MainGunFireEvent* event = f.Gun(f.Lasers("PlaneUniqueWeapon3_FourLasers"));
    event->bossLevel = 3;
    event->UniqueFire();
    GameObject* lasers = event->gun.Get();
    ASSERT_NE(lasers, nullptr);
    auto beam = [&](std::size_t k) { return lasers->Child(k)->Child(0)->Child(0)->GetComponent<engine::Animation>(); };
    f.Seconds(2);  // rotating for a second now
    const float turned = lasers->LocalEulerAngles().z;
    // The launch takes the first second and the turning the next, at 45 degrees a second; 1.5
    // degrees is two frames of slack.
    EXPECT_NEAR(turned, 45, 1.5f);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FALSE(beam(k)->IsPlaying()) << "launched and out";

    event->TurnOffLasers();
    EXPECT_EQ(event->lasers, MainGunFireEvent::kLasersOff);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(beam(k)->IsPlaying("LaserLaunch"));
        // Retraction is the launch clip played backwards, so the beams need no clip of their own
        // for it.
        EXPECT_FLOAT_EQ(beam(k)->State("LaserLaunch")->Speed(), -1);
    }
    f.Seconds(1.2);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FALSE(beam(k)->IsPlaying()) << "run back in";
    // The script's own retraction time passes without running the beams back again.
    f.Seconds(2.5);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FALSE(beam(k)->IsPlaying());
    EXPECT_TRUE(event->stopRotate);
    // TurnOffLasers marks the lasers off but does not end the attack, which runs on to its own
    // finish. It is 5.7 s since firing here, and by 6.2 s the attack has put the state back to
    // kNoLasers.
    EXPECT_EQ(event->lasers, MainGunFireEvent::kLasersOff);
    f.Seconds(0.5);
    EXPECT_EQ(event->lasers, MainGunFireEvent::kNoLasers);
    // A second call with nothing out does nothing.
    event->TurnOffLasers();
    EXPECT_EQ(event->lasers, MainGunFireEvent::kNoLasers);
}

TEST(BossPartsAttacks, DisableUniqueRemovesTheCopyOnlyOnceThereIsOne) {
    AttackFixture f;
    // The kind follows from the weapon's name, so the laser builder serves for a Tesla weapon as
    // well.
    MainGunFireEvent* event = f.Gun(f.Lasers("PlaneUniqueWeapon4_Tesla", 1));
    event->DisableUniqueWeapon();
    // Longer than the one-second delay of a removal, so a call made with no copy out has no timer
    // left to hit the copy fired next.
    f.Seconds(1.5);
    EXPECT_EQ(event->gun.Get(), nullptr);
    event->bossLevel = 2;
    event->UniqueFire();
    GameObject* tesla = event->gun.Get();
    ASSERT_NE(tesla, nullptr);
    EXPECT_TRUE(tesla->ActiveSelf());
    event->DisableUniqueWeapon();
    f.Seconds(0.9);
    EXPECT_TRUE(tesla->ActiveSelf());
    f.Seconds(0.2);
    // The copy is switched off and not destroyed, which is why the pointer can still be read here.
    EXPECT_FALSE(tesla->ActiveSelf());
}

// ---------------------------------------------------------------- the curved rocket path

TEST(BossPartsAttacks, ARocketHopsAlongTheCurveToWhereTheEndIsFacingIt) {
    AttackFixture f;
    GameObject* path = GameObject::Create("Path");
    auto* curve = path->AddComponent<mokiri::DrawCurve>();
    curve->start.Reset(GameObject::Create("Start"));
    curve->middle.Reset(GameObject::Create("Middle"));
    curve->end.Reset(GameObject::Create("End"));
    curve->Raketa.Reset(GameObject::Create("Rocket"));
    curve->middle->SetPosition({5, 10, 0});
    curve->end->SetPosition({10, 0, 0});
    f.Frames(1);
    auto* line = path->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr) << "added when missing";
    ASSERT_EQ(line->PositionCount(), 20);
    EXPECT_EQ(line->GetPosition(0), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(line->GetPosition(19), (engine::Vec3{10, 0, 0}));
    // The start and the middle were taken once; the end follows its object.
    curve->start->SetPosition({-3, -3, 0});
    curve->end->SetPosition({10, -20, 0});
    f.Frames(1);
    EXPECT_EQ(line->GetPosition(0), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(line->GetPosition(19), (engine::Vec3{10, -20, 0}));
    const double t = 7.0 / 19;
    const engine::Vec3 p7 = line->GetPosition(7);
    // The curve is a quadratic Bezier sampled at 20 points, t = i/19. The start lies at the origin
    // and drops out of the sum, leaving 2t(1-t) times the middle plus t squared times the end:
    // point 7 is about (3.68, 1.94).
    EXPECT_NEAR(p7.x, 2 * t * (1 - t) * 5 + t * t * 10, 1e-4);
    EXPECT_NEAR(p7.y, 2 * t * (1 - t) * 10 + t * t * -20, 1e-4);
    EXPECT_FALSE(curve->pozvana);

    // Started on the first frame: 72 frames of wait, then 3 a point; one frame into point 7.
    f.Frames(72 + 3 * 7 + 1 - 1);
    EXPECT_TRUE(curve->pozvana);
    GameObject* rocket = curve->Raketa.Get();
    EXPECT_EQ(rocket->Position(), curve->ListaTacaka[7]);
    // The heading runs straight to the end object and not along the curve to the next point.
    const engine::Vec3 toEnd = (curve->end->Position() - rocket->Position()).Normalized();
    EXPECT_NEAR(engine::Dot(rocket->Up(), toEnd), 1, 1e-4) << "its up axis at the end";

    // On the end point it keeps the heading of its last hop rather than swinging round.
    f.Frames(3 * 12);
    ASSERT_EQ(rocket->Position(), curve->ListaTacaka[19]);
    // On the last point the direction to the end has no length and gives no heading. At point 18
    // the end was also the next point, so the heading kept from there matches this hop.
    const engine::Vec3 lastHop = (curve->ListaTacaka[19] - curve->ListaTacaka[18]).Normalized();
    EXPECT_GT(engine::Dot(rocket->Up(), lastHop), 0.99f);
}

}  // namespace
