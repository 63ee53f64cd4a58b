// The boss controller of the three kinds: part health raised by stage and upgrade, wave sizes,
// the waves' wake-up and delay, the arrival, riding along, and the timeline of the boss's end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossReady.h"
#include "game/flight/GameManager.h"
#include "game/flight/Upgrades.h"

namespace {

using bosstest::BossFixture;
using engine::GameObject;
using mokiri::BossPlane;
using mokiri::BossShip;
using mokiri::BossTank;
using mokiri::LevelGenerator;
using mokiri::MokiriPlane;

// The levels live in a static of the plane, and a boss reads them while it raises its parts'
// health in Start. Call this before the frame that starts the boss, or the raise has already been
// worked out with another level.
void SetMainGunLevel(int level) { MokiriPlane::levels[mokiri::Upgrade::MainGun] = level; }

TEST(BossController, PartHealthGrowsWithTheStageShrinksWithTheMainGunAndZeroStaysZero) {
    // The gains are the points added to a part's configured health: partGain for ordinary parts,
    // mainGunGain for the main gun.
    struct Case {
        int stage, mainGunLvl, partGain, mainGunGain;
    };
    // At main gun level 0 the main gun gains one and a half times what a part does: 1950 to 1300
    // at stage 9, 2166 to 1444 at stage 10. Stage 4 with level 3 ends 60 points lower than stage 9
    // on both counts.
    for (const Case c :
         {Case{4, 3, 1240, 1890}, Case{10, 0, 1444, 2166}, Case{12, 10, 1533, 2400}, Case{9, 0, 1300, 1950}}) {
        SCOPED_TRACE(c.stage);
        BossFixture f;
        LevelGenerator::currentStage = c.stage;
        SetMainGunLevel(c.mainGunLvl);
        // The health values go in through the set-up callback, before the boss joins the scene,
        // because Start raises whatever it finds in the fields on the next frame.
        BossPlane* boss = f.MakeBoss<BossPlane>(1, 0, [](BossPlane& b) {
            b.smallWingTurretHealth = 10;
            b.tailGunHealth = 0;  // no tail gun on this boss
            b.wingTurretSmallHealth = 20;
            b.wingTurretLargeHealth = 30;
            b.wingLaserGunSmallHealth = 40;
            b.wingLaserGunLargeHealth = 50;
            b.mainGunHealth = 100;
        });
        f.Frames(1);
        EXPECT_EQ(boss->smallWingTurretHealth, 10 + c.partGain);
        EXPECT_EQ(boss->tailGunHealth, 0);
        EXPECT_EQ(boss->wingLaserGunLargeHealth, 50 + c.partGain);
        EXPECT_EQ(boss->mainGunHealth, 100 + c.mainGunGain);
        // The five kinds with health come in pairs and have bases of 10 + 20 + 30 + 40 + 50 = 150.
        // For stage 4 that is 1990 + 2 * (150 + 5 * 1240) = 14690. The zero tail gun adds neither
        // a base nor a gain.
        const int expected = boss->mainGunHealth + 2 * (150 + 5 * c.partGain);
        EXPECT_EQ(boss->health, expected);
        EXPECT_EQ(boss->healthStart, expected);
        EXPECT_FLOAT_EQ(f.healthBar->FillAmount(), 1.0f);
    }
}

// The boss waits inactive from the scene's start until it is called; its parts copy their
// health as they start, which must come after the controller raised it.
TEST(BossController, PartsStartAfterTheCalledBossRaisedTheirHealth) {
    // Three frames pass with the boss hidden, then one with it active. Controller and parts start
    // in that same frame, so the order of their Start calls is what decides which health the parts
    // copy.
    BossFixture f;
    LevelGenerator::currentStage = 2;
    BossShip* boss = f.MakeBoss<BossShip>(1, 5, [](BossShip& b) { b.mainGunHealth = 100; });
    boss->gameObject().SetActive(false);  // as the level generator hides it once spawned
    f.Frames(3);
    EXPECT_EQ(boss->healthStart, 0) << "no set-up while it waits";
    boss->gameObject().SetActive(true);
    f.Frames(1);
    ASSERT_EQ(boss->mainGunHealth, 100 + 1950);
    // A probe holds -1 until it has started and found its boss. It would hold 100 had it started
    // before the raise; 2050 shows that the controller went first.
    for (const bosstest::ProbePart* p : f.probes) EXPECT_EQ(p->mainGunHealthAtStart, boss->mainGunHealth);
}

// The totals count the kinds that come in left and right pairs twice, and the single ones once.
TEST(BossController, ShipAndTankTotalsCountTheirPairedPartsTwice) {
    {
        BossFixture f;
        LevelGenerator::currentStage = 5;
        // The level is pinned to 0 so that the gains are the full 1300 and 1950, which the sums
        // below rely on.
        SetMainGunLevel(0);
        BossShip* ship = f.MakeBoss<BossShip>(1, 0, [](BossShip& b) {
            b.bottomGunHealth = b.turretBottomHealth = b.turretMiddleHealth = b.turretTopHealth =
                b.middleLaserGunHealth = b.mainGunHealth = 1;
            b.cannonHealth = 7;  // the tank's: a ship neither raises nor counts it
        });
        f.Frames(1);
        EXPECT_EQ(ship->cannonHealth, 7);
        // A base of 1 becomes 1951 for the main gun and 1301 for the other five kinds. One of
        // those counts once and four count twice, which makes 13660; the cannon's 7 is not in it.
        EXPECT_EQ(ship->health, 1951 + 1301 + 2 * 4 * 1301);
    }
    {
        BossFixture f;
        LevelGenerator::currentStage = 6;
        SetMainGunLevel(0);
        BossTank* tank = f.MakeBoss<BossTank>(1, 0, [](BossTank& b) {
            b.cannonHealth = b.turretBottomHealth = b.turretMiddleHealth = b.turretTopHealth = b.laserGunHealth =
                b.mainGunHealth = 1;
        });
        f.Frames(1);
        // The same sum as the ship's, reached with the tank's own fields: here the cannon is
        // raised and counted.
        EXPECT_EQ(tank->health, 1951 + 1301 + 2 * 4 * 1301);
    }
}

TEST(BossController, WaveSizesAndWingCountsFollowKindAndLevel) {
    // The wing field is the expected count for the left and for the right side alike. In the
    // table, both sides together equal the second wave for planes and ships, and are one short of
    // it for tanks (level 2: 2 + 2 against 5).
    struct Case {
        char kind;
        int level, first, second, third, wing;
    };
    // Levels 0 and 7 lie outside the known range and expect the sizes of level 3, so a stray level
    // still gives usable counts.
    const Case cases[] = {
        {'p', 1, 2, 2, 1, 1}, {'p', 2, 3, 4, 1, 2}, {'p', 3, 3, 8, 1, 4}, {'p', 0, 3, 8, 1, 4},
        {'s', 1, 2, 2, 1, 1}, {'s', 2, 3, 4, 1, 2}, {'s', 3, 3, 6, 1, 3}, {'t', 1, 2, 3, 1, 1},
        {'t', 2, 2, 5, 1, 2}, {'t', 3, 2, 7, 1, 3}, {'t', 7, 2, 7, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + std::to_string(c.level));
        BossFixture f;
        // The three kinds are handled through their common controller base, which holds the wave
        // and wing counters that are checked below.
        mokiri::BossControllerOf<mokiri::MainFlight>* boss = nullptr;
        if (c.kind == 'p') boss = f.MakeBoss<BossPlane>(c.level);
        if (c.kind == 's') boss = f.MakeBoss<BossShip>(c.level);
        if (c.kind == 't') boss = f.MakeBoss<BossTank>(c.level);
        f.Frames(1);
        EXPECT_EQ(boss->turretsFirstWave, c.first);
        EXPECT_EQ(boss->turretsSecondWave, c.second);
        EXPECT_EQ(boss->turretsThirdWave, c.third);
        // The running counter already holds the first wave's size after Start, before FireAway is
        // called.
        EXPECT_EQ(boss->currentWave, c.first);
        EXPECT_EQ(boss->leftWingCount, c.wing);
        EXPECT_EQ(boss->rightWingCount, c.wing);
    }
}

// The eight parts are split by list position: 0 to 2, 3 to 6, then 7. The order of the list is
// therefore part of a boss's set-up, with the main gun at its end.
TEST(BossController, WavesWakeTheirPartsInListOrderAndTheLaterOnes075SecondsAfterTheCall) {
    BossFixture f;
    BossPlane* boss = f.MakeBoss<BossPlane>(2, 8);  // waves of 3, 4 and 1
    f.Frames(1);
    EXPECT_TRUE(f.Woken().empty()) << "the parts sleep until their wave";
    boss->FireAway();
    EXPECT_EQ(f.Woken(), (std::vector<int>{0, 1, 2}));
    boss->currentWave = 0;  // as the parts count it down
    boss->EnableSecondWave();
    f.Seconds(0.7);
    EXPECT_EQ(f.Woken().size(), 3u) << "not at once";
    EXPECT_EQ(boss->currentWave, 0);
    // 0.7 s runs 42 frames and 0.05 s rounds to 3 more, so the wave is checked on frame 45, which
    // is 0.75 s at 60 frames a second.
    f.Seconds(0.05);
    EXPECT_EQ(f.Woken(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // The counter is refilled when the wave wakes, not when it is called: it stayed 0 through the
    // wait and now holds the four new parts.
    EXPECT_EQ(boss->currentWave, 4);
    boss->currentWave = 0;
    boss->EnableThirdWave();
    f.Seconds(0.75);
    EXPECT_EQ(f.Woken().back(), 7) << "the main gun last";
    EXPECT_EQ(boss->currentWave, 1);
    // One message per part: a later wave does not wake the earlier parts again.
    for (const bosstest::ProbePart* p : f.probes) EXPECT_EQ(p->fireAway, 1);
}

TEST(BossController, ABossLevelOutsideOneToThreeWakesNoPart) {
    BossFixture f;
    // The twelve parts are first listed for level 3 and the callback then changes the level to 4.
    // The boss thus has a filled list, but not one that its level selects.
    BossPlane* boss = f.MakeBoss<BossPlane>(3, 12, [](BossPlane& b) { b.bossLevel = 4; });
    f.Frames(1);
    EXPECT_TRUE(engine::Logger::Get().Contains("boss level 4 has no part list"));
    boss->FireAway();
    boss->EnableSecondWave();
    f.Seconds(1);
    EXPECT_TRUE(f.Woken().empty());
}

// Run once with a scroll faster than the boss, which has to slow down, and once with the speeds
// already equal, where the glide takes no frames.
TEST(BossController, ArrivalGlidesToTheBossSpeedThenTakesItsPlaceAndHandsBackControl) {
    for (const float startSpeed : {4.0f, 3.0f}) {
        SCOPED_TRACE(startSpeed);
        BossFixture f;
        f.Fly();
        auto* scroll = mokiri::GameManager::Instance();
        scroll->speed = startSpeed;
        // These four plane flags start out opposite to what is expected at the end, so the arrival
        // has to change each of them to pass.
        f.plane->bossTimePart = true;
        f.plane->dontSlowTime = 1;
        f.plane->gameActive = false;
        f.plane->isShooting = false;
        BossPlane* boss = f.MakeBoss<BossPlane>(1, 0, [](BossPlane& b) { b.bgMovingSpeed = 3.0f; });
        f.Frames(1);
        // This boss was not summoned, so the generator is pointed at it by hand before the arrival
        // begins.
        LevelGenerator::Instance()->currentBoss.Reset(&boss->gameObject());
        boss->AdjustSpeed();
        f.Frames(59);
        EXPECT_FLOAT_EQ(scroll->speed, startSpeed) << "a second's wait first";
        EXPECT_FALSE(boss->bossCanMove);
        // From 4.0 down to 3.0 at 0.2 a frame takes 5 frames. The two frames added below cover the
        // end of the wait and the placing of the boss.
        const int glideFrames = startSpeed == 3.0f ? 0 : 5;  // 0.2 a frame
        f.Frames(glideFrames + 2);
        EXPECT_FLOAT_EQ(scroll->speed, 3.0f);
        EXPECT_TRUE(boss->bossCanMove);
        EXPECT_EQ(boss->cameraOffsetY, 7) << "the plane's height over the camera";
        EXPECT_FALSE(f.plane->bossTimePart);
        EXPECT_TRUE(f.plane->gameActive);
        EXPECT_TRUE(f.plane->isShooting);
        EXPECT_EQ(f.plane->dontSlowTime, 0);
        // Riding along: the boss keeps its height over the climbing camera.
        f.Frames(30);
        EXPECT_NEAR(boss->gameObject().Position().y, f.camera->gameObject().Position().y + 7, 1e-3f);
    }
}

TEST(BossController, TheHealthBarShowsWhatIsLeftAndEmptyBelowZero) {
    BossFixture f;
    BossPlane* boss = f.MakeBoss<BossPlane>(1, 0, [](BossPlane& b) { b.mainGunHealth = 50; });
    f.Frames(1);
    // Health is an integer, so the division can drop a fraction of a point; the check on the bar
    // allows for that.
    boss->health = boss->healthStart / 4;
    boss->SetHealthBar();
    EXPECT_NEAR(f.healthBar->FillAmount(), 0.25f, 1e-3f);
    boss->health = -30;
    boss->SetHealthBar();
    // The rate itself is left negative by an overkill, while the image's fill stops at 0.
    EXPECT_LT(boss->healthFillRate, 0.0f);
    EXPECT_FLOAT_EQ(f.healthBar->FillAmount(), 0.0f);
}

TEST(BossController, FromStageTenTheColourListTakesOneOfTheSixTints) {
    for (const int stage : {9, 10}) {
        SCOPED_TRACE(stage);
        BossFixture f;
        LevelGenerator::currentStage = stage;
        std::vector<engine::SpriteRenderer*> sprites;
        // The sprites are made in the callback so that they are already in the tree when Start
        // looks up the colour paths. The other 82 paths have no object here, and the tinting has
        // to pass over them.
        BossTank* tank = f.MakeBoss<BossTank>(1, 0, [&](BossTank& b) {
            // The first and the last of the tank's 84, on objects made at their paths.
            for (const char* path : {"AnimationHolder/TankBodyHolder/Normal/ColorBossTankBody",
                                     "AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/TurretUpper2HolderLeft/"
                                     "AnimationHolder/Hatch/ColorBossShipSmallPart8"}) {
                GameObject* o = &b.gameObject();
                std::string_view rest = path;
                // Walks the path one name at a time, reusing a child that exists and creating one
                // that doesn't. AnimationHolder is found, since MakeBoss already made it, so both
                // paths share one body.
                while (!rest.empty()) {
                    const std::size_t slash = rest.find('/');
                    const std::string name(rest.substr(0, slash));
                    GameObject* child = o->Find(name);
                    o = child ? child : o->AddChild(GameObject::CreateDetached(name));
                    // With no slash left the remainder becomes empty, which ends the loop with o
                    // at the last object of the path.
                    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
                }
                sprites.push_back(o->AddComponent<engine::SpriteRenderer>());
            }
        });
        f.Frames(1);
        EXPECT_EQ(tank->Design().ColourPaths().size(), 84u);
        if (stage < 10) {
            for (auto* s : sprites) EXPECT_EQ(s->color, engine::Color::White());
        } else {
            // One tint is chosen for the whole boss, so the first and last sprites must match as
            // well as be in the palette.
            EXPECT_EQ(sprites[0]->color, sprites[1]->color);
            EXPECT_NE(std::find(mokiri::kBossColors.begin(), mokiri::kBossColors.end(), sprites[0]->color),
                      mokiri::kBossColors.end());
        }
    }
}

TEST(BossController, ColourListsHoldEveryPathOfTheirKindOnce) {
    struct Case {
        const mokiri::BossDesign& design;
        std::size_t count;
    };
    for (const Case& c : {Case{mokiri::kPlaneBoss, 18}, Case{mokiri::kShipBoss, 36}, Case{mokiri::kTankBoss, 84}}) {
        const std::vector<std::string> paths = c.design.ColourPaths();
        EXPECT_EQ(paths.size(), c.count) << c.design.kind;
        // rfind with position 0 is a prefix test. Paths are relative to the boss's root, whose
        // animated child is AnimationHolder.
        for (const std::string& p : paths) EXPECT_EQ(p.rfind("AnimationHolder/", 0), 0u) << p;
        EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size()) << c.design.kind;
    }
}

// From the main gun's DestroyBoss: the explosion sound stops, the warp zone opens (boss time
// ends), the stage clears, then the boss goes and the next stage is prepared.
TEST(BossController, DestructionTimelinePerKind) {
    // Both times are seconds after DestroyBoss. The field destroyed is when the warp zone opens;
    // the stage clears half a second later and the boss object goes within the second after that.
    struct Case {
        char kind;
        double stopExplosion, destroyed;
    };
    for (const Case c : {Case{'p', 5, 9}, Case{'s', 7, 11}, Case{'t', 7, 11}}) {
        SCOPED_TRACE(std::string(1, c.kind));
        BossFixture f;
        f.Fly();
        auto* scroll = mokiri::GameManager::Instance();
        mokiri::BossControllerOf<mokiri::MainFlight>* boss = nullptr;
        if (c.kind == 'p') boss = f.MakeBoss<BossPlane>();
        if (c.kind == 's') boss = f.MakeBoss<BossShip>();
        if (c.kind == 't') boss = f.MakeBoss<BossTank>();
        f.Frames(1);
        // Set by hand because no arrival was played; without it the plane's and the wreck's
        // different outcomes could not be told apart.
        boss->bossCanMove = true;
        scroll->bossTime = true;
        // Cleared for each kind, so that a 5 afterwards was written by DestroyBoss and a 0 means
        // that it left the popup alone.
        mokiri::PopUpHandler::popupType = 0;
        const float z = boss->gameObject().Position().z;
        // The reference turns empty once the object is destroyed, so it can be tested at the end,
        // where a plain pointer would dangle.
        const engine::Ref<GameObject> held(&boss->gameObject());
        boss->DestroyBoss();
        EXPECT_TRUE(f.popups->bossDestroyed);
        EXPECT_EQ(f.plane->dontSlowTime, 2);
        EXPECT_EQ(f.Cues("Play_BossExplosion"), 1);
        if (c.kind == 'p') {
            EXPECT_EQ(mokiri::PopUpHandler::popupType, 5);
            EXPECT_TRUE(boss->bossCanMove) << "a dead plane stays on screen";
            EXPECT_FLOAT_EQ(boss->gameObject().Position().z, z);
        } else {
            EXPECT_EQ(mokiri::PopUpHandler::popupType, 0);
            EXPECT_FALSE(boss->bossCanMove) << "the wreck is left behind";
            EXPECT_FLOAT_EQ(boss->gameObject().Position().z, z + 5);
        }
        f.Seconds(c.stopExplosion - 0.05);
        if (c.kind != 'p') {
            EXPECT_FLOAT_EQ(scroll->speed, 4.5f) << "the scroll glides on";
        }
        // Counted 0.05 s before the stop is due and again 0.05 s after it, so the check is on the
        // one new cue and not on the total.
        const int stops = f.Cues("Stop_BossExplosion");
        f.Seconds(0.1);
        EXPECT_EQ(f.Cues("Stop_BossExplosion"), stops + 1);
        // The steps add up to 0.05 s before the warp zone opens: for a plane 4.95 + 0.1 + 3.9 =
        // 8.95 s, with boss time still on. The next 0.1 s crosses the 9 s mark.
        f.Seconds(c.destroyed - c.stopExplosion - 0.1);
        EXPECT_TRUE(scroll->bossTime);
        f.Seconds(0.1);
        EXPECT_FALSE(scroll->bossTime) << "the warp zone opens";
        f.Seconds(0.4);
        EXPECT_FALSE(LevelGenerator::Instance()->stageCleared);
        f.Seconds(0.1);
        EXPECT_TRUE(LevelGenerator::Instance()->stageCleared);
        EXPECT_FLOAT_EQ(scroll->speed, 0.0f);
        EXPECT_NEAR(f.camera->gameObject().Parent()->Position().y, 0.0f, 1e-4f);
        EXPECT_TRUE(held);
        f.Seconds(1.0);
        EXPECT_FALSE(held) << "the boss is removed for the next stage";
    }
}

// The whole fight as the stage drives it: called in by the level generator, the first wave
// started by the body's animation event, each wave's end reported as the parts do, the main
// gun's death, and the next stage.
TEST(BossController, ACalledBossFightsItsThreeWavesAndLeadsToTheNextStage) {
    BossFixture f;
    f.Fly();
    // Five parts at level 1 make waves of 2, 2 and 1, at list positions 0 and 1, 2 and 3, then 4.
    BossPlane* boss = f.MakeBoss<BossPlane>(1, 5, [](BossPlane& b) { b.bgMovingSpeed = 4.0f; });
    boss->gameObject().SetActive(false);
    // The body is the root's first child, and the arrival clip's event is received there. No clip
    // plays in this test, so Ready is called by hand further down.
    auto* ready = boss->gameObject().Child(0)->AddComponent<mokiri::BossReady>();
    LevelGenerator* level = LevelGenerator::Instance();
    level->currentBoss.Reset(&boss->gameObject());
    f.Frames(1);

    level->CallBoss();
    // Long enough for the one-second wait and the glide to the boss's speed that come before it is
    // placed.
    f.Seconds(1.5);
    ASSERT_TRUE(boss->bossCanMove) << "arrived and placed";
    ready->Ready();  // the end of the arrival clip
    EXPECT_EQ(f.Cues("Play_BossMusic"), 1);
    EXPECT_EQ(f.Woken(), (std::vector<int>{0, 1}));
    // Stands in for a dying part: it lowers the count and, at 0, calls the next wave. From 2, the
    // first death leaves 1 and the second reaches 0. The flag picks which wave follows.
    const auto partDies = [&](bool lastOfSecondWave) {
        if (--boss->currentWave == 0) lastOfSecondWave ? boss->EnableThirdWave() : boss->EnableSecondWave();
    };
    partDies(false);
    partDies(false);
    f.Seconds(0.8);
    EXPECT_EQ(f.Woken(), (std::vector<int>{0, 1, 2, 3}));
    partDies(true);
    partDies(true);
    f.Seconds(0.8);
    EXPECT_EQ(f.Woken().back(), 4);
    EXPECT_EQ(boss->currentWave, 1);

    // The main gun's death ends the boss directly instead of counting the third wave down.
    boss->DestroyBoss();
    // Past the plane's whole timeline: the warp zone at 9 s, the clear at 9.5 s and the removal
    // within a second of that.
    f.Seconds(10.7);
    EXPECT_TRUE(level->stageCleared);
    EXPECT_EQ(level->currentBoss.Get(), nullptr) << "the boss is removed";
    f.Seconds(4.2);
    EXPECT_EQ(LevelGenerator::currentStage, 2);
}

}  // namespace
