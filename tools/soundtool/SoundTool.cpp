// soundtool: renders sound and music definitions to WAV and measures each clip, so every effect
// is checked once by ear and by number before it goes into the game.
//
//   soundtool content/sounds/*.json --out-dir /tmp/sounds
//   soundtool content/sounds/music/Menu.json -o menu.wav --channels 2
//
// One line per file: length, peak and RMS level, and flags for silence, clipping and heavy
// soft-limiting. Exits 1 when a file does not load (or, with --strict, when a clip is flagged).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/synth/MusicRenderer.h"
#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/SoundDefinition.h"
#include "engine/audio/synth/Synthesizer.h"
#include "tools/soundtool/WavWriter.h"

namespace {

namespace fs = std::filesystem;
namespace synth = engine::synth;

struct Options {
    std::vector<std::string> inputs;
    std::string output;
    std::string outDir = ".";
    int sampleRate = synth::kDefaultSampleRate;
    int channels = 2;
    bool measureOnly = false;
    bool strict = false;
};

struct Rendered {
    std::vector<float> samples;
    int channels = 1;
    const char* kind = "sound";
};

// Above this share of samples in the limiter's range the clip is audibly squashed.
constexpr double kLimitedWarning = 0.01;

// Music is told apart by its patterns, so one command can measure a whole folder of both.
bool LooksLikeMusic(const fs::path& file) {
    std::FILE* handle = std::fopen(file.string().c_str(), "rb");
    if (handle == nullptr) return false;
    const nlohmann::json root = nlohmann::json::parse(handle, nullptr, false);
    std::fclose(handle);
    return root.is_object() && root.contains("patterns");
}

bool Render(const fs::path& file, const Options& options, Rendered& out) {
    if (LooksLikeMusic(file)) {
        const auto music = synth::LoadMusicDefinition(file);
        if (!music) {
            std::fprintf(stderr, "%s\n", music.Error().ToString().c_str());
            return false;
        }
        out.kind = "music";
        out.channels = options.channels;
        out.samples = synth::RenderMusic(music.Value(), options.sampleRate, options.channels);
    } else {
        const auto sound = synth::LoadSoundDefinition(file);
        if (!sound) {
            std::fprintf(stderr, "%s\n", sound.Error().ToString().c_str());
            return false;
        }
        out.samples = synth::Synthesize(sound.Value(), options.sampleRate);
    }
    return true;
}

// Returns true when the clip is fine (or only flagged without --strict).
bool Report(const fs::path& file, const Rendered& clip, const Options& options, const std::string& written) {
    const synth::PcmStats stats = synth::AnalyzePcm(clip.samples, options.sampleRate, clip.channels);
    std::string flags;
    if (stats.silent) flags += " SILENT";
    if (stats.clipping) flags += " CLIPPING";
    if (stats.limitedFraction > kLimitedWarning) {
        const int percent = static_cast<int>(stats.limitedFraction * 100.0 + 0.5);
        flags += " LIMITED(" + std::to_string(percent) + "%)";
    }
    std::printf("%-28s %-5s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS%s%s\n", file.filename().string().c_str(),
                clip.kind, stats.seconds, stats.peakDbfs, stats.rmsDbfs, flags.c_str(),
                written.empty() ? "" : ("  -> " + written).c_str());
    return !(options.strict && (stats.silent || stats.clipping));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Renders sound and music definitions to WAV and measures them."};
    app.add_option("files", options.inputs, "Sound or music definition files (.json)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("-o,--output", options.output, "WAV file to write (one input only)");
    app.add_option("-d,--out-dir", options.outDir, "Folder for NAME.wav of each input")->capture_default_str();
    app.add_option("-r,--rate", options.sampleRate, "Sample rate in Hz")
        ->check(CLI::Range(synth::kMinSampleRate, synth::kMaxSampleRate))
        ->capture_default_str();
    app.add_option("-c,--channels", options.channels, "Channels for music (sounds are mono)")
        ->check(CLI::Range(1, 2))
        ->capture_default_str();
    app.add_flag("-m,--measure-only", options.measureOnly, "Measure without writing WAV files");
    app.add_flag("--strict", options.strict, "Exit 1 when a clip is silent or clipping");
    CLI11_PARSE(app, argc, argv);

    if (!options.output.empty() && options.inputs.size() != 1) {
        std::fprintf(stderr, "--output takes exactly one input; use --out-dir for several\n");
        return 2;
    }
    if (!options.measureOnly && options.output.empty()) {
        std::error_code ec;
        fs::create_directories(options.outDir, ec);
        if (ec) {
            std::fprintf(stderr, "cannot create %s: %s\n", options.outDir.c_str(), ec.message().c_str());
            return 2;
        }
    }

    bool allGood = true;
    for (const std::string& input : options.inputs) {
        const fs::path file(input);
        Rendered clip;
        if (!Render(file, options, clip)) {
            allGood = false;
            continue;
        }
        std::string written;
        if (!options.measureOnly) {
            const fs::path target = options.output.empty() ? fs::path(options.outDir) / file.stem().concat(".wav")
                                                           : fs::path(options.output);
            if (auto error = soundtool::WriteWav(target, clip.samples, options.sampleRate, clip.channels)) {
                std::fprintf(stderr, "%s: %s\n", input.c_str(), error->c_str());
                allGood = false;
            } else {
                written = target.string();
            }
        }
        allGood = Report(file, clip, options, written) && allGood;
    }
    return allGood ? 0 : 1;
}
