#pragma once
// The plain per-sample synthesiser and whole-note music mixer the fast ones must match.
#include <vector>

#include "engine/audio/synth/MusicRenderer.h"
#include "engine/audio/synth/Synthesizer.h"

namespace engine::synth::plain {

std::vector<float> PlainSynthesize(const SoundDefinition& definition, int sampleRate);
std::vector<float> PlainRenderMusic(const MusicDefinition& music, int sampleRate, int channels);

}  // namespace engine::synth::plain
