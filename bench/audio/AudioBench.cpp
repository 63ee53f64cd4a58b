// The game's sounds at start-up: every clip of content/sounds loaded through the clip library
// (files, parsing, rendering, conversion to 16-bit) as the game loads them, on one core (the
// whole process is pinned to the core it starts on, so the worker that renders the music shares
// it with the loading thread); the same definitions rendered alone; and the cost and
// allocations of a frame and of a play with 55 sources.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/MusicRenderer.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kSources = 55;  // the game's sound manager has one source per cue

const std::filesystem::path& ContentRoot() {
    static const std::filesystem::path root = std::filesystem::path(MOKIRI_SOURCE_DIR) / "content";
    return root;
}

// Every definition under content/sounds, by resource path ("FireBullet", "music/GameplayMusic").
const std::vector<std::string>& ContentSounds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        const std::filesystem::path folder = ContentRoot() / "sounds";
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            out.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

// What start-up waits for: a fresh library and a Load() of every shipped clip. Music long
// enough to render in the background is still rendering when the last Load() returns; it is
// waited for untimed, so each round starts from an idle worker.
void BM_StartUpLoadsEveryShippedClip(benchmark::State& state) {
    double seconds = 0;
    long made = 0;
    for (auto _ : state) {
        engine::AudioClipLibrary library(ContentRoot());
        seconds = 0;
        made = 0;
        for (const std::string& name : ContentSounds()) {
            std::string error;
            engine::ClipPtr clip = library.Load(name, error);
            if (!clip) continue;
            seconds += clip->LengthSeconds();
            ++made;
            benchmark::DoNotOptimize(clip.get());
        }
        state.PauseTiming();
        library.WaitUntilReady();
        state.ResumeTiming();
    }
    state.counters["clips"] = static_cast<double>(made);
    state.counters["clip seconds"] = seconds;
}
BENCHMARK(BM_StartUpLoadsEveryShippedClip)->Unit(benchmark::kMillisecond);

// All the work: the same, until the last piece of music has its samples too. With both
// threads on one core this is what loading costs in all.
void BM_EveryShippedClipReady(benchmark::State& state) {
    for (auto _ : state) {
        engine::AudioClipLibrary library(ContentRoot());
        for (const std::string& name : ContentSounds()) {
            std::string error;
            benchmark::DoNotOptimize(library.Load(name, error).get());
        }
        library.WaitUntilReady();
    }
}
BENCHMARK(BM_EveryShippedClipReady)->Unit(benchmark::kMillisecond);

// The same definitions, parsed once, rendered alone: the library's overhead is the difference.
void BM_RenderContentSoundsAlone(benchmark::State& state) {
    std::vector<engine::synth::SoundDefinition> sounds;
    std::vector<engine::synth::MusicDefinition> pieces;
    for (const std::string& name : ContentSounds()) {
        const std::filesystem::path file = ContentRoot() / "sounds" / (name + ".json");
        if (auto music = engine::synth::LoadMusicDefinition(file)) {
            pieces.push_back(std::move(music).Value());
        } else if (auto sound = engine::synth::LoadSoundDefinition(file)) {
            sounds.push_back(std::move(sound).Value());
        }
    }
    for (auto _ : state) {
        for (const auto& d : sounds) {
            std::vector<float> pcm = engine::synth::Synthesize(d);
            benchmark::DoNotOptimize(pcm.data());
        }
        for (const auto& m : pieces) {
            std::vector<float> pcm = engine::synth::RenderMusic(m, engine::synth::kDefaultSampleRate, 2);
            benchmark::DoNotOptimize(pcm.data());
        }
    }
    state.counters["clips"] = static_cast<double>(sounds.size() + pieces.size());
}
BENCHMARK(BM_RenderContentSoundsAlone)->Unit(benchmark::kMillisecond);

// Names for the 55 sources: the content's sounds, round and round.
std::string SourceClip(int i) {
    const auto& names = ContentSounds();
    return names.empty() ? std::string("FireBullet") : names[static_cast<std::size_t>(i) % names.size()];
}

struct Scene55 {
    Scene55() {
        engine.NewEmptyScene("Bench");
        engine::GameObject* holder = engine::GameObject::Create("SoundManager");
        for (int i = 0; i < kSources; ++i) {
            auto* s =
                engine::GameObject::Create("source" + std::to_string(i), holder)->AddComponent<engine::AudioSource>();
            s->SetClip(SourceClip(i));
            s->SetLoop(i % 5 == 0);
            sources.push_back(s);
        }
        // The music renders in the background; its allocations are not the frame's.
        audio.Clips().WaitUntilReady();
    }
    engine::Engine engine;
    engine::AudioSystem audio{engine, ContentRoot()};
    std::vector<engine::AudioSource*> sources;
};

void BM_FrameWith55SourcesPlaying(benchmark::State& state) {
    Scene55 scene;
    for (auto* s : scene.sources) s->Play();
    for (int i = 0; i < 60; ++i) scene.engine.Step();
    const long news = bench::NewCount(), mallocs = bench::MallocCount();
    long frames = 0;
    for (auto _ : state) {
        // A fade on one source, as the music's fade-out does every frame.
        scene.sources[0]->SetVolume(frames % 2 ? 0.5f : 0.6f);
        scene.engine.Step();
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["news/frame"] = static_cast<double>(bench::NewCount() - news) / n;
    if (bench::CountsMalloc())
        state.counters["mallocs/frame"] = static_cast<double>(bench::MallocCount() - mallocs) / n;
}
BENCHMARK(BM_FrameWith55SourcesPlaying)->Unit(benchmark::kMicrosecond);

void BM_PlayAndStop(benchmark::State& state) {
    Scene55 scene;
    for (int i = 0; i < 5000; ++i) scene.sources[i % kSources]->Play();  // fill the record's ring
    const long news = bench::NewCount(), mallocs = bench::MallocCount();
    long plays = 0;
    for (auto _ : state) {
        engine::AudioSource* s = scene.sources[plays % kSources];
        s->Play();
        s->Stop();
        ++plays;
    }
    const double n = static_cast<double>(plays);
    state.counters["news/play"] = static_cast<double>(bench::NewCount() - news) / n;
    if (bench::CountsMalloc()) state.counters["mallocs/play"] = static_cast<double>(bench::MallocCount() - mallocs) / n;
}
BENCHMARK(BM_PlayAndStop)->Unit(benchmark::kNanosecond);

// "On one core": the process, and every thread it starts, stays on the core it began on.
void PinToOneCore() {
#if defined(__linux__)
    const int core = sched_getcpu();
    if (core < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    if (sched_setaffinity(0, sizeof(set), &set) == 0)
        benchmark::AddCustomContext("pinned to core", std::to_string(core));
#endif
}

}  // namespace

int main(int argc, char** argv) {
    PinToOneCore();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
