// The SDL2_mixer backend on SDL's device-free drivers: "disk" (the mix is written to a file, so
// the test can hear it) and "dummy"; and the silent path when no driver opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

using engine::AudioSource;
using engine::SdlMixerBackend;
using testing_audio::FixtureRoot;

namespace {

// CTest runs each test in a process of its own, so the driver chosen here stays with it.
void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

// The library is built on the first call and kept until the process ends, so later calls load
// through the same one.
engine::ClipPtr Clip(const char* path) {
    static engine::AudioClipLibrary library(FixtureRoot());
    return library.Load(path);
}

}  // namespace

TEST(SdlMixerBackend, DiskDriverWritesTheMixOfAPlayingSource) {
    // Declared outside the inner block, so the folder outlives the device that writes into it and
    // is removed only after the file has been read back.
    testing_audio::ScratchDir dir;
    const std::filesystem::path out = dir.Path() / "mix.raw";
    UseDriver("disk");
    // Both variables have to be set before the AudioSystem is built, because the driver reads them
    // when it opens.
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        engine::Engine e;
        e.NewEmptyScene("Test");
        engine::AudioSystem audio(e, FixtureRoot(), engine::AudioOutput::Device);
        if (audio.Silent()) GTEST_SKIP() << "SDL's disk audio driver does not open here";
        // The cast holds only after the Silent() check above: a system that found no device has
        // the headless backend instead.
        auto& device = static_cast<SdlMixerBackend&>(audio.Backend());
        EXPECT_EQ(device.DeviceLayout(), engine::PcmLayout::S16(2, 44100));

        auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
        source->SetClip("music/Tune");
        source->SetLoop(true);
        source->Play();
        EXPECT_EQ(device.ChannelsPlaying(), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the disk driver mixes in real time
        source->Stop();
        EXPECT_EQ(device.ChannelsPlaying(), 0);
        // One event for Play and one for Stop.
        EXPECT_EQ(audio.Record().size(), 2u);
    }  // closing the device flushes the file
    std::ifstream in(out, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    // Samples are two bytes each, and the condition i + 1 < size leaves out an odd last byte. The
    // copy through memcpy avoids reading a char buffer through a pointer to another type.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, &bytes[i], 2);
        // Widened to int before abs, since -32768 has no positive counterpart in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // A stereo frame takes 4 bytes, so 0.1 s is 44100 * 4 / 10 = 17640 bytes. The 400 ms sleep
    // could give about 70560, which leaves room for a slow start.
    EXPECT_GT(bytes.size(), 44100u * 4 / 10) << "at least a tenth of a second of stereo was mixed";
    EXPECT_GT(peak, 3000) << "the mix holds the tune, not silence";
}

TEST(SdlMixerBackend, PlaysStopsAndLevelsVoicesOnItsChannels) {
    UseDriver("dummy");
    std::string error;
    auto device = SdlMixerBackend::Open(error);
    if (!device) GTEST_SKIP() << "no SDL audio driver opens here: " << error;
    std::string second;
    // The second Open must come while the first device is still alive; it has to return null and
    // put the reason in its own string.
    EXPECT_EQ(SdlMixerBackend::Open(second), nullptr) << "one device, one owner";
    EXPECT_NE(second.find("already used by another audio system"), std::string::npos) << second;
    const engine::ClipPtr beep = Clip("Beep");
    ASSERT_NE(beep, nullptr);

    device->Prepare(beep, 1.0f);
    device->Prepare(beep, 1.0f);
    EXPECT_EQ(device->ChunksMade(), 1u) << "a clip is readied once per pitch";
    // Neither pitch has been readied yet, so each Play makes a chunk of its own: 1 from Prepare
    // plus 2 gives the 3 expected below.
    const engine::VoiceId low = device->Play(beep, 0.5f, 1.0f, true);
    const engine::VoiceId high = device->Play(beep, 2.0f, 1.0f, true);
    EXPECT_EQ(device->ChunksMade(), 3u);
    ASSERT_NE(low, 0u);
    ASSERT_NE(high, 0u);
    EXPECT_EQ(device->ChannelsPlaying(), 2);

    device->SetVolume(low, 0.25f);
    EXPECT_EQ(device->VoiceVolume(low), 0.25f);
    // Both voices play the same clip, so this shows that a level belongs to the voice and not to
    // the clip.
    EXPECT_EQ(device->VoiceVolume(high), 1.0f);
    device->Stop(low);
    EXPECT_EQ(device->VoiceVolume(low), std::nullopt);
    EXPECT_EQ(device->ChannelsPlaying(), 1);
    // The high voice is still playing, so a stale id that reached the wrong channel would show up
    // in the count below.
    device->Stop(low);  // stale: ignored
    device->SetVolume(low, 1.0f);
    EXPECT_EQ(device->ChannelsPlaying(), 1);
}

TEST(SdlMixerBackend, FullChannelsCutTheOldestOneShotNeverALoop) {
    UseDriver("dummy");
    std::string error;
    auto device = SdlMixerBackend::Open(error);
    if (!device) GTEST_SKIP() << "no SDL audio driver opens here: " << error;
    const engine::ClipPtr beep = Clip("Beep");
    ASSERT_NE(beep, nullptr);
    const engine::VoiceId music = device->Play(beep, 1.0f, 1.0f, true);
    std::vector<engine::VoiceId> shots;
    // The loop holds one channel, which leaves kChannels - 1 for shots. Of the kChannels + 4
    // shots, 5 are therefore too many, and the oldest ones, 0 to 4, give way. With 8 channels, for
    // example, 12 shots compete for 7 places.
    for (int i = 0; i < SdlMixerBackend::kChannels + 4; ++i) shots.push_back(device->Play(beep, 1.0f, 1.0f, false));
    EXPECT_EQ(device->ChannelsPlaying(), SdlMixerBackend::kChannels);
    EXPECT_TRUE(device->VoiceVolume(music).has_value()) << "the loop keeps its channel";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(device->VoiceVolume(shots[i]).has_value()) << "shot " << i;
    for (std::size_t i = 5; i < shots.size(); ++i) EXPECT_TRUE(device->VoiceVolume(shots[i]).has_value()) << i;

    // This list still holds the five ids that were cut; stopping those has no effect.
    for (engine::VoiceId v : shots) device->Stop(v);
    // Starts at 1 because the music already holds a channel: kChannels - 1 more loops fill the
    // rest, and nothing is left that may be cut.
    for (int i = 1; i < SdlMixerBackend::kChannels; ++i) ASSERT_NE(device->Play(beep, 1.0f, 1.0f, true), 0u);
    // Cleared here so that the exact comparison below sees only what the two refused shots log.
    // Both return 0, yet together they leave a single line.
    engine::Logger::Get().Clear();
    EXPECT_EQ(device->Play(beep, 1.0f, 1.0f, false), 0u);
    EXPECT_EQ(device->Play(beep, 1.0f, 1.0f, false), 0u);
    EXPECT_EQ(engine::Logger::Get().Lines(),
              (std::vector<std::string>{"Audio: every channel holds a looping sound; a sound was left out"}));
}

TEST(SdlMixerBackend, DecodesFilesIntoClipsAtTheDevicesFormat) {
    UseDriver("dummy");
    std::string error;
    auto device = SdlMixerBackend::Open(error);
    if (!device) GTEST_SKIP() << "no SDL audio driver opens here: " << error;
    const std::vector<std::int16_t> mono(2205, 8000);  // 0.1 s at 22.05 kHz
    // The source differs from the device in rate and channel count, so decoding must convert both:
    // 2205 mono frames at 22050 Hz become about 4410 stereo frames at 44100 Hz, still 0.1 s. The
    // 0.002 s of tolerance is some 88 frames for the resampler.
    const auto clip = device->Decode(testing_audio::WavBytes(22050, 1, mono), "Take", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->LengthSeconds(), 0.1, 0.002);
    // The bytes open like an Ogg stream but end right after the signature, so decoding has to fail
    // with a null clip and a reason in error.
    EXPECT_EQ(device->Decode(std::vector<std::uint8_t>{'O', 'g', 'g', 'S', 0}, "Bad", error), nullptr);
    EXPECT_NE(error.find("cannot be decoded"), std::string::npos) << error;
}

TEST(SdlMixerBackend, NoDeviceMeansSilentButTheGameSeesTheSameSources) {
    UseDriver("no-such-driver");
    // Must come before the AudioSystem is built, since the line checked below is logged while it
    // looks for a device.
    engine::Logger::Get().Clear();
    engine::Engine e;
    e.NewEmptyScene("Test");
    engine::AudioSystem audio(e, FixtureRoot(), engine::AudioOutput::Device);
    EXPECT_TRUE(audio.Silent());
    EXPECT_STREQ(audio.Backend().Name(), "headless");
    const std::vector<std::string> lines = engine::Logger::Get().Lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 matches only at the start of the line. The text between the brackets
    // is not compared, as it depends on the system.
    EXPECT_EQ(lines[0].rfind("Audio: no sound device (", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("): the game goes on silent"), std::string::npos) << lines[0];

    auto* source = engine::GameObject::Create("Gun")->AddComponent<AudioSource>();
    source->SetClip("Beep");
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Nothing is heard, yet the one-shot must run out within these 15 steps, so game code that
    // waits for IsPlaying() goes on as usual.
    for (int i = 0; i < 15; ++i) e.Step();
    EXPECT_FALSE(source->IsPlaying());
    // A sound that runs out by itself adds no event; only the Play is recorded.
    EXPECT_EQ(audio.Record(), (std::vector<engine::AudioEvent>{{0, "Gun", "Beep", engine::AudioEventKind::Play}}));
}

// A voice of music still rendering in the background waits, then starts in the first update
// after its samples arrive; stopped before then, it never sounds.
TEST(SdlMixerBackend, VoiceOfAPendingClipStartsOnceItsSamplesArrive) {
    UseDriver("dummy");
    std::string error;
    auto device = SdlMixerBackend::Open(error);
    if (!device) GTEST_SKIP() << "no SDL audio driver opens here: " << error;
    // Announces 4410 stereo frames, 0.1 s at 44100 Hz, without any samples. Fulfil must later
    // bring 4410 * 2 = 8820 values.
    const auto tune = engine::AudioClip::Pending("music/Tune", 44100, 2, 4410, error);
    const auto other = engine::AudioClip::Pending("music/Other", 44100, 2, 4410, error);
    ASSERT_NE(tune, nullptr) << error;

    device->Prepare(tune, 1.0f);
    EXPECT_EQ(device->ChunksMade(), 0u) << "nothing to ready yet, and nothing given up on";
    const engine::VoiceId music = device->Play(tune, 1.0f, 0.5f, true);
    const engine::VoiceId dropped = device->Play(other, 1.0f, 1.0f, true);
    ASSERT_NE(music, 0u);
    ASSERT_NE(dropped, 0u);
    EXPECT_EQ(device->VoicesWaiting(), 2u);
    EXPECT_EQ(device->ChannelsPlaying(), 0);
    // Set before the voice has a channel; the level must still be there once it starts, which is
    // checked again after the last Update.
    device->SetVolume(music, 0.25f);
    EXPECT_EQ(device->VoiceVolume(music), 0.25f) << "a waiting voice keeps its level";
    device->Stop(dropped);
    // No samples have arrived yet, so this Update must start nothing.
    device->Update();
    EXPECT_EQ(device->ChannelsPlaying(), 0);

    ASSERT_TRUE(tune->Fulfil(std::vector<std::int16_t>(8820, 1000)));
    ASSERT_TRUE(other->Fulfil(std::vector<std::int16_t>(8820, 1000)));
    // Paused after the samples are in, so that the pause is the only thing that can hold the music
    // back in the next Update.
    device->SetPaused(true);
    device->Update();
    EXPECT_EQ(device->ChannelsPlaying(), 0) << "not started while the app is suspended";
    device->SetPaused(false);
    device->Update();
    EXPECT_EQ(device->VoicesWaiting(), 0u);
    EXPECT_EQ(device->ChannelsPlaying(), 1) << "the stopped voice stays stopped";
    EXPECT_EQ(device->VoiceVolume(music), 0.25f) << "the same id goes on naming the voice";
    device->Stop(music);
    EXPECT_EQ(device->ChannelsPlaying(), 0);
    EXPECT_EQ(device->VoiceVolume(music), std::nullopt);
}
