#pragma once
// A hard moment of a late stage, measured: see WaveFrame.cpp.

namespace benchwoods {

/// Stage 13 with three advanced waves on screen, 300 enemy bullets in flight and every gun at
/// level 10 firing: the frame's simulation (p99, one core) and its allocations.
void HardWaveFrame();

}  // namespace benchwoods
