// The exchange before a boss: which boss, face and lines a stage shows, the typing pace with
// and without the finger, and the tutorial's flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogLines.h"
#include "game/bosses/DialogMokiri.h"
#include "game/bosses/StartMokiriDialogAnimEvent.h"
#include "game/bosses/SummonBossAnimEvent.h"
#include "game/services/SoundManager.h"

namespace {

using engine::GameObject;
using mokiri::DialogBoss;
using mokiri::DialogMokiri;
using mokiri::LevelGenerator;

// The gameplay scene's dialogue objects, the bubbles made before the set-up runs.
struct DialogFixture : flighttest::FlightFixture {
    // Order matters here: the stage, the named objects and the bubbles all have to exist before
    // the single frame at the end, because the tests read the chosen name, face and lines straight
    // after construction.
    explicit DialogFixture(int stage) : FlightFixture(false) {
        engine.NewEmptyScene("Woods", 1);
        Load("Services/SoundManager");
        LevelGenerator::currentStage = stage;
        bossName = GameObject::Create("BossNameText")->AddComponent<engine::Text>();
        bossText = GameObject::Create("BossMessageText")->AddComponent<engine::Text>();
        mokiriText = GameObject::Create("MokiriMessageText")->AddComponent<engine::Text>();
        // Gives the boss bubble some text to lose, so a later check for an empty string proves it
        // was cleared and not merely never filled.
        bossText->SetText("left over");
        face = GameObject::Create("BossFace")->AddComponent<engine::Image>();
        // Every reference image gets a sprite name ending in its own number, so the sprite that
        // turns up on BossFace tells which index was picked.
        for (int i = 1; i <= 9; ++i)
            GameObject::Create("BossReference" + std::to_string(i))
                ->AddComponent<engine::Image>()
                ->SetSprite("face" + std::to_string(i));
        // These Animation components are left without clips on purpose: asking for a departure
        // clip then leaves its name in the log, which the departure test looks for.
        for (const char* holder : {"BossDialogHolder", "MokiriDialogHolder"})
            GameObject::Create("AnimationHolder", GameObject::Create(holder))->AddComponent<engine::Animation>();
        // Built detached so that both dialogue components are in place before the object joins the
        // scene; the raw pointers stay usable after the move because the scene then owns the
        // object.
        auto bubbles = GameObject::CreateDetached("Bubbles");
        boss = bubbles->AddComponent<DialogBoss>();
        mokiri = bubbles->AddComponent<DialogMokiri>();
        engine.ActiveScene()->AddRoot(std::move(bubbles));
        Frames(1);
    }
    // Counts exact matches in the whole sound record, so a test expecting 0 or 1 also covers
    // whatever was played earlier in the same test.
    int Cues(std::string_view cue) const {
        const auto& record = mokiri::SoundManager::Record();
        return static_cast<int>(std::count_if(record.begin(), record.end(), [&](auto& p) { return p.cue == cue; }));
    }

    // Members are initialised before the constructor body runs, so the audio system already exists
    // when the body loads the SoundManager.
    engine::AudioSystem audio{engine, flighttest::ContentRoot()};
    engine::Text *bossName = nullptr, *bossText = nullptr, *mokiriText = nullptr;
    engine::Image* face = nullptr;
    DialogBoss* boss = nullptr;
    DialogMokiri* mokiri = nullptr;
};

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is never scanned.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Calls the two static choosers directly with fixed draws, so no scene or random number is
// involved.
TEST(Dialog, LinesByStageAndVariantAnswerEachOther) {
    namespace d = mokiri::dialog;
    // The version selects one of a stage's variants; drawn is the random boss number, which counts
    // only past stage 9.
    struct Case {
        int stage, version, drawn;
        std::string_view boss, answer;
        int face;
    };
    // Variant tables are indexed by stage minus one, so stage 5 reads row 4. Stage 7 has a single
    // line, hence the same answer for versions 0 and 2. Stage 12 has no boss of its own: the drawn
    // 4 decides line and face, and the hero falls back to his default line. In the first row the
    // drawn 5 must be ignored, so the face stays 1.
    const Case cases[] = {
        {1, 2, 5, d::kBossVariantLines[0][2], d::kMokiriVariantLines[0][2], 1},
        {5, 0, 5, d::kBossVariantLines[4][0], d::kMokiriVariantLines[4][0], 5},
        {7, 0, 3, d::kBossSingleLines[1], d::kMokiriSingleLines[1], 7},
        {7, 2, 3, d::kBossSingleLines[1], d::kMokiriSingleLines[1], 7},
        {12, 1, 4, "Spitspaz: Do you know who is I? Spitspaz smash you in pieces!!! Waaargh!", d::kMokiriDefaultLine,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const DialogBoss::Choice choice = DialogBoss::ChooseFor(c.stage, c.version, c.drawn);
        EXPECT_EQ(choice.message, c.boss);
        EXPECT_EQ(choice.bossIndex, c.face);
        EXPECT_EQ(DialogMokiri::ChooseFor(c.stage, c.version), c.answer);
    }
    // Every written boss line names its stage's boss, every answer the hero.
    for (int stage = 1; stage <= 9; ++stage)
        for (int v = 0; v < 3; ++v) {
            // Names are indexed by the stage itself, unlike the line tables, which start at row 0
            // for stage 1.
            const std::string name(d::kBossNames[static_cast<std::size_t>(stage)]);
            EXPECT_TRUE(StartsWith(DialogBoss::ChooseFor(stage, v, 1).message, name + ": ")) << stage;
            EXPECT_TRUE(StartsWith(DialogMokiri::ChooseFor(stage, v), "Tolvek: ")) << stage;
        }
}

TEST(Dialog, TheSceneShowsTheDrawnBossNameAndFaceAndEmptiesTheBubbles) {
    for (const int stage : {1, 7, 12}) {
        SCOPED_TRACE(stage);
        DialogFixture f(stage);
        // Past stage 9 the expected boss comes from the number the bubble really drew, so the test
        // holds for any draw.
        const int index = stage <= 9 ? stage : DialogBoss::randomNumber;
        // Both bounds are asserted, not just expected, because the index goes into the name table
        // next.
        ASSERT_GE(index, 1);
        ASSERT_LE(index, 9);
        EXPECT_EQ(f.bossName->GetText(), mokiri::dialog::kBossNames[static_cast<std::size_t>(index)]);
        EXPECT_EQ(f.face->Sprite(), "face" + std::to_string(index));
        // The expected line is worked out again from the stored draw, which ties the message to
        // the same variant and boss as the name and face.
        EXPECT_EQ(f.boss->message, DialogBoss::ChooseFor(stage, DialogBoss::versionDialog, index).message);
        EXPECT_EQ(f.mokiri->message, DialogMokiri::ChooseFor(stage, DialogBoss::versionDialog));
        EXPECT_EQ(f.bossText->GetText(), "");
        EXPECT_EQ(f.mokiriText->GetText(), "");
    }
}

TEST(Dialog, EachNewBossBubbleDrawsItsVariantAgainAndTheLineFollowsTheDraw) {
    // The same stage reached twice in one run may show another variant.
    DialogFixture f(3);
    std::set<int> seen;
    // Stops as soon as all three variants have appeared. With equal chances, 40 draws would miss
    // one about three times in ten million runs.
    for (int i = 0; i < 40 && seen.size() < 3; ++i) {
        auto bubble = GameObject::CreateDetached("NextScene");
        DialogBoss* boss = bubble->AddComponent<DialogBoss>();
        f.engine.ActiveScene()->AddRoot(std::move(bubble));
        f.Frames(1);
        seen.insert(DialogBoss::versionDialog);
        // The variant is a static that the next bubble overwrites, so the message has to be
        // compared within the same pass. Row 2 belongs to stage 3.
        EXPECT_EQ(boss->message,
                  mokiri::dialog::kBossVariantLines[2][static_cast<std::size_t>(DialogBoss::versionDialog)]);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(Dialog, TypingTakesAFrameACharacterAndNoSoundWhileTheFingerIsHeld) {
    DialogFixture f(1);
    f.boss->message = "Brazut: Oi!";  // 11 characters
    // The flag is static and has to be set before the routine starts, since the first character
    // already depends on it for pace and sound.
    DialogMokiri::dialogPressed = true;
    f.boss->StartRoutine("TypeTextBoss");
    // Ten frames suffice for eleven characters because one is typed ahead of the first pause;
    // likewise four frames give five in the next test.
    f.Frames(10);
    EXPECT_EQ(f.bossText->GetText(), "Brazut: Oi!") << "a character a frame";
    EXPECT_EQ(f.Cues("Play_DialogTextTyping"), 0);
}

TEST(Dialog, ReleasingTheFingerHalfwaySlowsTheTypingAndBringsBackItsSound) {
    DialogFixture g(1);
    // Nineteen characters, long enough not to run out: at most 8 are shown after seven frames, and
    // the last check adds 4.
    g.mokiri->message = "Tolvek: Ha! Ha! Ha!";
    DialogMokiri::dialogPressed = true;
    g.mokiri->StartRoutine("TypeTextMokiri");
    g.Frames(4);
    const std::size_t fast = g.mokiriText->GetText().size();
    EXPECT_EQ(fast, 5u);
    EXPECT_EQ(g.Cues("Play_DialogTextTyping"), 0);
    // Released halfway: 0.05 s a character from the next one on, and the typing sound again.
    DialogMokiri::dialogPressed = false;
    g.Frames(3);  // the pending fast pause, then one slow one under way
    const std::size_t afterRelease = g.mokiriText->GetText().size();
    // Twelve frames at 60 a second hold four pauses of 0.05 s, three frames each, so exactly four
    // more characters appear wherever in a pause the count began.
    g.Frames(12);  // 0.2 s
    EXPECT_EQ(g.mokiriText->GetText().size(), afterRelease + 4);
    EXPECT_GE(g.Cues("Play_DialogTextTyping"), 1);
}

TEST(Dialog, BubblesLeaveAfterTheirLastCharacterAndAWait) {
    struct Case {
        bool bossSide;
        double wait;
    };
    // The boss's bubble lingers a full second after its last character, the hero's only half a
    // second.
    for (const Case c : {Case{true, 1.0}, Case{false, 0.5}}) {
        SCOPED_TRACE(c.bossSide);
        DialogFixture f(2);
        GameObject* holder = engine::FindObject(c.bossSide ? "BossDialogHolder" : "MokiriDialogHolder");
        ASSERT_NE(holder, nullptr);
        const std::string clip = c.bossSide ? "DialogDepartingBoss" : "DialogDepartingMokiri";
        (c.bossSide ? f.boss->message : f.mokiri->message) = "abcd";  // typed in 0.2 s
        if (c.bossSide)
            f.boss->StartRoutine("TypeTextBoss");
        else
            f.mokiri->StartRoutine("TypeTextMokiri");
        // Drops what the set-up logged, so a clip name found later can come only from this
        // routine.
        engine::Logger::Get().Clear();
        // Checks two frames before the expected moment and then two after it. For the boss that is
        // 1.2 s or 72 frames, looked at after 70 and 74; for the hero 42 frames, looked at after
        // 40 and 44.
        f.Frames(static_cast<int>((0.2 + c.wait) * 60) - 2);
        EXPECT_FALSE(engine::Logger::Get().Contains(clip));
        f.Frames(4);
        // The fixture's bubble has no clips, so its departure shows as the clip it lacks.
        EXPECT_TRUE(engine::Logger::Get().Contains(clip)) << "departs";
    }
}

TEST(Dialog, TheTutorialFlagsSilenceTheHeroAndKeepTheBossAway) {
    DialogFixture f(1);
    GameObject* events = GameObject::Create("Events");
    auto* answer = events->AddComponent<mokiri::StartMokiriDialogAnimEvent>();
    auto* summon = events->AddComponent<mokiri::SummonBossAnimEvent>();
    auto* level = GameObject::Create("Level")->AddComponent<LevelGenerator>();
    GameObject* waiting = GameObject::Create("WaitingBoss");
    waiting->SetActive(false);
    // The level's current boss is an inactive stand-alone object, so its active state alone shows
    // whether the summons went through.
    level->currentBoss.Reset(waiting);
    f.Frames(1);

    // The two flags act separately: this one gates the hero's answer, while noTutorial gates the
    // boss's arrival.
    DialogMokiri::mokiriCanSpeak = false;
    answer->StartMokiriAnswer();
    EXPECT_EQ(f.Cues("Play_DialogPopupArrival"), 0) << "the hero bubble never comes in";
    DialogMokiri::noTutorial = false;
    summon->SummonBoss();
    EXPECT_FALSE(waiting->ActiveSelf());

    DialogMokiri::mokiriCanSpeak = DialogMokiri::noTutorial = true;
    answer->StartMokiriAnswer();
    // The record still covers the first call, so exactly one cue confirms again that the silenced
    // answer played nothing.
    EXPECT_EQ(f.Cues("Play_DialogPopupArrival"), 1);
    summon->SummonBoss();
    EXPECT_TRUE(waiting->ActiveSelf());
}

}  // namespace
