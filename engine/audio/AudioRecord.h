#pragma once
// The record of what the sources played and stopped, frame by frame: what tests, replays and the
// state dump read. It is kept the same whichever backend plays (or does not play) the sound.
//
/// Contract:
/// - Keeps the most recent `capacity` events, oldest first; Total() counts every event ever added.
/// - Adding reuses the kept events' storage: once the record is full, recording allocates nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, Stop };

/// "play" or "stop".
const char* AudioEventKindName(AudioEventKind kind);

struct AudioEvent {
    std::int64_t frame = 0;  ///< the engine frame the call happened in
    std::string source;      ///< the path of the source's object
    std::string clip;        ///< the clip's resource path
    AudioEventKind kind = AudioEventKind::Play;

    bool operator==(const AudioEvent&) const = default;
};

class AudioRecord {
public:
    static constexpr std::size_t kDefaultCapacity = 4096;

    /// Every slot is made here, with room for the usual names, so that recording a sound during
    /// play allocates nothing.
    explicit AudioRecord(std::size_t capacity = kDefaultCapacity);

    void Add(std::int64_t frame, std::string_view source, std::string_view clip, AudioEventKind kind);
    std::vector<AudioEvent> Events() const;
    std::size_t Total() const { return total_; }
    void Clear();

private:
    std::vector<AudioEvent> ring_;  // capacity_ slots, the first size_ of them used
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::size_t next_ = 0;  // where the next event goes once the ring is full
    std::size_t total_ = 0;
};

}  // namespace engine
