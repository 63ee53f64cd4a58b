// Enemy units: health and bullet damage at the start of life, damage by what touches them,
// beams, death and its drops, and firing from the shared pool.
#include <gtest/gtest.h>

#include <set>

#include "EnemyFixture.h"
#include "engine/anim/Animation.h"
#include "engine/render/Renderer.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/EnemyDamage.h"
#include "game/combat/EnemyTables.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using mokiri::Enemy;
using mokiri::EnemyType;
using mokiri::MokiriPlane;
using mokiri::Upgrade;

// Health is a sum. With nothing upgraded the main gun gives 50 and the six other weapons 60
// together, hence 110 for the first row. The type adds to that, 50 for AirIntermediate (160), and
// stage 2 adds 20. A static ground unit comes to 370, less 150 while the best stage is 1, which
// leaves 220; from best stage 2 the catapult's 140 is added instead.
TEST(EnemyHealth, WorkedExamplesFromTheTables) {
    struct Case {
        EnemyType type;
        int kind;
        int mainGun;
        int maxStage, stage;
        int health;
        const char* what;
    };
    const auto kCikCak = static_cast<int>(mokiri::AirBasic::AirBasic13CikCak);
    const auto kJetPackRockets = static_cast<int>(mokiri::AirIntermediate::AirIntermediate21JetPackRockets);
    const Case cases[] = {
        {EnemyType::AirBasic, 0, 0, 1, 1, 110, "air basic, nothing upgraded, never past stage 1"},
        {EnemyType::AirBasic, kCikCak, 2, 3, 3, 360, "main gun 2, stage 3, best stage 3"},
        {EnemyType::AirIntermediate, 0, 0, 1, 1, 160, "no bonus before stage 2"},
        {EnemyType::AirAdvanced, 0, 0, 1, 1, 270 + 1000, "the advanced bonus comes always"},
        {EnemyType::GroundAndWaterStatic, 0, 0, 1, 1, 220, "ground: 150 off at first"},
        {EnemyType::GroundAndWaterMobile, 0, 0, 1, 1, 240, "mobile ground: 150 off at first"},
        {EnemyType::GroundAndWaterStatic, 3, 0, 2, 1, 370 + 140, "a catapult's bonus from stage 2"},
        {EnemyType::AirIntermediate, kJetPackRockets, 0, 9, 1, 160, "the kind that never gets a bonus"},
        {EnemyType::AirBasic, 99, 0, 5, 1, 110, "an unknown kind adds nothing"},
        {EnemyType::AirBasic, 0, 10, 1, 2, 1000 + 60 + 20, "main gun 10, one stage on"},
        {EnemyType::AirBasic, 0, 14, 1, 1, 1000 + 60, "a level past 10 reads as 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The braces set every level to 0, so a row changes nothing but the main gun.
        mokiri::UpgradeLevels levels{};
        levels[Upgrade::MainGun] = c.mainGun;
        EXPECT_EQ(mokiri::enemy::Health(c.type, c.kind, levels, c.maxStage, c.stage), c.health);
    }
    mokiri::UpgradeLevels allFive{};
    for (Upgrade w :
         {Upgrade::WingGun, Upgrade::SideGun, Upgrade::Bomb, Upgrade::Tesla, Upgrade::Laser, Upgrade::Blades})
        allFive[w] = 5;
    // Each of the six other weapons counts once, by its own level; upgrades that are no weapon
    // (health, armor, the power-ups) do not count.
    allFive[Upgrade::Health] = allFive[Upgrade::Magnet] = 10;
    // The main gun is still at level 0 and gives its 50, and each of the six weapons gives 60 at
    // level 5, so the sum is 410. The two levels of 10 would raise it if they were counted.
    EXPECT_EQ(mokiri::enemy::Health(EnemyType::AirBasic, 0, allFive, 1, 1), 50 + 6 * 60);
}

TEST(EnemyHealth, AUnitStartsFromTheTrustedBestStageAndTheCurrentStage) {
    struct Case {
        int storedBest;  // 0: no record
        bool guarded;
        int stage;
        int health, damage;
    };
    const Case cases[] = {
        {0, false, 1, 220, 22},  // a static tank, never past stage 1
        {3, true, 1, 410, 22},   // the kind bonus (40) instead of the 150 off
        {5, false, 1, 220, 22},  // a best stage written without its guards is not believed
        {3, true, 2, 430, 42},   // 20 more health and 20 more bullet damage a stage
        {3, true, 4, 470, 82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedBest << (c.guarded ? " guarded" : "") << " at " << c.stage);
        EnemyFixture f;
        // The record must be stored before the unit is loaded, because Unit runs a frame and the
        // enemy works out its health at its start. WriteBestStage stores the value together with
        // its guards; the bare SetInt stores the value alone, and the enemy then falls back to
        // best stage 1.
        if (c.storedBest) {
            if (c.guarded)
                mokiri::profile::WriteBestStage(*f.prefs, c.storedBest);
            else
                f.prefs->SetInt(mokiri::keys::kMaxStage, c.storedBest);
        }
        mokiri::LevelGenerator::currentStage = c.stage;
        Enemy* e = f.EnemyIn(f.Unit("TankStatic"));
        // For a static tank with a guarded best stage of 3, the 220 loses its 150 penalty and
        // gains the bonus of 40, which gives 410. Stage 4 is three stages on and adds 60, for 470;
        // bullet damage goes from 22 to 82 in the same way.
        EXPECT_EQ(e->health, c.health);
        EXPECT_EQ(e->damage, c.damage);
        EXPECT_EQ(e->currentMaxStage, c.storedBest && c.guarded ? c.storedBest : 1);
        EXPECT_FLOAT_EQ(e->fireRate, 1.75f);
    }
}

TEST(EnemyDamage, RocketsAndLongBulletsGrowWithTheStage) {
    struct Case {
        const char* name;
        int stage, damage;
    };
    const Case cases[] = {
        {"HomingRocket", 3, 100 + 60 + 80},
        {"LongBulletJepPack2", 3, 100 + 36},  // not the 15 a stage its "LongBullet" would give
        {"LongBullet", 3, 100 + 45},
        {"EnemyBullet", 3, 100},
    };
    // The name picks the growth, and it is multiplied by the stage number itself: 3 times 15 is
    // the 45 of LongBullet. LongBulletJepPack2 contains that name too, so the longer name has to
    // be recognised first to get 36. A plain EnemyBullet keeps its 100 on stage 3.
    for (const Case& c : cases) EXPECT_EQ(mokiri::EnemyDamage::StartDamage(c.name, 100, c.stage), c.damage) << c.name;
}

TEST(Enemy, AHitOfExactlyTheRemainingHealthLeavesItAliveAndFlashing) {
    EnemyFixture f;
    GameObject* unit = f.Unit("TankStatic");
    Enemy* e = f.EnemyIn(unit);
    auto* overlay = unit->Find("Unit/Body/EnemyHIT")->GetComponent<engine::Renderer>();
    ASSERT_FALSE(overlay->Enabled());

    // Health may reach 0 without a death; the unit dies only when a hit takes it below 0. That is
    // why one more point of damage is enough further down.
    e->TakeDamage(e->health);
    EXPECT_EQ(e->health, 0);
    EXPECT_FALSE(e->dead);
    EXPECT_TRUE(overlay->Enabled());
    // Seven frames are about 0.117 s, just past the end of the flash; six would land right on its
    // limit.
    f.Frames(7);
    EXPECT_FALSE(overlay->Enabled());  // a flash of 0.1 s
    EXPECT_EQ(MokiriPlane::score, 0);

    e->TakeDamage(1);
    EXPECT_TRUE(e->dead);
    EXPECT_FALSE(e->canShoot);
    EXPECT_EQ(MokiriPlane::score, 25);
    EXPECT_TRUE(unit->Find("Unit")->GetComponent<engine::Animation>()->IsPlaying("Death"));
}

TEST(Enemy, TheDeathStepsRunOnce) {
    EnemyFixture f;
    mokiri::LevelGenerator::currentStage = 2;
    // With the threshold at 2, a kill counted twice would reach it, start the counter over and
    // drop a power-up. The checks at the end would catch each of these.
    MokiriPlane::collectableNumber = 2;
    Enemy* e = f.EnemyIn(f.Unit("Turret1"));
    e->TakeDamage(5000);
    // The number of stars is drawn at random, so it is read after the first death and only
    // compared with itself later.
    const int stars = f.Roots("StarHolder");
    ASSERT_EQ(MokiriPlane::score, 50);
    ASSERT_EQ(MokiriPlane::enemiesKilledFromLastCollectable, 1);

    // The wreck is hit again while its collider still takes contacts, and rammed.
    e->TakeDamage(100);
    f.Toucher("PlayerBullet", e->gameObject().Position());
    f.Frames(2);
    e->TakeDamage(5000);
    EXPECT_EQ(MokiriPlane::score, 50);
    EXPECT_EQ(f.Roots("StarHolder"), stars);
    EXPECT_EQ(MokiriPlane::enemiesKilledFromLastCollectable, 1);
    EXPECT_EQ(f.Roots("PowerUp_"), 0);
    // Neither the killing hit of 5000 nor the later ones leave a negative health behind.
    EXPECT_EQ(e->health, 0);
}

TEST(Enemy, ContactsHurtByTheTagOfWhatTouches) {
    struct Case {
        const char* tag;
        int damage;         // expected loss
        bool takesTheShot;  // the touching object is switched off
    };
    const Case cases[] = {
        {"PlayerBullet", 60, true}, {"WingBullet", 25, true}, {"SideBullet", 35, true}, {"Bomb", 150, false},
        {"Blades", 200, false},     {"Untagged", 0, false},   {"Star", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EnemyFixture f;
        // Each weapon gets a different value, so damage read from the wrong field changes the
        // result. The largest, 200, is still below the 220 a static tank has on stage 1, so no row
        // kills it.
        MokiriPlane::mainGunDamage = 60;
        MokiriPlane::wingGunDamage = 25;
        MokiriPlane::sideGunDamage = 35;
        MokiriPlane::bombDamage = 150;
        MokiriPlane::bladesDamage = 200;
        Enemy* e = f.EnemyIn(f.Unit("TankStatic"));
        const int before = e->health;
        GameObject* shot = f.Toucher(c.tag, e->gameObject().Position());
        // The bomb and the blades stay switched on and keep touching for both frames, so the exact
        // loss also shows that a contact hurts once and not on each frame.
        f.Frames(2);
        EXPECT_EQ(e->health, before - c.damage);
        EXPECT_EQ(shot->ActiveSelf(), !c.takesTheShot);
    }
    {
        // The shield stands apart from the table because it kills outright, with no damage value
        // set for it.
        SCOPED_TRACE("Shield");
        EnemyFixture f;
        Enemy* e = f.EnemyIn(f.Unit("Turret2"));
        f.Toucher("Shield", e->gameObject().Position());
        f.Frames(2);
        EXPECT_TRUE(e->dead);
    }
}

TEST(Enemy, ContactsWhileFarAheadOfTheScreenDoNothing) {
    // The limit itself is already too far: at 21.5 the shot hits, at exactly 22 it does not. A
    // shot that does nothing is not used up either and stays switched on.
    for (float ahead : {21.5f, 22.0f, 30.0f}) {
        SCOPED_TRACE(ahead);
        EnemyFixture f;
        MokiriPlane::mainGunDamage = 60;
        Enemy* e = f.EnemyIn(f.Unit("TankStatic", 0, ahead));
        const int before = e->health;
        GameObject* shot = f.Toucher("PlayerBullet", e->gameObject().Position());
        f.Frames(2);
        const bool hits = ahead < 22;
        EXPECT_EQ(e->health, hits ? before - 60 : before);
        EXPECT_EQ(shot->ActiveSelf(), !hits);
    }
}

TEST(Enemy, ThePlaneFliesOverGroundUnitsWithoutRammingThem) {
    EnemyFixture f;
    f.Fly();
    const engine::Vec3 at = f.plane->gameObject().Position();
    // Unit takes its height relative to the camera, so the camera's height is taken off the
    // plane's world height.
    GameObject* unit = f.Unit("TankStatic", at.x, at.y - f.CameraY());
    Enemy* e = f.EnemyIn(unit);
    const int health = MokiriPlane::health;
    for (int i = 0; i < 3; ++i) {
        // The plane moves on during a frame, so the unit is put back on it each time to keep the
        // two overlapping.
        unit->SetPosition(f.plane->gameObject().Position());
        f.Frames(1);
    }
    EXPECT_EQ(MokiriPlane::health, health);
    EXPECT_FALSE(e->dead);
}

TEST(Enemy, ABeamHurtsEveryTenthOfASecondUntilAnythingLeaves) {
    for (const char* beam : {"Laser", "Tesla"}) {
        SCOPED_TRACE(beam);
        EnemyFixture f;
        // At one point of damage a tick, the health lost is the number of ticks.
        MokiriPlane::laserDamage = MokiriPlane::teslaDamage = 1;
        Enemy* e = f.EnemyIn(f.Unit("Catapult"));
        const int before = e->health;
        const engine::Vec3 at = e->gameObject().Position();
        f.Toucher(beam, at);
        f.Frames(1);
        EXPECT_EQ(before - e->health, 1);  // the first tick at once
        f.Frames(30);
        // Thirty frames are half a second, or five more ticks after the first. The tolerance of
        // one allows for a tick that falls on a frame's edge.
        EXPECT_NEAR(before - e->health, 6, 1);
        EXPECT_TRUE(e->continuousDamage);

        // Something else touches and leaves; the beam still touches, but the damage ends.
        GameObject* other = f.Toucher("Untagged", at);
        f.Frames(2);
        // Moving the object away ends its contact without destroying it. The beam never left, so
        // it does not enter anew and nothing starts the damage again.
        other->SetPosition(at + engine::Vec3{0, 40, 0});
        f.Frames(2);
        EXPECT_FALSE(e->continuousDamage);
        const int stopped = e->health;
        f.Frames(30);
        EXPECT_EQ(e->health, stopped);
    }
}

TEST(Enemy, TheKamikazesLaughHalfASecondAfterTheirStartWhenTheirBonusApplies) {
    using mokiri::AirAdvanced;
    using mokiri::AirIntermediate;
    struct Case {
        EnemyType type;
        AirIntermediate intermediate;
        AirAdvanced advanced;
        int bestStage;
        bool laughs;
    };
    const Case cases[] = {
        {EnemyType::AirIntermediate, AirIntermediate::AirIntermediate17Kamikaza, {}, 1, false},
        {EnemyType::AirIntermediate, AirIntermediate::AirIntermediate17Kamikaza, {}, 2, true},
        {EnemyType::AirAdvanced, {}, AirAdvanced::AirAdvanced10Kamikaza, 1, true},
        {EnemyType::AirAdvanced, {}, AirAdvanced::AirAdvanced9AirMines, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " best " << c.bestStage);
        EnemyFixture f;
        if (c.bestStage > 1) mokiri::profile::WriteBestStage(*f.prefs, c.bestStage);
        GameObject* goblin = GameObject::Create("Kamikaza");
        goblin->SetPosition({0, f.CameraY(), 0});
        // The first frame starts the component, so its type and kind must be set before that frame
        // to decide whether the laugh is scheduled.
        auto* e = goblin->AddComponent<Enemy>();
        e->TypeOfEnemy = c.type;
        e->AirIntermediateReference = c.intermediate;
        e->AirAdvancedReference = c.advanced;
        f.Frames(1);
        EXPECT_EQ(e->IsInvoking("GoblinKamikazaLaugh"), c.laughs);
        // With the starting frame already past, 31 more are about 0.52 s, enough for the single
        // call at 0.5 s to have run.
        f.Frames(31);
        EXPECT_FALSE(e->IsInvoking("GoblinKamikazaLaugh"));  // once
    }
}

TEST(Enemy, FiresFromTheSharedPoolOnceSeenAndSkipsBulletsInFlight) {
    EnemyFixture f;
    // The index is static and shared by all enemies, so it is set to 0 to make child 0 the first
    // bullet.
    Enemy::bulletIndex = 0;
    Enemy* e = f.EnemyIn(f.Unit("TankStatic", 2, 5));
    f.Frames(1);
    ASSERT_TRUE(e->canShoot);
    auto bullet = [&](int i) {
        return f.pool->Child(static_cast<std::size_t>(i))->GetComponent<mokiri::EnemyBullet>();
    };

    // The first shot comes 1.75 s after the unit could shoot.
    int frames = 1;
    // The count starts at 1 for the frame already run, and 1.75 s at 60 frames a second are 105
    // frames, so about 106 are expected. The cap of 200 ends the loop if no shot ever comes.
    while (Enemy::bulletIndex == 0 && frames < 200) {
        f.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 106, 2);
    EXPECT_TRUE(bullet(0)->initialized);
    EXPECT_EQ(bullet(0)->enemyPosition, e->gameObject().Position());
    f.Frames(1);
    EXPECT_FALSE(bullet(0)->available);  // launched on its own next frame
    EXPECT_EQ(f.pool->Child(0)->GetComponent<mokiri::EnemyDamage>()->damage, e->damage);

    // A bullet still in flight is skipped, but the shared index moves on.
    bullet(1)->available = false;
    e->FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 2);
    EXPECT_FALSE(bullet(1)->initialized);
    e->FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 3);
    EXPECT_TRUE(bullet(2)->initialized);
    EXPECT_EQ(bullet(2)->enemyPosition, e->gameObject().Position());

    // After the last child the index starts over.
    Enemy::bulletIndex = static_cast<int>(f.pool->ChildCount());
    e->FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 1);

    // A unit more than 22 units behind the camera does not fire, and the index stays.
    e->gameObject().SetPosition({2, f.CameraY() - 23, 0});
    e->FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 1);
}

TEST(Enemy, StopsShootingOnlyWhenTheViewHasPassedIt) {
    struct Case {
        float x, dy;
        bool keepsShooting;
    };
    // Leaving the view below ends the shooting. A unit out at the side or still above the view
    // keeps its permission.
    const Case cases[] = {{0, -30, false}, {40, 0, true}, {0, 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.dy);
        EnemyFixture f;
        GameObject* unit = f.Unit("TankStatic");
        Enemy* e = f.EnemyIn(unit);
        f.Frames(1);
        ASSERT_TRUE(e->canShoot);
        unit->SetPosition({c.x, f.CameraY() + c.dy, 0});
        f.Frames(2);
        EXPECT_EQ(e->canShoot, c.keepsShooting);
    }
}

TEST(EnemyDrops, ZeroToFourStarsAroundTheUnit) {
    EnemyFixture f;
    Enemy* e = f.EnemyIn(f.Unit("TankStatic"));
    const engine::Vec3 at = e->gameObject().Position();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Nothing removes the stars between the rounds, so each round counts its own as a
        // difference.
        const int before = f.Roots("StarHolder");
        e->CoinsOnDeath();
        const int n = f.Roots("StarHolder") - before;
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 4);
        seen.insert(n);
    }
    // Two hundred rounds make it very unlikely that one of the five possible counts never comes
    // up.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    const engine::Scene* scene = f.engine.ActiveScene();
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
        const GameObject* star = scene->Root(i);
        if (star->Name() != "StarHolder") continue;
        // No frame has run since the stars were dropped, so they are still where they were
        // spawned, up to 2 units from the unit on either axis.
        EXPECT_NEAR(star->Position().x, at.x, 2.0f);
        EXPECT_NEAR(star->Position().y, at.y, 2.0f);
        EXPECT_FLOAT_EQ(star->Position().z, -45);
    }
}

TEST(EnemyDrops, EveryFewKillsAPowerUpButNoneInBossTime) {
    for (bool bossTime : {false, true}) {
        SCOPED_TRACE(bossTime ? "boss time" : "stage");
        EnemyFixture f;
        mokiri::GameManager::Instance()->bossTime = bossTime;
        // The first kill only counts; the second reaches the threshold and draws. With the last
        // place set to 0, the draw has to land on another one.
        MokiriPlane::collectableNumber = 2;
        MokiriPlane::lastGeneratedCollectable = 0;
        f.EnemyIn(f.Unit("TankStatic"))->TakeDamage(5000);
        EXPECT_EQ(MokiriPlane::enemiesKilledFromLastCollectable, 1);
        EXPECT_EQ(f.Roots("PowerUp_"), 0);
        f.EnemyIn(f.Unit("TankStatic", 3))->TakeDamage(5000);
        // The counter counts and starts over either way; a new threshold is drawn (8-15 for a
        // player without a best stage) and another place of the list than last time.
        EXPECT_EQ(MokiriPlane::enemiesKilledFromLastCollectable, 0);
        EXPECT_GE(MokiriPlane::collectableNumber, 8);
        EXPECT_LE(MokiriPlane::collectableNumber, 15);
        EXPECT_NE(MokiriPlane::lastGeneratedCollectable, 0);
        EXPECT_EQ(f.Roots("PowerUp_"), bossTime ? 0 : 1);
    }
}

TEST(EnemyDrops, TheSamePowerUpPlaceIsNeverDrawnTwiceInARow) {
    EnemyFixture f;
    Enemy* e = f.EnemyIn(f.Unit("TankStatic"));
    mokiri::GameManager::Instance()->bossTime = true;  // count the draws, drop nothing
    std::set<int> seen;
    int last = MokiriPlane::lastGeneratedCollectable;
    for (int i = 0; i < 60; ++i) {
        e->CollectableOnDeath();
        // The value is a place in the list, not a kind of power-up. It is compared with the draw
        // just before, so an older place may come back.
        ASSERT_NE(MokiriPlane::lastGeneratedCollectable, last);
        last = MokiriPlane::lastGeneratedCollectable;
        seen.insert(last);
    }
    EXPECT_EQ(seen.size(), MokiriPlane::collectables.size());
    // With a single kind there is nothing else to draw: it drops that one, without hanging.
    MokiriPlane::collectables = {3};
    e->CollectableOnDeath();
    // The list holds the kind 3 at place 0, and it is the place that is stored. The rule against
    // repeats has to give way here, since no other place exists.
    EXPECT_EQ(MokiriPlane::lastGeneratedCollectable, 0);
}

}  // namespace
}  // namespace testing_combat
