/*
 * Renders sound definitions to samples, either singly or as many notes of one instrument. The
 * functions that return samples size a buffer for the longest the sound can be, render into it,
 * then trim it to the length the voice reports. Note() and Notes() both go through RenderNotes(),
 * which hands the same tables_ to each render, so later notes reuse what earlier ones worked out.
 * An unsupported sample rate gives length 0 throughout, not an error.
 */
#include "engine/audio/synth/Synthesizer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/synth/Voice.h"

namespace engine::synth {

namespace {
bool RateSupported(int sampleRate) { return sampleRate >= kMinSampleRate && sampleRate <= kMaxSampleRate; }
}  // namespace

std::vector<float> Synthesize(const SoundDefinition& definition, int sampleRate) {
    if (!RateSupported(sampleRate)) return {};
    const SoundDefinition clamped = ClampSoundDefinition(definition);
    std::vector<float> out(detail::VoiceLength(clamped, sampleRate));
    // The render finishes before resize runs, so data() stays valid. This only shrinks, when a
    // falling pitch ends the sound early.
    out.resize(detail::RenderVoice(clamped, sampleRate, nullptr, out.data()));
    return out;
}

std::size_t SynthesizedLength(const SoundDefinition& definition, int sampleRate) {
    if (!RateSupported(sampleRate)) return 0;
    return detail::SoundLength(ClampSoundDefinition(definition), sampleRate);
}

InstrumentSynthesizer::InstrumentSynthesizer(const SoundDefinition& voice, int sampleRate)
    : voice_(voice), sampleRate_(sampleRate), tables_(std::make_unique<detail::VoiceTables>()) {}

// Defaulted here, not in the header, because unique_ptr can only delete VoiceTables where the type
// is complete.
InstrumentSynthesizer::~InstrumentSynthesizer() = default;
InstrumentSynthesizer::InstrumentSynthesizer(InstrumentSynthesizer&&) noexcept = default;
InstrumentSynthesizer& InstrumentSynthesizer::operator=(InstrumentSynthesizer&&) noexcept = default;

SoundDefinition InstrumentSynthesizer::Definition(const NoteRequest& request) const {
    SoundDefinition note = voice_;
    note.frequency.start = request.frequency;
    // Frequency and sustain are the only fields a note may change: the tables hold for notes that
    // differ in nothing else.
    note.envelope.sustain = request.sustain;
    // Clamping works field by field, so every note keeps the instrument's clamped settings and
    // the shared tables stay valid for all of them.
    return ClampSoundDefinition(note);
}

std::vector<float> InstrumentSynthesizer::Note(float frequency, float sustain) {
    const NoteRequest request{frequency, sustain};
    std::vector<float> out(MaxLength(request));
    float* const outputs[] = {out.data()};
    out.resize(RenderNotes({&request, 1}, outputs)[0]);
    return out;
}

std::size_t InstrumentSynthesizer::Length(const NoteRequest& request) const {
    return RateSupported(sampleRate_) ? detail::SoundLength(Definition(request), sampleRate_) : 0;
}

std::vector<std::vector<float>> InstrumentSynthesizer::Notes(std::span<const NoteRequest> requests) {
    std::vector<std::vector<float>> out(requests.size());
    std::vector<float*> outputs;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        out[i].resize(MaxLength(requests[i]));
        // These pointers survive later passes, since out already has its final size and each inner
        // vector is resized once before its address is taken.
        outputs.push_back(out[i].data());
    }
    const std::vector<std::size_t> lengths = RenderNotes(requests, outputs);
    for (std::size_t i = 0; i < requests.size(); ++i) out[i].resize(lengths[i]);
    return out;
}

std::size_t InstrumentSynthesizer::MaxLength(const NoteRequest& request) const {
    return RateSupported(sampleRate_) ? detail::VoiceLength(Definition(request), sampleRate_) : 0;
}

std::vector<std::size_t> InstrumentSynthesizer::RenderNotes(std::span<const NoteRequest> requests,
                                                            std::span<float* const> outputs) {
    std::vector<std::size_t> lengths(requests.size(), 0);
    // Too few outputs counts as a failure of the whole batch: nothing is written and each length
    // is 0.
    if (!RateSupported(sampleRate_) || outputs.size() < requests.size()) return lengths;
    std::vector<SoundDefinition> notes;
    notes.reserve(requests.size());
    for (const NoteRequest& r : requests) notes.push_back(Definition(r));
    // A pair runs as long as its longer note, so pair notes of similar length.
    std::vector<std::size_t> order(requests.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Attack and decay are shared, so sustain alone ranks the lengths. Sustains 0.5, 0.1, 0.4 give
    // order 1, 2, 0: notes 1 and 2 pair up and note 0 is left over.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return notes[a].envelope.sustain < notes[b].envelope.sustain;
    });
    std::size_t next = 0;
    for (; next + 1 < order.size(); next += 2) {
        const std::size_t a = order[next];
        const std::size_t b = order[next + 1];
        const auto made = detail::RenderVoicePair(notes[a], notes[b], sampleRate_, tables_.get(), outputs[a],
                                                  outputs[b]);
        // Stored under the request's own index, so the sorting never shows in the result.
        lengths[a] = made[0];
        lengths[b] = made[1];
    }
    // With an odd count, the longest note remains and renders alone.
    if (next < order.size()) {
        const std::size_t a = order[next];
        lengths[a] = detail::RenderVoice(notes[a], sampleRate_, tables_.get(), outputs[a]);
    }
    return lengths;
}

}  // namespace engine::synth
