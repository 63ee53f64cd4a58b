// The exchange before the boss on the shipped first stage: the level generator's summoning plays the
// banner, whose clip brings in the boss's bubble; each bubble's clips and typing hand on to the next,
// and the hero's departure brings in the boss's bar and calls the boss, whose bar then falls as its
// parts die. Held down, the finger speeds the talking up; a silenced hero keeps the boss away.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/BossPlane.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogLines.h"
#include "game/bosses/DialogMokiri.h"
#include "game/bosses/parts/BossPart.h"

namespace {

using engine::GameObject;
using mokiri::DialogBoss;
using mokiri::DialogMokiri;
using mokiri::LevelGenerator;

struct StageFixture : flighttest::FlightFixture {
    StageFixture() : FlightFixture(false) {
        LevelGenerator::currentStage = 1;
        engine.NewEmptyScene("Boot");
        engine::SceneManager::LoadScene("Woods");
        Frames(2);
    }
    static engine::Animation* Animated(std::string_view holder) {
        GameObject* o = engine::FindPath(std::string(holder) + "/AnimationHolder");
        return o ? o->GetComponent<engine::Animation>() : nullptr;
    }
    static engine::Text* TextOf(std::string_view name) {
        GameObject* o = engine::FindObject(name);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    }
    engine::AudioSystem audio{engine, flighttest::ContentRoot()};
};

// The steps of the exchange in the order they must come, each seen first at some frame.
enum Step { Banner, BossIn, BossTyping, BossOut, HeroIn, HeroTyping, HeroOut, BossBar, BossCalled, kSteps };
constexpr std::array<const char*, kSteps> kStepNames{"banner",          "boss bubble in", "boss typing",
                                                     "boss bubble out", "hero bubble in", "hero typing",
                                                     "hero bubble out", "boss bar in",    "boss called"};

struct Exchange {
    std::array<int, kSteps> frame{};  // 0: never seen
    std::string bossTyped, heroTyped;
};

Exchange RunExchange(StageFixture& f, bool fingerDown, int seconds) {
    LevelGenerator* level = LevelGenerator::Instance();
    GameObject* boss = level->currentBoss.Get();
    engine::Animation* banner = StageFixture::Animated("BossTime");
    engine::Animation* bossBubble = StageFixture::Animated("BossDialogHolder");
    engine::Animation* heroBubble = StageFixture::Animated("MokiriDialogHolder");
    engine::Animation* bar = StageFixture::Animated("BossHealthArmorScoreHolder");
    engine::Text* bossText = StageFixture::TextOf("BossMessageText");
    engine::Text* heroText = StageFixture::TextOf("MokiriMessageText");
    Exchange run;
    if (!boss || !banner || !bossBubble || !heroBubble || !bar || !bossText || !heroText) {
        ADD_FAILURE() << "the stage lacks a part of the exchange";
        return run;
    }
    level->SummonBoss();  // as the last piece before the boss leaves the view
    if (fingerDown) f.Down(f.At(0.5f, 0.6f));
    for (int frame = 1; frame <= seconds * 60; ++frame) {
        f.Frames(1);
        const bool seen[kSteps] = {banner->IsPlaying("BossTimeArrival"),
                                   bossBubble->IsPlaying("DialogArrivalBoss"),
                                   !bossText->GetText().empty(),
                                   bossBubble->IsPlaying("DialogDepartingBoss"),
                                   heroBubble->IsPlaying("DialogArrivalMokiri"),
                                   !heroText->GetText().empty(),
                                   heroBubble->IsPlaying("DialogDepartingMokiri"),
                                   bar->IsPlaying("BossInterfaceArrival"),
                                   boss->ActiveSelf()};
        for (int s = 0; s < kSteps; ++s)
            if (seen[s] && run.frame[s] == 0) run.frame[s] = frame;
        if (run.frame[BossOut] != 0 && run.bossTyped.empty()) run.bossTyped = bossText->GetText();
        if (run.frame[HeroOut] != 0 && run.heroTyped.empty()) run.heroTyped = heroText->GetText();
    }
    return run;
}

TEST(DialogChain, TheFirstStageTalksInOrderThenCallsTheBossWhoseBarFallsWithItsParts) {
    int normalLength = 0;
    for (const bool fingerDown : {false, true}) {
        SCOPED_TRACE(fingerDown ? "finger held down" : "finger up");
        StageFixture f;
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Woods");
        // The scene came up showing stage 1's boss, its face and nothing typed yet.
        EXPECT_EQ(StageFixture::TextOf("BossNameText")->GetText(), "Brazut");
        const auto* face = engine::FindObject("BossFace")->GetComponent<engine::Image>();
        EXPECT_EQ(face->Sprite(), engine::FindObject("BossReference1")->GetComponent<engine::Image>()->Sprite());
        EXPECT_EQ(StageFixture::TextOf("BossMessageText")->GetText(), "");
        mokiri::MokiriPlane::health = 1000000;  // the waves keep coming while the two talk
        mokiri::PlaneManager::Instance()->StartPlaying();

        const Exchange run = RunExchange(f, fingerDown, 24);
        for (int s = 0; s < kSteps; ++s) EXPECT_NE(run.frame[s], 0) << kStepNames[s] << " never came";
        for (int s = 1; s < kSteps; ++s) {
            // The bar and the boss come with the same event.
            if (s == BossCalled)
                EXPECT_EQ(run.frame[s], run.frame[BossBar]);
            else
                EXPECT_LT(run.frame[s - 1], run.frame[s]) << kStepNames[s - 1] << " before " << kStepNames[s];
        }
        const auto line = [](int version, bool boss) {
            return std::string(boss ? mokiri::dialog::kBossVariantLines[0][static_cast<std::size_t>(version)]
                                    : mokiri::dialog::kMokiriVariantLines[0][static_cast<std::size_t>(version)]);
        };
        EXPECT_EQ(run.bossTyped, line(DialogBoss::versionDialog, true)) << "typed whole before it left";
        EXPECT_EQ(run.heroTyped, line(DialogBoss::versionDialog, false)) << "the answer to the same variant";

        const int length = run.frame[BossCalled] - run.frame[BossIn];
        if (!fingerDown) {
            normalLength = length;
            // 0.05 s a character on both sides, plus the 1 s and 0.5 s waits and the clips.
            const double typing = 0.05 * static_cast<double>(run.bossTyped.size() + run.heroTyped.size()) + 1.5;
            EXPECT_GT(length, static_cast<int>(typing * 60)) << length;
        } else {
            EXPECT_LT(length, normalLength - 60) << "held down, the talking goes faster";
            EXPECT_FALSE(DialogMokiri::dialogPressed) << "the boss's arrival ends the speed-up";
        }

        // The boss has arrived and fights: its bar falls as a woken part dies.
        auto* bossPlane = LevelGenerator::Instance()->currentBoss->GetComponent<mokiri::BossPlane>();
        ASSERT_NE(bossPlane, nullptr);
        f.Frames(8 * 60);
        ASSERT_TRUE(bossPlane->bossCanMove);
        const auto* fill = engine::FindObject("BossHealthBar")->GetComponent<engine::Image>();
        const float before = fill->FillAmount();  // the plane's guns have been at it for a while
        EXPECT_GT(before, 0.5f);
        EXPECT_FLOAT_EQ(before, bossPlane->healthFillRate);
        auto* part = bossPlane->ActiveParts().front().Get()->GetComponent<mokiri::BossPartOf<mokiri::MainFlight>>();
        ASSERT_NE(part, nullptr);
        part->TakeDamage(part->health);
        f.Frames(2);
        EXPECT_LT(fill->FillAmount(), before);
        EXPECT_GT(fill->FillAmount(), 0.0f);
    }
}

TEST(DialogChain, ASilencedHeroLetsTheBossBubbleComeAndGoAndNoBossFollows) {
    StageFixture f;
    DialogMokiri::mokiriCanSpeak = false;
    const Exchange run = RunExchange(f, false, 16);
    DialogMokiri::mokiriCanSpeak = true;
    EXPECT_NE(run.frame[BossIn], 0);
    EXPECT_NE(run.frame[BossOut], 0) << "the boss bubble leaves";
    for (const Step s : {HeroIn, HeroTyping, HeroOut, BossBar, BossCalled}) EXPECT_EQ(run.frame[s], 0) << kStepNames[s];
}

}  // namespace
