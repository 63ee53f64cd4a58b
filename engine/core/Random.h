#pragma once
// The one seeded source of chance for the whole game: the same seed and the same input give the
// same run. Effects that only change the picture draw from Random::Visual(), so that drawing
// never shifts the simulation's sequence.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    float Value01();
    uint64_t Seed() const { return seed_; }

    /// The simulation's source.
    static Random& Game();
    /// The picture-only source.
    static Random& Visual();

private:
    uint64_t seed_ = 1;
    uint64_t s_[4] = {};
};

}  // namespace engine
