/*
 * Checks the last steps applied to float samples: the soft limiter's curve, the conversion to
 * 16-bit integers, and the level statistics measured on a finished buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/audio/synth/Pcm.h"

namespace engine::synth {
namespace {

TEST(SoftLimit, LeavesQuietSamplesAloneAndSquashesLoudOnesSmoothlyBelowFullScale) {
    for (float x : {0.0f, 0.1f, -0.5f, kSoftKnee, -kSoftKnee}) EXPECT_EQ(SoftLimit(x), x);
    float previous = SoftLimit(0.0f);
    // Each step raises the input by about 0.001, so the output may rise by no more than that; the
    // extra 0.0001 in the slope check absorbs float rounding.
    for (float x = 0.001f; x < 20.0f; x += 0.001f) {
        const float y = SoftLimit(x);
        EXPECT_GE(y, previous) << x;  // monotonic: louder in, never quieter out
        EXPECT_LT(y, 1.0f) << x;
        EXPECT_EQ(SoftLimit(-x), -y) << x;
        EXPECT_LE(y - previous, 0.0011f) << x;  // slope never above 1: no kink at the knee
        previous = y;
    }
    // Full scale in is already bent well below full scale out: a squash, not a clip.
    EXPECT_LT(SoftLimit(1.0f), 0.96f);
    EXPECT_GT(SoftLimit(1.0f), 0.9f);
    EXPECT_LT(SoftLimit(1e30f), 1.0f);
    // NaN must come out as silence.
    EXPECT_EQ(SoftLimit(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(ToInt16, RoundsAndClamps) {
    const std::vector<float> in = {0.0f, 1.0f,  -1.0f,           0.5f,
                                   2.0f, -3.0f, 1.0f / 32767.0f, std::numeric_limits<float>::quiet_NaN()};
    // The scale is 32767 both ways, so -1.0 gives -32767 and never -32768. 0.5 scales to 16383.5
    // and rounds up to 16384.
    const std::vector<std::int16_t> expected = {0, 32767, -32767, 16384, 32767, -32767, 1, 0};
    EXPECT_EQ(ToInt16(in), expected);
}

TEST(AnalyzePcm, MeasuresPeakRmsLengthAndFlags) {
    // 4410 interleaved stereo frames last 0.1 s at 44100 Hz; counting samples instead of frames
    // would give 0.2.
    std::vector<float> sine(2 * 4410);
    for (std::size_t i = 0; i < sine.size(); ++i) {
        const double t = static_cast<double>(i / 2) / 44100.0;  // both channels alike
        sine[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 441.0 * t));
    }
    const PcmStats stats = AnalyzePcm(sine, 44100, 2);
    EXPECT_DOUBLE_EQ(stats.seconds, 0.1);
    // A peak of 0.5 is 20 * log10(0.5) = -6.02 dBFS, and a sine's RMS lies 3.01 dB below its peak.
    EXPECT_NEAR(stats.peakDbfs, -6.02, 0.01);
    EXPECT_NEAR(stats.rmsDbfs, -9.03, 0.02);
    EXPECT_FALSE(stats.silent);
    EXPECT_FALSE(stats.clipping);
    EXPECT_EQ(stats.limitedFraction, 0.0);

    // Silence is a threshold, not exact zero: 0.0005 is about -66 dBFS.
    const std::vector<float> quiet(100, 0.0005f);
    EXPECT_TRUE(AnalyzePcm(quiet, 44100).silent);
    const std::vector<float> hot = {0.0f, 0.9f, -1.0f, 0.2f};
    const PcmStats hotStats = AnalyzePcm(hot, 44100);
    EXPECT_TRUE(hotStats.clipping);
    // Two of the four samples count, 0.9 and -1.0, so the sign does not matter.
    EXPECT_DOUBLE_EQ(hotStats.limitedFraction, 0.5);
    EXPECT_TRUE(AnalyzePcm({}, 44100).silent);
}

}  // namespace
}  // namespace engine::synth
