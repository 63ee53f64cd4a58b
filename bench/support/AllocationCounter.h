#pragma once
// Counts allocations in the whole process (benchmarks only): every operator new, and every
// malloc/calloc/realloc when the build has no AddressSanitizer (which owns malloc then). Box2D
// and SDL allocate through malloc, so only the malloc count sees them.
namespace bench {
long NewCount();
long MallocCount();
bool CountsMalloc();
}  // namespace bench
