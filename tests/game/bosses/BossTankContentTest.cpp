// The shipped siege tank fought to its end at each level: summoned on open land, it rolls in and
// its arrival clip starts the first wave; its turrets rise out of their hatches and fire, its
// cannon and lasers sweep their beams, its parts fall wave by wave and wreck their pods and
// sponsons, and the main gun's death burns the tank out, leaves it behind and clears the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossContentFight.h"
#include "game/bosses/parts/BossLaserGun.h"
#include "game/combat/FireLaserEvent.h"

namespace {

using bosstest::ContentFight;
using bosstest::Part;
using engine::GameObject;
using mokiri::LevelGenerator;

/// The beams of the tank's laser parts (cannon and sponson lasers): each is seen out at least once.
struct Beams {
    std::vector<const GameObject*> beams;
    std::vector<bool> seen;

    explicit Beams(const std::vector<GameObject*>& parts) {
        for (GameObject* part : parts)
            if (const auto* laser = part->GetComponent<mokiri::BossLaserGunOf<mokiri::MainFlight>>()) {
                const mokiri::FireLaserEvent* fire = laser->laserEvent.Get();
                EXPECT_TRUE(fire && fire->Laser) << part->Name() << " has its beam";
                if (fire && fire->Laser) beams.push_back(fire->Laser->Child(0));
            }
        seen.assign(beams.size(), false);
    }
    void Watch(bosstest::BossFixture& f, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            f.Frames(1);
            for (std::size_t i = 0; i < beams.size(); ++i)
                if (beams[i] && beams[i]->ActiveInHierarchy() && beams[i]->LocalScale().y > 1) seen[i] = true;
        }
    }
};

/// Each of the parts `from` to `from + count − 1` is dead and shows its explosion.
void ExpectBlownUp(const std::vector<GameObject*>& parts, std::size_t from, int count) {
    for (std::size_t i = from; i < from + static_cast<std::size_t>(count); ++i) {
        const GameObject* blast = parts[i]->GetComponent<Part>()->ArtObject(mokiri::parts::Art::explosion);
        EXPECT_TRUE(blast && blast->ActiveInHierarchy()) << parts[i]->Name() << " blows up";
    }
}

TEST(BossTankContent, EachLevelIsFoughtToAClearedStage) {
    for (int bossLevel = 1; bossLevel <= 3; ++bossLevel) {
        SCOPED_TRACE("boss tank level " + std::to_string(bossLevel));
        ContentFight<mokiri::BossTank> fight;
        const int stage = 3 * bossLevel;
        ASSERT_NO_FATAL_FAILURE(
            fight.Arrive(mokiri::kTankBoss, stage, bossLevel, LevelGenerator::currentBossTankLevel, 0));
        GameObject* tank = fight.holder;
        const std::vector<GameObject*>& parts = fight.parts;
        EXPECT_EQ(fight.f.Cues("Play_BossTankMovement"), 1);
        Beams beams(parts);
        EXPECT_EQ(beams.beams.size(), bossLevel == 1 ? 1u : 3u) << "the cannon, and the lasers from level 2";

        beams.Watch(fight.f, 3);
        fight.FirstWaveFires();
        for (int i = 0; i < fight.waves.first; ++i)
            EXPECT_GT(parts[static_cast<std::size_t>(i)]->Parent()->LocalScale().x, 0.9f) << "risen out of its hatch";

        const auto second = static_cast<std::size_t>(fight.waves.first);
        ASSERT_NO_FATAL_FAILURE(fight.ShootDown(0, fight.waves.first));
        ExpectBlownUp(parts, 0, fight.waves.first);
        for (const char* side : {"Left", "Right"})
            EXPECT_TRUE(tank->Find(std::string("AnimationHolder/TankWheelDown") + side + "Holder/AnimationHolder/" +
                                   "MetalThingLower" + side + "DownDamaged")
                            ->ActiveSelf())
                << side << " rear pod wrecked with its turret";
        fight.f.Seconds(0.8);
        EXPECT_TRUE(bosstest::Awake(*parts[second])) << "the second wave is up";
        beams.Watch(fight.f, 7);  // long enough for every laser's first shot
        for (std::size_t i = 0; i < beams.seen.size(); ++i) EXPECT_TRUE(beams.seen[i]) << "beam " << i << " fired";
        ASSERT_NO_FATAL_FAILURE(fight.ShootDown(second, fight.waves.second));
        ExpectBlownUp(parts, second, fight.waves.second);
        // A sponson breaks when its last part falls; level 3's count also takes the front turrets,
        // which sit on the pods, so there the sponsons keep their shape.
        for (const char* wing : {"WingLefttHolder", "WingRightHolder"}) {
            const GameObject* w = tank->Find(std::string("AnimationHolder/") + wing);
            EXPECT_EQ(w->Find("Damaged")->ActiveSelf(), bossLevel < 3) << wing;
            EXPECT_EQ(w->Find("Normal")->ActiveSelf(), bossLevel == 3) << wing;
        }

        GameObject* mainGun = fight.MainGunOut();
        const engine::Ref<GameObject> unique(fight.UniqueWeapon(*mainGun));
        ASSERT_TRUE(unique) << "the main gun's unique weapon is out";
        mainGun->GetComponent<Part>()->TakeDamage(mainGun->GetComponent<Part>()->health);
        EXPECT_TRUE(tank->Find("AnimationHolder/TankBodyHolder/Damaged")->ActiveSelf()) << "burnt out";
        EXPECT_TRUE(tank->Find("AnimationHolder/Wreck")->ActiveSelf()) << "its end plays";
        const float z = tank->Position().z;
        fight.f.Seconds(0.3);
        EXPECT_FALSE(fight.boss->bossCanMove) << "left behind";
        EXPECT_FLOAT_EQ(tank->Position().z, z + 5) << "pushed back at its end";
        fight.f.Seconds(4);
        EXPECT_FALSE(unique && unique->ActiveInHierarchy()) << "the gun's death cleared its weapon";
        fight.f.Seconds(7.6);
        EXPECT_TRUE(fight.level->stageCleared);
        EXPECT_NE(fight.f.camera->gameObject().Find("WarpZone"), nullptr) << "the warp zone opens over the view";
        fight.f.Seconds(5.5);
        EXPECT_EQ(LevelGenerator::currentStage, stage + 1);
    }
}

}  // namespace
