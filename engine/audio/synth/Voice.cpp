#include "engine/audio/synth/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/audio/synth/NoteEnvelope.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Pcm.h"

// Every clip of the game is rendered here at start-up, so the voice is written for speed. It
// renders in blocks; within a block it goes span by span (the stretch over which pitch and
// filter coefficients hold still), one loop taking each sample through oscillator, flanger and
// filters, with one such loop per combination of waveform and stages so a sound pays only for
// what it uses. The envelope comes last, over the whole block, in loops the compiler
// vectorises. No inner loop calls anything: every SSE register is caller-saved, and a single
// call in a loop (even on a path rarely taken) makes the compiler keep that loop's state in
// memory. A voice may carry two notes of one instrument side by side (Lanes.h). The arithmetic
// itself (in double, in this order) defines the sound: changing it changes every clip, and
// tests/engine/audio_synth/FastPathTest holds it to the plain per-sample renderer.

namespace engine::synth::detail {

namespace {

constexpr double kDeclickSeconds = 0.001;
constexpr double kStopFadeSeconds = 0.005;
constexpr long kFilterUpdateInterval = 16;  // samples between recomputing swept filter cutoffs
constexpr long kPitchUpdateInterval = 8;    // samples between recomputing the pitch
constexpr long kBlock = 256;                // a multiple of both intervals
constexpr float kFlangerMaxMs = 20.0f;
constexpr long kNever = std::numeric_limits<long>::max();

// What retrigger restarts: everything about pitch and duty, but not the envelope or phase (a
// phase jump would click). None of it depends on the note.
struct PitchState {
    double slideOctaves = 0.0;
    double slideRate = 0.0;
    double pitchTime = 0.0;
    double duty = 0.5;
};

template <int kNotes>
class Voice {
    using L = Lanes<kNotes>;
    using D = typename L::Double;

public:
    using Outputs = std::array<float*, kNotes>;
    using Lengths = std::array<std::size_t, kNotes>;

    // notes[0] gives everything the notes share; each gives its own pitch and sustain.
    Voice(const std::array<const SoundDefinition*, kNotes>& notes, int sampleRate, VoiceTables* tables)
        : d_(*notes[0]),
          rate_(sampleRate),
          tables_(tables),
          noise_(d_.seed),
          lowShape_(d_.lowPass, sampleRate),
          highShape_(d_.highPass, sampleRate) {
        for (int i = 0; i < kNotes; ++i) {
            const SoundDefinition& d = *notes[static_cast<std::size_t>(i)];
            NoteShape& note = notes_[static_cast<std::size_t>(i)];
            note.start = d.frequency.start;
            note.attack = Samples(d.envelope.attack);
            note.sustain = Samples(d.envelope.sustain);
            note.decay = Samples(d.envelope.decay);
            note.total = note.attack + note.sustain + note.decay;
            note.end = note.total;
            note.perAttack = note.attack > 0 ? 1.0 / note.attack : 0.0;
            note.perSustain = note.sustain > 0 ? 1.0 / note.sustain : 0.0;
            note.perDecay = note.decay > 0 ? 1.0 / note.decay : 0.0;
            note.declick = std::max<long>(1, std::min(Samples(kDeclickSeconds), note.total / 2));
            // The slide is tracked in octaves, so the minimum pitch becomes an octave threshold.
            if (d.frequency.min > 0.0f) {
                note.minOctaves = std::log2(d.frequency.min / d.frequency.start);
            }
        }
        stopFade_ = std::max<long>(1, Samples(kStopFadeSeconds));
        if (d_.retrigger.rate > 0.0f) {
            retriggerPeriod_ = std::max<long>(1, Samples(1.0 / d_.retrigger.rate));
            nextRetrigger_ = retriggerPeriod_;
        }
        flangerOn_ = d_.flanger.offset > 0.0f || d_.flanger.sweep != 0.0f;
        if (flangerOn_) {
            std::size_t size = 1;
            while (size < static_cast<std::size_t>(kFlangerMaxMs * 0.001 * rate_) + 4) size <<= 1;
            delayLine_.assign(size, typename L::Float{});
        }
        pitchMoves_ = d_.frequency.slide != 0.0f || d_.frequency.deltaSlide != 0.0f || d_.vibrato.depth > 0.0f ||
                      d_.arpeggio.semitones != 0.0f || retriggerPeriod_ > 0;
        filtersSweep_ = (lowShape_.Enabled() && lowShape_.Sweeps()) || (highShape_.Enabled() && highShape_.Sweeps());
        lowCoefficients_ = lowShape_.At(0.0);
        highCoefficients_ = highShape_.At(0.0);
        // The saw crosses zero mid-period; starting there spares the onset a jump to -1.
        phase_ = L::Splat(d_.wave == Waveform::Sawtooth ? 0.5 : 0.0);
        pitch_ = Restart();
    }

    // Each output needs room for its note's total; returns how much each note filled.
    Lengths Render(const Outputs& out) {
        switch (d_.wave) {
            case Waveform::Square: return RenderAs<Waveform::Square>(out);
            case Waveform::Sawtooth: return RenderAs<Waveform::Sawtooth>(out);
            case Waveform::Sine: return RenderAs<Waveform::Sine>(out);
            case Waveform::Triangle: return RenderAs<Waveform::Triangle>(out);
            case Waveform::Noise: return RenderAs<Waveform::Noise>(out);
        }
        return {};
    }

private:
    // One loop per combination of flanger (4), low-pass (2) and high-pass (1).
    template <Waveform kWave>
    Lengths RenderAs(const Outputs& out) {
        const int stages = (flangerOn_ ? 4 : 0) | (lowShape_.Enabled() ? 2 : 0) | (highShape_.Enabled() ? 1 : 0);
        switch (stages) {
            case 0: return RenderWith<kWave, 0>(out);
            case 1: return RenderWith<kWave, 1>(out);
            case 2: return RenderWith<kWave, 2>(out);
            case 3: return RenderWith<kWave, 3>(out);
            case 4: return RenderWith<kWave, 4>(out);
            case 5: return RenderWith<kWave, 5>(out);
            case 6: return RenderWith<kWave, 6>(out);
            default: return RenderWith<kWave, 7>(out);
        }
    }

    long End() const {
        long end = 0;
        for (const NoteShape& note : notes_) end = std::max(end, note.end);
        return end;
    }

    template <Waveform kWave, int kStages>
    Lengths RenderWith(const Outputs& out) {
        // Each block is finished (shaped and limited) while it is in the cache: no pass over
        // the whole note afterwards.
        D block[kBlock];
        double lanes[kNotes][kBlock];
        for (long from = 0; from < End(); from += kBlock) {
            const long to = std::min(from + kBlock, End());
            Generate<kWave, kStages>(from, to, block);
            const double* samples[kNotes];
            if constexpr (kNotes == 1) {
                samples[0] = block;
            } else {
                for (long k = 0; k < to - from; ++k) {
                    for (int i = 0; i < kNotes; ++i) lanes[i][k] = block[k][i];
                }
                for (int i = 0; i < kNotes; ++i) samples[i] = lanes[i];
            }
            for (int i = 0; i < kNotes; ++i) {
                // A pitch that fell below its minimum ends its note sooner.
                const NoteShape& note = notes_[static_cast<std::size_t>(i)];
                const long end = std::min(to, note.end);
                if (from >= end) continue;
                float* const shaped = out[static_cast<std::size_t>(i)] + from;
                ShapeNote(note, d_.volume, d_.envelope.punch, stopFade_, from, end, samples[i], shaped);
                SoftLimitAll({shaped, static_cast<std::size_t>(end - from)});
            }
        }
        Lengths lengths{};
        for (int i = 0; i < kNotes; ++i) {
            lengths[static_cast<std::size_t>(i)] = static_cast<std::size_t>(notes_[static_cast<std::size_t>(i)].end);
        }
        return lengths;
    }

    template <Waveform kWave, int kStages>
    void Generate(long from, long to, D* block);
    void UpdatePitch(long n);
    void UpdateFilters(long n);

    long Samples(double seconds) const { return std::lround(seconds * rate_); }

    PitchState Restart() const {
        PitchState pitch;
        pitch.slideRate = d_.frequency.slide;
        pitch.duty = d_.duty.start;
        return pitch;
    }

    const SoundDefinition& d_;
    double rate_;
    double secondsPerSample_ = 1.0 / rate_;
    VoiceTables* tables_;
    std::array<NoteShape, kNotes> notes_;
    Noise<L> noise_;
    FilterShape lowShape_;
    FilterShape highShape_;
    long stopFade_ = 1;
    long retriggerPeriod_ = 0;
    long nextRetrigger_ = kNever;
    bool flangerOn_ = false;
    bool pitchMoves_ = false;
    bool filtersSweep_ = false;
    std::vector<typename L::Float> delayLine_;

    // running state
    D phase_ = L::Splat(0.0);
    D increment_ = L::Splat(0.0);
    PitchState pitch_;
    typename L::Int noiseSlot_ = typename L::Int{} - 1;
    typename L::Float noiseValue_ = typename L::Float{};
    FilterShape::Coefficients lowCoefficients_;
    FilterShape::Coefficients highCoefficients_;
    FilterState<L> low_;
    FilterState<L> high_;
    std::size_t pitchUpdates_ = 0;
    double lastOctaves_ = std::numeric_limits<double>::quiet_NaN();
    double lastFactor_ = 0.0;
};

template <int kNotes>
template <Waveform kWave, int kStages>
void Voice<kNotes>::Generate(long from, long to, D* block) {
    constexpr bool kFlanger = (kStages & 4) != 0;
    constexpr bool kLowPass = (kStages & 2) != 0;
    constexpr bool kHighPass = (kStages & 1) != 0;
    const double dt = secondsPerSample_;
    const bool slides = d_.frequency.slide != 0.0f || d_.frequency.deltaSlide != 0.0f;
    const bool arpeggio = d_.arpeggio.semitones != 0.0f;
    const double deltaSlide = d_.frequency.deltaSlide;
    typename L::Float* const line = delayLine_.data();
    const long mask = static_cast<long>(delayLine_.size()) - 1;
    const double flangerOffset = d_.flanger.offset;
    const double flangerSweep = d_.flanger.sweep;
    // A pitch that never moves gives the same step at every update, and a filter that does not
    // sweep keeps its coefficients: then the spans run on to the end of the block.
    const long pitchInterval = pitchMoves_ ? kPitchUpdateInterval : kBlock;
    const long filterInterval = filtersSweep_ ? kFilterUpdateInterval : kBlock;

    long n = from;
    while (n < to) {
        bool restarted = false;
        if (n == nextRetrigger_) {
            pitch_ = Restart();
            restarted = true;
            nextRetrigger_ += retriggerPeriod_;
        }
        if ((kLowPass || kHighPass) && filtersSweep_ && n % kFilterUpdateInterval == 0) {
            UpdateFilters(n);
        }
        if ((n % kPitchUpdateInterval == 0 || restarted) && (pitchMoves_ || n == 0)) {
            UpdatePitch(n);
        }
        const long spanEnd = std::min(
            {(n / pitchInterval + 1) * pitchInterval, (n / filterInterval + 1) * filterInterval, nextRetrigger_, to});
        const long count = spanEnd - n;
        D* const span = block + (n - from);
        // One loop for the whole chain, so the oscillator's work runs alongside the filters'
        // long chains of dependent arithmetic instead of after them.
        Oscillator<kWave, L> oscillator{increment_, phase_, pitch_.duty, d_.duty.sweep * secondsPerSample_,
                                        noiseSlot_, noise_, noiseValue_};
        FilterState<L> low = low_;
        FilterState<L> high = high_;
        const FilterShape::Coefficients lowC = lowCoefficients_;
        const FilterShape::Coefficients highC = highCoefficients_;
        const double highDamping = highShape_.Damping();
        for (long k = 0; k < count; ++k) {
            D sample = oscillator.Next();
            if constexpr (kFlanger) {
                // Mixes in a copy delayed by a few (sweeping) milliseconds: a comb filter.
                const long write = n + k;
                line[write & mask] = L::ToFloat(sample);
                const double now = static_cast<double>(write) * dt;
                const double ms = std::clamp(flangerOffset + flangerSweep * now, 0.0,
                                             static_cast<double>(kFlangerMaxMs));
                const double delay = ms * 0.001 * rate_;
                // Never negative, so the signed conversion (one instruction) truncates as an
                // unsigned one would.
                const auto whole = static_cast<long>(delay);
                const double fraction = delay - static_cast<double>(whole);
                const auto a = line[(write - whole) & mask];
                const auto b = line[(write - whole - 1) & mask];
                sample = 0.5 * (sample + L::ToDouble(a) + L::ToDouble(b - a) * fraction);
            }
            if constexpr (kLowPass) sample = low.template Process<true>(sample, lowC, 0.0);
            if constexpr (kHighPass) {
                sample = high.template Process<false>(sample, highC, highDamping);
            }
            span[k] = sample;
        }
        phase_ = oscillator.phase;
        if constexpr (kWave == Waveform::Square) pitch_.duty = oscillator.duty;
        if constexpr (kWave == Waveform::Noise) {
            noiseSlot_ = oscillator.slot;
            noise_ = oscillator.noise;
            noiseValue_ = oscillator.value;
        }
        low_ = low;
        high_ = high;

        if (slides) {
            for (long k = 0; k < count; ++k) {
                pitch_.slideRate += deltaSlide * dt;
                pitch_.slideOctaves += pitch_.slideRate * dt;
            }
        }
        if (arpeggio) {
            for (long k = 0; k < count; ++k) pitch_.pitchTime += dt;
        }
        n = spanEnd;
    }
}

// The phase step of each note at the pitch update due at sample n. Pitch changes slowly next
// to the sample rate, so it is worked out every few samples rather than paying for exp2 on
// each. The curve itself, 2^octaves, is the instrument's: from the shared tables when an
// earlier note has been this far already.
template <int kNotes>
void Voice<kNotes>::UpdatePitch(long n) {
    for (NoteShape& note : notes_) {
        if (n < note.end && note.stopStart < 0 && pitch_.slideOctaves < note.minOctaves) {
            note.stopStart = n;
            note.end = std::min(note.end, n + stopFade_);
        }
    }
    double factor = 0.0;
    if (tables_ && pitchUpdates_ < tables_->pitchFactors.size()) {
        factor = tables_->pitchFactors[pitchUpdates_];
    } else {
        double octaves = pitch_.slideOctaves;
        if (d_.arpeggio.semitones != 0.0f && pitch_.pitchTime >= d_.arpeggio.delay) {
            octaves += d_.arpeggio.semitones / 12.0;
        }
        if (d_.vibrato.depth > 0.0f) {
            const double t = static_cast<double>(n) * secondsPerSample_;
            octaves += d_.vibrato.depth / 12.0 * std::sin(kTwoPi * d_.vibrato.speed * t);
        }
        if (octaves != lastOctaves_) {  // a held pitch needs no new exp2
            lastOctaves_ = octaves;
            lastFactor_ = std::exp2(octaves);
        }
        factor = lastFactor_;
        if (tables_) tables_->pitchFactors.push_back(factor);
    }
    ++pitchUpdates_;
    for (int i = 0; i < kNotes; ++i) {
        const double start = notes_[static_cast<std::size_t>(i)].start;
        L::Set(increment_, i, std::clamp(start * factor / rate_, 1e-7, 0.45));
    }
}

// A swept filter's coefficients at sample n (a multiple of the update interval).
template <int kNotes>
void Voice<kNotes>::UpdateFilters(long n) {
    const auto update = static_cast<std::size_t>(n / kFilterUpdateInterval);
    const double t = static_cast<double>(n) * secondsPerSample_;
    const auto refresh = [&](const FilterShape& shape, FilterShape::Coefficients& coefficients,
                             std::vector<FilterShape::Coefficients>* table) {
        if (!shape.Enabled() || !shape.Sweeps()) return;
        if (table && update < table->size()) {
            coefficients = (*table)[update];
            return;
        }
        coefficients = shape.At(t);
        if (table) table->push_back(coefficients);
    };
    refresh(lowShape_, lowCoefficients_, tables_ ? &tables_->lowPass : nullptr);
    refresh(highShape_, highCoefficients_, tables_ ? &tables_->highPass : nullptr);
}

}  // namespace

std::size_t VoiceLength(const SoundDefinition& clamped, int sampleRate) {
    // As the voice counts them: in double.
    const auto samples = [&](float seconds) {
        return std::lround(static_cast<double>(seconds) * static_cast<double>(sampleRate));
    };
    const long total = samples(clamped.envelope.attack) + samples(clamped.envelope.sustain) +
                       samples(clamped.envelope.decay);
    return static_cast<std::size_t>(std::max(total, 0L));
}

std::size_t SoundLength(const SoundDefinition& d, int sampleRate) {
    const long total = static_cast<long>(VoiceLength(d, sampleRate));
    if (d.frequency.min <= 0.0f) return static_cast<std::size_t>(total);
    // The voice's own pitch walk without the sound: the slide in octaves, sample by sample in
    // the same arithmetic, checked against the minimum at each pitch update.
    const double rate = sampleRate;
    const double dt = 1.0 / rate;
    const double minOctaves = std::log2(d.frequency.min / d.frequency.start);
    const long stopFade = std::max<long>(1, std::lround(kStopFadeSeconds * rate));
    const bool slides = d.frequency.slide != 0.0f || d.frequency.deltaSlide != 0.0f;
    long period = 0, nextRetrigger = kNever;
    if (d.retrigger.rate > 0.0f) {
        period = std::max<long>(1, std::lround((1.0 / d.retrigger.rate) * rate));
        nextRetrigger = period;
    }
    const bool pitchMoves = slides || d.vibrato.depth > 0.0f || d.arpeggio.semitones != 0.0f || period > 0;
    const double deltaSlide = d.frequency.deltaSlide;
    double slideRate = d.frequency.slide, slideOctaves = 0.0;
    for (long n = 0; n < total; ++n) {
        bool restarted = false;
        if (n == nextRetrigger) {
            slideRate = d.frequency.slide;
            slideOctaves = 0.0;
            restarted = true;
            nextRetrigger += period;
        }
        if ((n % kPitchUpdateInterval == 0 || restarted) && (pitchMoves || n == 0) && slideOctaves < minOctaves)
            return static_cast<std::size_t>(std::min(total, n + stopFade));
        if (!slides) break;  // the slide stays at 0: no later update sees another one
        slideRate += deltaSlide * dt;
        slideOctaves += slideRate * dt;
    }
    return static_cast<std::size_t>(total);
}

std::size_t RenderVoice(const SoundDefinition& clamped, int sampleRate, VoiceTables* tables, float* out) {
    return Voice<1>({&clamped}, sampleRate, tables).Render({out})[0];
}

std::array<std::size_t, 2> RenderVoicePair(const SoundDefinition& first, const SoundDefinition& second, int sampleRate,
                                           VoiceTables* tables, float* firstOut, float* secondOut) {
    return Voice<2>({&first, &second}, sampleRate, tables).Render({firstOut, secondOut});
}

}  // namespace engine::synth::detail
