/*
 * Turns the tables' tiers and ranges into random picks, carrying the last number from one marker
 * to the next through two shared references.
 */
#include "game/level/WaveTables.h"

#include "engine/core/Random.h"

namespace mokiri::waves {

int DrawNumber(Span span, int old, engine::Random& random) {
    if (span.Empty()) return span.low;
    if (span.low == span.high) return span.low;
    int n = old;
    while (n == old) n = random.Range(span.low, span.high + 1);
    return n;
}

WaveId ChooseWave(int stage, int t, int ownTier, int& randomNumber, int& randomNumberOld, engine::Random& random) {
    WaveId wave{ownTier, randomNumber};
    Span span{1, CatalogueSize(ownTier)};
    if (t < kReuseFrom) {
        // Stage 5 after 4 pieces: tier 1 draws from 8 to 19, tier 2 from 1 to 7.
        const Cell cell = CellFor(stage, t);
        wave.tier = random.Range(kBasic, cell.tiers + 1);
        span = cell.Of(wave.tier);
    } else if (Exists(wave)) {
        return wave;
    }
    wave.number = DrawNumber(span, randomNumberOld, random);
    randomNumber = wave.number;
    randomNumberOld = randomNumber;
    return wave;
}

// With an index of 12, r runs from 12 to 23, so at stage 1 the colour is blue below 20 and yellow
// from there.
Tint DrawTint(int enemyLevelIndex, int stage, engine::Random& random) {
    const int r = enemyLevelIndex + random.Range(0, enemyLevelIndex);
    return TintFor(r, stage);
}

}  // namespace mokiri::waves
