// The shipped boss templates fought to their end: the level generator summons and calls each
// level's boss, its arrival clip starts the first wave, its parts fire, fall wave by wave and
// break their wings, and the main gun's death plays the boss's end and clears the stage.
#include <gtest/gtest.h>

#include <string>

#include "BossContentFight.h"

namespace {

using bosstest::ContentFight;
using engine::GameObject;
using mokiri::LevelGenerator;

TEST(BossContent, EachBossPlaneLevelIsFoughtToAClearedStage) {
    for (int bossLevel = 1; bossLevel <= 3; ++bossLevel) {
        SCOPED_TRACE("boss plane level " + std::to_string(bossLevel));
        ContentFight<mokiri::BossPlane> fight;
        const int stage = 3 * bossLevel - 2;
        ASSERT_NO_FATAL_FAILURE(
            fight.Arrive(mokiri::kPlaneBoss, stage, bossLevel, LevelGenerator::currentBossPlaneLevel, -1));
        fight.FirstWaveFires();
        ASSERT_NO_FATAL_FAILURE(fight.ShootDownWaves());
        for (const char* side : {"Left", "Right"}) {
            const GameObject* wing = fight.holder->Find(std::string("AnimationHolder/PlaneWing") + side + "Holder");
            EXPECT_FALSE(wing->Find("PlaneWing")->ActiveSelf()) << side << " wing broken";
            EXPECT_TRUE(wing->Find("PlaneWingDamaged")->ActiveSelf()) << side << " wing broken";
        }
        GameObject* mainGun = fight.MainGunOut();
        const engine::Ref<GameObject> unique(fight.UniqueWeapon(*mainGun));
        ASSERT_TRUE(unique) << "the main gun's unique weapon is out";
        EXPECT_TRUE(unique->ActiveInHierarchy());
        fight.ShootDownMainGun(*mainGun);
        fight.f.Seconds(4);
        EXPECT_FALSE(fight.holder->Find("AnimationHolder/PlaneBodyHolder")->ActiveSelf()) << "gone in its last blast";
        EXPECT_FALSE(unique && unique->ActiveInHierarchy()) << "the gun's death cleared its weapon";
        fight.f.Seconds(6.8);
        EXPECT_TRUE(fight.level->stageCleared);
        const GameObject* warp = fight.f.camera->gameObject().Find("WarpZone");
        ASSERT_NE(warp, nullptr) << "the warp zone opens over the view";
        EXPECT_NEAR(warp->LocalScale().x, 1, 1e-3) << "open by now";
        fight.f.Seconds(4.2);
        EXPECT_EQ(LevelGenerator::currentStage, stage + 1);
    }
}

}  // namespace
