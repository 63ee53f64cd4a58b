/*
 * Hands out rising voice ids and remembers each voice's level in the slot its id picks, without
 * producing sound.
 */
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {

VoiceId HeadlessAudioBackend::Play(const ClipPtr& clip, float /*pitch*/, float volume, bool /*loop*/) {
    if (!clip) return 0;
    const VoiceId id = next_++;
    // Voice 65 lands in slot 1 and replaces voice 1, whose id then no longer matches there.
    voices_[id % kRememberedVoices] = Voice{id, volume};
    return id;
}

HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(VoiceId voice) {
    Voice& v = voices_[voice % kRememberedVoices];
    // Empty slots hold id 0, so voice 0 would match one without its own test.
    return voice != 0 && v.id == voice ? &v : nullptr;
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) *v = Voice{};
}

void HeadlessAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

std::optional<float> HeadlessAudioBackend::VoiceVolume(VoiceId voice) const {
    const Voice& v = voices_[voice % kRememberedVoices];
    if (voice == 0 || v.id != voice) return std::nullopt;
    return v.volume;
}

}  // namespace engine
