#pragma once
// How the music renderer turns a piece's notes into its mix. Internal to the synth.
#include <atomic>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/synth/SoundDefinition.h"
#include "engine/audio/synth/Synthesizer.h"

namespace engine::synth::detail {

struct MixPlan {
    struct Note {
        int instrument = 0;  ///< index into voices
        InstrumentSynthesizer::NoteRequest request;
    };
    /// A note sounding from frame `start` on, at these gains.
    struct Placement {
        int note = 0;  ///< index into notes
        std::size_t start = 0;
        float leftGain = 1.0f;
        float rightGain = 1.0f;
    };

    std::vector<const SoundDefinition*> voices;  ///< one per instrument
    std::vector<Note> notes;                     ///< each distinct note once
    std::vector<Placement> placements;           ///< in the order the piece plays them
    std::size_t length = 0;                      ///< frames of one pass
    bool loop = true;
    int channels = 2;
    int sampleRate = 44100;
    float master = 1.0f;
};

/// Mixes the plan window by window and hands each finished window to `sink`, in order:
/// interleaved samples, scaled by `master` and through the soft limiter. A looping piece is
/// exactly `length` frames, with whatever rings past its end folded onto its start as often as
/// needed; one that does not loop runs on until its last note has ended. Returns the frames.
///
/// Every distinct note is synthesised first. The mix is then made a few thousand frames at a
/// time, small enough to stay in the cache while every note sounding there is added and the
/// window is levelled and handed on, so minutes of music never sit in memory as floats. Each
/// sample still receives its notes in the order of `placements`, so the sums are exactly those
/// of adding whole notes one after another into one long buffer.
/// A `stop` that turns true ends the work soon (between a few dozen notes, or windows): then
/// 0 is returned, whatever was handed on.
std::size_t MixWindows(const MixPlan& plan, const std::function<void(std::span<const float>)>& sink,
                       const std::atomic<bool>* stop = nullptr);

}  // namespace engine::synth::detail
