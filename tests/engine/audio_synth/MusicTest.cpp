/*
 * Checks music from its JSON text to the finished samples. Parse turns text into a
 * MusicDefinition, RenderMusic renders that at kRate, and the tests measure the result: its
 * length, its loudness, where notes start and end, and how the loop joins up. Song supplies the
 * piece that most of them share, with its order and loop flag open to change; tests of exact
 * timing bring small pieces of their own. The error table calls the parser directly, because there
 * a failed parse is the expected result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/audio/synth/MusicRenderer.h"
#include "engine/audio/synth/NoteName.h"
#include "tests/engine/audio_synth/SignalProbe.h"

namespace engine::synth {
namespace {

using synthtest::Energy;

constexpr int kRate = 22050;  // halves the work; nothing here depends on the top octave

// Two bars of 4/4 at 120 bpm in sixteenths (0.125 s a step, 32 steps, 4 s a pass). The pad's
// last note is held to the final step and releases for 0.4 s across the end, so a loop that
// ignored the release would jump at the seam. Smooth waves only, so that any real step in the
// signal stands out.
std::string Song(const std::string& order = R"(["a"])", bool loop = true) {
    // The order is pasted in as JSON text, so a caller passes a whole array: ["a", "a"] plays the
    // pattern twice and makes an 8 s piece.
    return R"({
      "tempo": 120, "stepsPerBeat": 4, "volume": 0.9, "loop": )" +
           std::string(loop ? "true" : "false") + R"(,
      "instruments": {
        "pad":  { "voice": { "wave": "sine", "volume": 0.4,
                             "envelope": { "attack": 0.05, "decay": 0.4 } }, "pan": -0.3 },
        "bass": { "voice": { "wave": "triangle", "volume": 0.3,
                             "envelope": { "attack": 0.005, "decay": 0.05 } }, "pan": 0.2 },
        "tick": { "voice": { "wave": "sine", "volume": 0.2, "envelope": { "sustain": 0.01,
                             "decay": 0.03 }, "frequency": { "slide": -3 } }, "hold": false }
      },
      "patterns": {
        "a": {
          "pad":  "C4 - - - - - - - | E4 - - - - - - - | G4 - - - - - - - | E4 - - - - - - -",
          "bass": "C2 . C2 . G2 - . . | C2 . C2 . A2 - . . | G2 . G2 . D2 - . . | C2 . . . G1 - - -",
          "tick": "C6 . . . C6 . . . | C6 . . . C6 . . . | C6 . . . C6 . . . | C6 . . . C6 . . ."
        }
      },
      "order": )" +
           order + "}";
}

// A failed parse marks the test as failed but does not end it, since ASSERT cannot be used in a
// function that returns a value. The caller then goes on with an empty definition, so later
// failures may only follow from this one.
MusicDefinition Parse(const std::string& json) {
    auto parsed = ParseMusicDefinition(json, "music/Test.json");
    EXPECT_TRUE(parsed) << parsed.Error().ToString();
    return parsed ? std::move(parsed).Value() : MusicDefinition{};
}

// Takes stereo only, as the stride is fixed at 2: from L0 R0 L1 R1, channel 0 gives L0 L1 and
// channel 1 gives R0 R1. A mono signal passed in here would lose every second sample.
std::vector<float> Channel(const std::vector<float>& interleaved, int channel) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(channel); i < interleaved.size(); i += 2) {
        out.push_back(interleaved[i]);
    }
    return out;
}

TEST(MusicDefinition, ParsesInstrumentsPatternsNotesAndOrder) {
    const MusicDefinition music = Parse(Song(R"(["a", "a"])"));
    ASSERT_EQ(music.instruments.size(), 3u);
    // The instruments come out as bass, pad, tick whatever their order in the JSON, so index 1
    // below is the pad and index 2 the tick. Tracks refer to instruments by these indices.
    EXPECT_EQ(music.instruments[0].name, "bass");  // name order
    EXPECT_FALSE(music.instruments[2].hold);
    EXPECT_FLOAT_EQ(music.instruments[1].pan, -0.3f);
    ASSERT_EQ(music.patterns.size(), 1u);
    EXPECT_EQ(music.patterns[0].steps, 32);
    EXPECT_EQ(music.order, (std::vector<int>{0, 0}));
    // Two passes of 32 steps at 0.125 s each.
    EXPECT_DOUBLE_EQ(music.LengthSeconds(), 8.0);

    const Track& bass = music.patterns[0].tracks[0];
    ASSERT_EQ(bass.instrument, 0);
    // The track begins "C2 . C2 . G2 -", so its third note starts at step 4, counted from 0, and
    // the "-" stretches it to 2 steps.
    ASSERT_GE(bass.notes.size(), 3u);
    EXPECT_EQ(bass.notes[2].step, 4);  // "|" takes no time
    EXPECT_EQ(bass.notes[2].length, 2);
    EXPECT_EQ(bass.notes[2].note, *ParseNoteName("G2"));
    // The track ends in "G1 - - -": the note's own step and three that hold it.
    EXPECT_EQ(bass.notes.back().length, 4);
}

TEST(MusicDefinition, ParseErrorsNamePointerAndReason) {
    const std::string voice = R"({ "voice": { "wave": "sine" } })";
    // Puts a document together from its three sections, so that a case spells out only the part it
    // breaks. The default for the last section is a valid order.
    const auto song = [&](const std::string& instruments, const std::string& patterns,
                          const std::string& rest = R"("order": ["a"])") {
        return "{ \"instruments\": " + instruments + ", \"patterns\": " + patterns + ", " + rest + " }";
    };
    const std::string lead = "{ \"lead\": " + voice + " }";
    struct Case {
        std::string json;
        const char* pointer;
        const char* reason;
    };
    // Each case has one mistake, the JSON pointer to the place and a piece of the reason. Steps in
    // the messages count from 1, so the H4 in "C4 . H4" is step 3. A missing key is reported at
    // its parent: without "order" the pointer is empty, which means the whole document.
    const Case cases[] = {
        {song(lead, R"({ "a": { "drum": "C4" } })"), "/patterns/a/drum", "no instrument"},
        {song(lead, R"({ "a": { "lead": "C4 . H4" } })"), "/patterns/a/lead", "step 3 'H4'"},
        {song(lead, R"({ "a": { "lead": ". - C4" } })"), "/patterns/a/lead", "step 2 '-': '-' must follow a note"},
        {song(lead, R"({ "a": { "lead": "  " } })"), "/patterns/a/lead", "no steps"},
        {song(lead, R"({ "a": { "lead": ["C4"] } })"), "/patterns/a/lead", "must be a string"},
        {song("{ \"lead\": " + voice + ", \"pad\": " + voice + " }", R"({ "a": { "lead": "C4 .", "pad": "C4 . ." } })"),
         "/patterns/a/pad", "the tracks of a pattern must be equally long"},
        {song(lead, R"({ "a": { "lead": "C4" } })", R"("order": ["a", "b"])"), "/order/1", "must name a pattern"},
        {song(lead, R"({ "a": { "lead": "C4" } })", R"("order": [])"), "/order", "at least one"},
        {song(R"({ "lead": { "voice": { "envelope": { "decay": 99 } } } })", R"({ "a": { "lead": "C4" } })"),
         "/instruments/lead/voice/envelope/decay", "between 0 and 10"},
        {song(R"({ "lead": { "voice": { "frequency": { "start": 300 } } } })", R"({ "a": { "lead": "C4" } })"),
         "/instruments/lead/voice/frequency/start", "set by each note"},
        {song(R"({ "lead": { "volume": 0.5 } })", R"({ "a": { "lead": "C4" } })"), "/instruments/lead",
         "needs a \"voice\""},
        {song(R"({ "lead": { "voice": {}, "pan": 2 } })", R"({ "a": { "lead": "C4" } })"), "/instruments/lead/pan",
         "between -1 and 1"},
        {song(R"({ "lead": { "voice": {}, "hold": 1 } })", R"({ "a": { "lead": "C4" } })"), "/instruments/lead/hold",
         "true or false"},
        {song("{}", R"({ "a": { "lead": "C4" } })"), "/instruments", "at least one"},
        {song(lead, R"({ "a": { "lead": "C4" } })", R"("order": ["a"], "tempo": 0)"), "/tempo", "between 20 and 400"},
        {song(lead, R"({ "a": { "lead": "C4" } })", R"("order": ["a"], "tempi": 90)"), "/tempi", "unknown key"},
        {song(lead, R"({ "a": { "lead": "C4" } })", R"("loop": true)"), "", "needs \"order\""},
        // 16 steps at 20 bpm, one step a beat, is 48 s; thirteen passes exceed the limit.
        {song(lead, R"({ "a": { "lead": "C4 . . . . . . . . . . . . . . ." } })",
              R"("tempo": 20, "stepsPerBeat": 1,
                 "order": ["a","a","a","a","a","a","a","a","a","a","a","a","a"])"),
         "/order", "more than 600 seconds"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseMusicDefinition(c.json, "music/Bad.json");
        // Ends the test at the first case that parses, because there would be no error to read
        // below.
        ASSERT_FALSE(parsed) << c.json;
        EXPECT_EQ(parsed.Error().file, "music/Bad.json");
        // The pointer must match exactly, while the reason only has to contain the given words, so
        // the rest of a message can be reworded freely.
        EXPECT_EQ(parsed.Error().pointer, c.pointer) << c.json;
        EXPECT_NE(parsed.Error().reason.find(c.reason), std::string::npos) << c.json << " → " << parsed.Error().reason;
    }
}

TEST(MusicRenderer, LoopingClipIsExactlyOnePassAndDeterministic) {
    const MusicDefinition music = Parse(Song());
    const std::vector<float> stereo = RenderMusic(music, kRate, 2);
    // 2 channels * 4 s * 22050 is 176400 values. The pad's 0.4 s release adds nothing to the
    // length: a looping clip has to end exactly where its next pass begins.
    EXPECT_EQ(stereo.size(), 2u * 4u * kRate);
    // Compared without tolerance: a second render of the same definition must give equal samples,
    // so nothing may carry over from one call to the next.
    EXPECT_EQ(stereo, RenderMusic(music, kRate, 2));
    const std::vector<float> mono = RenderMusic(music, kRate, 1);
    EXPECT_EQ(mono.size(), 4u * kRate);
    EXPECT_TRUE(std::all_of(stereo.begin(), stereo.end(), [](float x) { return std::fabs(x) < 1.0f; }));
    // Silence would pass the checks above as well; this rules it out.
    EXPECT_GT(Energy(mono), 0.001);
    // Only mono and stereo are rendered; three channels give an empty result.
    EXPECT_TRUE(RenderMusic(music, kRate, 3).empty());
}

TEST(MusicRenderer, NonLoopingClipRingsOutAfterTheLastBar) {
    // Without a loop the release has no start to run into, so it is added at the end: 4.0 + 0.4 s,
    // about 97020 samples. The tolerance of 0.01 s is roughly 220 of them.
    const std::vector<float> mono = RenderMusic(Parse(Song(R"(["a"])", false)), kRate, 1);
    // The pad's 0.4 s release is the longest tail.
    EXPECT_NEAR(static_cast<double>(mono.size()) / kRate, 4.0 + 0.4, 0.01);
    // The clip must end near silence, or its end would be heard as a click.
    EXPECT_LT(std::fabs(mono.back()), 0.01f);
}

// A run that hears nothing knows its pieces' lengths without rendering them; a render asked to
// stop (the game going away) gives up with nothing rather than finishing.
TEST(MusicRenderer, LengthWithoutRenderingAndAStopGivesUp) {
    for (bool loop : {true, false}) {
        const MusicDefinition music = Parse(Song(R"(["a", "a"])", loop));
        // MusicFrames counts frames and RenderMusic returns single samples, hence the factor: the
        // looping piece has 8 * 22050 = 176400 frames, which is 352800 samples in stereo.
        for (int channels : {1, 2})
            EXPECT_EQ(MusicFrames(music, kRate, channels) * static_cast<std::size_t>(channels),
                      RenderMusic(music, kRate, channels).size())
                << "loop " << loop << ", channels " << channels;
        // The flag is already up before rendering starts, so the result must be empty and not a
        // part of the piece. The lowered flag shows that merely passing one changes no sample.
        const std::atomic<bool> stop{true}, go{false};
        EXPECT_TRUE(RenderMusicPcm16(music, kRate, 2, &stop).empty());
        EXPECT_EQ(RenderMusicPcm16(music, kRate, 2, &go), RenderMusicPcm16(music, kRate, 2));
    }
}

TEST(MusicRenderer, LoopSeamIsAsSmoothAsTheMusicAroundIt) {
    const MusicDefinition music = Parse(Song());
    for (int channels : {1, 2}) {
        const std::vector<float> clip = RenderMusic(music, kRate, channels);
        for (int channel = 0; channel < channels; ++channel) {
            const std::vector<float> s = channels == 1 ? clip : Channel(clip, channel);
            const std::size_t n = s.size();
            // The pad is still sounding at the end, so a seam would be a real jump.
            ASSERT_GT(std::fabs(s[n - 1]) + std::fabs(s[n - 2]) + std::fabs(s[n - 3]), 0.01f);
            // Continuing the slope of the last two samples must land on the first sample about
            // as well as it does anywhere inside the clip.
            double worstInside = 0.0;
            // Starts at 2 because a prediction needs two earlier samples: after 0.10 and 0.12 it
            // expects 0.14. Only neighbours inside the clip are compared, so a jump at the seam
            // cannot raise the bound it is measured against.
            for (std::size_t i = 2; i < n; ++i) {
                const double predicted = 2.0 * s[i - 1] - s[i - 2];
                worstInside = std::max(worstInside, std::fabs(s[i] - predicted));
            }
            // The same prediction carried round the loop, first from the last two samples to s[0],
            // then from the last and the first to s[1]. Both are needed because a break may lie in
            // the level or only in the slope.
            const double acrossSeam = std::fabs(s[0] - (2.0 * s[n - 1] - s[n - 2]));
            const double afterSeam = std::fabs(s[1] - (2.0 * s[0] - s[n - 1]));
            EXPECT_LE(acrossSeam, worstInside) << channels << " channels, channel " << channel;
            EXPECT_LE(afterSeam, worstInside) << channels << " channels, channel " << channel;
            // A fixed bound beside the relative ones: a click inside the clip would raise
            // worstInside and could hide a jump at the seam.
            EXPECT_LT(std::fabs(s[0] - s[n - 1]), 0.05) << channels << " channels";
        }
    }
}

// Playing the looping clip twice must be exactly the piece played twice in a row.
TEST(MusicRenderer, LoopedClipEqualsThePieceGoingRound) {
    // In the longer piece the tail of the first pass rings into the second, and the tail of the
    // second wraps to the start. In the short clip the only tail wraps onto its own start, so both
    // halves of the long one must match it.
    const std::vector<float> once = RenderMusic(Parse(Song(R"(["a"])")), kRate, 1);
    const std::vector<float> twice = RenderMusic(Parse(Song(R"(["a", "a"])")), kRate, 1);
    // Must hold before the comparison below, which wraps the index by the length of the short
    // clip.
    ASSERT_EQ(twice.size(), 2 * once.size());
    for (std::size_t i = 0; i < twice.size(); ++i) {
        // A small tolerance, not equality, since the two renders may round their sums differently.
        ASSERT_NEAR(twice[i], once[i % once.size()], 1e-5) << "sample " << i;
    }
}

TEST(MusicRenderer, NotesStartOnTheirStepAndPanSendsPartsToOneSide) {
    const auto music = Parse(R"({
      "tempo": 150, "stepsPerBeat": 2, "loop": false,
      "instruments": {
        "west": { "voice": { "wave": "sine", "envelope": { "sustain": 0.02, "decay": 0.01 } },
                  "pan": -1, "hold": false },
        "east": { "voice": { "wave": "sine", "envelope": { "sustain": 0.02, "decay": 0.01 } },
                  "pan": 1, "hold": false } },
      "patterns": { "p": { "west": ". . . A4 . . . .",
                           "east": ". . . . . . E5 ." } },
      "order": ["p"] })");
    const std::vector<float> stereo = RenderMusic(music, kRate, 2);
    const std::vector<float> left = Channel(stereo, 0);
    const std::vector<float> right = Channel(stereo, 1);
    // Gives the index of the first audible sample, or the length of the signal when there is none,
    // which would fail the position checks below.
    const auto firstSound = [](const std::vector<float>& s) {
        const auto found = std::find_if(s.begin(), s.end(), [](float x) { return std::fabs(x) > 1e-6f; });
        return static_cast<double>(found - s.begin());
    };
    // 60 / (150 * 2) is 0.2 s a step, or 4410 samples. The A4 follows three rests and starts at
    // 13230; the E5 follows six and starts at 26460.
    const double stepSamples = 60.0 / (150.0 * 2) * kRate;
    // Two samples of slack, because a sine starts at zero and may need a moment to pass the
    // threshold.
    EXPECT_NEAR(firstSound(left), 3 * stepSamples, 2.0);
    EXPECT_NEAR(firstSound(right), 6 * stepSamples, 2.0);
    // Each side hears its own part only.
    const auto eastStart = static_cast<std::size_t>(6 * stepSamples);
    EXPECT_GT(Energy(left), 0.001);
    // Exactly zero, not just quiet: a part panned fully to the right must leave nothing on the
    // left. The short A4 has long ended by then, and the 10 samples of margin take in the whole
    // start of the E5.
    EXPECT_EQ(Energy(left, eastStart - 10), 0.0);

    // Mono ignores the pan: both parts at full level.
    const std::vector<float> mono = RenderMusic(music, kRate, 1);
    // The cut just before the E5 leaves one part on each side of it, so each stretch of the mono
    // mix can be compared with the stereo side that carries the same part. Fully panned parts must
    // therefore be as loud there as in mono.
    EXPECT_NEAR(Energy(mono, 0, eastStart - 10), Energy(left, 0, eastStart - 10), 1e-9);
    EXPECT_NEAR(Energy(mono, eastStart - 10), Energy(right, eastStart - 10), 1e-9);
}

TEST(MusicRenderer, HeldNotesLastAsLongAsTheirSteps) {
    // Measures how long a track sounds by searching from the back for the last sample above 0.05.
    // The distance from there to rend() is that sample's index plus one, so silence gives 0. The
    // quiet end of the release falls below the threshold, which the tolerance of 0.03 s allows
    // for.
    const auto lengthOf = [](const char* track) {
        const auto music = Parse(std::string(R"({ "tempo": 60, "stepsPerBeat": 1, "loop": false,
          "instruments": { "organ": { "voice": { "wave": "square", "envelope": {
                                      "attack": 0.01, "decay": 0.1 } } } },
          "patterns": { "p": { "organ": ")") +
                                 track + R"(" } }, "order": ["p"] })");
        const std::vector<float> mono = RenderMusic(music, kRate, 1);
        const auto last = std::find_if(mono.rbegin(), mono.rend(), [](float x) { return std::fabs(x) > 0.05f; });
        return static_cast<double>(mono.rend() - last) / kRate;
    };
    EXPECT_NEAR(lengthOf("C4 . . ."), 1.0 + 0.1, 0.03);  // one beat of 1 s, then the release
    // Two dashes add two steps of 1 s to the note's own. The closing rest adds nothing, as only
    // the release may sound in it.
    EXPECT_NEAR(lengthOf("C4 - - ."), 3.0 + 0.1, 0.03);
}

}  // namespace
}  // namespace engine::synth
