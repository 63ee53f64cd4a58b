#include "engine/audio/synth/MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/synth/NoteName.h"
#include "engine/audio/synth/Pcm.h"

namespace engine::synth {

namespace {

// Songs repeat the same drum hit and bass note many times; each distinct one is synthesised once.
class NoteCache {
public:
    NoteCache(const MusicDefinition& music, int sampleRate)
        : music_(music), sampleRate_(sampleRate) {}

    const std::vector<float>& Get(const Instrument& instrument, int instrumentIndex,
                                  const NoteEvent& note) {
        // One-shot voices ignore the note length, so all lengths share one rendering.
        const int length = instrument.hold ? note.length : 0;
        const auto key = std::make_tuple(instrumentIndex, note.note, length);
        auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;

        SoundDefinition voice = instrument.voice;
        voice.frequency.start = static_cast<float>(NoteFrequency(note.note));
        if (instrument.hold) {
            const double held = note.length * music_.StepSeconds();
            voice.envelope.sustain =
                static_cast<float>(std::max(0.0, held - voice.envelope.attack));
        }
        return cache_.emplace(key, Synthesize(voice, sampleRate_)).first->second;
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

    void Add(const std::vector<float>& samples, std::size_t start, float leftGain,
             float rightGain) {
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

std::vector<float> RenderMusic(const MusicDefinition& music, int sampleRate, int channels) {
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
            if (track.instrument < 0 ||
                track.instrument >= static_cast<int>(music.instruments.size())) {
                continue;
            }
            const Instrument& instrument =
                music.instruments[static_cast<std::size_t>(track.instrument)];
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
                mix.Add(cache.Get(instrument, track.instrument, note), start, leftGain,
                        rightGain);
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

}  // namespace engine::synth
