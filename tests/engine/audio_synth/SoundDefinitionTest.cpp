/*
 * Checks the path of a sound definition from JSON text or a file to a usable value. Parsing and
 * loading return a result that holds either the definition or a LoadError, so the tests assert
 * which one they have before reading it. Definitions built by hand go through
 * ValidateSoundDefinition, which reports a problem, and ClampSoundDefinition, whose output must
 * validate. The last test joins the chain: it loads content files, synthesises them and measures
 * the samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/SoundDefinition.h"
#include "engine/audio/synth/Synthesizer.h"

namespace engine::synth {
namespace {

// The JSON leaves out some fields so that values that were read can be told from values that were
// left alone. envelope.sustain and vibrato.speed are compared with a default-constructed
// definition, so changing those defaults does not break the test.
TEST(SoundDefinition, ParsesEveryGroupAndKeepsDefaultsForWhatIsLeftOut) {
    const auto parsed = ParseSoundDefinition(R"({
        "comment": "a test",
        "wave": "sawtooth", "seed": 4000000000, "volume": 0.25,
        "envelope": { "attack": 0.01, "punch": 0.5 },
        "frequency": { "start": 220, "min": 55, "slide": -2, "deltaSlide": 1.5 },
        "vibrato": { "depth": 0.3 },
        "arpeggio": { "semitones": -7, "delay": 0.1 },
        "duty": { "start": 0.2, "sweep": 0.3 },
        "retrigger": { "rate": 12 },
        "flanger": { "offset": 3, "sweep": -1 },
        "lowPass": { "cutoff": 2000, "sweep": -0.5, "resonance": 0.4 },
        "highPass": { "cutoff": 100 }
    })",
                                             "inline.json");
    ASSERT_TRUE(parsed) << parsed.Error().ToString();
    const SoundDefinition& d = parsed.Value();
    const SoundDefinition defaults;
    EXPECT_EQ(d.wave, Waveform::Sawtooth);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a seed read through a
    // signed int would not arrive intact.
    EXPECT_EQ(d.seed, 4000000000u);
    EXPECT_FLOAT_EQ(d.volume, 0.25f);
    EXPECT_FLOAT_EQ(d.envelope.attack, 0.01f);
    EXPECT_FLOAT_EQ(d.envelope.sustain, defaults.envelope.sustain);
    EXPECT_FLOAT_EQ(d.envelope.punch, 0.5f);
    EXPECT_FLOAT_EQ(d.frequency.deltaSlide, 1.5f);
    EXPECT_FLOAT_EQ(d.vibrato.speed, defaults.vibrato.speed);
    EXPECT_FLOAT_EQ(d.arpeggio.semitones, -7.0f);
    EXPECT_FLOAT_EQ(d.duty.sweep, 0.3f);
    EXPECT_FLOAT_EQ(d.retrigger.rate, 12.0f);
    EXPECT_FLOAT_EQ(d.flanger.sweep, -1.0f);
    EXPECT_FLOAT_EQ(d.lowPass.resonance, 0.4f);
    EXPECT_FLOAT_EQ(d.highPass.cutoff, 100.0f);
    EXPECT_FLOAT_EQ(d.highPass.sweep, 0.0f);
    EXPECT_EQ(ValidateSoundDefinition(d), std::nullopt);
}

// The reason is a fragment that must occur in the message, while file and pointer must match
// exactly. Pointers escape ~ as ~0 and / as ~1, so the key a/b~ is reported at /a~1b~0. An empty
// pointer means the whole document: a root that is not an object, or text that does not parse.
TEST(SoundDefinition, ParseErrorsNameFilePointerAndReason) {
    struct Case {
        const char* json;
        const char* pointer;
        const char* reason;
    };
    // The last seed row but one is 2^32, one above the largest unsigned 32-bit value. Two rows
    // break a rule between fields, not a range: min 300 above start 200, and an envelope whose
    // sustain and decay are both 0.
    const Case cases[] = {
        {R"({"envelope": {"decay": 12}})", "/envelope/decay", "between 0 and 10 (got 12)"},
        {R"({"envelope": {"decya": 1}})", "/envelope/decya", "unknown key"},
        {R"({"volum": 1})", "/volum", "unknown key"},
        {R"({"a/b~": 1})", "/a~1b~0", "unknown key"},
        {R"({"volume": -0.1})", "/volume", "between 0 and 1"},
        {R"({"wave": "sqaure"})", "/wave", "must be one of: square"},
        {R"({"wave": 3})", "/wave", "must be one of"},
        {R"({"seed": -1})", "/seed", "between 0 and 4294967295"},
        {R"({"seed": 4294967296})", "/seed", "between 0 and 4294967295"},
        {R"({"seed": 1.5})", "/seed", "whole number"},
        {R"({"frequency": {"start": "440"}})", "/frequency/start", "must be a number, not a"},
        {R"({"frequency": 440})", "/frequency", "must be an object"},
        {R"({"frequency": {"start": 200, "min": 300}})", "/frequency/min", "below frequency.start"},
        {R"({"envelope": {"sustain": 0, "decay": 0}})", "/envelope", "more than 0 seconds"},
        {R"({"lowPass": {"resonance": 2}})", "/lowPass/resonance", "between 0 and 1"},
        {R"({"duty": {"start": 0}})", "/duty/start", "between 0.01 and 0.99"},
        {R"({"comment": 5})", "/comment", "must be a string"},
        {R"([1, 2])", "", "must be an object, not an array"},
        {R"({"volume": 1)", "", "not valid JSON"},
        {"", "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseSoundDefinition(c.json, "sounds/Bad.json");
        ASSERT_FALSE(parsed) << c.json;
        const LoadError& error = parsed.Error();
        EXPECT_EQ(error.file, "sounds/Bad.json") << c.json;
        EXPECT_EQ(error.pointer, c.pointer) << c.json;
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.json << " → " << error.reason;
        const std::string text = error.ToString();
        EXPECT_NE(text.find("sounds/Bad.json: "), std::string::npos) << text;
        EXPECT_NE(text.find(error.reason), std::string::npos) << text;
    }
}

TEST(SoundDefinition, LoadReportsUnreadableFilesByName) {
    const auto missing = LoadSoundDefinition("/nonexistent/dir/Missing.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().ToString().find("Missing.json"), std::string::npos);
    EXPECT_NE(missing.Error().reason.find("cannot be opened"), std::string::npos);

    const auto directory = LoadSoundDefinition(std::filesystem::temp_directory_path());
    ASSERT_FALSE(directory);
    EXPECT_NE(directory.Error().reason.find("directory"), std::string::npos);

    // The temporary stream closes at the end of its statement, so the text is written out before
    // the load. The file is removed before the assertion, which would otherwise leave it behind on
    // failure.
    const auto file = std::filesystem::temp_directory_path() / "synth_test_Load.json";
    std::ofstream(file) << R"({"wave": "noise", "volume": 0.1})";
    const auto loaded = LoadSoundDefinition(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded) << loaded.Error().ToString();
    EXPECT_EQ(loaded.Value().wave, Waveform::Noise);
}

TEST(SoundDefinition, ValidateAndClampHandleHandBuiltValues) {
    SoundDefinition d;
    d.lowPass.cutoff = 50000.0f;
    const auto error = ValidateSoundDefinition(d);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->pointer, "/lowPass/cutoff");

    // Finite values move to the nearest bound, 50000 to 20000 and -1 to 0, but an infinite volume
    // becomes the default and not the upper bound of 1.
    d.volume = std::numeric_limits<float>::infinity();
    d.envelope.decay = -1.0f;
    const SoundDefinition clamped = ClampSoundDefinition(d);
    EXPECT_FLOAT_EQ(clamped.lowPass.cutoff, 20000.0f);
    EXPECT_FLOAT_EQ(clamped.volume, SoundDefinition{}.volume);
    EXPECT_FLOAT_EQ(clamped.envelope.decay, 0.0f);
    EXPECT_EQ(ValidateSoundDefinition(clamped), std::nullopt);
}

TEST(SoundDefinition, WaveNamesRoundTrip) {
    for (Waveform wave : {Waveform::Square, Waveform::Sawtooth, Waveform::Sine, Waveform::Triangle, Waveform::Noise}) {
        EXPECT_EQ(WaveformFromName(WaveformName(wave)), wave);
    }
    // Name lookup is case sensitive: the lower-case form is the one that is known.
    EXPECT_EQ(WaveformFromName("Square"), std::nullopt);
}

// The shipped effects must load and sound: a broken one would only show up as silence in game.
TEST(SoundDefinition, ShippedEffectsLoadAndRender) {
    // The environment variable wins over the source tree. The fallback joins two string literals,
    // so the macro must expand to a literal.
    const char* env = std::getenv("MOKIRI_CONTENT");
    const std::filesystem::path content = env ? env : MOKIRI_SOURCE_DIR "/content";
    for (const char* name : {"FireBullet", "CollectStar", "LaunchLaser", "EnemyHit"}) {
        const auto loaded = LoadSoundDefinition(content / "sounds" / (std::string(name) + ".json"));
        ASSERT_TRUE(loaded) << loaded.Error().ToString();
        const std::vector<float> samples = Synthesize(loaded.Value());
        const PcmStats stats = AnalyzePcm(samples, kDefaultSampleRate);
        EXPECT_FALSE(stats.silent) << name;
        EXPECT_FALSE(stats.clipping) << name;
        EXPECT_GT(stats.seconds, 0.02) << name;
    }
}

}  // namespace
}  // namespace engine::synth
