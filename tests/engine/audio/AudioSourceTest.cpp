// Sources played through the audio system: what is recorded, when a sound ends, what reaches the
// backend, and the safe paths when something is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Time.h"

using engine::AudioEvent;
using engine::AudioEventKind;
using engine::AudioSource;
using engine::GameObject;
using testing_audio::FixtureRoot;
using testing_audio::SpyBackend;

namespace {

constexpr auto kPlay = AudioEventKind::Play;
constexpr auto kStop = AudioEventKind::Stop;

// An engine with an empty scene, an audio system on it and a backend that notes its calls as text,
// so a test can compare the system's own record with what the backend was told.
struct AudioFixture {
    AudioFixture() { engine.NewEmptyScene("Test"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // The cast is unchecked; it holds because the audio member is built with a SpyBackend.
    SpyBackend& Spy() { return static_cast<SpyBackend&>(audio.Backend()); }
    AudioSource* Source(const std::string& name, const std::string& clip, GameObject* parent = nullptr) {
        auto* s = GameObject::Create(name, parent)->AddComponent<AudioSource>();
        s->SetClip(clip);
        return s;
    }

    // The order matters: the audio system is constructed from the engine and, members being
    // destroyed in reverse, goes away before it.
    engine::Engine engine;
    engine::AudioSystem audio{engine, FixtureRoot(), std::make_unique<SpyBackend>()};
};

// Frames stepped until the source stops playing.
int FramesHeard(AudioSource& s, engine::Engine& e) {
    int frames = 0;
    // The cap ends the loop for a source that does not stop, such as a looping one; a result of
    // 1000 means the limit was reached.
    while (s.IsPlaying() && frames < 1000) {
        e.Step(1.0 / 60.0);
        ++frames;
    }
    return frames;
}

}  // namespace

// The steps add up to frames 3, 5, 25 and 45. Beep lasts 15 frames, so the gun started at 25 is
// over by 40 and the Stop at 45 adds no event.
TEST(AudioSource, PlaysAndStopsAreRecordedWithTheirFrames) {
    AudioFixture f;
    GameObject* holder = GameObject::Create("Holder");
    AudioSource* gun = f.Source("Gun", "Beep", holder);
    AudioSource* music = f.Source("Music", "music/Tune");
    music->SetLoop(true);
    f.Frames(3);
    gun->Play();
    music->Play();
    f.Frames(2);
    gun->Stop();
    gun->Stop();  // already stopped: nothing more to record
    f.Frames(20);
    music->Stop();
    gun->Play();
    f.Frames(20);
    gun->Stop();  // ended by itself long ago: no sound was stopped

    const std::vector<AudioEvent> expected{
        {3, "Holder/Gun", "Beep", kPlay},   {3, "Music", "music/Tune", kPlay}, {5, "Holder/Gun", "Beep", kStop},
        {25, "Music", "music/Tune", kStop}, {25, "Holder/Gun", "Beep", kPlay},
    };
    EXPECT_EQ(f.audio.Record(), expected);
    // The number after the clip name identifies the voice. The backend's list differs from the
    // record at its end: "stop 3" is still sent for a voice whose playing time had run out, though
    // no Stop event is recorded.
    EXPECT_EQ(f.Spy().calls, (std::vector<std::string>{"play Beep 1 1", "play music/Tune 2 1 loop", "stop 1", "stop 2",
                                                       "play Beep 3 1", "stop 3"}));
}

// At 60 steps a second, 0.25 s takes 15 frames. Pitch 2 halves that to 7.5, which becomes 8
// because the sound is not yet over at frame 7; pitch 0.5 doubles it to 30. The time scale changes
// nothing, even at 0.
TEST(AudioSource, IsPlayingEndsAtTheClipsLengthInUnscaledTime) {
    struct Case {
        float pitch;
        float timeScale;
        int frames;  // Beep is 0.25 s: 15 frames at pitch 1
    };
    const Case cases[] = {{1, 1, 15}, {1, 0, 15}, {1, 0.1f, 15}, {2, 1, 8}, {0.5f, 1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " time scale " << c.timeScale);
        AudioFixture f;
        AudioSource* s = f.Source("S", "Beep");
        s->SetPitch(c.pitch);
        f.Frames(1);
        // The time scale is static and not part of the fixture, so each case sets its own, and the
        // last one leaves it at 1.
        engine::Time::SetTimeScale(c.timeScale);
        s->Play();
        EXPECT_NEAR(s->Duration(), 0.25 / c.pitch, 1e-9);
        EXPECT_EQ(FramesHeard(*s, f.engine), c.frames);
    }
}

TEST(AudioSource, LoopingPlaysUntilStopped) {
    AudioFixture f;
    AudioSource* s = f.Source("Engine", "Beep");
    s->SetLoop(true);
    s->Play();
    f.Frames(600);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(f.audio.Record().back(), (AudioEvent{600, "Engine", "Beep", kStop}));
}

TEST(AudioSource, PlayWhilePlayingRestartsFromTheStart) {
    AudioFixture f;
    AudioSource* s = f.Source("Hit", "Beep");
    s->Play();
    f.Frames(10);
    s->Play();  // the first voice is cut, the clip starts over
    EXPECT_EQ(f.Spy().calls, (std::vector<std::string>{"play Beep 1 1", "stop 1", "play Beep 2 1"}));
    f.Frames(14);
    EXPECT_TRUE(s->IsPlaying()) << "24 frames after the first play, 14 after the restart";
    f.Frames(1);
    EXPECT_FALSE(s->IsPlaying());
    // The record holds two plays and no stop: cutting the first voice for a restart reaches the
    // backend but is not recorded as an event.
    ASSERT_EQ(f.audio.Record().size(), 2u);
    EXPECT_EQ(f.audio.Record()[1], (AudioEvent{10, "Hit", "Beep", kPlay}));
}

TEST(AudioSource, VolumeIsClampedAndReachesThePlayingVoice) {
    AudioFixture f;
    AudioSource* s = f.Source("Music", "Beep");
    s->SetVolume(0.5f);  // not playing: nothing to tell the backend
    s->SetLoop(true);
    s->Play();
    // A fade-out as game code writes it: a little less every frame.
    while (s->Volume() > 0) {
        // From 0.5 the volume goes to 0.3, then 0.1, and would next be -0.1. The clamp makes that
        // 0, which ends the loop, and each change sends one call.
        s->SetVolume(s->Volume() - 0.2f);
        f.Frames(1);
    }
    EXPECT_EQ(f.Spy().calls,
              (std::vector<std::string>{"play Beep 1 0.5 loop", "volume 1 0.3", "volume 1 0.1", "volume 1 0"}));

    // NaN compares false with every number, so a plain range check could let it through; it has to
    // become 0.
    const struct {
        float given;
        float kept;
    } clamps[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : clamps) {
        s->SetVolume(c.given);
        EXPECT_EQ(s->Volume(), c.kept) << c.given;
    }
}

TEST(AudioSource, VolumeWrittenIntoTheFieldReachesTheVoiceByTheEndOfTheFrame) {
    AudioFixture f;
    AudioSource* s = f.Source("Music", "Beep");
    s->SetLoop(true);
    s->Play();
    // What an animation curve does: write the registered field through its address.
    const engine::FieldInfo* field = engine::Registry::Get().Find("AudioSource")->FindField("volume");
    ASSERT_NE(field, nullptr);
    *field->As<float>(*s) = 0.4f;
    // Writing through the pointer bypasses SetVolume, so nothing is clamped or sent at that
    // moment. The frame step has to notice the change, hold it to the range and tell the backend,
    // which is why the 7 written next arrives as 1.
    f.Frames(1);
    *field->As<float>(*s) = 7.0f;
    f.Frames(1);
    f.Frames(1);  // unchanged: nothing more is sent
    EXPECT_EQ(f.Spy().calls, (std::vector<std::string>{"play Beep 1 1 loop", "volume 1 0.4", "volume 1 1"}));
}

TEST(AudioSource, MissingClipIsSafeAndReportedOnce) {
    AudioFixture f;
    engine::Logger::Get().Clear();
    AudioSource* a = f.Source("A", "NoSuchSound");
    AudioSource* b = f.Source("B", "NoSuchSound");
    AudioSource* none = f.Source("C", "");
    for (AudioSource* s : {a, b, none}) {
        EXPECT_FALSE(s->HasClip());
        s->Play();
        EXPECT_FALSE(s->IsPlaying());
        s->Stop();
    }
    f.Frames(2);
    EXPECT_TRUE(f.audio.Record().empty());
    EXPECT_TRUE(f.Spy().calls.empty());
    // A and B name the same missing sound, so a count of 1 shows that the report is made per sound
    // and not per source or call.
    int reports = 0;
    for (const std::string& line : engine::Logger::Get().Lines())
        if (line.find("Audio: sound 'NoSuchSound' not found") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST(AudioSource, DisablingOrDestroyingStopsTheSoundAndDisabledSourcesDoNotPlay) {
    AudioFixture f;
    AudioSource* ambience = f.Source("Ambience", "Beep");
    AudioSource* siren = f.Source("Siren", "Beep");
    for (AudioSource* s : {ambience, siren}) {
        s->SetLoop(true);
        s->Play();
    }
    f.Frames(1);
    ambience->gameObject().SetActive(false);
    // Destroy takes effect during the next step, so Siren's stop is recorded at frame 2, while
    // SetActive stops Ambience at once, at frame 1. After that step siren must not be used again.
    engine::Destroy(&siren->gameObject());
    f.Frames(1);
    EXPECT_FALSE(ambience->IsPlaying());
    engine::Logger::Get().Clear();
    ambience->Play();
    ambience->Play();
    EXPECT_FALSE(ambience->IsPlaying());
    EXPECT_TRUE(engine::Logger::Get().Contains("Audio: 'Ambience' is disabled or inactive; it does not play"));
    EXPECT_EQ(engine::Logger::Get().Lines().size(), 1u) << "said once per source";

    const std::vector<AudioEvent> expected{{0, "Ambience", "Beep", kPlay},
                                           {0, "Siren", "Beep", kPlay},
                                           {1, "Ambience", "Beep", kStop},
                                           {2, "Siren", "Beep", kStop}};
    EXPECT_EQ(f.audio.Record(), expected);
    // The disabled source stays registered with the system; the destroyed one does not.
    EXPECT_EQ(f.audio.SourceCount(), 1u);
}

// The 5 frames before the pause and 10 after it make up Beep's 15; the 100 between do not count. A
// held source still reports that it is playing.
TEST(AudioSource, PauseHoldsTheRemainingTime) {
    AudioFixture f;
    AudioSource* s = f.Source("Voice", "Beep");
    s->Play();
    f.Frames(5);
    f.audio.SetPaused(true);
    f.Frames(100);  // the app suspended: the sound is held where it was
    EXPECT_TRUE(s->IsPlaying());
    f.audio.SetPaused(false);
    f.Frames(9);
    EXPECT_TRUE(s->IsPlaying());
    f.Frames(1);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(f.Spy().calls, (std::vector<std::string>{"play Beep 1 1", "pause", "resume"}));
}

TEST(AudioSource, ContentConfiguresTheSourceAndPlayOnAwakePlaysItLive) {
    AudioFixture f;
    const engine::TypeInfo* type = engine::Registry::Get().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> fields;
    // The list is compared in order, so adding, renaming or reordering a registered field fails
    // here.
    for (const engine::FieldInfo* field : type->AllFields()) fields.push_back(field->name + ":" + field->typeName);
    EXPECT_EQ(fields, (std::vector<std::string>{"clip:string", "volume:float", "loop:bool", "playOnAwake:bool",
                                                "pitch:float"}));

    engine::ContentLibrary content(FixtureRoot());
    std::string error;
    std::unique_ptr<GameObject> speaker = content.Instantiate("Speaker", error);
    ASSERT_NE(speaker, nullptr) << error;
    // Taken before the move below, which leaves speaker empty. The object itself stays where it is
    // when ownership passes to the scene, so s remains valid.
    AudioSource* s = speaker->GetComponent<AudioSource>();
    // No frame is stepped before the checks, so the sound must have begun by the time the object
    // has joined the scene.
    f.engine.ActiveScene()->AddRoot(std::move(speaker));
    EXPECT_TRUE(s->HasClip());
    EXPECT_TRUE(s->Loop());
    EXPECT_EQ(s->Volume(), 1.0f) << "3 from content is held to the range";
    EXPECT_EQ(s->Pitch(), 2.0f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(f.Spy().calls, (std::vector<std::string>{"play Beep 1 1 pitch 2 loop"}));
    s->gameObject().SetActive(false);
    s->gameObject().SetActive(true);  // enabled again: plays again
    // Three events: the play on joining, the stop when deactivated and the play when enabled
    // again.
    EXPECT_EQ(f.audio.Record().size(), 3u);
    EXPECT_TRUE(s->IsPlaying());
}

TEST(AudioSource, SourcesOutliveOrPredateTheSystemSafely) {
    engine::Engine e;
    e.NewEmptyScene("Test");
    engine::Logger::Get().Clear();
    auto* early = GameObject::Create("Early")->AddComponent<AudioSource>();
    // Without a system there is no library to find the clip in, so the source has to keep the name
    // and resolve it once a system exists.
    early->SetClip("Beep");
    EXPECT_FALSE(early->HasClip());
    early->Play();
    EXPECT_TRUE(engine::Logger::Get().Contains("Audio: no audio system is running; 'Early'"));
    {
        // The system lives in this block alone; when it is destroyed, the source and its scene
        // live on and the sound has to end.
        engine::AudioSystem audio(e, FixtureRoot());
        EXPECT_EQ(audio.SourceCount(), 1u) << "live sources join the new system";
        EXPECT_TRUE(early->HasClip());
        early->SetLoop(true);
        early->Play();
        EXPECT_TRUE(early->IsPlaying());
    }
    EXPECT_FALSE(early->IsPlaying()) << "the system took its sounds with it";
    // No result is checked here: playing after the system has gone, and then stepping a frame,
    // only has to run through.
    early->Play();
    e.Step();
}

// Music rendering in the background: the game must not be able to tell, so a source plays for
// the clip's length by engine time, samples or none.
TEST(AudioSource, PendingClipPlaysForItsLengthBeforeItsSamplesArrive) {
    AudioFixture f;
    std::string error;
    const auto pending = engine::AudioClip::Pending("music/Long", 44100, 2, 11025, error);  // 0.25 s
    ASSERT_NE(pending, nullptr) << error;
    auto* s = GameObject::Create("Music")->AddComponent<AudioSource>();
    s->SetClip(engine::ClipPtr(pending));
    s->Play();
    EXPECT_NEAR(s->Duration(), 0.25, 1e-9);
    // Nothing in this test calls Fulfil, so the clip has no samples to the end; the 15 frames come
    // from its declared length alone.
    EXPECT_EQ(FramesHeard(*s, f.engine), 15) << "as a ready clip of the same length";
    EXPECT_FALSE(pending->Ready());
    ASSERT_FALSE(f.Spy().calls.empty());
    EXPECT_EQ(f.Spy().calls.front(), "play music/Long 1 1") << "the backend had the voice at once";
}
