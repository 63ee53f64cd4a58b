/*
 * Spreads one seed over four state words, then scales 64-bit draws into integers or floats.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // x moves on with each call, so the words differ and even seed 0 avoids the all-zero state,
    // which would yield only zeros.
    for (auto& s : s_) s = SplitMix(x);
}

// xoshiro256**: fast, small state, and the same sequence on every platform.
uint64_t Random::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without a draw, so an empty range leaves the sequence unmoved.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span can exceed int; Range(-2, 3) has span 5 and yields -2 to 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

// Top 24 bits over 2^24 - 1, so both 0 and 1 can occur.
float Random::Value01() { return static_cast<float>((Next() >> 40) / static_cast<double>((1ull << 24) - 1)); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value01();
}

Random& Random::Game() {
    static Random r(1);
    return r;
}

Random& Random::Visual() {
    static Random r(0x5EED);
    return r;
}

}  // namespace engine
