#pragma once
// Renders a MusicDefinition to PCM, once, at load.
//
/// Contract:
/// - Returns interleaved samples for `channels` 1 (mono) or 2 (stereo, left first), strictly
///   inside [-1, 1]: the mix goes through SoftLimit.
/// - Looping pieces are exactly LengthSeconds() long, and the release tails of notes that ring
///   past the end are folded onto the start. Played over and over, the clip is then sample for
///   sample the piece going round forever: no seam, no click. (The first pass begins with those
///   tails too; being releases, they are quiet.)
/// - Pieces that do not loop run on until the last release has died away.
/// - Deterministic. Notes referring to a missing instrument or pattern are skipped; a channel
///   count other than 1 or 2, a sample rate outside [kMinSampleRate, kMaxSampleRate] or an
///   empty order gives an empty vector. Never throws except std::bad_alloc.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/synth/MusicDefinition.h"
#include "engine/audio/synth/Synthesizer.h"

namespace engine::synth {

std::vector<float> RenderMusic(const MusicDefinition& music, int sampleRate = kDefaultSampleRate, int channels = 2);

/// Frames of one pass through the order at `sampleRate`: exactly the frames RenderMusic gives a
/// looping piece (0 when it would give none), known without rendering anything. A piece that
/// does not loop has at least this many.
std::size_t PassFrames(const MusicDefinition& music, int sampleRate = kDefaultSampleRate);

/// Frames RenderMusic gives the piece, worked out without rendering it: one pass for a looping
/// piece, up to the end of the last release for one that does not loop.
std::size_t MusicFrames(const MusicDefinition& music, int sampleRate = kDefaultSampleRate, int channels = 2);

/// RenderMusic's samples converted to 16 bits as ConvertToPcm16 does, made without ever holding
/// the whole piece in floats: what the clip library loads. The same contract otherwise.
/// A `stop` that turns true (another thread's) gives up soon with an empty vector.
std::vector<std::int16_t> RenderMusicPcm16(const MusicDefinition& music, int sampleRate = kDefaultSampleRate,
                                           int channels = 2, const std::atomic<bool>* stop = nullptr);

}  // namespace engine::synth
