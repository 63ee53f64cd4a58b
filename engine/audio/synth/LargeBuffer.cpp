/*
 * Allocates float arrays without initialising them and advises the kernel to back their interior
 * with huge pages before the caller's first write.
 */
#include "engine/audio/synth/LargeBuffer.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::synth {

void PreferHugePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end down to 2 MiB: 5 MiB of data at address 1 MiB gives the
    // range 2 to 6 MiB.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (data == nullptr || last <= first) return;
    // Only the whole huge pages inside the buffer: the advice covers exactly what it names.
    (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

std::unique_ptr<float[]> AllocateLargeFloats(std::size_t count) {
    std::unique_ptr<float[]> buffer(new float[count]);
    PreferHugePages(buffer.get(), count * sizeof(float));
    return buffer;
}

}  // namespace engine::synth
