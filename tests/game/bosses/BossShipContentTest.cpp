// The shipped battleship at its three levels fought to a cleared stage: its stern laser rises
// from its hatch and the bow turrets from theirs, a side loses its sponson with its last part,
// and the main gun's death wrecks the hull, which is left behind on the water as the scroll goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BossContentFight.h"
#include "engine/render/Camera.h"

namespace {

using bosstest::ContentFight;
using mokiri::LevelGenerator;

TEST(BossShipContent, EachBattleshipLevelIsFoughtToAClearedStage) {
    for (int bossLevel = 1; bossLevel <= 3; ++bossLevel) {
        SCOPED_TRACE("boss ship level " + std::to_string(bossLevel));
        ContentFight<mokiri::BossShip> fight;
        const int stage = 3 * bossLevel - 1;
        ASSERT_NO_FATAL_FAILURE(
            fight.Arrive(mokiri::kShipBoss, stage, bossLevel, LevelGenerator::currentBossShipLevel, 2));
        engine::GameObject* ship = fight.holder;
        fight.FirstWaveFires();
        if (bossLevel >= 2) {
            const auto* hatch = ship->Find("AnimationHolder/ShipBodyHolder/MainLaser/AnimationHolder");
            EXPECT_LT(hatch->Find("DoorLeft")->LocalPosition().x, -1.5f) << "the stern hatch opened";
            EXPECT_NEAR(hatch->Find("LaserHolder")->LocalScale().x, 1.0f, 0.01f) << "and the laser rose";
        }
        ASSERT_NO_FATAL_FAILURE(fight.ShootDownWaves());
        if (bossLevel == 3)
            for (const char* side : {"Left", "Right"}) {
                const auto* bow = ship->Find(std::string("AnimationHolder/ShipBodyHolder/TurretUpperHolder") + side +
                                             "/AnimationHolder");
                EXPECT_GT(bow->Find("Hatch/ColorBossShipSmallPart1")->LocalPosition().y, 0.8f) << side << " hatch open";
                EXPECT_GT(bow->Find("TopTurretHolder")->LocalScale().x, 1.0f) << side << " bow turret up";
            }
        else
            // Up to level 2 a sponson's turret and laser are all its side's second wave.
            for (const char* side : {"Left", "Right"}) {
                const auto* wing = ship->Find(std::string("AnimationHolder/") + side + "WingHolder");
                EXPECT_FALSE(wing->Find("Normal")->ActiveSelf()) << side << " sponson broken";
                EXPECT_TRUE(wing->Find("Damaged")->ActiveSelf()) << side << " sponson broken";
            }

        engine::GameObject* mainGun = fight.MainGunOut();
        // Out in the third wave: swung round from the bow to the plane, it fires its volleys.
        const float turned = mainGun->Find("BodyNormal")->LocalEulerAngles().z;
        EXPECT_LT(std::min(std::fabs(turned), std::fabs(turned - 360)), 1.0f) << turned;
        EXPECT_GT(fight.f.Cues("Play_BossMainGunFire"), 0);
        const engine::Ref<engine::GameObject> unique(fight.UniqueWeapon(*mainGun));
        ASSERT_TRUE(unique) << "and its unique weapon is out";
        fight.ShootDownMainGun(*mainGun);
        const auto* wreck = ship->Find("AnimationHolder/ShipBodyHolder/BossShipBodyHolder/Damaged");
        EXPECT_TRUE(wreck->ActiveSelf()) << "the main gun's explosion is the wrecked hull";
        const float z = ship->Position().z;
        fight.f.Seconds(0.5);
        EXPECT_FALSE(fight.boss->bossCanMove);
        EXPECT_FLOAT_EQ(ship->Position().z, z + 5) << "pushed back at its end";
        EXPECT_EQ(fight.f.Cues("Stop_BossShipMovement"), 1);
        EXPECT_TRUE(wreck->Find("Blasts/Blast1")->ActiveSelf()) << "its death clip plays";
        fight.f.Seconds(10.5);
        EXPECT_FALSE(unique && unique->ActiveInHierarchy()) << "the gun's death cleared its weapon";
        const float cameraY = engine::Camera::Main()->gameObject().Position().y;
        EXPECT_LT(ship->Position().y + 11.5f, cameraY - 20) << "left behind below the view";
        fight.f.Seconds(0.8);
        EXPECT_TRUE(fight.level->stageCleared);
        EXPECT_NE(fight.f.camera->gameObject().Find("WarpZone"), nullptr) << "the warp zone opens over the view";
        fight.f.Seconds(5.5);  // the old terrain goes and the curtain closes on the next stage
        EXPECT_EQ(LevelGenerator::currentStage, stage + 1);
    }
}

}  // namespace
