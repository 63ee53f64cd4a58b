#pragma once
// Memory for the long buffers the synthesiser fills at load (the notes of a piece, a piece's
// PCM): minutes of music are tens of megabytes, and touching that much fresh memory page by
// page costs more than the arithmetic that fills it when every first touch is a page fault.
#include <cstddef>
#include <memory>

namespace engine::synth {

/// Asks the system to back [data, data + bytes) with huge pages where it can (Linux with
/// transparent huge pages on "madvise" or "always"); elsewhere, or for a buffer too small to
/// hold one, it does nothing. A hint only: contents and behaviour do not change, and a refusal
/// is ignored. Call it before the buffer is first written.
void PreferHugePages(void* data, std::size_t bytes);

/// An uninitialised array of `count` floats that prefers huge pages: for buffers about to be
/// written in full, which zeroing first would only slow down.
std::unique_ptr<float[]> AllocateLargeFloats(std::size_t count);

}  // namespace engine::synth
