/*
 * Renders short sounds and checks measurable properties of the samples instead of comparing them
 * with stored audio. Most tests start from Tone, a bare waveform at one pitch, change the one
 * stage under test and compare energy, zero crossings or length over chosen windows. Busy switches
 * on many stages together for the determinism and length tests. Windows are sample indices, so
 * seconds are multiplied by the rate, and several of them skip the start, where fades and filling
 * delays would disturb the measurement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/synth/Synthesizer.h"
#include "tests/engine/audio_synth/SignalProbe.h"

namespace engine::synth {
namespace {

using synthtest::Energy;
using synthtest::ZeroCrossingHz;

// The windows below are computed with this rate, so the calls that rely on the default rate of
// Synthesize need that default to agree with it.
constexpr int kRate = 44100;

// The envelope is filled in the order attack, sustain, punch, decay. With only sustain set, the
// sound holds one level for its whole length, apart from the short fades at its ends.
SoundDefinition Tone(Waveform wave, float hz, float seconds) {
    SoundDefinition d;
    d.wave = wave;
    d.frequency.start = hz;
    d.envelope = {0.0f, seconds, 0.0f, 0.0f};
    return d;
}

// Touches every stage of the voice, so a nondeterministic stage anywhere would show.
SoundDefinition Busy() {
    // The 0.3 seconds given here are replaced by the next line, which makes the sound 0.02 + 0.1 +
    // 0.2 = 0.32 seconds long. The retrigger period of 1/9 second is a little longer than the
    // arpeggio delay of 0.1, so the arpeggio gets its turn before each restart.
    SoundDefinition d = Tone(Waveform::Noise, 900.0f, 0.3f);
    d.envelope = {0.02f, 0.1f, 0.5f, 0.2f};
    d.frequency.slide = -1.5f;
    d.frequency.deltaSlide = 2.0f;
    d.vibrato = {0.5f, 7.0f};
    d.arpeggio = {5.0f, 0.1f};
    d.retrigger.rate = 9.0f;
    d.flanger = {2.0f, 5.0f};
    d.lowPass = {3000.0f, -1.0f, 0.6f};
    d.highPass = {150.0f, 0.5f, 0.2f};
    return d;
}

// Samples are compared for exact equality, with no tolerance, because the same definition must
// give bit-identical output. The seed is the only difference in the second comparison, so the
// noise must depend on it.
TEST(Synthesizer, SameDefinitionGivesSameSamplesAndTheSeedChangesTheNoise) {
    const SoundDefinition d = Busy();
    const std::vector<float> first = Synthesize(d);
    EXPECT_EQ(first, Synthesize(d));
    SoundDefinition reseeded = d;
    reseeded.seed = d.seed + 1;
    EXPECT_NE(first, Synthesize(reseeded));
}

// Attack, sustain and decay are summed before rounding, since rounding each part could drift by a
// sample. The last case is 0.00005 s at 8000 Hz, or 0.4 samples, which rounds to an empty sound.
TEST(Synthesizer, LengthIsTheEnvelopeInWholeSamples) {
    struct Case {
        float attack, sustain, decay;
        int rate;
    };
    for (const Case& c :
         {Case{0.0f, 0.1f, 0.2f, 44100}, Case{0.25f, 0.0f, 0.0f, 44100}, Case{0.01f, 0.333f, 0.5f, 22050},
          Case{1.0f, 2.0f, 3.0f, 48000}, Case{0.0f, 0.0f, 0.00005f, 8000}}) {
        SoundDefinition d;
        d.envelope = {c.attack, c.sustain, 0.0f, c.decay};
        const double expected = std::round((c.attack + c.sustain + c.decay) * c.rate);
        EXPECT_EQ(static_cast<double>(Synthesize(d, c.rate).size()), expected)
            << c.attack << " " << c.sustain << " " << c.decay << " @" << c.rate;
    }
}

// Each phase lasts 0.2 seconds and the windows keep away from the joints. For a straight ramp the
// squared gain averages about 0.02 over the first quarter of the attack and 0.77 over the last, a
// ratio near 37, so the factor of 10 leaves room.
TEST(Synthesizer, EnvelopeRisesHoldsAndFalls) {
    SoundDefinition d = Tone(Waveform::Sine, 1000.0f, 0.0f);
    d.envelope = {0.2f, 0.2f, 0.0f, 0.2f};
    const std::vector<float> s = Synthesize(d, kRate);
    const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * kRate); };
    const double earlyAttack = Energy(s, at(0.0), at(0.05));
    const double lateAttack = Energy(s, at(0.15), at(0.2));
    const double hold = Energy(s, at(0.25), at(0.35));
    const double lateDecay = Energy(s, at(0.55), at(0.6));
    EXPECT_LT(earlyAttack, lateAttack / 10.0);
    EXPECT_NEAR(hold, 0.5 * 0.5 * 0.5, 0.005);  // sine at volume 0.5: mean square 0.125
    EXPECT_LT(lateDecay, hold / 20.0);
}

// Punch 1 doubles the level at the start of the hold, which is four times the energy. It fades
// during the first 2000 samples, so 2.5 is asked for. Volume 0.3 peaks at 0.6, below full scale,
// so limiting does not hide the difference.
TEST(Synthesizer, PunchStartsTheHoldLouder) {
    SoundDefinition d = Tone(Waveform::Sine, 1000.0f, 0.4f);
    d.volume = 0.3f;
    d.envelope.punch = 1.0f;
    const std::vector<float> s = Synthesize(d, kRate);
    EXPECT_GT(Energy(s, 0, 2000), 2.5 * Energy(s, s.size() - 2000));
}

TEST(Synthesizer, EveryWaveformIsAudibleAndInsideFullScaleEvenWhenDrivenHot) {
    for (Waveform wave : {Waveform::Square, Waveform::Sawtooth, Waveform::Sine, Waveform::Triangle, Waveform::Noise}) {
        SoundDefinition d = Tone(wave, 330.0f, 0.3f);
        d.volume = 1.0f;
        d.envelope.punch = 1.0f;  // twice full scale at the start: the limiter must hold it
        const std::vector<float> s = Synthesize(d, kRate);
        ASSERT_FALSE(s.empty());
        // The comparison is by magnitude, so a peak on the negative side counts as well.
        const float peak = std::fabs(
            *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        EXPECT_GT(peak, 0.5f) << WaveformName(wave);
        EXPECT_LT(peak, 1.0f) << WaveformName(wave);
        EXPECT_GT(Energy(s), 0.05) << WaveformName(wave);
        // Faded ends: a clip never starts or stops with a step.
        EXPECT_LT(std::fabs(s.front()), 0.05f) << WaveformName(wave);
        EXPECT_LT(std::fabs(s.back()), 0.05f) << WaveformName(wave);
    }
}

// The expected pitch is the one at the middle of the window, where a moving pitch roughly equals
// its average. Slide is in octaves per second: at 0.5 s a slide of 1 has moved half an octave.
// deltaSlide 2 has moved 2 * 0.5 * 0.5 / 2 = 0.25 octaves by then.
TEST(Synthesizer, PitchFollowsSlideArpeggioVibratoAndRetrigger) {
    struct Case {
        const char* name;
        SoundDefinition d;
        double from, to, expectedHz;
    };
    auto with = [](auto change) {
        SoundDefinition d = Tone(Waveform::Sine, 440.0f, 1.0f);
        change(d);
        return d;
    };
    // Vibrato {12, 1} swings 12 semitones once a second, so the crest is at 0.25 s and the trough
    // at 0.75 s. Retrigger rate 2 restarts at 0.5 s. The middle of the last window is 0.03 s
    // later, and a slide of 2 gives 0.06 octaves; without the restart it would be over an octave
    // up.
    const Case cases[] = {
        {"plain", with([](SoundDefinition&) {}), 0.1, 0.5, 440.0},
        {"slide up one octave per second", with([](SoundDefinition& d) { d.frequency.slide = 1; }), 0.45, 0.55,
         440.0 * std::exp2(0.5)},
        {"slide down", with([](SoundDefinition& d) { d.frequency.slide = -1; }), 0.45, 0.55, 440.0 * std::exp2(-0.5)},
        {"delta slide accelerates", with([](SoundDefinition& d) { d.frequency.deltaSlide = 2; }), 0.48, 0.52,
         440.0 * std::exp2(0.25)},
        {"arpeggio after its delay", with([](SoundDefinition& d) {
             d.arpeggio = {12, 0.2f};
         }),
         0.3, 0.6, 880.0},
        {"arpeggio not before", with([](SoundDefinition& d) {
             d.arpeggio = {12, 0.5f};
         }),
         0.1, 0.45, 440.0},
        {"vibrato crest", with([](SoundDefinition& d) {
             d.vibrato = {12, 1};
         }),
         0.235, 0.265, 880.0},
        {"vibrato trough", with([](SoundDefinition& d) {
             d.vibrato = {12, 1};
         }),
         0.735, 0.765, 220.0},
        {"retrigger restarts the slide", with([](SoundDefinition& d) {
             d.frequency.slide = 2;
             d.retrigger.rate = 2;
         }),
         0.5, 0.56, 440.0 * std::exp2(0.06)},
    };
    for (const Case& c : cases) {
        const double hz = ZeroCrossingHz(Synthesize(c.d, kRate), kRate, c.from, c.to);
        // The tolerance is tight for short windows. The vibrato trough holds about 13 crossings,
        // 0.03 s at 220 Hz, so one more or fewer shifts the estimate by over 7 percent and fails.
        EXPECT_NEAR(hz / c.expectedHz, 1.0, 0.04) << c.name << ": " << hz << " Hz";
    }
}

TEST(Synthesizer, FallingBelowMinimumFrequencyEndsTheSoundEarly) {
    SoundDefinition d = Tone(Waveform::Square, 880.0f, 1.0f);
    d.frequency.slide = -4.0f;  // 880 → 220 Hz in half a second
    d.frequency.min = 220.0f;
    const std::vector<float> s = Synthesize(d, kRate);
    // The pitch meets the minimum at 0.5 s, and the extra 0.005 s is a short fade-out, so the
    // early end does not click.
    EXPECT_NEAR(static_cast<double>(s.size()) / kRate, 0.5 + 0.005, 0.002);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

// A run that plays nothing measures its clips without making them; the length must be the one
// the samples would have, to the sample, or replays made with and without sound would part.
TEST(Synthesizer, LengthWithoutSamplesIsTheRenderedLength) {
    std::vector<std::pair<const char*, SoundDefinition>> cases;
    cases.emplace_back("busy", Busy());
    SoundDefinition fall = Tone(Waveform::Square, 880.0f, 1.0f);
    fall.frequency.slide = -4.0f;
    fall.frequency.min = 220.0f;
    cases.emplace_back("slide below the minimum", fall);
    SoundDefinition accelerating = fall;
    // The pitch rises first and then turns: 0.5t - 4.5t² octaves reaches -2, which is 220 Hz, at
    // about 0.72 s. The length has to come from the later crossing, not from the initial
    // direction.
    accelerating.frequency.slide = 0.5f;
    accelerating.frequency.deltaSlide = -9.0f;
    cases.emplace_back("slide turning down", accelerating);
    // From 880 Hz at one octave per second, 600 Hz is reached after about 0.55 s. Rate 3 restarts
    // every 0.33 s, so the minimum is never met; rate 1.5 restarts at 0.67 s, too late to prevent
    // it.
    SoundDefinition retriggered = fall;
    retriggered.frequency.slide = -1.0f;
    retriggered.frequency.min = 600.0f;
    retriggered.retrigger.rate = 3.0f;
    cases.emplace_back("retriggered before the minimum", retriggered);
    retriggered.retrigger.rate = 1.5f;
    cases.emplace_back("minimum before the retrigger", retriggered);
    SoundDefinition above = Tone(Waveform::Sine, 300.0f, 0.2f);
    above.frequency.min = 400.0f;  // starts below its minimum
    cases.emplace_back("starts below the minimum", above);
    SoundDefinition rising = Busy();
    rising.frequency.min = 100.0f;
    rising.frequency.slide = 2.0f;
    cases.emplace_back("rising, never below", rising);
    for (int rate : {8000, 44100, 48000})
        for (const auto& [name, d] : cases)
            EXPECT_EQ(SynthesizedLength(d, rate), Synthesize(d, rate).size()) << name << " @" << rate;
    EXPECT_EQ(SynthesizedLength(Busy(), 100), 0u);  // an unsupported rate makes nothing
}

TEST(Synthesizer, DutySetsTheShareOfTheSquareSpentHigh) {
    for (float duty : {0.125f, 0.25f, 0.5f, 0.75f}) {
        SoundDefinition d = Tone(Waveform::Square, 100.0f, 0.5f);
        d.duty.start = duty;
        const std::vector<float> s = Synthesize(d, kRate);
        const auto high = std::count_if(s.begin(), s.end(), [](float x) { return x > 0.0f; });
        // One period is 441 samples, so being a sample off per period changes the share by about
        // 0.002, well inside the tolerance.
        EXPECT_NEAR(static_cast<double>(high) / s.size(), duty, 0.01) << duty;
    }
    SoundDefinition swept = Tone(Waveform::Square, 100.0f, 0.5f);
    swept.duty = {0.1f, 1.6f};  // 0.1 → 0.9 over the half second
    const std::vector<float> s = Synthesize(swept, kRate);
    const auto highIn = [&](std::size_t first, std::size_t last) {
        return std::count_if(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last),
                             [](float x) { return x > 0.0f; });
    };
    // 2205 samples are five whole periods, so no partial cycle skews the count. The duty averages
    // about 0.14 in the first window and 0.86 in the last, a ratio near 6 where 3 is required.
    EXPECT_LT(highIn(0, 2205), highIn(s.size() - 2205, s.size()) / 3);
}

TEST(Synthesizer, FiltersAttenuateBeyondTheirCutoff) {
    SoundDefinition white = Tone(Waveform::Noise, 15000.0f, 0.5f);  // redrawn every sample
    SoundDefinition lowPassed = white;
    lowPassed.lowPass.cutoff = 500.0f;
    EXPECT_LT(Energy(Synthesize(lowPassed)), 0.1 * Energy(Synthesize(white)));

    SoundDefinition bass = Tone(Waveform::Sine, 200.0f, 0.5f);
    SoundDefinition highPassed = bass;
    highPassed.highPass.cutoff = 5000.0f;
    EXPECT_LT(Energy(Synthesize(highPassed)), 0.01 * Energy(Synthesize(bass)));

    // Well inside the pass band a filter leaves the level alone.
    SoundDefinition passing = bass;
    passing.lowPass.cutoff = 5000.0f;
    EXPECT_NEAR(Energy(Synthesize(passing)) / Energy(Synthesize(bass)), 1.0, 0.05);
}

TEST(Synthesizer, SweepingLowPassOpensOverTime) {
    SoundDefinition d = Tone(Waveform::Noise, 15000.0f, 1.0f);
    d.lowPass = {200.0f, 6.0f, 0.0f};  // 200 Hz → 12.8 kHz
    const std::vector<float> s = Synthesize(d, kRate);
    // Both windows cover about 0.2 s, and the first one skips 10 ms at the start. Energy is a
    // mean, so their slightly different sizes do not matter.
    EXPECT_GT(Energy(s, s.size() - 8820), 5.0 * Energy(s, 441, 8820));
}

// The tone sits exactly on the cutoff, where resonance acts most. Four times the energy is twice
// the amplitude.
TEST(Synthesizer, ResonanceEmphasisesTheCutoff) {
    SoundDefinition d = Tone(Waveform::Sine, 1000.0f, 0.5f);
    d.volume = 0.1f;  // quiet enough that the limiter stays out of the comparison
    d.lowPass.cutoff = 1000.0f;
    const double plain = Energy(Synthesize(d));
    d.lowPass.resonance = 0.9f;
    EXPECT_GT(Energy(Synthesize(d)), 4.0 * plain);
}

TEST(Synthesizer, FlangerDelayOfHalfAPeriodCancelsATone) {
    // Half a period is 44.5 samples: only a delay that interpolates between samples cancels.
    const float hz = 44100.0f / 89.0f;
    const float halfPeriodMs = 44.5f / 44.1f;
    SoundDefinition d = Tone(Waveform::Sine, hz, 0.3f);
    // Skipping 441 samples leaves out the stretch where the delay line has not filled and the tone
    // has no copy to cancel it. The longer delay used below is 89 samples, still inside the
    // skipped part.
    const double dry = Energy(Synthesize(d), 441);
    d.flanger.offset = halfPeriodMs;
    EXPECT_LT(Energy(Synthesize(d), 441), 1e-5 * dry);
    d.flanger.offset = 2.0f * halfPeriodMs;  // a whole period: the copy reinforces
    // A ratio of 1 shows that the tone and its copy are averaged; a plain sum would give 4.
    EXPECT_NEAR(Energy(Synthesize(d), 441) / dry, 1.0, 0.05);
}

// The frequency of noise sets how often a new random value is drawn, so a higher one changes sign
// more often.
TEST(Synthesizer, NoisePitchSetsItsColour) {
    const auto crossings = [](float hz) {
        return ZeroCrossingHz(Synthesize(Tone(Waveform::Noise, hz, 0.5f)), kRate, 0.0, 0.5);
    };
    EXPECT_LT(crossings(50.0f) * 10.0, crossings(5000.0f));
}

TEST(Synthesizer, RefusesBadRatesAndClampsBadFields) {
    EXPECT_TRUE(Synthesize(SoundDefinition{}, 0).empty());
    EXPECT_TRUE(Synthesize(SoundDefinition{}, 1'000'000).empty());

    SoundDefinition d;
    d.volume = std::numeric_limits<float>::quiet_NaN();
    d.envelope.sustain = 1e9f;
    d.frequency.start = -5.0f;
    const std::vector<float> s = Synthesize(d, 8000);
    // Sustain is clamped to 10 seconds. The other 0.2 comes from the default attack and decay, so
    // changing those defaults changes this number.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround((10.0 + 0.2) * 8000)));
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::fabs(x) < 1.0f; }));
    EXPECT_GT(Energy(s), 0.0);
}

}  // namespace
}  // namespace engine::synth
