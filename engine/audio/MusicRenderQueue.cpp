#include "engine/audio/MusicRenderQueue.h"

#include <utility>
#include <vector>

#include "engine/audio/synth/MusicRenderer.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// Best effort: where the system refuses, the worker simply runs at the usual priority.
void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux each thread has its own nice value, addressed by its thread id.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    (void)setpriority(PRIO_PROCESS, thread, 19);
#endif
}

}  // namespace

MusicRenderQueue::~MusicRenderQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    abandon_.store(true, std::memory_order_relaxed);
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void MusicRenderQueue::Add(std::shared_ptr<AudioClip> clip, synth::MusicDefinition music) {
    // Started before the job is queued: when no thread can be made, this throws and nothing is
    // left waiting for a worker that does not exist.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(clip), std::move(music)});
    }
    changed_.notify_all();
}

void MusicRenderQueue::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void MusicRenderQueue::Run() {
    LowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        std::vector<std::int16_t> pcm = synth::RenderMusicPcm16(job.music, job.clip->SampleRate(), job.clip->Channels(),
                                                                &abandon_);
        // A piece that renders to another length than its clip expects (which a valid
        // definition cannot) leaves the clip pending: silent rather than wrong.
        (void)job.clip->Fulfil(std::move(pcm));
        job = Job{};  // let go of the clip before telling anyone the queue is idle
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
