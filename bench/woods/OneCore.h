#pragma once
// What the timed parts of bench_woods share: the run pinned to one core, and the allocation count
// of the whole process.
#include <sched.h>

#include <thread>

#include "bench/support/AllocationCounter.h"

namespace benchwoods {

inline long Allocations() { return bench::CountsMalloc() ? bench::MallocCount() : bench::NewCount(); }

// Keeps the calling thread (and the threads it starts) on the processor it runs on now.
inline void PinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof(set), &set);
}
inline void UnpinAll() {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i) CPU_SET(i, &set);
    sched_setaffinity(0, sizeof(set), &set);
}

}  // namespace benchwoods
