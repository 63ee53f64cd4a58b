/*
 * Replaces the global operator new and delete and, when AddressSanitizer is off, malloc, calloc
 * and realloc, so that a call bumps a counter before the real allocator does the work. A plain new
 * ends in malloc, so there it raises both counters. Nothing resets or lowers them: a caller reads
 * a count before and after a stretch of work and takes the difference.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because threads may allocate at once, and constant-initialised, so ready for allocations
// made by static constructors.
std::atomic<long> gNews{0};
std::atomic<long> gMallocs{0};
}  // namespace

// ---------------------------------------------------------------- allocation counting
// GCC sees the replaced new and delete inlined into each other and takes malloc/free for a
// mismatch; they are the matching pair here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++gNews;
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request takes
    // one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++gNews;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
    ++gNews;
    const std::size_t align = static_cast<std::size_t>(a);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64
    // become 128.
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
// glibc's own entry points; calling malloc from its replacement would recurse forever.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t n) {
    ++gMallocs;
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    ++gMallocs;
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
    // Counts once per call, even if the block is resized in place.
    ++gMallocs;
    return __libc_realloc(p, n);
}
}
#else
#endif

namespace bench {
long NewCount() { return gNews.load(std::memory_order_relaxed); }
long MallocCount() { return gMallocs.load(std::memory_order_relaxed); }
// When false, MallocCount() stays at 0 and only NewCount() is useful.
bool CountsMalloc() {
#if !defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}
}  // namespace bench
