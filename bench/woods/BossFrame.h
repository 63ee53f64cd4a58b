#pragma once
// The boss bomber fought at stage 13, measured: see BossFrame.cpp.

namespace benchwoods {

/// A level-3 boss bomber at stage 13 fought with every gun at level 10: the whole fight's times
/// real time (one core), then the same fight under 300 enemy bullets, its frames' simulation
/// (p99, one core) and their allocations.
void BossFight();

}  // namespace benchwoods
