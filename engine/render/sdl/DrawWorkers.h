#pragma once
// A few threads that share out the bands of a frame: Run hands every band index to some thread
// (the caller's own included) and returns when all are done. With one thread it is a plain loop.
// A sleeping thread takes a while to wake (a tenth of a millisecond and more), so a caller that
// knows work is coming calls Prepare first: the threads wake and wait for it awake, for a moment.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class DrawWorkers {
public:
    /// `threads` counts the caller: 1 starts no thread.
    explicit DrawWorkers(int threads);
    ~DrawWorkers();
    DrawWorkers(const DrawWorkers&) = delete;
    DrawWorkers& operator=(const DrawWorkers&) = delete;

    int Threads() const { return static_cast<int>(threads_.size()) + 1; }
    /// Work is coming soon: wake the threads now.
    void Prepare();
    /// Calls job(0) ... job(count - 1), spread over the threads; the calls must not touch the
    /// same memory.
    void Run(int count, const std::function<void(int)>& job);

    /// The thread count the machine suggests: the cores this process may use, at most `cap`.
    static int Suggested(int cap);

private:
    void Loop();
    /// Runs jobs until none is left; `lock` holds mutex_ on entry and on return.
    void Take(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0, next_ = 0, finished_ = 0;
    std::atomic<uint64_t> round_{0};  // changed under the lock, read without it while waiting
    uint64_t alarm_ = 0;              // Prepare's wake-ups
    std::atomic<bool> stop_{false};
};

}  // namespace engine
