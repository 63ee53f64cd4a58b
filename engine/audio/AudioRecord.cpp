/*
 * Keeps recent play and stop events in a ring of preallocated slots: Add() fills them in order,
 * then overwrites the oldest, and Events() copies them out by age.
 */
#include "engine/audio/AudioRecord.h"

namespace engine {

const char* AudioEventKindName(AudioEventKind kind) { return kind == AudioEventKind::Play ? "play" : "stop"; }

namespace {
constexpr std::size_t kNameRoom = 64;  // an object path and a clip path, as the game names them
}

// A capacity of 0 becomes 1, so the modulo in Add() has a divisor.
AudioRecord::AudioRecord(std::size_t capacity) : ring_(capacity ? capacity : 1), capacity_(capacity ? capacity : 1) {
    for (AudioEvent& e : ring_) {
        e.source.reserve(kNameRoom);
        e.clip.reserve(kNameRoom);
    }
}

void AudioRecord::Add(std::int64_t frame, std::string_view source, std::string_view clip, AudioEventKind kind) {
    ++total_;
    std::size_t slot = size_;
    if (size_ < capacity_) {
        ++size_;
    } else {
        slot = next_;
        next_ = (next_ + 1) % capacity_;
    }
    AudioEvent& e = ring_[slot];
    e.frame = frame;
    e.source.assign(source);
    e.clip.assign(clip);
    e.kind = kind;
}

std::vector<AudioEvent> AudioRecord::Events() const {
    std::vector<AudioEvent> out;
    out.reserve(size_);
    // With 3 slots and events A, B, C, D, D replaces A and next_ is 1, giving B, C, D.
    for (std::size_t i = 0; i < size_; ++i) out.push_back(ring_[(next_ + i) % size_]);
    return out;
}

void AudioRecord::Clear() {
    size_ = 0;
    next_ = 0;
    total_ = 0;
}

}  // namespace engine
