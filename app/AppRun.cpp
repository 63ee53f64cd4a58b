#include "app/AppRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <ostream>

#include "app/AppPaths.h"
#include "app/FlightSummary.h"
#include "app/FrameLoop.h"
#include "app/HeadlessFrontend.h"
#include "app/StartScene.h"
#include "app/autopilot/AutopilotFrontend.h"
#include "app/demo/DemoSummary.h"
#include "app/frontend/RenderStack.h"
#include "app/frontend/SdlFrontend.h"
#include "app/platform/DesktopPlatform.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/replay/InputFeeder.h"
#include "engine/replay/ScriptRecorder.h"
#include "engine/replay/ScriptRunner.h"
#include "engine/replay/StateDump.h"
#include "game/services/SoundManager.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsFile = "prefs.db";
constexpr const char* kConnectivityUrlVariable = "MOKIRI_CONNECTIVITY_URL";

// A run without --seed still has a seed, written in its recording, so it can be replayed.
uint64_t SeedFromClock() {
    const auto ns = std::chrono::system_clock::now().time_since_epoch().count();
    return (static_cast<uint64_t>(ns) ^ (static_cast<uint64_t>(getpid()) << 32)) % 1000000000ull;
}

// Keeps the preference store current for the run and no longer.
struct CurrentPrefs {
    explicit CurrentPrefs(engine::Prefs& prefs) { engine::Prefs::SetCurrent(&prefs); }
    ~CurrentPrefs() { engine::Prefs::SetCurrent(nullptr); }
    CurrentPrefs(const CurrentPrefs&) = delete;
    CurrentPrefs& operator=(const CurrentPrefs&) = delete;
};

// `--set`: each VALUE is read as the content format reads a value (a number, true, [1, 2] ...),
// except that a string field takes the text as it is.
bool ApplySettings(const std::vector<StaticSetting>& sets, std::string& error) {
    for (const StaticSetting& set : sets) {
        const engine::TypeInfo* type = engine::Registry::Get().Find(set.type);
        const engine::StaticFieldInfo* field = type ? type->FindStatic(set.field) : nullptr;
        nlohmann::json value = nlohmann::json::parse(set.value, nullptr, false);
        if ((field && field->typeName == "string") || value.is_discarded()) value = set.value;
        if (!engine::SetStaticField(set.type, set.field, value, error)) {
            error = "--set " + set.type + "." + set.field + "=" + set.value + ": " + error;
            return false;
        }
    }
    return true;
}

bool WriteDump(const fs::path& file, const nlohmann::ordered_json& dump, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << dump.dump(2) << '\n';
    out.close();
    if (!out) {
        error = "cannot write the dump to '" + file.string() + "'";
        return false;
    }
    return true;
}

// The PNG writer does not notice a write that fails when its buffer is flushed at the end (a
// full device): the frame is saved to a private file first, then copied with every write checked.
bool SaveScreenshot(Frontend& frontend, const fs::path& file, std::string& error) {
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec) / ("mokiri-shot-" + std::to_string(getpid()) + ".png");
    if (ec) {
        error = "cannot write " + file.string() + ": no temporary folder (" + ec.message() + ")";
        return false;
    }
    struct Remove {
        const fs::path& path;
        ~Remove() {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    } removeTemp{temp};
    if (!frontend.SaveScreenshot(temp, error)) return false;
    std::ifstream in(temp, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (png.empty()) {
        error = "cannot write " + file.string() + ": the frame was not encoded";
        return false;
    }
    int failure = 0;  // errno of the first call that failed
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) failure = errno;
    for (std::size_t done = 0; fd >= 0 && !failure && done < png.size();) {
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            failure = errno;
    }
    if (fd >= 0 && ::close(fd) != 0 && !failure) failure = errno;
    if (failure) {
        error = "cannot write " + file.string() + ": " + std::strerror(failure);
        return false;
    }
    return true;
}

}  // namespace

int RunApp(const AppOptions& options, std::ostream& out, std::ostream& err, Frontend* frontendIn) {
    if (options.validate) return ValidateContent(options, out, err);

    // ---- everything that can be wrong with the command line is found before anything runs
    std::string error;
    std::optional<fs::path> dataDir = options.dataDir;
    if (!dataDir) dataDir = DefaultDataDir(error);
    if (!dataDir || !EnsureDirectory(*dataDir, error)) {
        err << "mokiri: " << error << '\n';
        return kExitUsage;
    }
    std::optional<engine::InputScript> script;
    if (options.input) {
        script = engine::LoadInputScript(*options.input, error);
        if (!script) {
            err << "mokiri: " << error << '\n';
            return kExitUsage;
        }
    }
    // A fresh program state, then what --set asks of it, before anything of the game runs.
    engine::ProgramRun::Reset();
    if (!ApplySettings(options.sets, error)) {
        err << "mokiri: " << error << '\n';
        return kExitUsage;
    }
    const std::optional<engine::ScriptHeader> header = script ? script->header : std::nullopt;
    const uint64_t seed = options.seed ? *options.seed : header ? header->seed : SeedFromClock();
    const std::string sceneName = options.scene ? *options.scene : header ? header->scene : std::string();

    // ---- the services the game runs on; declared before the engine, so they outlive it
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::Open(*dataDir / kPrefsFile);
    CurrentPrefs currentPrefs(*prefs);
    DesktopPlatformOptions platformOptions;
    if (const char* url = std::getenv(kConnectivityUrlVariable); url && *url) platformOptions.connectivityUrl = url;
    if (options.clock) platformOptions.clockStart = engine::SetClock::ParseMoment(*options.clock);
    DesktopPlatform platform(platformOptions);
    engine::ScopedPlatform currentPlatform(platform);
    engine::ContentLibrary content(FindContentRoot(options.content));
    std::unique_ptr<Frontend> ownFrontend = frontendIn ? nullptr : MakeFrontend(options, err, *dataDir);
    Frontend& frontend = frontendIn ? *frontendIn : *ownFrontend;

    engine::Random::Game().Seed(seed);
    engine::Engine engine;
    // The engine's systems, made after the engine and so ended before it. Rendering, animation
    // and audio join here as their modules arrive.
    engine::PhysicsWorld physics(engine);
    RenderStack renderStack(engine, frontend, content.Root());
    engine::AnimationSystem animation(engine, content.Root());
    engine::AudioSystem audio(engine, content.Root(),
                              options.headless ? engine::AudioOutput::Headless : engine::AudioOutput::Device);
    engine.SetContent(&content);
    engine.input.SetScreenSize(frontend.ScreenSize());
    if (!StartScene(engine, content, sceneName, error)) {
        err << "mokiri: " << error << '\n';
        return kExitUsage;
    }
    const engine::Scene* started = engine.ActiveScene();
    const std::string startedName = started ? started->Name() : sceneName;

    engine::InputFeeder feeder(engine);
    engine::InputFeeder::Locator locator = frontend.Locator();
    feeder.SetLocator(locator ? locator : ScreenLocator());
    engine::ScriptRecorder recorder;
    if (options.record && !recorder.Open(*options.record, {MOKIRI_VERSION, seed, startedName}, error)) {
        err << "mokiri: " << error << '\n';
        return kExitUsage;
    }
    bool quitNoticeSent = false;
    feeder.SetListener([&](const engine::ScriptEvent& e) {
        if (e.kind == engine::ScriptEvent::Kind::Quit) quitNoticeSent = true;
        recorder.Event(e);
    });

    // ---- the frames
    std::optional<autopilot::AutopilotFrontend> pilot;
    if (options.autopilot) pilot.emplace(frontend, options.autopilotUntil);
    FrameLoop loop(engine, pilot ? static_cast<Frontend&>(*pilot) : frontend, feeder);
    std::optional<engine::ScriptRunner> runner;
    if (script) {
        runner.emplace(std::move(*script), feeder);
        loop.SetScript(&*runner);
    }
    if (options.record) loop.SetRecorder(&recorder);
    if (options.frames) {
        loop.SetFrameLimit(options.frames);
    } else if (runner) {
        // A script without events ends the run after its frame 0: nothing runs.
        loop.SetFrameLimit(runner->Script().LastFrame());
        loop.SetFinishTaps(true);
    }
    // A headless run that saves a picture draws only that one, at the end.
    const bool drawOnlyLast = options.headless && options.screenshot;
    if (drawOnlyLast) renderStack.Render().SetDrawEveryFrame(false);
    LoopResult result = loop.Run();
    if (drawOnlyLast) renderStack.Render().DrawNow();
    if (result.error.empty() && runner && engine.QuitRequested()) {
        const std::optional<int64_t> pending = runner->PendingCheckFrame();
        if (pending && (!options.frames || *pending <= *options.frames))
            result.error = "replay drifted at frame " + std::to_string(result.frames) +
                           ": the run quit before the check of frame " + std::to_string(*pending);
    }
    recorder.Finish(result.frames, [&] { return engine::StateHashText(engine); });
    if (result.error.empty() && recorder.Failed()) result.error = recorder.Error();

    // ---- the end: a quit the game asked for is an application quit, with its notice
    if (engine.QuitRequested() && !quitNoticeSent) engine.NotifyQuit();
    int code = kExitOk;
    if (!result.error.empty()) {
        err << "mokiri: " << result.error << '\n';
        code = kExitRunFailed;
    } else {
        for (const auto& line : demo::DemoSummary(engine)) out << line << '\n';
        for (const auto& line : FlightSummary(engine)) out << line << '\n';
        if (runner && runner->ChecksPassed() > 0)
            out << "replay: " << runner->ChecksPassed() << " state checks matched\n";
    }
    std::vector<engine::PlayedSound> cues;
    for (const auto& played : mokiri::SoundManager::Record()) cues.push_back({played.frame, std::string(played.cue)});
    if (options.dump && !WriteDump(*options.dump, engine::StateDump(engine, seed, cues), error)) {
        err << "mokiri: " << error << '\n';
        code = kExitRunFailed;
    }
    if (options.screenshot && !SaveScreenshot(frontend, *options.screenshot, error)) {
        err << "mokiri: " << error << '\n';
        code = kExitRunFailed;
    }
    prefs->Save();
    return code;
}

}  // namespace app
