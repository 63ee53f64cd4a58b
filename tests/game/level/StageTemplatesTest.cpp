// The stage's banners and curtain as the content makes them, driven by the level generator: the
// boss banner's events bring in the boss's bubble as it goes, the stage-clear banner carries the stage text
// and the checkpoint badge, and the curtain under the GUI camera closes and opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/flight/ProfileCodec.h"
#include "game/level/ParticleFollowPublicTarget.h"
#include "game/services/SoundManager.h"

namespace {

using engine::GameObject;

// A boss that only counts being called in.
struct CalledBoss final : engine::Component {
    int adjustSpeed = 0;
    void AdjustSpeed() { ++adjustSpeed; }
};
const engine::Register<CalledBoss> kCalledBoss =
    engine::Register<CalledBoss>("StageTemplatesTestBoss").Op("AdjustSpeed", &CalledBoss::AdjustSpeed);

struct StageFixture : flighttest::FlightFixture {
    StageFixture() {
        Load("Services/SoundManager");
        level = mokiri::LevelGenerator::Instance();
        Frames(1);
    }
    double Seconds(double s) {
        Frames(static_cast<int>(s * 60 + 0.5));
        return engine::Time::Now();
    }
    int Cues(std::string_view cue) const {
        const auto& record = mokiri::SoundManager::Record();
        return static_cast<int>(std::count_if(record.begin(), record.end(), [&](auto& p) { return p.cue == cue; }));
    }

    engine::AudioSystem audio{engine, flighttest::ContentRoot()};
    mokiri::LevelGenerator* level = nullptr;
};

engine::Animation* AnimationAt(GameObject* o) { return o ? o->GetComponent<engine::Animation>() : nullptr; }

}  // namespace

TEST(StageTemplates, BossBannerSoundsThenBringsInTheBossBubbleAsItGoes) {
    StageFixture f;
    GameObject* banner = f.Load("Stage/BossTime");
    engine::Animation* bubble = AnimationAt(f.Load("Stage/DialogBoss")->Find("AnimationHolder"));
    GameObject* boss = GameObject::Create("Boss");
    auto* called = boss->AddComponent<CalledBoss>();
    boss->SetActive(false);
    f.level->currentBoss.Reset(boss);
    f.Frames(1);
    ASSERT_NE(banner->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_FALSE(banner->GetComponent<engine::SpriteRenderer>()->Enabled());  // shown only by code
    ASSERT_NE(bubble, nullptr);

    f.level->SummonBoss();
    f.Seconds(0.5);
    EXPECT_EQ(f.Cues("Play_BossTime"), 1);
    f.Seconds(2.3);  // the banner is still on
    EXPECT_FALSE(bubble->IsPlaying());
    f.Seconds(0.2);
    EXPECT_TRUE(bubble->IsPlaying("DialogArrivalBoss"));
    EXPECT_EQ(f.Cues("Play_DialogPopupArrival"), 1);
    // The boss waits for the talking (the exchange's own tests follow it to the boss).
    EXPECT_FALSE(boss->ActiveSelf());
    EXPECT_EQ(called->adjustSpeed, 0);
    EXPECT_EQ(f.Cues("Play_BossTime"), 1);
}

TEST(StageTemplates, StageClearBannerShowsTheStageAndTheCheckpointOnlyWhenNew) {
    struct Case {
        int stage, best;
        bool badge;
    };
    for (const Case c : {Case{4, 5, false}, Case{6, 5, true}}) {
        SCOPED_TRACE(c.stage);
        StageFixture f;
        mokiri::profile::WriteBestStage(engine::Prefs::Current(), c.best);
        GameObject* holder = f.Load("Stage/StageClearHolder");
        f.Frames(1);
        mokiri::LevelGenerator::currentStage = c.stage;
        f.level->StageClear();
        f.Seconds(0.1);
        EXPECT_TRUE(AnimationAt(holder->Find("AnimationHolder"))->IsPlaying("StageClearArrival"));
        f.Seconds(1.4);  // past its end: the end pose stays
        GameObject* text = holder->Find("AnimationHolder/Texts/StageText");
        GameObject* badge = holder->Find("AnimationHolder/Texts/CheckpointHolder");
        ASSERT_TRUE(text && badge);
        EXPECT_EQ(text->GetComponent<engine::Text>()->text, "STAGE " + std::to_string(c.stage));
        EXPECT_EQ(badge->ActiveSelf(), c.badge);
        EXPECT_EQ(holder->Find("AnimationHolder/Banner")->LocalScale().x, 1);
        // The sparkles fly into the banner's centre.
        GameObject* sparkle = holder->Find("AnimationHolder/Sparkles")->Child(0);
        ASSERT_TRUE(sparkle->ActiveInHierarchy());
        EXPECT_EQ(sparkle->GetComponent<mokiri::ParticleFollowPublicTarget>()->FinishObject.Get(),
                  holder->Find("AnimationHolder/Centre"));
    }
}

TEST(StageTemplates, CurtainOpensAsTheSceneStartsAndClosesBeforeTheNextStage) {
    StageFixture f;
    GameObject* doors = f.guiCamera->gameObject().Find("LoadingHolder 1")->Child(0);
    const engine::Rect view = f.guiCamera->WorldView();
    auto covered = [&] {
        engine::Rect left, right;
        doors->Find("DoorLeft")->GetComponent<engine::SpriteRenderer>()->Bounds(left);
        doors->Find("DoorRight")->GetComponent<engine::SpriteRenderer>()->Bounds(right);
        const bool meet = left.XMax() >= right.x;
        return meet && left.x <= view.x && right.XMax() >= view.XMax() && left.y <= view.y &&
               left.YMax() >= view.YMax();
    };
    auto open = [&] {
        engine::Rect left, right;
        doors->Find("DoorLeft")->GetComponent<engine::SpriteRenderer>()->Bounds(left);
        doors->Find("DoorRight")->GetComponent<engine::SpriteRenderer>()->Bounds(right);
        return !left.Overlaps(view) && !right.Overlaps(view);
    };
    EXPECT_TRUE(covered());  // the first frame of a scene is behind the closed curtain
    f.Seconds(1.1);
    EXPECT_TRUE(open());
    f.level->DestroyTerrains();
    f.Seconds(2.7);  // 2 s before the curtain moves, then its clip
    EXPECT_TRUE(covered());
}
