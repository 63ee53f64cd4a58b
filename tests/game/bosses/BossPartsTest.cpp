// The boss weapon parts on a boss built in code: how they start from their boss, take damage by
// tag, fire their bursts and die; the wing and wave bookkeeping; the main gun's end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "game/bosses/parts/MainGuns.h"
#include "game/bosses/parts/Turrets.h"
#include "tests/game/bosses/BossPartsFixture.h"

namespace {

using bosstest::BossPartsFixture;
using engine::GameObject;
using mokiri::BossPlane;
using mokiri::MokiriPlane;
using mokiri::SmallWingTurret;
using mokiri::SmallWingTurretBullet;
using mokiri::parts::Art;

// ---------------------------------------------------------------- start

TEST(BossParts, TurretsStartFromTheirBossLevelAndTheirRow) {
    struct Case {
        int bossLevel;
        bool healthFromBoss;  // else the initial 10
        float fireRate, burstDelay;
        int burstLimit;
        float bulletSpeed;
    };
    // Levels 1 to 3 take their health from the boss, while level 4 lies outside the table and
    // keeps the turret's initial values, which for the firing rate are the same as those of level
    // 1.
    const Case cases[] = {
        {1, true, 0.4f, 3.5f, 5, 5.0f},
        {2, true, 0.2f, 2.5f, 5, 10.0f},
        {3, true, 0.2f, 2.5f, 10, 10.0f},
        {4, false, 0.4f, 3.5f, 5, 5.0f},
    };
    for (const Case& c : cases) {
        BossPartsFixture f;
        mokiri::LevelGenerator::currentStage = 4;
        SmallWingTurret* small = nullptr;
        mokiri::WingTurret *large = nullptr, *other = nullptr;
        // The boss's health fields are set inside the callback, before anything starts, because
        // the turrets copy from them as they start. The two wing turrets differ just in name, and
        // that decides which of the boss's fields each one takes.
        BossPlane* boss = f.Boss<BossPlane>(c.bossLevel, [&](GameObject& body, BossPlane& b) {
            b.smallWingTurretHealth = 3;
            b.wingTurretSmallHealth = 5;
            b.wingTurretLargeHealth = 7;
            small = f.Part<SmallWingTurret>(body, b, "SmallWingTurret");
            large = f.Part<mokiri::WingTurret>(body, b, "WingTurretLarge1");
            other = f.Part<mokiri::WingTurret>(body, b, "WingTurretSmall");
        });
        SCOPED_TRACE(c.bossLevel);
        // Compared with the boss's field after the start and not with the 3 set above, so the
        // check still holds if the boss changes its own values first.
        EXPECT_EQ(small->health, c.healthFromBoss ? boss->smallWingTurretHealth : 10);
        EXPECT_EQ(large->health, c.healthFromBoss ? boss->wingTurretLargeHealth : 10);
        EXPECT_EQ(other->health, c.healthFromBoss ? boss->wingTurretSmallHealth : 10);
        // Without a difference between the two fields, the checks above could not show a turret
        // reading the wrong one.
        EXPECT_NE(boss->wingTurretLargeHealth, boss->wingTurretSmallHealth);
        EXPECT_FLOAT_EQ(small->fireRate, c.fireRate);
        EXPECT_FLOAT_EQ(small->burstDelay, c.burstDelay);
        EXPECT_EQ(small->burstLimit, c.burstLimit);
        // The speed is static and so shared by the shots of all turrets; a starting turret sets it
        // for its level.
        EXPECT_FLOAT_EQ(SmallWingTurretBullet::speed, c.bulletSpeed);
        // 10 × stage + the row's bonus, whatever the level.
        EXPECT_EQ(small->damage, 50);
        // Stage 4 gives 40, so this row's bonus is 20 where the small turret's is 10.
        EXPECT_EQ(large->damage, 60);
    }
}

// ---------------------------------------------------------------- damage

TEST(BossParts, TheTagOfWhatTouchesDecidesTheDamage) {
    struct Case {
        const char* tag;
        int damage;
        bool spent;  // the touching shot is put away
    };
    // Each tag has a damage of its own, so a mix-up between two weapons shows in the number. The
    // star is the touch that must cost nothing and leave the toucher alone.
    const Case cases[] = {
        {"PlayerBullet", 11, true}, {"WingBullet", 12, true}, {"SideBullet", 13, true}, {"Blades", 14, false},
        {"Bomb", 15, false},        {"Laser", 16, false},     {"Tesla", 17, false},     {"Star", 0, false},
    };
    BossPartsFixture f;
    SmallWingTurret* turret = nullptr;
    BossPlane* boss = f.Boss<BossPlane>(
        1, [&](GameObject& body, BossPlane& b) { turret = f.Part<SmallWingTurret>(body, b, "SmallWingTurret"); });
    // Far more than the 98 points the rows add up to, so the turret cannot die halfway and the
    // boss's loss is never cut to what the part has left.
    turret->health = 1000;
    boss->health = 5000;
    MokiriPlane::mainGunDamage = 11;
    MokiriPlane::wingGunDamage = 12;
    MokiriPlane::sideGunDamage = 13;
    MokiriPlane::bladesDamage = 14;
    MokiriPlane::bombDamage = 15;
    MokiriPlane::laserDamage = 16;
    MokiriPlane::teslaDamage = 17;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const int before = turret->health, bossBefore = boss->health;
        GameObject* toucher = f.Toucher(c.tag, turret->gameObject().Position());
        // Two frames are enough for the contact to be noticed and are well short of the 0.1 s
        // after which a beam would hurt a second time.
        f.Frames(2);  // within the first beam tick
        EXPECT_EQ(before - turret->health, c.damage);
        EXPECT_EQ(bossBefore - boss->health, c.damage);
        // A spent shot is switched off, not destroyed, so its flag can still be read and the
        // toucher has to be removed by hand.
        EXPECT_EQ(toucher->ActiveSelf(), !c.spent);
        engine::Destroy(toucher);
        f.Frames(2);
        // The flag has to be down again before the next row, or damage from this toucher would run
        // into that row's count.
        EXPECT_FALSE(turret->continuousDamage);
    }
}

TEST(BossParts, ABeamHurtsAtOnceAndEveryTenthOfASecondUntilItIsGone) {
    BossPartsFixture f;
    SmallWingTurret* turret = nullptr;
    f.Boss<BossPlane>(1, [&](GameObject& body, BossPlane& b) { turret = f.Part<SmallWingTurret>(body, b, "T"); });
    MokiriPlane::laserDamage = 5;
    turret->health = 1000;
    GameObject* laser = f.Toucher("Laser", turret->gameObject().Position());
    f.Frames(1);
    EXPECT_EQ(turret->health, 995) << "the first tick at once";
    f.Seconds(0.35);
    // Ticks at 0.1, 0.2 and 0.3 s add three times 5 to the first one: 1000 - 20 = 980.
    EXPECT_EQ(turret->health, 980);
    laser->SetActive(false);  // a switched-off beam leaves no contact behind at once
    // Time for three more ticks, had the contact outlived the beam.
    f.Seconds(0.3);
    EXPECT_EQ(turret->health, 980);
    EXPECT_FALSE(turret->continuousDamage);
}

TEST(BossParts, ATurretOfThirtyHitByFiftyCostsTheBossThirtyAndDies) {
    BossPartsFixture f;
    SmallWingTurret* turret = nullptr;
    BossPlane* boss = f.Boss<BossPlane>(
        1, [&](GameObject& body, BossPlane& b) { turret = f.Part<SmallWingTurret>(body, b, "SmallWingTurret", 3); });
    turret->health = 40;
    boss->health = 1000;
    // The wave number also counts the parts still to be destroyed, so it has to be compared before
    // and after a death.
    const int wave = boss->currentWave;

    turret->TakeDamage(10);  // a hit it survives
    EXPECT_EQ(turret->health, 30);
    EXPECT_EQ(boss->health, 990);
    EXPECT_EQ(f.Cues("Play_BossTurretHit"), 1);
    EXPECT_TRUE(f.RendererOn(f.ArtOf(*turret, Art::turretHit)));
    EXPECT_TRUE(f.RendererOn(f.ArtOf(*turret, Art::wingHit)));
    // Nine frames, by which time the hit pictures have gone out again.
    f.Seconds(0.15);
    EXPECT_FALSE(f.RendererOn(f.ArtOf(*turret, Art::turretHit)));
    EXPECT_EQ(boss->currentWave, wave);

    turret->TakeDamage(50);
    // A turret's health is not stopped at zero. The boss's share is worked out apart from it: 30
    // of the 50 points, taking 990 to 960.
    EXPECT_EQ(turret->health, -20);
    EXPECT_EQ(boss->health, 960) << "the boss loses only what the part still had";
    EXPECT_EQ(f.Cues("Play_BossTurretExplosion"), 1);
    // Hiding the holder takes the whole turret away. The wreck and the explosion can still be seen
    // because their art hangs on the boss body beside the holder.
    EXPECT_FALSE(turret->gameObject().Parent()->ActiveSelf());
    EXPECT_FALSE(turret->gameObject().GetComponent<engine::Collider>()->Enabled());
    EXPECT_FALSE(f.RendererOn(f.ArtOf(*turret, Art::normalWing)));
    EXPECT_TRUE(f.RendererOn(f.ArtOf(*turret, Art::damagedTurret)));
    EXPECT_TRUE(f.RendererOn(f.ArtOf(*turret, Art::damagedWing)));
    EXPECT_TRUE(f.ArtOf(*turret, Art::explosion)->ActiveSelf());
    EXPECT_EQ(boss->currentWave, wave - 1);
    EXPECT_EQ(f.stars->spawnPosition, turret->gameObject().Position());

    // A wreck takes nothing more, so its wave is not counted down twice.
    turret->TakeDamage(50);
    EXPECT_EQ(boss->health, 960);
    EXPECT_EQ(boss->currentWave, wave - 1);
}

TEST(BossParts, AWingShowsItsDamageWithItsLastPartAndTheWaveGoesOnWithTheWavesLast) {
    BossPartsFixture f;
    std::vector<mokiri::WingTurret*> left, right;
    BossPlane* boss = f.Boss<BossPlane>(2, [&](GameObject& body, BossPlane& b) {
        for (int i = 0; i < 2; ++i) {
            left.push_back(f.Part<mokiri::WingTurret>(body, b, "Left" + std::to_string(i)));
            // The side has to be set before the turret starts, as that is when it adds itself to
            // the boss's count for its wing; the turrets left alone count for the right.
            left.back()->leftWing = true;
            right.push_back(f.Part<mokiri::WingTurret>(body, b, "Right" + std::to_string(i)));
        }
    });
    ASSERT_EQ(boss->leftWingCount, 2);
    // Set by hand to the number of parts built here, so that each death takes one off and the
    // fourth brings it to 0.
    boss->currentWave = 4;  // the second wave is running
    // One point over its health kills a turret whatever it started with.
    auto kill = [](mokiri::WingTurret* t) { t->TakeDamage(t->health + 1); };
    // In this fixture each turret has its own copy of the wing's art, so the change has to be
    // looked for on the turret that died last.
    auto broken = [&](mokiri::WingTurret* t) {
        return !f.ArtOf(*t, Art::normalWing)->ActiveSelf() && f.ArtOf(*t, Art::damagedWing)->ActiveSelf();
    };
    kill(left[0]);
    EXPECT_EQ(boss->leftWingCount, 1);
    EXPECT_FALSE(broken(left[0]));
    kill(left[1]);
    EXPECT_EQ(boss->leftWingCount, 0);
    EXPECT_TRUE(broken(left[1])) << "though the other wing still has parts";
    EXPECT_FALSE(f.ArtOf(*left[1], Art::EngineLaserGunLargeNormal)->ActiveSelf());
    EXPECT_TRUE(f.ArtOf(*left[1], Art::EngineLaserGunLargeDamaged)->ActiveSelf());
    EXPECT_TRUE(f.ArtOf(*left[1], Art::EngineLaserGunSmallDamaged)->ActiveSelf());
    EXPECT_EQ(boss->rightWingCount, 2);
    EXPECT_FALSE(broken(right[0]));

    kill(right[0]);
    kill(right[1]);
    // Zero is a pause between waves: the number stays there for 0.75 s and then becomes 1. The
    // checks sit at 42 and 48 frames, either side of the 45th.
    EXPECT_EQ(boss->currentWave, 0);
    f.Seconds(0.7);
    EXPECT_EQ(boss->currentWave, 0);
    f.Seconds(0.1);
    EXPECT_EQ(boss->currentWave, 1) << "the main gun's wave, 0.75 s after the second wave's last part";
}

// ---------------------------------------------------------------- firing

TEST(BossParts, ALevelThreeTurretFiresTenShotsAFifthApartThenPauses) {
    BossPartsFixture f;
    SmallWingTurret* turret = nullptr;
    f.Boss<BossPlane>(3, [&](GameObject& body, BossPlane& b) { turret = f.Part<SmallWingTurret>(body, b, "T"); });
    turret->FireAway();
    std::vector<double> shots;
    int last = 0;
    // Seven seconds cover the first burst, with shots from 1.0 to 2.8 s, and the start of the
    // next, which falls between 5.5 and 5.7 s.
    for (int frame = 1; frame <= 60 * 7; ++frame) {
        f.Frames(1);
        // A rise in the count marks a shot. When a new burst resets the count, last follows it
        // down, so the first shot of that burst is seen as a rise again.
        if (turret->burstCount > last) shots.push_back(frame / 60.0);
        last = turret->burstCount;
    }
    ASSERT_GE(shots.size(), 11u);
    EXPECT_NEAR(shots[0], 1.0, 1e-6);
    // A period of 0.2 s is exactly 12 frames, so the gaps show no rounding and the tolerance can
    // be tiny.
    for (std::size_t i = 1; i < 10; ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 0.2, 1e-6) << i;
    // One call finds the burst spent, 2.5 s of pause follow, then up to one more period.
    EXPECT_GE(shots[10] - shots[9], 0.2 + 2.5 - 1e-6);
    EXPECT_LE(shots[10] - shots[9], 0.2 + 2.5 + 0.2 + 1e-6);
}

TEST(BossParts, ShotsClimbFasterOnTankStagesAndFallAtTheirSpeed) {
    // The speed is static and may still hold what another turret's start left there, so it is set
    // before use.
    SmallWingTurretBullet::speed = 5;
    struct Case {
        int stage;
        bool climbs;
        float expected;
    };
    // Aiming downwards keeps the base speed of 5, even on stage 3. Aiming upwards adds 3 on stages
    // 2 and 7, and 6 on stages 3 and 6, giving 8 and 11.
    const Case cases[] = {{1, false, 5}, {3, false, 5}, {2, true, 8}, {3, true, 11}, {6, true, 11}, {7, true, 8}};
    for (const Case& c : cases) {
        const engine::Vec3 from{0, 0, 0}, aim{1, c.climbs ? 4.0f : -4.0f, -15};
        EXPECT_FLOAT_EQ(SmallWingTurretBullet::SpeedFor(from, aim, c.stage), c.expected) << c.stage;
    }
}

TEST(BossParts, AShotFliesStraightAtWhereThePlaneWasAndIsGoneOnlyBelowTheView) {
    BossPartsFixture f;
    SmallWingTurret* turret = nullptr;
    f.Boss<BossPlane>(1, [&](GameObject& body, BossPlane& b) { turret = f.Part<SmallWingTurret>(body, b, "T"); });
    f.Frames(1);
    // Fires one shot directly, without the first second's wait or the burst count.
    turret->FireBullet();
    // The resting shot in the pool is not a scene root, so just the fired copy is counted.
    ASSERT_EQ(f.Shots().size(), 1u);
    SmallWingTurretBullet* shot = f.Shots()[0];
    const engine::Vec3 from = turret->turretGun->Position();
    EXPECT_EQ(shot->gameObject().Position(), from);
    EXPECT_FALSE(shot->available);
    EXPECT_EQ(shot->damage, turret->damage);
    EXPECT_EQ(shot->gameObject().GetComponent<mokiri::EnemyDamage>()->damage, turret->damage);
    EXPECT_FLOAT_EQ(shot->actualSpeed, 5) << "the plane is below";
    // Read before time moves on, so it is the point the shot was aimed at; the shot does not
    // follow the plane afterwards.
    const engine::Vec3 aim = f.plane->gameObject().Position();
    f.Seconds(1);
    const engine::Vec3 moved = shot->gameObject().Position() - from;
    EXPECT_NEAR(moved.Length(), 5, 0.2f);  // part of it in depth, towards the aim point's
    // Towards the aim point in the plane of the screen.
    const engine::Vec2 wanted = (aim - from).xy().Normalized();
    EXPECT_NEAR(moved.xy().Normalized().x, wanted.x, 0.05f);
    EXPECT_NEAR(moved.xy().Normalized().y, wanted.y, 0.05f);

    // Out of view: gone more than 12 below the camera, kept above it or nearer.
    const float camY = f.camera->gameObject().Position().y;
    struct Case {
        float dy;
        bool kept;
    };
    // The three cases move the same shot, so the one that destroys it has to come last; after it
    // the pointer is no longer valid. The limit of 12 below the camera lies between -11 and -13.
    for (const Case c : {Case{30, true}, Case{-11, true}, Case{-13, false}}) {
        shot->gameObject().SetPosition({30, camY + c.dy, 0});  // beside the view, never seen
        // With no direction the shot stays where it was put, so its own flight cannot carry it
        // over the limit.
        shot->direction = {};
        f.Frames(2);
        EXPECT_EQ(f.Shots().size() == 1, c.kept) << c.dy;
    }
}

// ---------------------------------------------------------------- main guns

template <class Boss, class Gun>
void CheckMainGun(int bossLevel, int asleepShots, int regular, int unique, float wokenInterval) {
    BossPartsFixture f;
    mokiri::LevelGenerator::currentStage = 2;
    Gun* gun = nullptr;
    Boss* boss = f.Boss<Boss>(bossLevel, [&](GameObject& body, Boss& b) {
        gun = f.Part<Gun>(body, b, "Gun");
        // The event goes on before the start, when the gun looks for it. The word template is
        // needed because Gun is a template parameter, and without it the < would be read as
        // less-than.
        gun->gameObject().template AddComponent<mokiri::MainGunFireEvent>();
        // Tells a kept value from a computed one: the plane's gun passes the 33 on to its event,
        // while the ship's and the tank's replace it with 210.
        gun->uniqueDamage = 33;
    });
    SCOPED_TRACE(gun->Member().name);
    SCOPED_TRACE(bossLevel);
    mokiri::MainGunFireEvent* event = gun->fireEvent.Get();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(gun->health, boss->mainGunHealth);
    EXPECT_EQ(event->numberOfAttacks, asleepShots);
    EXPECT_EQ(event->regularDamage, regular);
    EXPECT_EQ(event->uniqueDamage, unique);
    gun->FireAway();
    EXPECT_TRUE(event->thirdWaveEnabled);
    EXPECT_TRUE(gun->alwaysVisible);
    // Waking brings each kind down to a single shot per attack, including the ship's gun, which
    // fires 2 or 3 while asleep.
    EXPECT_EQ(event->numberOfAttacks, 1);
    EXPECT_FLOAT_EQ(gun->fireInterval, wokenInterval);
    EXPECT_TRUE(gun->IsInvoking("FireUniqueWeapon"));
}

TEST(BossParts, MainGunsStartAndWakeByKindAndLevel) {
    CheckMainGun<BossPlane, mokiri::MainGun>(1, 1, 60, 33, 5.0f);
    CheckMainGun<BossPlane, mokiri::MainGun>(3, 1, 60, 33, 2.0f);
    CheckMainGun<mokiri::BossShip, mokiri::ShipMainGun>(3, 3, 90, 210, 3.0f);
    CheckMainGun<mokiri::BossShip, mokiri::ShipMainGun>(2, 2, 90, 210, 3.5f);
    CheckMainGun<mokiri::BossTank, mokiri::TankMainGun>(2, 1, 90, 210, 2.0f);
    CheckMainGun<BossPlane, mokiri::MainGun>(5, 1, 60, 33, 7.0f);  // outside 1 to 3: kept
}

TEST(BossParts, TheMainGunWaitsForThePlayerAndItsDeathLeavesThePlayerUnhurt) {
    BossPartsFixture f;
    mokiri::MainGun* gun = nullptr;
    BossPlane* boss = f.Boss<BossPlane>(1, [&](GameObject& body, BossPlane& b) {
        gun = f.Part<mokiri::MainGun>(body, b, "MainGun");
        gun->gameObject().AddComponent<mokiri::MainGunFireEvent>();
    });
    gun->health = 100;
    boss->health = 100;
    auto* collider = gun->gameObject().GetComponent<engine::Collider>();

    // With the plane down the gun's death is held back: health reaches 0, but the collider and the
    // normal art stay, so a later hit can still finish it.
    MokiriPlane::health = 0;  // the plane is down as the killing blow lands
    gun->TakeDamage(500);
    // The main gun's health stops at zero, where a turret's goes below it.
    EXPECT_EQ(gun->health, 0);
    EXPECT_EQ(boss->health, 0);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(f.ArtOf(*gun, Art::bodyNormal)->ActiveSelf());
    // Twice the 0.15 s between the gun's end and the boss's, so the end is shown to be held back
    // and not merely late.
    f.Seconds(0.3);
    EXPECT_FALSE(f.popups->bossDestroyed);
    EXPECT_FALSE(f.mokiriPlane->invincible);

    MokiriPlane::health = 800;  // revived
    // The gun has no health left to lose, so a single point is enough to set off the death that
    // was held back.
    gun->TakeDamage(1);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(f.ArtOf(*gun, Art::bodyNormal)->ActiveSelf());
    EXPECT_TRUE(f.ArtOf(*gun, Art::bodyDamaged)->ActiveSelf());
    EXPECT_TRUE(f.mokiriPlane->invincible);
    EXPECT_FALSE(gun->IsInvoking("MainGunFire"));
    EXPECT_FALSE(gun->IsInvoking("FireUniqueWeapon"));
    EXPECT_EQ(f.stars->spawnPosition, gun->gameObject().Position());
    f.Seconds(0.1);
    EXPECT_FALSE(f.popups->bossDestroyed);
    f.Seconds(0.1);
    EXPECT_TRUE(f.popups->bossDestroyed) << "the boss's end, 0.15 s after the gun's";

    f.mokiriPlane->TakeDamage(300);
    // The plane was made invincible by the gun's death, so the 300 points do not bring it down to
    // 500.
    EXPECT_EQ(MokiriPlane::health, 800) << "nothing hurts the player for the rest of the fight";
}

}  // namespace
