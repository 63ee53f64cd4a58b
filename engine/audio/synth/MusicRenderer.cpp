#include "engine/audio/synth/MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "engine/audio/synth/LargeBuffer.h"
#include "engine/audio/synth/MusicMix.h"
#include "engine/audio/synth/NoteName.h"
#include "engine/audio/synth/Pcm.h"

namespace engine::synth {

namespace {

// Walks the order, patterns and tracks into the notes of the piece and where they sound.
// Songs repeat the same drum hit and bass note many times; each distinct one is listed (and
// so synthesised) once.
std::optional<detail::MixPlan> Plan(const MusicDefinition& music, int sampleRate, int channels) {
    if (channels < 1 || channels > 2) return std::nullopt;
    const std::size_t length = PassFrames(music, sampleRate);
    if (length == 0) return std::nullopt;
    const double stepSamples = music.StepSeconds() * sampleRate;

    detail::MixPlan plan;
    plan.length = length;
    plan.loop = music.loop;
    plan.channels = channels;
    plan.sampleRate = sampleRate;
    plan.master = std::clamp(music.volume, 0.0f, 1.0f);
    for (const Instrument& instrument : music.instruments) plan.voices.push_back(&instrument.voice);

    // instrument, note, length in steps (0 for one-shots, which ignore it) -> index in notes
    std::map<std::tuple<int, int, int>, int> known;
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
            // the same in mono and stereo. Mono ignores the pan.
            const float pan = channels == 1 ? 0.0f : std::clamp(instrument.pan, -1.0f, 1.0f);
            const float gain = std::clamp(instrument.volume, 0.0f, 1.0f);
            const float leftGain = gain * std::min(1.0f, 1.0f - pan);
            const float rightGain = channels == 1 ? 0.0f : gain * std::min(1.0f, 1.0f + pan);
            for (const NoteEvent& note : track.notes) {
                const int steps = instrument.hold ? note.length : 0;
                auto [entry, added] = known.try_emplace(std::make_tuple(track.instrument, note.note, steps),
                                                        static_cast<int>(plan.notes.size()));
                if (added) {
                    float sustain = instrument.voice.envelope.sustain;
                    if (instrument.hold) {
                        // The voice sustains for the note, then releases.
                        const double held = note.length * music.StepSeconds();
                        sustain = static_cast<float>(std::max(0.0, held - instrument.voice.envelope.attack));
                    }
                    plan.notes.push_back({track.instrument, {static_cast<float>(NoteFrequency(note.note)), sustain}});
                }
                // Each start is rounded from the exact time, so timing never drifts over a song.
                const auto start = static_cast<std::size_t>(
                    std::llround(static_cast<double>(patternStart + note.step) * stepSamples));
                plan.placements.push_back({entry->second, start, leftGain, rightGain});
            }
        }
        patternStart += pattern.steps;
    }
    return plan;
}

}  // namespace

std::size_t PassFrames(const MusicDefinition& music, int sampleRate) {
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) return 0;
    if (!(music.tempo > 0.0f) || music.stepsPerBeat < 1 || music.order.empty()) return 0;
    const double stepSamples = music.StepSeconds() * sampleRate;
    return static_cast<std::size_t>(std::lround(music.TotalSteps() * stepSamples));
}

std::size_t MusicFrames(const MusicDefinition& music, int sampleRate, int channels) {
    const std::optional<detail::MixPlan> plan = Plan(music, sampleRate, channels);
    if (!plan) return 0;
    if (plan->loop) return plan->length;
    std::vector<InstrumentSynthesizer> voices;
    for (const SoundDefinition* voice : plan->voices) voices.emplace_back(*voice, plan->sampleRate);
    std::vector<std::size_t> lengths(plan->notes.size());
    for (std::size_t i = 0; i < plan->notes.size(); ++i) {
        const detail::MixPlan::Note& note = plan->notes[i];
        lengths[i] = voices[static_cast<std::size_t>(note.instrument)].Length(note.request);
    }
    std::size_t frames = plan->length;
    for (const detail::MixPlan::Placement& p : plan->placements)
        frames = std::max(frames, p.start + lengths[static_cast<std::size_t>(p.note)]);
    return frames;
}

std::vector<float> RenderMusic(const MusicDefinition& music, int sampleRate, int channels) {
    const std::optional<detail::MixPlan> plan = Plan(music, sampleRate, channels);
    if (!plan) return {};
    std::vector<float> out;
    out.reserve(plan->length * static_cast<std::size_t>(channels));
    PreferHugePages(out.data(), out.capacity() * sizeof(float));
    const std::size_t frames = detail::MixWindows(
        *plan, [&](std::span<const float> window) { out.insert(out.end(), window.begin(), window.end()); });
    out.resize(frames * static_cast<std::size_t>(channels));
    return out;
}

std::vector<std::int16_t> RenderMusicPcm16(const MusicDefinition& music, int sampleRate, int channels,
                                           const std::atomic<bool>* stop) {
    const std::optional<detail::MixPlan> plan = Plan(music, sampleRate, channels);
    if (!plan) return {};
    std::vector<std::int16_t> out;
    // Minutes of music: the whole piece is reserved at once (and on huge pages, where there are
    // any), so it is neither moved as it grows nor touched page by page.
    out.reserve(plan->length * static_cast<std::size_t>(channels));
    PreferHugePages(out.data(), out.capacity() * sizeof(std::int16_t));
    std::vector<std::int16_t> converted;
    const std::size_t frames = detail::MixWindows(
        *plan,
        [&](std::span<const float> window) {
            converted.resize(window.size());
            ConvertToPcm16(window, converted.data());
            out.insert(out.end(), converted.begin(), converted.end());
        },
        stop);
    out.resize(frames * static_cast<std::size_t>(channels));
    return out;
}

}  // namespace engine::synth
