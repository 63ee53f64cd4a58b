// The synthesiser and music renderer as first written: one plain loop per sample, every stage
// behind a branch, each note mixed whole into one long buffer. Slow, and easy to check by eye;
// the tests hold the fast versions to producing exactly its samples.
#include "tests/engine/audio_synth/PlainRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "engine/audio/synth/NoteName.h"
#include "engine/audio/synth/Pcm.h"

namespace engine::synth::plain {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDeclickSeconds = 0.001;
constexpr double kStopFadeSeconds = 0.005;
constexpr int kNoiseValuesPerPeriod = 32;  // the pitch of a noise sound sets its colour
constexpr int kFilterUpdateInterval = 16;  // samples between recomputing swept filter cutoffs
constexpr int kPitchUpdateInterval = 8;    // samples between recomputing the pitch
constexpr float kFlangerMaxMs = 20.0f;

// The noise waveform's own generator (xorshift32). Kept inside the synth so a sound's noise
// depends on its seed alone and never disturbs the game's random source.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) {
        // Spread nearby seeds apart; xorshift must never hold 0.
        std::uint32_t mixed = seed * 0x9E3779B9u + 0x7F4A7C15u;
        mixed ^= mixed >> 16;
        mixed *= 0x85EBCA6Bu;
        mixed ^= mixed >> 13;
        state_ = mixed == 0 ? 0x6D2B79F5u : mixed;
    }
    float Next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Topology-preserving state variable filter: stays stable while its cutoff sweeps, and its
// resonance control does not change the gain below the cutoff.
class Filter {
public:
    enum class Kind { LowPass, HighPass };

    Filter(Kind kind, const SoundDefinition::Filter& settings, double sampleRate)
        : kind_(kind),
          settings_(settings),
          sampleRate_(sampleRate),
          damping_(1.41421356 * (1.0 - 0.93 * settings.resonance)) {
        SetTime(0.0);
    }
    bool Enabled() const { return settings_.cutoff > 0.0f; }
    bool Sweeps() const { return settings_.sweep != 0.0f; }

    void SetTime(double seconds) {
        const double cutoff = std::clamp(settings_.cutoff * std::exp2(settings_.sweep * seconds), 10.0,
                                         0.49 * sampleRate_);
        const double g = std::tan(kTwoPi * 0.5 * cutoff / sampleRate_);
        a1_ = 1.0 / (1.0 + g * (g + damping_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    double Process(double in) {
        const double v3 = in - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return kind_ == Kind::LowPass ? v2 : in - damping_ * v1 - v2;
    }

private:
    Kind kind_;
    SoundDefinition::Filter settings_;
    double sampleRate_;
    double damping_;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// Smooths the step of a square or saw edge over two samples, so high notes do not alias badly.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Fract(double x) { return x - std::floor(x); }

class Voice {
public:
    Voice(const SoundDefinition& d, int sampleRate)
        : d_(d),
          rate_(sampleRate),
          noise_(d.seed),
          lowPass_(Filter::Kind::LowPass, d.lowPass, sampleRate),
          highPass_(Filter::Kind::HighPass, d.highPass, sampleRate) {
        attack_ = Samples(d.envelope.attack);
        sustain_ = Samples(d.envelope.sustain);
        decay_ = Samples(d.envelope.decay);
        // Reciprocals up front: the envelope is evaluated every sample.
        perAttack_ = attack_ > 0 ? 1.0 / attack_ : 0.0;
        perSustain_ = sustain_ > 0 ? 1.0 / sustain_ : 0.0;
        perDecay_ = decay_ > 0 ? 1.0 / decay_ : 0.0;
        if (d.retrigger.rate > 0.0f) {
            retriggerPeriod_ = std::max<long>(1, Samples(1.0 / d.retrigger.rate));
        }
        // The slide is tracked in octaves, so the minimum pitch becomes an octave threshold.
        if (d.frequency.min > 0.0f) minOctaves_ = std::log2(d.frequency.min / d.frequency.start);
        flangerOn_ = d.flanger.offset > 0.0f || d.flanger.sweep != 0.0f;
        if (flangerOn_) {
            std::size_t size = 1;
            while (size < static_cast<std::size_t>(kFlangerMaxMs * 0.001 * rate_) + 4) size <<= 1;
            delayLine_.assign(size, 0.0f);
        }
        // The saw crosses zero mid-period; starting there spares the onset a jump to -1.
        if (d.wave == Waveform::Sawtooth) phase_ = 0.5;
        Restart();
    }

    std::vector<float> Render() {
        const long total = attack_ + sustain_ + decay_;
        std::vector<float> out;
        out.reserve(static_cast<std::size_t>(total));
        const long declick = std::max<long>(1, std::min(Samples(kDeclickSeconds), total / 2));
        const long stopFade = std::max<long>(1, Samples(kStopFadeSeconds));
        long stopLeft = -1;  // counts down once the pitch has fallen below frequency.min
        double increment = 0.0;
        for (long n = 0; n < total && stopLeft != 0; ++n) {
            const double t = static_cast<double>(n) * secondsPerSample_;
            bool restarted = false;
            if (retriggerPeriod_ > 0 && n > 0 && n % retriggerPeriod_ == 0) {
                Restart();
                restarted = true;
            }
            if (n % kFilterUpdateInterval == 0) {
                if (lowPass_.Sweeps()) lowPass_.SetTime(t);
                if (highPass_.Sweeps()) highPass_.SetTime(t);
            }
            if (n % kPitchUpdateInterval == 0 || restarted) {
                if (stopLeft < 0 && slideOctaves_ < minOctaves_) stopLeft = stopFade;
                increment = PitchIncrement(t);
            }

            double sample = Oscillate(increment);
            if (flangerOn_) sample = Flange(sample, t);
            if (lowPass_.Enabled()) sample = lowPass_.Process(sample);
            if (highPass_.Enabled()) sample = highPass_.Process(sample);

            double gain = Envelope(n) * d_.volume;
            if (n < declick) gain *= static_cast<double>(n + 1) / declick;
            if (total - n < declick) gain *= static_cast<double>(total - n) / declick;
            if (stopLeft > 0) gain *= static_cast<double>(stopLeft--) / stopFade;
            out.push_back(SoftLimit(static_cast<float>(sample * gain)));

            Advance(increment);
        }
        return out;
    }

private:
    long Samples(double seconds) const { return std::lround(seconds * rate_); }

    // Phase step per sample for the pitch at time t. Pitch changes slowly next to the sample
    // rate, so it is worked out every few samples rather than paying for exp2 on each one.
    double PitchIncrement(double t) const {
        double octaves = slideOctaves_;
        if (d_.arpeggio.semitones != 0.0f && pitchTime_ >= d_.arpeggio.delay) {
            octaves += d_.arpeggio.semitones / 12.0;
        }
        if (d_.vibrato.depth > 0.0f) {
            octaves += d_.vibrato.depth / 12.0 * std::sin(kTwoPi * d_.vibrato.speed * t);
        }
        return std::clamp(d_.frequency.start * std::exp2(octaves) / rate_, 1e-7, 0.45);
    }

    // What retrigger restarts: everything about pitch and duty, but not the envelope or phase
    // (a phase jump would click).
    void Restart() {
        slideOctaves_ = 0.0;
        slideRate_ = d_.frequency.slide;
        pitchTime_ = 0.0;
        duty_ = d_.duty.start;
    }

    void Advance(double increment) {
        const double dt = secondsPerSample_;
        slideRate_ += d_.frequency.deltaSlide * dt;
        slideOctaves_ += slideRate_ * dt;
        pitchTime_ += dt;
        duty_ = std::clamp(duty_ + d_.duty.sweep * dt, 0.01, 0.99);
        phase_ += increment;
        if (phase_ >= 1.0) phase_ -= 1.0;
    }

    double Oscillate(double increment) {
        switch (d_.wave) {
            case Waveform::Square: {
                double value = phase_ < duty_ ? 1.0 : -1.0;
                value += PolyBlep(phase_, increment);
                value -= PolyBlep(Fract(phase_ + 1.0 - duty_), increment);
                return value;
            }
            case Waveform::Sawtooth: return 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment);
            case Waveform::Sine: return std::sin(kTwoPi * phase_);
            case Waveform::Triangle:  // starts at 0 rising, like the sine
                return 4.0 * std::fabs(Fract(phase_ + 0.75) - 0.5) - 1.0;
            case Waveform::Noise: {
                const int slot = static_cast<int>(phase_ * kNoiseValuesPerPeriod);
                if (slot != noiseSlot_) {
                    noiseSlot_ = slot;
                    noiseValue_ = noise_.Next();
                }
                return noiseValue_;
            }
        }
        return 0.0;
    }

    // Mixes in a copy delayed by a few (sweeping) milliseconds: the comb filter of a flanger.
    double Flange(double sample, double t) {
        const std::size_t mask = delayLine_.size() - 1;
        delayLine_[writeIndex_ & mask] = static_cast<float>(sample);
        const double ms = std::clamp(d_.flanger.offset + d_.flanger.sweep * t, 0.0, static_cast<double>(kFlangerMaxMs));
        const double delay = ms * 0.001 * rate_;
        const auto whole = static_cast<std::size_t>(delay);
        const double fraction = delay - static_cast<double>(whole);
        const float a = delayLine_[(writeIndex_ - whole) & mask];
        const float b = delayLine_[(writeIndex_ - whole - 1) & mask];
        ++writeIndex_;
        return 0.5 * (sample + a + (b - a) * fraction);
    }

    double Envelope(long n) const {
        if (n < attack_) return static_cast<double>(n) * perAttack_;
        n -= attack_;
        if (n < sustain_) {
            return 1.0 + d_.envelope.punch * (1.0 - static_cast<double>(n) * perSustain_);
        }
        n -= sustain_;
        return 1.0 - static_cast<double>(n) * perDecay_;
    }

    const SoundDefinition& d_;
    double rate_;
    NoiseSource noise_;
    Filter lowPass_;
    Filter highPass_;
    double secondsPerSample_ = 1.0 / rate_;
    long attack_ = 0, sustain_ = 0, decay_ = 0;
    double perAttack_ = 0.0, perSustain_ = 0.0, perDecay_ = 0.0;
    long retriggerPeriod_ = 0;
    double minOctaves_ = -std::numeric_limits<double>::infinity();
    bool flangerOn_ = false;
    std::vector<float> delayLine_;
    std::size_t writeIndex_ = 0;
    double phase_ = 0.0;
    double slideOctaves_ = 0.0;
    double slideRate_ = 0.0;
    double pitchTime_ = 0.0;
    double duty_ = 0.5;
    int noiseSlot_ = -1;
    float noiseValue_ = 0.0f;
};

}  // namespace

std::vector<float> PlainSynthesize(const SoundDefinition& definition, int sampleRate) {
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) return {};
    const SoundDefinition clamped = ClampSoundDefinition(definition);
    return Voice(clamped, sampleRate).Render();
}

namespace {

// Songs repeat the same drum hit and bass note many times; each distinct one is synthesised once.
class NoteCache {
public:
    NoteCache(const MusicDefinition& music, int sampleRate) : music_(music), sampleRate_(sampleRate) {}

    const std::vector<float>& Get(const Instrument& instrument, int instrumentIndex, const NoteEvent& note) {
        // One-shot voices ignore the note length, so all lengths share one rendering.
        const int length = instrument.hold ? note.length : 0;
        const auto key = std::make_tuple(instrumentIndex, note.note, length);
        auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;

        SoundDefinition voice = instrument.voice;
        voice.frequency.start = static_cast<float>(NoteFrequency(note.note));
        if (instrument.hold) {
            const double held = note.length * music_.StepSeconds();
            voice.envelope.sustain = static_cast<float>(std::max(0.0, held - voice.envelope.attack));
        }
        return cache_.emplace(key, PlainSynthesize(voice, sampleRate_)).first->second;
    }

private:
    const MusicDefinition& music_;
    int sampleRate_;
    std::map<std::tuple<int, int, int>, std::vector<float>> cache_;
};

struct Mix {
    std::vector<float> left;
    std::vector<float> right;
    std::size_t loopLength = 0;  // 0 = grow instead of folding onto the start

    void Add(const std::vector<float>& samples, std::size_t start, float leftGain, float rightGain) {
        if (loopLength == 0 && start + samples.size() > left.size()) {
            left.resize(start + samples.size(), 0.0f);
            right.resize(start + samples.size(), 0.0f);
        }
        std::size_t index = loopLength == 0 ? start : start % loopLength;
        for (float sample : samples) {
            left[index] += sample * leftGain;
            right[index] += sample * rightGain;
            if (++index == loopLength) index = 0;
        }
    }
};

}  // namespace

std::vector<float> PlainRenderMusic(const MusicDefinition& music, int sampleRate, int channels) {
    if (channels < 1 || channels > 2) return {};
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) return {};
    if (!(music.tempo > 0.0f) || music.stepsPerBeat < 1) return {};
    const double stepSamples = music.StepSeconds() * sampleRate;
    const auto length = static_cast<std::size_t>(std::lround(music.TotalSteps() * stepSamples));
    if (length == 0) return {};

    Mix mix;
    mix.left.assign(length, 0.0f);
    mix.right.assign(length, 0.0f);
    mix.loopLength = music.loop ? length : 0;
    NoteCache cache(music, sampleRate);

    long long patternStart = 0;  // in steps
    for (int patternIndex : music.order) {
        if (patternIndex < 0 || patternIndex >= static_cast<int>(music.patterns.size())) continue;
        const Pattern& pattern = music.patterns[static_cast<std::size_t>(patternIndex)];
        for (const Track& track : pattern.tracks) {
            if (track.instrument < 0 || track.instrument >= static_cast<int>(music.instruments.size())) {
                continue;
            }
            const Instrument& instrument = music.instruments[static_cast<std::size_t>(track.instrument)];
            // Balance law: the centre keeps full level on both sides, so a centred part sounds
            // the same in mono and stereo. Mono ignores the pan and mixes into the left buffer.
            const float pan = channels == 1 ? 0.0f : std::clamp(instrument.pan, -1.0f, 1.0f);
            const float gain = std::clamp(instrument.volume, 0.0f, 1.0f);
            const float leftGain = gain * std::min(1.0f, 1.0f - pan);
            const float rightGain = channels == 1 ? 0.0f : gain * std::min(1.0f, 1.0f + pan);
            for (const NoteEvent& note : track.notes) {
                // Each start is rounded from the exact time, so timing never drifts over a song.
                const auto start = static_cast<std::size_t>(
                    std::llround(static_cast<double>(patternStart + note.step) * stepSamples));
                mix.Add(cache.Get(instrument, track.instrument, note), start, leftGain, rightGain);
            }
        }
        patternStart += pattern.steps;
    }

    const float master = std::clamp(music.volume, 0.0f, 1.0f);
    const std::size_t frames = mix.left.size();
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        if (channels == 1) {
            out[i] = SoftLimit(mix.left[i] * master);
        } else {
            out[2 * i] = SoftLimit(mix.left[i] * master);
            out[2 * i + 1] = SoftLimit(mix.right[i] * master);
        }
    }
    return out;
}

}  // namespace engine::synth::plain
