/*
 * Synthesises the distinct notes of a plan into one float buffer, then mixes them in windows of
 * fixed size and passes each to a sink. The constructor of WindowedMix does the preparation in a
 * strict order: note sizes must be known before the total length, and the window list must be
 * sized before placements are cut into runs. Render then walks the windows, summing their runs and
 * applying master gain and limiter. A stop flag is polled between batches of notes and between
 * windows.
 */
#include "engine/audio/synth/MusicMix.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

#include "engine/audio/synth/LargeBuffer.h"
#include "engine/audio/synth/Pcm.h"

namespace engine::synth::detail {

namespace {

// At 4 bytes a float, the scratch buffer of one side takes 16 KiB.
constexpr std::size_t kWindowFrames = 4096;

// A stretch of one note's samples inside one window.
struct Run {
    const float* samples;
    std::size_t count;
    // Counted from the start of the piece, not of the window; Render subtracts the window's first
    // frame.
    std::size_t frame;  // where the first sample lands
    float leftGain;
    float rightGain;
};

// __restrict promises that `out` does not overlap `samples`, which lets the loop be vectorised
// without overlap checks. Callers must keep that promise.
void AddScaled(const float* __restrict samples, std::size_t count, float gain, float* __restrict out) {
    for (std::size_t i = 0; i < count; ++i) out[i] += samples[i] * gain;
}

void AddScaled(const float* __restrict samples, std::size_t count, float leftGain, float rightGain,
               float* __restrict left, float* __restrict right) {
    for (std::size_t i = 0; i < count; ++i) {
        left[i] += samples[i] * leftGain;
        right[i] += samples[i] * rightGain;
    }
}

class WindowedMix {
public:
    WindowedMix(const MixPlan& plan, const std::atomic<bool>* stop) : plan_(plan), stop_(stop) {
        MakeNotes();
        // After a stop some sizes may be missing, so nothing is planned. The window list stays
        // empty and frames_ zero, and Render returns 0.
        if (Stopped()) return;
        frames_ = plan.length;
        if (!plan.loop) {
            for (const MixPlan::Placement& p : plan.placements) {
                // Lets the last tail ring out: with a pass of 1000 frames, a note of 300 samples
                // starting at 900 extends the piece to 1200.
                frames_ = std::max(frames_, p.start + sizes_[static_cast<std::size_t>(p.note)]);
            }
        }
        // Rounds up, so a partial window gets its own entry: 10000 frames need 3 windows, the last
        // holding 1808 frames.
        windows_.resize((frames_ + kWindowFrames - 1) / kWindowFrames);
        for (const MixPlan::Placement& p : plan.placements) Plan(p);
    }

    std::size_t Render(const std::function<void(std::span<const float>)>& sink) const {
        // The sides are mixed apart (plain multiply-adds, no shuffling) and interleaved once
        // the window is complete.
        const auto width = static_cast<std::size_t>(plan_.channels);
        std::vector<float> left(kWindowFrames);
        std::vector<float> right(kWindowFrames);
        std::vector<float> window(kWindowFrames * width);
        if (Stopped()) return 0;
        for (std::size_t w = 0; w < windows_.size(); ++w) {
            if (Stopped()) return 0;
            const std::size_t first = w * kWindowFrames;
            const std::size_t count = std::min(kWindowFrames, frames_ - first);
            std::fill(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
            std::fill(right.begin(), right.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
            for (const Run& run : windows_[w]) {
                // Place does not let a run cross a window edge, so `at + run.count` stays within
                // the scratch buffers.
                const std::size_t at = run.frame - first;
                if (width == 1) {
                    AddScaled(run.samples, run.count, run.leftGain, left.data() + at);
                } else {
                    AddScaled(run.samples, run.count, run.leftGain, run.rightGain, left.data() + at, right.data() + at);
                }
            }
            float* const mix = window.data();
            if (width == 1) {
                for (std::size_t i = 0; i < count; ++i) mix[i] = left[i] * plan_.master;
            } else {
                for (std::size_t i = 0; i < count; ++i) {
                    mix[2 * i] = left[i] * plan_.master;
                    mix[2 * i + 1] = right[i] * plan_.master;
                }
            }
            SoftLimitAll({mix, count * width});
            sink(std::span<const float>(mix, count * width));
        }
        return frames_;
    }

private:
    // Every note of the piece, an instrument at a time so its voice shares what its notes
    // have in common and renders them two by two, into one buffer for the whole piece (on huge
    // pages where there are any: tens of megabytes, touched once).
    void MakeNotes() {
        std::vector<InstrumentSynthesizer> voices;
        for (const SoundDefinition* voice : plan_.voices) voices.emplace_back(*voice, plan_.sampleRate);
        std::vector<std::vector<std::size_t>> byInstrument(voices.size());
        std::vector<std::size_t> most(plan_.notes.size());
        std::size_t total = 0;
        for (std::size_t i = 0; i < plan_.notes.size(); ++i) {
            const MixPlan::Note& note = plan_.notes[i];
            byInstrument[static_cast<std::size_t>(note.instrument)].push_back(i);
            // MaxLength sizes the note's slot in the arena, while sizes_ later receives the count
            // really made. The arena is uninitialised, so readers must go by sizes_ and not by the
            // slot.
            most[i] = voices[static_cast<std::size_t>(note.instrument)].MaxLength(note.request);
            total += most[i];
        }
        arena_ = AllocateLargeFloats(total);
        notes_.resize(plan_.notes.size());
        sizes_.resize(plan_.notes.size());
        float* next = arena_.get();
        for (std::size_t instrument = 0; instrument < voices.size(); ++instrument) {
            std::vector<InstrumentSynthesizer::NoteRequest> requests;
            std::vector<float*> outputs;
            for (const std::size_t i : byInstrument[instrument]) {
                requests.push_back(plan_.notes[i].request);
                outputs.push_back(next);
                // Slots are handed out instrument by instrument, but notes_ is indexed like
                // plan.notes, because placements refer to notes by that index.
                notes_[i] = next;
                next += most[i];
            }
            // A few dozen notes at a time, so that a stop is heard soon; the samples are the
            // same however the notes are grouped.
            for (std::size_t from = 0; from < requests.size(); from += kNotesBetweenStops) {
                if (Stopped()) return;
                const std::size_t count = std::min(kNotesBetweenStops, requests.size() - from);
                const std::vector<std::size_t> made = voices[instrument].RenderNotes(
                    std::span(requests).subspan(from, count), std::span(outputs).subspan(from, count));
                // Result k belongs to request from + k, and byInstrument turns that back into an
                // index into plan.notes.
                for (std::size_t k = 0; k < made.size(); ++k) sizes_[byInstrument[instrument][from + k]] = made[k];
            }
        }
    }

    // A null flag means the work cannot be stopped. Relaxed order is enough because no other data
    // is read on the strength of the flag.
    bool Stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }

    void Plan(const MixPlan::Placement& p) {
        const std::size_t size = sizes_[static_cast<std::size_t>(p.note)];
        if (!plan_.loop) {
            Place(p, 0, p.start, p.start + size);
            return;
        }
        // Sample j of the note sounds at frame (start + j) mod length.
        const std::size_t length = plan_.length;
        // Needs a length above zero. A start equal to the length wraps to frame 0.
        const std::size_t offset = p.start % length;
        // With length 100, offset 90 and size 250, the laps cover frames 90-100, 0-100, 0-100 and
        // 0-40, reading from samples 0, 10, 110 and 210: 250 samples in all.
        for (std::size_t lap = 0; lap * length < offset + size; ++lap) {
            const std::size_t begin = lap == 0 ? offset : 0;
            const std::size_t end = std::min(length, offset + size - lap * length);
            Place(p, begin + lap * length - offset, begin, end);
        }
    }

    // Samples [sample, ...) of the note land on frames [begin, end).
    void Place(const MixPlan::Placement& p, std::size_t sample, std::size_t begin, std::size_t end) {
        const float* const samples = notes_[static_cast<std::size_t>(p.note)];
        // Cuts the stretch at window edges: frames 4000 to 9000 become runs of 96, 4096 and 808
        // samples in windows 0, 1 and 2. An empty stretch adds nothing.
        while (begin < end) {
            const std::size_t w = begin / kWindowFrames;
            const std::size_t stop = std::min(end, (w + 1) * kWindowFrames);
            windows_[w].push_back(Run{samples + sample, stop - begin, begin, p.leftGain, p.rightGain});
            sample += stop - begin;
            begin = stop;
        }
    }

    // Held by reference, so the plan must outlive this object.
    const MixPlan& plan_;
    std::unique_ptr<float[]> arena_;
    std::vector<const float*> notes_;  // into arena_
    std::vector<std::size_t> sizes_;
    const std::atomic<bool>* stop_;
    static constexpr std::size_t kNotesBetweenStops = 32;
    std::size_t frames_ = 0;
    std::vector<std::vector<Run>> windows_;
};

}  // namespace

std::size_t MixWindows(const MixPlan& plan, const std::function<void(std::span<const float>)>& sink,
                       const std::atomic<bool>* stop) {
    return WindowedMix(plan, stop).Render(sink);
}

}  // namespace engine::synth::detail
