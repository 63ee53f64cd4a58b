#pragma once
// The synthesiser's oscillators, for one note or two side by side. Internal to the synth
// (Voice.cpp).
#include <algorithm>

#include "engine/audio/synth/SoundDefinition.h"
#include "engine/audio/synth/VoiceParts.h"

namespace engine::synth::detail {

inline constexpr int kNoiseValuesPerPeriod = 32;  // the pitch of a noise sound sets its colour

// The waveform, one sample at a time. The voice copies the running state in for a span and
// back out after it, so the loop keeps it in registers.
template <Waveform kWave, typename L>
struct Oscillator {
    using D = typename L::Double;

    D increment;
    D phase;
    double duty;
    double dutyStep;
    typename L::Int slot;
    Noise<L> noise;
    typename L::Float value;

    D Next() {
        D out;
        if constexpr (kWave == Waveform::Square) {
            out = L::Select(phase < duty, L::Splat(1.0), L::Splat(-1.0));
            out += PolyBlep<L>(phase, increment);
            out -= PolyBlep<L>(FractBelowTwo<L>(phase + 1.0 - duty), increment);
            duty = std::clamp(duty + dutyStep, 0.01, 0.99);
        } else if constexpr (kWave == Waveform::Sawtooth) {
            out = 2.0 * phase - 1.0 - PolyBlep<L>(phase, increment);
        } else if constexpr (kWave == Waveform::Sine) {
            out = SineOf<L>(kTwoPi * phase);
        } else if constexpr (kWave == Waveform::Triangle) {  // starts at 0 rising
            out = 4.0 * L::Abs(FractBelowTwo<L>(phase + 0.75) - 0.5) - 1.0;
        } else {
            // Whether a sample draws a new value follows the pitch and is hard to predict, so
            // the draw is made every sample and kept or dropped without a branch.
            const auto now = L::ToInt(phase * kNoiseValuesPerPeriod);
            Noise<L> drawn = noise;
            const auto next = drawn.Next();
            const auto draws = now != slot;
            noise.state = L::Select(draws, drawn.state, noise.state);
            value = L::Select(draws, next, value);
            slot = now;
            out = L::ToDouble(value);
        }
        phase += increment;
        if constexpr (L::kCount == 1) {
            if (phase >= 1.0) phase -= 1.0;
        } else {
            phase = L::Select(phase >= 1.0, phase - 1.0, phase);
        }
        return out;
    }
};

}  // namespace engine::synth::detail
