#include "engine/audio/AudioRecord.h"

namespace engine {

const char* AudioEventKindName(AudioEventKind kind) { return kind == AudioEventKind::Play ? "play" : "stop"; }

void AudioRecord::Add(std::int64_t frame, std::string_view source, std::string_view clip, AudioEventKind kind) {
    ++total_;
    if (ring_.size() < capacity_) {
        ring_.push_back(AudioEvent{frame, std::string(source), std::string(clip), kind});
        return;
    }
    AudioEvent& e = ring_[next_];
    next_ = (next_ + 1) % capacity_;
    e.frame = frame;
    e.source.assign(source);
    e.clip.assign(clip);
    e.kind = kind;
}

std::vector<AudioEvent> AudioRecord::Events() const {
    std::vector<AudioEvent> out;
    out.reserve(ring_.size());
    for (std::size_t i = 0; i < ring_.size(); ++i) out.push_back(ring_[(next_ + i) % ring_.size()]);
    return out;
}

void AudioRecord::Clear() {
    ring_.clear();
    next_ = 0;
    total_ = 0;
}

}  // namespace engine
