#include "engine/render/sdl/DrawWorkers.h"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {
// How long a thread woken by Prepare waits awake for the work (building a frame's work list
// takes a fraction of this).
constexpr auto kAwake = std::chrono::milliseconds(2);

// The cores this process may run on: fewer than the machine's under taskset or a container's
// CPU set, where threads beyond them only queue behind each other.
int UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}
}  // namespace

DrawWorkers::DrawWorkers(int threads) {
    for (int i = 1; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

DrawWorkers::~DrawWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int DrawWorkers::Suggested(int cap) { return std::clamp(UsableCores(), 1, std::max(1, cap)); }

void DrawWorkers::Take(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const int index = next_++;
        lock.unlock();
        (*job_)(index);
        lock.lock();
        if (++finished_ == count_) done_.notify_all();
    }
}

void DrawWorkers::Loop() {
    uint64_t seen = 0, alarm = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || round_ != seen || alarm_ != alarm; });
        if (stop_) return;
        alarm = alarm_;
        if (round_ == seen) {
            // Woken ahead of the work: wait for it awake, without the lock, giving the core
            // away whenever another thread wants it.
            lock.unlock();
            const auto until = std::chrono::steady_clock::now() + kAwake;
            while (round_.load() == seen && !stop_ && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
            if (round_ == seen) continue;
        }
        seen = round_;
        Take(lock);
    }
}

void DrawWorkers::Prepare() {
    if (threads_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        ++alarm_;
    }
    wake_.notify_all();
}

void DrawWorkers::Run(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    if (threads_.empty()) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = finished_ = 0;
    ++round_;
    wake_.notify_all();
    Take(lock);
    done_.wait(lock, [&] { return finished_ == count_; });
    job_ = nullptr;
    count_ = 0;
}

}  // namespace engine
