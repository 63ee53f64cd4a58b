#pragma once
// Turns a SoundDefinition into PCM. Pure computation: no device, no files, no global state.
//
/// Contract:
/// - Returns mono samples strictly inside [-1, 1]: loud passages go through SoftLimit, never a
///   hard clip. The first and last millisecond are faded, so a clip never starts or ends with a
///   click, whatever its waveform.
/// - Length is LengthSeconds() × sampleRate rounded to whole samples, unless a falling pitch
///   crosses `frequency.min`; then the sound fades out over 5 ms there and ends.
/// - Deterministic: the same definition and rate give the same samples on every call.
/// - Out-of-range fields are clamped (see ClampSoundDefinition); a sample rate outside
///   [kMinSampleRate, kMaxSampleRate] gives an empty vector. Never throws except std::bad_alloc.
#include <vector>

#include "engine/audio/synth/SoundDefinition.h"

namespace engine::synth {

inline constexpr int kDefaultSampleRate = 44100;
inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 192000;

std::vector<float> Synthesize(const SoundDefinition& definition,
                              int sampleRate = kDefaultSampleRate);

}  // namespace engine::synth
