// How long the synthesiser takes to build the game's sound effects at load. The game has 55
// sound sources; this renders 55 one-second effects that between them use every stage of the
// voice, in the proportions real effects do (most are filtered noise or squares with slides).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/synth/MusicRenderer.h"
#include "engine/audio/synth/Synthesizer.h"

namespace {

using engine::synth::SoundDefinition;
using engine::synth::Waveform;

// The index alone decides each effect, so every call gives the same 55. Different moduli switch
// the stages on, so they overlap in many combinations: i = 11 is noise with the flanger and both
// filters. Any i with i % 6 == 5 is odd and has i % 3 == 2, so a flanged effect always runs both
// filters too.
std::vector<SoundDefinition> TypicalEffects() {
    constexpr Waveform kWaves[] = {Waveform::Square, Waveform::Noise, Waveform::Sawtooth, Waveform::Sine,
                                   Waveform::Triangle};
    std::vector<SoundDefinition> effects;
    for (int i = 0; i < 55; ++i) {
        SoundDefinition d;
        d.wave = kWaves[i % 5];
        d.seed = static_cast<std::uint32_t>(i + 1);
        // The first, second and fourth values add up to 0.99 for each i, since what i % 3 adds to
        // the first it takes from the fourth: i = 2 gives 0.02 + 0.2 + 0.77.
        d.envelope = {0.01f * (i % 3), 0.2f, 0.3f * (i % 2), 0.79f - 0.01f * (i % 3)};
        d.frequency.start = 110.0f + 37.0f * i;
        d.frequency.slide = (i % 4 == 0) ? -1.5f : 0.5f;
        d.frequency.deltaSlide = (i % 6 == 0) ? 0.8f : 0.0f;
        if (i % 3 == 0) d.vibrato = {0.4f, 6.0f};
        if (i % 5 == 2) d.arpeggio = {7.0f, 0.15f};
        if (i % 4 == 1) d.duty = {0.3f, 0.2f};
        if (i % 7 == 3) d.retrigger.rate = 8.0f;
        if (i % 6 == 5) d.flanger = {3.0f, 4.0f};
        if (i % 2 == 1) d.lowPass = {3000.0f, -0.5f, 0.5f};
        if (i % 3 == 2) d.highPass = {200.0f, 0.3f, 0.0f};
        effects.push_back(d);
    }
    return effects;
}

void BM_Synthesize55OneSecondEffects(benchmark::State& state) {
    // Built before the loop, so only synthesis is timed, along with the allocation and release of
    // each result vector.
    const std::vector<SoundDefinition> effects = TypicalEffects();
    for (auto _ : state) {
        for (const SoundDefinition& d : effects) {
            std::vector<float> samples = engine::synth::Synthesize(d);
            benchmark::DoNotOptimize(samples.data());
        }
    }
    // Counts effects, not iterations: 10 iterations report 550 items, so the rate reads as effects
    // per second.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(effects.size()));
}
BENCHMARK(BM_Synthesize55OneSecondEffects)->Unit(benchmark::kMillisecond);

// The benchmark argument is cast straight to Waveform, so the range registered below must stay
// within the enum's values. Envelope and cutoff are the same for each, which leaves the waveform
// as the only difference between the rows.
void BM_SynthesizeByWaveform(benchmark::State& state) {
    SoundDefinition d;
    d.wave = static_cast<Waveform>(state.range(0));
    d.envelope = {0.0f, 1.0f, 0.0f, 0.0f};
    d.lowPass.cutoff = 2000.0f;
    for (auto _ : state) {
        std::vector<float> samples = engine::synth::Synthesize(d);
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetLabel(std::string(engine::synth::WaveformName(d.wave)));
}
BENCHMARK(BM_SynthesizeByWaveform)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A one-minute, four-part loop: what a level's music costs at load.
void BM_RenderOneMinuteOfMusic(benchmark::State& state) {
    // Parsed once, outside the timing. Each row of the pattern has 16 steps and order repeats it
    // 32 times, so 512 steps are played; at tempo 128 that fills one minute with four steps to a
    // beat (128 beats).
    const auto parsed = engine::synth::ParseMusicDefinition(R"({
      "tempo": 128,
      "instruments": {
        "kick":  { "voice": { "wave": "sine", "envelope": { "sustain": 0.02, "decay": 0.15 },
                              "frequency": { "slide": -6 } }, "hold": false },
        "hat":   { "voice": { "wave": "noise", "volume": 0.2, "envelope": { "sustain": 0.01,
                              "decay": 0.04 }, "highPass": { "cutoff": 6000 } }, "hold": false },
        "bass":  { "voice": { "wave": "sawtooth", "volume": 0.35,
                              "envelope": { "attack": 0.005, "decay": 0.08 },
                              "lowPass": { "cutoff": 600, "resonance": 0.4 } } },
        "pad":   { "voice": { "wave": "triangle", "volume": 0.2, "vibrato": { "depth": 0.1 },
                              "envelope": { "attack": 0.3, "decay": 0.6 } } }
      },
      "patterns": { "a": {
        "kick": "C2 . . . C2 . . . C2 . . . C2 . . .",
        "hat":  ". . C8 . . . C8 . . . C8 . . . C8 .",
        "bass": "C2 . C3 . Eb2 . C2 . G1 . G2 . Bb1 . C2 .",
        "pad":  "C4 - - - - - - - Eb4 - - - - - - -" } },
      "order": ["a","a","a","a","a","a","a","a","a","a","a","a","a","a","a","a",
                "a","a","a","a","a","a","a","a","a","a","a","a","a","a","a","a"]
    })");
    // Value() is only reached after this check; a definition that fails to parse is reported as an
    // error of the benchmark, and no iteration runs.
    if (!parsed) {
        state.SkipWithError(parsed.Error().ToString().c_str());
        return;
    }
    for (auto _ : state) {
        std::vector<float> samples = engine::synth::RenderMusic(parsed.Value());
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_RenderOneMinuteOfMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
