// The sound manager's cues: gates, restarts, fade-outs and the stored switches.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/ProgramRun.h"
#include "game/flight/PrefKeys.h"
#include "game/services/SoundManager.h"

using mokiri::Cue;
using mokiri::SoundManager;
using mokiri::Source;

namespace {

// MOKIRI_CONTENT overrides the path built in at compile time. MOKIRI_SOURCE_DIR must be a string
// literal, as it is joined to "/content" by the compiler.
std::filesystem::path ContentRoot() {
    const char* root = std::getenv("MOKIRI_CONTENT");
    return root ? root : MOKIRI_SOURCE_DIR "/content";
}

// A manager with a few real sources; the music uses a short clip so tests load fast.
struct SoundFixture {
    // Resets the run's state and installs its own store before a manager exists. Pass false to
    // write the switches first and call Build() afterwards, since the manager takes them from the
    // store as it starts.
    explicit SoundFixture(bool start = true) {
        engine::ProgramRun::Reset();
        engine::Prefs::SetCurrent(prefs.get());
        engine.NewEmptyScene("Sounds");
        if (start) Build();
    }
    // Runs before `prefs` is destroyed, so the current store is never left pointing at freed
    // memory.
    ~SoundFixture() { engine::Prefs::SetCurrent(nullptr); }

    // Assembles the manager while detached, so all its sources are in their slots before it enters
    // the scene and the first frame runs. `manager` stays valid after the move, because only
    // ownership of the object changes hands.
    void Build() {
        auto owned = engine::GameObject::CreateDetached("SoundManager");
        manager = owned->AddComponent<SoundManager>();
        Add(*owned, Source::enemyHit, "EnemyHit", false);
        Add(*owned, Source::goblinLaugh, "GoblinLaugh", false);
        Add(*owned, Source::helicopterMoving, "HelicopterMoving", true);
        Add(*owned, Source::gameplayMusic, "FireBullet", true);
        Add(*owned, Source::menuMusic, "ButtonClick", true);
        engine.ActiveScene()->AddRoot(std::move(owned));
        engine.Step();
    }
    // The slot is filled from the raw pointer before the child is moved into the parent, which
    // owns it from then on.
    void Add(engine::GameObject& parent, Source s, const char* clip, bool loop) {
        auto child = engine::GameObject::CreateDetached(std::string(mokiri::kSourceNames[static_cast<int>(s)]));
        auto* source = child->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(loop);
        manager->sources[static_cast<int>(s)].Reset(source);
        parent.AddChild(std::move(child));
    }
    // Usable only for the five sources that Build() adds; other slots are empty.
    engine::AudioSource& Of(Source s) { return *manager->SourceOf(s); }
    // Counts starts of a clip, not stops or other events. That is how a restart shows up: the
    // source is playing either way, but the count rises.
    int Plays(const std::string& clip) {
        const auto record = audio.Record();
        return static_cast<int>(std::count_if(record.begin(), record.end(), [&](const engine::AudioEvent& e) {
            return e.clip == clip && e.kind == engine::AudioEventKind::Play;
        }));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }

    // Declared first so that it outlives the engine and the audio system, which are destroyed
    // before it.
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    engine::Engine engine;
    engine::AudioSystem audio{engine, ContentRoot()};
    SoundManager* manager = nullptr;
};

}  // namespace

TEST(SoundManager, EveryCueIsAnOperationByName) {
    SoundFixture f;
    // Few of these cues have a source in this fixture, so the loop also shows that a cue with an
    // empty slot is still answered, by exactly one receiver.
    for (const mokiri::CueInfo& cue : mokiri::kCues)
        EXPECT_EQ(f.manager->gameObject().SendMessage(cue.name), 1) << cue.name;
    EXPECT_FALSE(f.manager->Run("Play_Nothing"));
}

TEST(SoundManager, AFreshInstallHasBothSwitchesOnAndStoredOnesNeedSoundOn) {
    struct Case {
        bool hasSoundOn;
        int storedSound, storedMusic;
        int soundOn, musicOn;
    };
    // In the first case the sound key is missing, so the stored music value of 0 is ignored and
    // both switches come up on. In the other two the key exists and both stored values are taken
    // as they are.
    const Case cases[] = {{false, 0, 0, 1, 1}, {true, 0, 1, 0, 1}, {true, 1, 0, 1, 0}};
    for (const Case& c : cases) {
        SoundFixture f(false);
        if (c.hasSoundOn) f.prefs->SetInt(mokiri::keys::kSoundOn, c.storedSound);
        f.prefs->SetInt(mokiri::keys::kMusicOn, c.storedMusic);  // alone, it is not read
        f.Build();
        EXPECT_EQ(SoundManager::soundOn, c.soundOn);
        EXPECT_EQ(SoundManager::musicOn, c.musicOn);
    }
}

// The switch is tested before the cue does anything, stops included. Code that turns sound off
// must therefore silence running loops itself, or send the stop while the switch is still on.
TEST(SoundManager, SwitchedOffGatesStopCuesToo) {
    SoundFixture f;
    f.manager->Run(Cue::Play_HelicopterMoving);
    ASSERT_TRUE(f.Of(Source::helicopterMoving).IsPlaying());
    SoundManager::soundOn = 0;
    f.manager->Run(Cue::Stop_HelicopterMoving);
    EXPECT_TRUE(f.Of(Source::helicopterMoving).IsPlaying());  // keeps going until something stops it
    f.manager->Run(Cue::Play_EnemyHit);
    EXPECT_EQ(f.Plays("EnemyHit"), 0);
    SoundManager::soundOn = 1;
    f.manager->Run(Cue::Stop_HelicopterMoving);
    EXPECT_FALSE(f.Of(Source::helicopterMoving).IsPlaying());

    SoundManager::musicOn = 0;
    f.manager->Run(Cue::Play_MenuMusic);
    EXPECT_FALSE(f.Of(Source::menuMusic).IsPlaying());
}

// GoblinLaugh is still sounding after five frames, so the second cue is dropped and one start is
// recorded. EnemyHit starts over each time and records two.
TEST(SoundManager, PlayUnlessPlayingDoesNotRestartButPlayDoes) {
    SoundFixture f;
    f.manager->Run(Cue::Play_GoblinLaugh);
    f.Frames(5);
    f.manager->Run(Cue::Play_GoblinLaugh);
    EXPECT_EQ(f.Plays("GoblinLaugh"), 1);
    f.manager->Run(Cue::Play_EnemyHit);
    f.manager->Run(Cue::Play_EnemyHit);
    EXPECT_EQ(f.Plays("EnemyHit"), 2);
}

TEST(SoundManager, GameplayMusicFadesOutIn200FramesAndComesBackAtItsVolume) {
    SoundFixture f;
    engine::AudioSource& music = f.Of(Source::gameplayMusic);
    music.SetVolume(1.0f);
    // The manager returns to this stored volume after a fade, so it has to agree with the source's
    // own.
    f.manager->initialGameplayMusicVolume = 1.0f;
    f.manager->Run(Cue::Play_GameplayMusic);
    f.manager->Run(Cue::Stop_GameplayMusic);
    // The volume reaches 0 on frame 200 and not before. The source is stopped one frame later, on
    // frame 201, and its volume is restored then.
    f.Frames(199);
    EXPECT_GT(music.Volume(), 0.0f);
    EXPECT_TRUE(music.IsPlaying());
    f.Frames(1);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
    f.Frames(1);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);  // put back for the next play
    f.manager->Run(Cue::Play_GameplayMusic);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
}

TEST(SoundManager, PlayingAgainDuringAFadeStopsTheFade) {
    SoundFixture f;
    engine::AudioSource& music = f.Of(Source::gameplayMusic);
    f.manager->initialGameplayMusicVolume = 0.55f;
    music.SetVolume(0.55f);
    f.manager->Run(Cue::Play_GameplayMusic);
    f.manager->Run(Cue::Stop_GameplayMusic);
    f.Frames(50);
    f.manager->Run(Cue::Play_GameplayMusic);
    // Together with the 50 frames before, this is long enough for the old fade to have ended and
    // stopped the music, had it gone on. The volume must also be back at 0.55, not where the fade
    // left it.
    f.Frames(200);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 0.55f);
}

TEST(SoundManager, StoppingTheMusicWithMusicOffDoesNothing) {
    SoundFixture f;
    f.manager->Run(Cue::Play_GameplayMusic);
    SoundManager::musicOn = 0;
    f.manager->Run(Cue::Stop_GameplayMusic);
    // Longer than the 201 frames a fade needs to stop the source, so a fade started by mistake
    // would show.
    f.Frames(250);
    EXPECT_TRUE(f.Of(Source::gameplayMusic).IsPlaying());
}

TEST(SoundManager, ASourceWithoutAClipIsSilentlySkipped) {
    SoundFixture f;
    f.manager->Run(Cue::Play_BossMusic);  // no source at all
    f.Of(Source::enemyHit).SetClip("NoSuchSound");
    f.manager->Run(Cue::Play_EnemyHit);
    // Neither the empty slot nor the unknown clip may leave an entry.
    EXPECT_TRUE(SoundManager::Record().empty());
}

TEST(SoundManager, TheFirstSceneThatHoldsAManagerKeepsIt) {
    SoundFixture f;
    SoundManager* first = f.manager;
    f.engine.NewEmptyScene("Next");
    ASSERT_EQ(SoundManager::Instance(), first);  // kept across the load
    auto* second = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // The reference turns false once its object is destroyed, where the raw pointer would dangle.
    engine::Ref<SoundManager> secondRef(second);
    f.Frames(2);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(SoundManager::Instance(), first);
}
