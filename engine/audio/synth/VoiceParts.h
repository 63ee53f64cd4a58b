#pragma once
// The building blocks of the synthesiser's voice: its noise generator, its filter, the edge
// smoothing of square and saw, and a sine, each for one note or two side by side (Lanes.h).
// Internal to the synth (Voice.cpp); inline, because they run on every sample of every clip.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/synth/Lanes.h"
#include "engine/audio/synth/SoundDefinition.h"

namespace engine::synth::detail {

inline constexpr double kTwoPi = 6.283185307179586;

// The noise waveform's own generator (xorshift32). Kept inside the synth so a sound's noise
// depends on its seed alone and never disturbs the game's random source.
template <typename L>
struct Noise {
    typename L::Bits state;

    explicit Noise(std::uint32_t seed) {
        // Spread nearby seeds apart; xorshift must never hold 0.
        std::uint32_t mixed = seed * 0x9E3779B9u + 0x7F4A7C15u;
        mixed ^= mixed >> 16;
        mixed *= 0x85EBCA6Bu;
        mixed ^= mixed >> 13;
        state = typename L::Bits{} + (mixed == 0 ? 0x6D2B79F5u : mixed);
    }
    typename L::Float Next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Below 2^24, so converting through a signed integer is exact.
        const auto top = L::BitsToInt(state >> 8);
        return L::ToFloat(top) * (2.0f / 16777216.0f) - 1.0f;
    }
};

// Topology-preserving state variable filter: stays stable while its cutoff sweeps, and its
// resonance control does not change the gain below the cutoff. The shape (cutoff, resonance,
// coefficients) is the instrument's; the state is each note's.
class FilterShape {
public:
    struct Coefficients {
        double a1 = 0.0, a2 = 0.0, a3 = 0.0;
    };

    FilterShape(const SoundDefinition::Filter& settings, double sampleRate)
        : settings_(settings), sampleRate_(sampleRate), damping_(1.41421356 * (1.0 - 0.93 * settings.resonance)) {}
    bool Enabled() const { return settings_.cutoff > 0.0f; }
    bool Sweeps() const { return settings_.sweep != 0.0f; }
    double Damping() const { return damping_; }

    /// The coefficients for the cutoff at `seconds` into the sound.
    Coefficients At(double seconds) const {
        const double cutoff = std::clamp(settings_.cutoff * std::exp2(settings_.sweep * seconds), 10.0,
                                         0.49 * sampleRate_);
        const double g = std::tan(kTwoPi * 0.5 * cutoff / sampleRate_);
        Coefficients c;
        c.a1 = 1.0 / (1.0 + g * (g + damping_));
        c.a2 = g * c.a1;
        c.a3 = g * c.a2;
        return c;
    }

private:
    SoundDefinition::Filter settings_;
    double sampleRate_;
    double damping_;
};

template <typename L>
struct FilterState {
    using D = typename L::Double;
    D ic1 = L::Splat(0.0);
    D ic2 = L::Splat(0.0);

    template <bool kLowPass>
    D Process(D in, const FilterShape::Coefficients& c, double damping) {
        const D v3 = in - ic2;
        const D v1 = c.a1 * ic1 + c.a2 * v3;
        const D v2 = ic2 + c.a2 * ic1 + c.a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        if constexpr (kLowPass) return v2;
        return in - damping * v1 - v2;
    }
};

// Smooths the step of a square or saw edge over two samples, so high notes do not alias badly.
template <typename L>
[[gnu::always_inline]] inline typename L::Double PolyBlep(typename L::Double t, typename L::Double dt) {
    if constexpr (L::kCount == 1) {
        if (t < dt) {
            const double x = t / dt;
            return x + x - x * x - 1.0;
        }
        if (t > 1.0 - dt) {
            const double x = (t - 1.0) / dt;
            return x * x + x + x + 1.0;
        }
        return 0.0;
    } else {
        const auto rising = t < dt;
        const auto falling = t > 1.0 - dt;
        if (!L::Any(rising | falling)) return L::Splat(0.0);  // the usual case: mid-period
        const auto x = t / dt;
        const auto y = (t - 1.0) / dt;
        return L::Select(rising, x + x - x * x - 1.0, L::Select(falling, y * y + y + y + 1.0, L::Splat(0.0)));
    }
}

// x - floor(x) for x in [0, 2), the only range the oscillators ask for: the same value without
// a call into the maths library on every sample.
template <typename L>
typename L::Double FractBelowTwo(typename L::Double x) {
    return L::Select(x >= 1.0, x - 1.0, x);
}

// sin(x) for x in [0, 2π], inline so the sine oscillator's loop calls nothing: the nearest
// quarter turn is taken off (in two parts, so the remainder is exact to the last bit) and the
// remainder, within ±π/4, goes through the Taylor series of sine or cosine, which there is
// accurate to well under one unit in the last place. It differs from std::sin by at most one
// unit in the last place of a double, far below what survives the rounding to float.
template <typename L>
[[gnu::always_inline]] inline typename L::Double SineOf(typename L::Double x) {
    constexpr double kTwoOverPi = 0.63661977236758134308;
    constexpr double kHalfPiHigh = 1.57079632673412561417;  // 33 bits: k·high is exact for k ≤ 4
    constexpr double kHalfPiLow = 6.07710050650619224932e-11;
    const auto quarter = L::ToInt(x * kTwoOverPi + 0.5);
    const auto k = L::ToDouble(quarter);
    const auto r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    const auto z = r * r;
    const auto sine = [&] {
        return r + r * z *
                       (-1.0 / 6.0 +
                        z * (1.0 / 120.0 +
                             z * (-1.0 / 5040.0 + z * (1.0 / 362880.0 +
                                                       z * (-1.0 / 39916800.0 + z * (1.0 / 6227020800.0 +
                                                                                     z * (-1.0 / 1307674368000.0)))))));
    };
    const auto cosine = [&] {
        return 1.0 + z * (-0.5 + z * (1.0 / 24.0 +
                                      z * (-1.0 / 720.0 +
                                           z * (1.0 / 40320.0 +
                                                z * (-1.0 / 3628800.0 +
                                                     z * (1.0 / 479001600.0 + z * (-1.0 / 87178291200.0 +
                                                                                   z * (1.0 / 20922789888000.0))))))));
    };
    if constexpr (L::kCount == 1) {
        const double value = (quarter & 1) == 0 ? sine() : cosine();
        return (quarter & 2) != 0 ? -value : value;
    } else {
        const auto value = L::Select(L::Widen((quarter & 1) == 0), sine(), cosine());
        return L::Select(L::Widen((quarter & 2) != 0), -value, value);
    }
}

}  // namespace engine::synth::detail
