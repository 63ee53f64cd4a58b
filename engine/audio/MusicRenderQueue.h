#pragma once
// Renders long pieces of music on a worker thread, so loading them does not hold up the start
// of the game: AudioClipLibrary makes a pending clip (its length is known from the definition)
// and queues the definition here; the worker renders it and hands the samples to the clip.
//
/// Threading contract:
/// - Add(), WaitUntilIdle() and the destructor are called from one thread (the game's).
/// - The worker thread is started by the first Add() and owns nothing but the jobs it takes:
///   a copy of the definition and a reference to the clip. It touches a clip only through
///   AudioClip::Fulfil(), which publishes the samples to every reader; it never logs and never
///   calls the engine.
/// - Jobs run one at a time in the order they were added. The worker runs at the lowest
///   priority the system gives a thread (on Linux, nice 19), so on a single core it uses the
///   time the game leaves idle and barely slows the frames it shares the core with.
/// - The destructor drops the jobs not started (their clips stay pending and silent) and stops
///   the one under way between a few dozen notes (its clip stays pending too), so going away
///   never waits for a piece to finish.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/MusicDefinition.h"

namespace engine {

class MusicRenderQueue {
public:
    MusicRenderQueue() = default;
    ~MusicRenderQueue();
    MusicRenderQueue(const MusicRenderQueue&) = delete;
    MusicRenderQueue& operator=(const MusicRenderQueue&) = delete;

    /// Renders `music` at the clip's rate and channels and hands the samples to `clip` (pending,
    /// with the frames the piece renders to). Throws std::system_error, having queued nothing,
    /// when the worker thread cannot be started.
    void Add(std::shared_ptr<AudioClip> clip, synth::MusicDefinition music);
    /// Returns once every job added so far is done.
    void WaitUntilIdle();

private:
    struct Job {
        std::shared_ptr<AudioClip> clip;
        synth::MusicDefinition music;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> abandon_{false};  // read by the render under way
    std::thread worker_;
};

}  // namespace engine
