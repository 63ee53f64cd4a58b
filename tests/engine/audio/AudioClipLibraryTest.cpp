// Clips by resource path: made once, shared, and every bad path or file a null clip with a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/log/Log.h"

using engine::AudioClipLibrary;
using testing_audio::FixtureRoot;

namespace {
// Counts lines, so a fragment found twice on one line counts once. The logger is shared by the
// whole process, so callers clear it first when the number matters.
int LinesContaining(const std::string& fragment) {
    int n = 0;
    for (const std::string& line : engine::Logger::Get().Lines())
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}
}  // namespace

// One file gives one clip: the later loads must return the same pointer, with FilesMade still at
// 1.
TEST(AudioClipLibrary, SynthesisesADefinitionOnceAndSharesIt) {
    AudioClipLibrary lib(FixtureRoot());
    engine::ClipPtr beep = lib.Load("Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->Name(), "Beep");
    EXPECT_EQ(beep->Channels(), 1);
    EXPECT_EQ(beep->SampleRate(), 44100);
    EXPECT_EQ(beep->Frames(), 11025u);  // 0.1 s sustain + 0.15 s decay
    // The clip holds sound, not silence: the definition's 0.4 volume shows in the samples.
    int peak = 0;
    // The sample is widened to int before abs, since the magnitude of the lowest value, -32768,
    // does not fit in 16 bits.
    for (std::int16_t s : beep->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The bound is about 9830, under the 13107 that a volume of 0.4 allows, which leaves room for
    // the envelope and the waveform.
    EXPECT_GT(peak, 0.3 * 32767);

    EXPECT_EQ(lib.Load("Beep"), beep);
    EXPECT_EQ(lib.Load("Beep.json"), beep) << "two names of one file share its clip";
    EXPECT_EQ(lib.FilesMade(), 1u);
}

TEST(AudioClipLibrary, MusicDefinitionRendersInStereo) {
    AudioClipLibrary lib(FixtureRoot());
    engine::ClipPtr tune = lib.Load("music/Tune");
    ASSERT_NE(tune, nullptr);
    EXPECT_EQ(tune->Channels(), 2);
    EXPECT_NEAR(tune->LengthSeconds(), 1.0, 1e-4);  // a looping piece is exactly one pass
    // Panned right: the right channel carries more of the lead than the left.
    double left = 0, right = 0;
    const auto s = tune->Samples();
    // Samples are interleaved left, right, left, right. Magnitudes are summed because signed
    // samples would largely cancel out.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        left += std::abs(s[i]);
        right += std::abs(s[i + 1]);
    }
    EXPECT_GT(right, left);
}

// A bare name is looked for as a definition and also as a .wav or .ogg, so its message mentions
// all three; a name with an extension gets a message about that file. In "music/../../outside" the
// first ".." only undoes "music" and the second leaves the root.
TEST(AudioClipLibrary, BadPathsAndFilesGiveNullWithTheReasonLoggedOnce) {
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"Nothing", "sound 'Nothing' not found: fixtures/sounds/Nothing.json does not exist (nor a .wav or .ogg"},
        {"Nothing.wav", "fixtures/sounds/Nothing.wav does not exist"},
        {"Broken", "fixtures/sounds/Broken.json: /envelope/decay: must be between 0 and 10"},
        {"../resources/Speaker", "refused: the path leaves the content root"},
        {"music/../../outside", "refused: the path leaves the content root"},
        {"/etc/passwd", "refused: the path is absolute"},
        {"", "refused: the path is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh library and a cleared log keep the failures of earlier cases out of the count.
        AudioClipLibrary lib(FixtureRoot());
        engine::Logger::Get().Clear();
        EXPECT_EQ(lib.Load(c.path), nullptr);
        EXPECT_EQ(lib.Load(c.path), nullptr);
        EXPECT_EQ(LinesContaining(c.reason), 1) << "the reason is logged once, with the file";
        std::string error;
        // Although the failure has already been logged, a caller that passes a string still gets
        // the full reason.
        EXPECT_EQ(lib.Load(c.path, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClipLibrary, RecordedFileStandsInForAMissingDefinition) {
    testing_audio::ScratchDir root;
    std::vector<std::int16_t> samples;
    for (int i = 0; i < 2205; ++i) {  // 0.1 s of stereo at 22.05 kHz, left and right differ
        // The largest i is 2204, giving 15428 and -6612, both within 16 bits, so no value wraps.
        samples.push_back(static_cast<std::int16_t>(i * 7));
        samples.push_back(static_cast<std::int16_t>(-i * 3));
    }
    testing_audio::WriteFile(root.Path() / "sounds/music/Take.wav", testing_audio::WavBytes(22050, 2, samples));
    // Starts with the RIFF tag but ends after seven bytes, so neither the extension nor the tag is
    // enough to be accepted.
    testing_audio::WriteFile(root.Path() / "sounds/Junk.wav", {'R', 'I', 'F', 'F', 1, 2, 3});

    AudioClipLibrary lib(root.Path());
    engine::ClipPtr take = lib.Load("music/Take");
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->SampleRate(), 22050);  // kept at the file's rate
    EXPECT_EQ(take->Channels(), 2);
    // Samples is called once for each end, which works only because both calls refer to the same
    // stored samples.
    EXPECT_EQ(std::vector<std::int16_t>(take->Samples().begin(), take->Samples().end()), samples);
    EXPECT_EQ(lib.Load("music/Take.wav"), take);

    std::string error;
    EXPECT_EQ(lib.Load("Junk", error), nullptr);
    EXPECT_NE(error.find("/sounds/Junk.wav: not a readable WAV file"), std::string::npos) << error;
}

// Without a decoder a compressed file is a failed load with a reason; with one, the library passes
// on the bytes and takes the clip it gets back.
TEST(AudioClipLibrary, CompressedFileNeedsTheBackendsDecoder) {
    testing_audio::ScratchDir root;
    testing_audio::WriteFile(root.Path() / "sounds/Theme.ogg", {'O', 'g', 'g', 'S'});
    AudioClipLibrary lib(root.Path());
    std::string error;
    EXPECT_EQ(lib.Load("Theme", error), nullptr);
    EXPECT_NE(error.find("need a sound device to decode"), std::string::npos) << error;

    AudioClipLibrary decoding(root.Path());
    std::size_t bytesSeen = 0;
    // This decoder ignores the content of the bytes and returns four samples in two channels,
    // hence the two frames expected below. The byte count shows that the whole four-byte file was
    // handed over.
    decoding.SetDecoder([&](std::span<const std::uint8_t> bytes, std::string name, std::string& why) {
        bytesSeen = bytes.size();
        return engine::AudioClip::Create(std::move(name), 44100, 2, {1, 2, 3, 4}, why);
    });
    engine::ClipPtr theme = decoding.Load("Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(bytesSeen, 4u);
    EXPECT_EQ(theme->Name(), "Theme");
    EXPECT_EQ(theme->Frames(), 2u);
}

// Each row breaks one rule: three samples fill a whole frame of three channels, leaving just the
// channel count at fault, while three samples in two channels make one and a half frames.
TEST(AudioClip, RefusesShapesNoDeviceCanPlay) {
    struct Case {
        int rate;
        int channels;
        std::vector<std::int16_t> samples;
        const char* reason;
    };
    const Case cases[] = {
        {44100, 3, {1, 2, 3}, "1 or 2 channels"},
        {100, 1, {1}, "sample rate 100 Hz is outside"},
        {44100, 1, {}, "no samples"},
        {44100, 2, {1, 2, 3}, "whole number of frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::AudioClip::Create("x", c.rate, c.channels, c.samples, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A pending clip knows its rate, channels and frame count from the start, and Fulfil brings the
// samples later. The promise here is 3 frames of 2 channels, so exactly 6 samples.
TEST(AudioClip, PendingClipHasItsShapeAtOnceAndTakesItsSamplesOnce) {
    std::string error;
    const auto clip = engine::AudioClip::Pending("music/Long", 44100, 2, 3, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Frames(), 3u);
    EXPECT_NEAR(clip->LengthSeconds(), 3.0 / 44100, 1e-12);
    EXPECT_FALSE(clip->Ready());
    EXPECT_TRUE(clip->Samples().empty());
    // Refusing four samples must leave the clip pending, or the correct call after it could not
    // succeed.
    EXPECT_FALSE(clip->Fulfil({1, 2, 3, 4})) << "two frames are not the three promised";
    EXPECT_FALSE(clip->Ready());
    EXPECT_TRUE(clip->Fulfil({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(clip->Ready());
    EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()),
              (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(clip->Fulfil({7, 7, 7, 7, 7, 7})) << "samples arrive once";
    EXPECT_EQ(clip->Samples()[0], 1);

    const auto made = engine::AudioClip::Create("Beep", 44100, 1, {5}, error);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Ready());
    EXPECT_FALSE(made->Fulfil({6})) << "a finished clip is not pending";
    EXPECT_EQ(engine::AudioClip::Pending("x", 44100, 3, 10, error), nullptr);
    EXPECT_NE(error.find("1 or 2 channels"), std::string::npos) << error;
    EXPECT_EQ(engine::AudioClip::Pending("x", 44100, 2, 0, error), nullptr);
}

TEST(AudioClipLibrary, LongMusicArrivesFromTheBackgroundWithTheSamplesItWouldHaveHadAtOnce) {
    AudioClipLibrary now(FixtureRoot());
    // With an infinite bar no clip counts as long, so this library renders inside Load and gives
    // the samples to compare with.
    now.SetBackgroundSeconds(std::numeric_limits<double>::infinity());
    const engine::ClipPtr made = now.Load("music/Tune");
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->Ready());

    AudioClipLibrary later(FixtureRoot());
    later.SetBackgroundSeconds(0.5);  // the one-second fixture counts as long
    const engine::ClipPtr pending = later.Load("music/Tune");
    // Whether the clip is still unready is not checked, because the worker may already have
    // finished by now.
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->Frames(), made->Frames()) << "the length is final before any sample";
    EXPECT_EQ(pending->Channels(), 2);
    EXPECT_EQ(later.Load("music/Tune"), pending);
    // Blocks until the rendering is done; the samples cannot be compared before that.
    later.WaitUntilReady();
    ASSERT_TRUE(pending->Ready());
    EXPECT_TRUE(std::equal(pending->Samples().begin(), pending->Samples().end(), made->Samples().begin(),
                           made->Samples().end()));

    // Short effects never wait, however low the bar.
    const engine::ClipPtr beep = later.Load("Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_TRUE(beep->Ready());
}

TEST(AudioClipLibrary, GoingAwayWhileMusicRendersStopsTheWorkerBeforeItReturns) {
    // Declared outside the block, so the clips outlive the library that was rendering them.
    engine::ClipPtr first, second;
    {
        AudioClipLibrary lib(FixtureRoot());
        lib.SetBackgroundSeconds(0.5);
        first = lib.Load("music/Tune");
        second = lib.Load("music/Tune.json");
        ASSERT_NE(first, nullptr);
    }
    EXPECT_EQ(first, second);
    // Rendered before the library went, or dropped and silent for good: nothing writes to the
    // clip once the library is gone.
    const bool readyWhenGone = first->Ready();
    // The wait gives a worker that was still running time to finish and show up as a changed
    // Ready. It can expose such a write but not prove that none will come.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(first->Ready(), readyWhenGone);
}

// A run that hears nothing measures every clip instead of making it: each shipped sound and
// piece must come out with the same shape and length either way, or runs with and without
// sound would part.
TEST(AudioClipLibrary, MeasuredClipsHaveTheLengthsOfMadeOnes) {
    // Uses the shipped content instead of the fixtures. The macro has to expand to a string
    // literal, which is joined with "/content" at compile time.
    const std::filesystem::path content = MOKIRI_SOURCE_DIR "/content";
    AudioClipLibrary made(content), measured(content);
    made.SetBackgroundSeconds(std::numeric_limits<double>::infinity());
    measured.SetPrepareSamples(false);
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "sounds")) {
        if (entry.path().extension() != ".json") continue;
        // Turns a file such as sounds/music/X.json into "music/X", the form in which Load takes
        // paths.
        std::string path = std::filesystem::relative(entry.path(), content / "sounds").replace_extension().string();
        SCOPED_TRACE(path);
        const engine::ClipPtr a = made.Load(path), b = measured.Load(path);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Frames(), a->Frames());
        EXPECT_EQ(b->Channels(), a->Channels());
        EXPECT_EQ(b->SampleRate(), a->SampleRate());
        EXPECT_EQ(b->Name(), a->Name());
        EXPECT_FALSE(a->Samples().empty());
        ++clips;
    }
    // If the loop found no definitions it would pass without checking anything, so at least 41 are
    // required.
    EXPECT_GT(clips, 40);
}
