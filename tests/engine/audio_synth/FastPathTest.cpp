// The synthesiser's fast paths (one loop per stage combination, notes two at a time, shared
// tables, the windowed mix, the vectorised conversions) against the plain renderer they
// replaced: every sample must come out exactly the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/synth/MusicRenderer.h"
#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/Synthesizer.h"
#include "tests/engine/audio_synth/PlainRenderer.h"

namespace engine::synth {
namespace {

using plain::PlainRenderMusic;
using plain::PlainSynthesize;

// The first sample where two renderings part, or -1 when they are the same.
long FirstDifference(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return static_cast<long>(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

SoundDefinition Tone(Waveform wave, float hz) {
    SoundDefinition d;
    d.wave = wave;
    d.frequency.start = hz;
    d.envelope = {0.01f, 0.12f, 0.3f, 0.08f};
    return d;
}

// Every waveform and every stage, alone and together, and the edges of the envelope.
std::vector<SoundDefinition> Voices() {
    std::vector<SoundDefinition> voices;
    for (Waveform w : {Waveform::Square, Waveform::Sawtooth, Waveform::Sine, Waveform::Triangle, Waveform::Noise}) {
        voices.push_back(Tone(w, 330.0f));
        SoundDefinition busy = Tone(w, 900.0f);  // every stage at once, sweeping
        busy.frequency.slide = -1.5f;
        busy.frequency.deltaSlide = 2.0f;
        busy.vibrato = {0.5f, 7.0f};
        busy.arpeggio = {5.0f, 0.05f};
        busy.retrigger.rate = 9.0f;
        busy.duty = {0.2f, 1.5f};
        busy.flanger = {2.0f, 5.0f};
        busy.lowPass = {3000.0f, -1.0f, 0.6f};
        busy.highPass = {150.0f, 0.5f, 0.2f};
        voices.push_back(busy);
    }
    SoundDefinition pad = Tone(Waveform::Sawtooth, 220.0f);  // the music's pads and leads
    pad.flanger = {3.0f, 1.0f};
    pad.lowPass = {1200.0f, 0.0f, 0.0f};
    voices.push_back(pad);
    SoundDefinition lead = Tone(Waveform::Square, 660.0f);
    lead.duty.start = 0.25f;
    lead.vibrato = {0.15f, 5.5f};
    lead.lowPass = {3500.0f, 0.0f, 0.0f};
    voices.push_back(lead);
    SoundDefinition fall = Tone(Waveform::Square, 800.0f);  // ends early, mid-block
    fall.frequency = {800.0f, 300.0f, -6.0f, 0.0f};
    voices.push_back(fall);
    SoundDefinition hat = Tone(Waveform::Noise, 4186.0f);  // a new noise value every sample
    hat.highPass = {7000.0f, 0.0f, 0.0f};
    hat.envelope = {0.0f, 0.004f, 0.0f, 0.035f};
    voices.push_back(hat);
    SoundDefinition punch = Tone(Waveform::Triangle, 110.0f);  // no attack, punchy hold
    punch.envelope = {0.0f, 0.05f, 0.8f, 0.0f};
    voices.push_back(punch);
    SoundDefinition blip = Tone(Waveform::Sine, 2000.0f);  // shorter than both declicks
    blip.envelope = {0.0f, 0.0f, 0.0f, 0.0012f};
    voices.push_back(blip);
    SoundDefinition hot = Tone(Waveform::Sawtooth, 150.0f);  // driven into the soft limiter
    hot.volume = 1.0f;
    hot.envelope.punch = 1.0f;
    hot.lowPass = {800.0f, 0.0f, 1.0f};
    voices.push_back(hot);
    return voices;
}

TEST(FastSynthesizer, RendersWhatThePlainPerSampleLoopRenders) {
    int index = 0;
    for (const SoundDefinition& d : Voices()) {
        for (int rate : {44100, 22050, 8000}) {
            const std::vector<float> expected = PlainSynthesize(d, rate);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(FirstDifference(Synthesize(d, rate), expected), -1)
                << "voice " << index << " (" << WaveformName(d.wave) << ") at " << rate << " Hz";
        }
        ++index;
    }
}

// Notes of one instrument share tables and render two at a time, lanes of one register; each
// must still be exactly the note rendered alone, whatever it is paired with and however warm
// the tables are.
TEST(InstrumentSynthesizer, NotesAreSynthesizeOfEachNoteAloneOrPaired) {
    const std::vector<InstrumentSynthesizer::NoteRequest> requests = {
        {220.0f, 0.5f}, {330.0f, 0.1f}, {262.0f, 0.5f}, {880.0f, 0.02f}, {147.0f, 1.1f}};
    for (const SoundDefinition& voice : Voices()) {
        InstrumentSynthesizer instrument(voice, 22050);
        const auto expect = [&](const InstrumentSynthesizer::NoteRequest& r) {
            SoundDefinition note = voice;
            note.frequency.start = r.frequency;
            note.envelope.sustain = r.sustain;
            return Synthesize(note, 22050);
        };
        for (int pass = 0; pass < 2; ++pass) {  // the second finds every table filled
            const std::vector<std::vector<float>> notes = instrument.Notes(requests);
            ASSERT_EQ(notes.size(), requests.size());
            for (std::size_t i = 0; i < requests.size(); ++i) {
                EXPECT_EQ(FirstDifference(notes[i], expect(requests[i])), -1)
                    << WaveformName(voice.wave) << " note " << i << ", pass " << pass;
            }
        }
        EXPECT_EQ(FirstDifference(instrument.Note(523.0f, 0.3f), expect({523.0f, 0.3f})), -1);
    }
}

MusicDefinition Parse(const std::string& json) {
    auto parsed = ParseMusicDefinition(json, "music/Test.json");
    EXPECT_TRUE(parsed) << parsed.Error().ToString();
    return parsed ? std::move(parsed).Value() : MusicDefinition{};
}

// A short loop whose tails run past its end more than once (the pad's 2.5 s release on a
// 1 s pass), notes ending early, panned and centred parts, repeated and held notes.
std::string Piece(bool loop) {
    return R"({
      "tempo": 240, "stepsPerBeat": 2, "volume": 0.7, "loop": )" +
           std::string(loop ? "true" : "false") + R"(,
      "instruments": {
        "pad":  { "voice": { "wave": "sawtooth", "volume": 0.3,
                             "envelope": { "attack": 0.02, "decay": 2.5 },
                             "flanger": { "offset": 3, "sweep": 1 }, "lowPass": { "cutoff": 1500 } },
                  "pan": -0.6 },
        "lead": { "voice": { "wave": "square", "volume": 0.2, "duty": { "start": 0.25 },
                             "envelope": { "attack": 0.01, "decay": 0.1 },
                             "vibrato": { "depth": 0.2, "speed": 6 } }, "pan": 0.4 },
        "kick": { "voice": { "wave": "sine", "volume": 0.9,
                             "envelope": { "sustain": 0.02, "punch": 0.6, "decay": 0.15 },
                             "frequency": { "slide": -5, "min": 40 } }, "hold": false },
        "hat":  { "voice": { "wave": "noise", "seed": 5, "volume": 0.15,
                             "envelope": { "sustain": 0.004, "decay": 0.03 },
                             "highPass": { "cutoff": 6000 } }, "hold": false }
      },
      "patterns": {
        "a": {
          "pad":  "C4 - - - E4 - - -",
          "lead": "E5 - G5 . C6 - - .",
          "kick": "C2 . . . C2 . C2 .",
          "hat":  "C8 C8 C8 C8 C8 C8 C8 C8"
        }
      },
      "order": ["a", "a"]
    })";
}

TEST(MusicRenderer, WindowedMixIsExactlyWholeNotesMixedInOrder) {
    for (bool loop : {true, false}) {
        const MusicDefinition music = Parse(Piece(loop));
        for (int channels : {1, 2}) {
            const std::vector<float> expected = PlainRenderMusic(music, 22050, channels);
            ASSERT_FALSE(expected.empty());
            const std::vector<float> made = RenderMusic(music, 22050, channels);
            EXPECT_EQ(FirstDifference(made, expected), -1)
                << (loop ? "looping" : "not looping") << ", " << channels << " channels";
            std::vector<std::int16_t> converted(made.size());
            ConvertToPcm16(made, converted.data());
            EXPECT_EQ(RenderMusicPcm16(music, 22050, channels), converted);
        }
        if (loop) {
            EXPECT_EQ(PassFrames(music, 22050) * 2, RenderMusic(music, 22050, 2).size());
        }
    }
}

TEST(ConvertToPcm16, RoundsHalvesAwayFromZeroClampsAndSilencesNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float step = 1.0f / 32767.0f;
    // Eleven values, so both the eight-wide loop and the rest take some.
    const std::vector<float> in = {0.0f, -0.0f,       1.0f,         -1.0f,       2.5f,        -inf,
                                   nan,  0.5f * step, -0.5f * step, 1.5f * step, 0.49f * step};
    const std::vector<std::int16_t> expected = {0, 0, 32767, -32767, 32767, -32767, 0, 1, -1, 2, 0};
    std::vector<std::int16_t> out(in.size());
    ConvertToPcm16(in, out.data());
    EXPECT_EQ(out, expected);
    // Any stretch of a long run converts as each of its samples does alone.
    std::vector<float> run;
    for (int i = -40000; i <= 40000; i += 7) run.push_back(static_cast<float>(i) * 0.5f * step);
    std::vector<std::int16_t> all(run.size());
    ConvertToPcm16(run, all.data());
    for (std::size_t i = 0; i < run.size(); ++i) {
        std::int16_t one = 0;
        ConvertToPcm16({&run[i], 1}, &one);
        ASSERT_EQ(all[i], one) << run[i];
    }
}

TEST(SoftLimitAll, LimitsEverySampleAsSoftLimitDoes) {
    // Loud samples and NaN in some chunks, none in others, around the knee in between.
    std::vector<float> samples;
    for (int i = 0; i < 1000; ++i) samples.push_back(0.7f * std::sin(0.05f * static_cast<float>(i)));
    samples[130] = 0.81f;
    samples[131] = -0.8000001f;
    samples[500] = std::numeric_limits<float>::quiet_NaN();
    samples[777] = -7.0f;
    samples[900] = kSoftKnee;
    std::vector<float> expected = samples;
    for (float& s : expected) s = SoftLimit(s);
    SoftLimitAll(samples);
    EXPECT_EQ(FirstDifference(samples, expected), -1);
}

}  // namespace
}  // namespace engine::synth
