// The shipped game measured as a player runs it, each figure printed beside its goal:
// - a headless flight over "Woods" steering and firing with every upgrade at level 10, on one
//   core: frames a second, times real time, allocations a frame, p50 / p99 / max frame time;
// - a drawn frame of the same flight at 540 x 960 on one thread and on all, with allocations;
// - the compositor's busy frame (2,000 sprites, 200 lines, 1,000 particles) on one and all threads;
// - launch to the first frame drawn, and the load of every scene of the build list;
// - peak resident memory of a ten-minute flight, drawn and headless (each in its own process);
// - how the cost grows from 1x to 10x the components and the drawn sprites;
// - a whole first stage headless with its waves, from the start circle to the boss's summoning, and a frame of
//   it with 60 ground units awake and every gun at level 10 firing;
// - a frame of stage 13 with three advanced waves, 300 enemy bullets and every gun firing;
// - the level-3 boss bomber at stage 13: its whole fight, and its frames under 300 enemy bullets.
//
// `bench_woods` runs everything; `bench_woods NAME...` runs the parts named (flight, drawn,
// busy, launch, loads, memory, scaling, stage, waves, boss). The memory and launch parts start this program again
// (`--child ...`) so that each measures a fresh process.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/render/BusyScene.h"
#include "bench/woods/BossFrame.h"
#include "bench/woods/Figures.h"
#include "bench/woods/OneCore.h"
#include "bench/woods/WaveFrame.h"
#include "bench/woods/WoodsStack.h"
#include "game/combat/Enemy.h"
#include "game/flight/PlaneManager.h"
#include "game/level/GroundEnemiesActivation.h"
#include "game/level/SetEnemyWave.h"

extern char** environ;

namespace benchwoods {
namespace {

using Clock = std::chrono::steady_clock;

struct FlightTimes {
    std::vector<double> frames;
    double allocationsPerFrame = 0;
};

FlightTimes Fly(Stack& stack, int warm, int frames) {
    stack.Load("Woods");
    stack.StartFlight();
    for (int i = 0; i < warm; ++i) stack.Steer();
    FlightTimes out;
    out.frames.reserve(static_cast<std::size_t>(frames));
    const long before = Allocations();
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        stack.Steer();
        out.frames.push_back(Seconds(t0));
    }
    out.allocationsPerFrame = static_cast<double>(Allocations() - before) / frames;
    return out;
}

void HeadlessFlight() {
    PinToOneCore();
    Stack stack(false);
    const FlightTimes f = Fly(stack, 600, 6000);
    const Percentiles p(f.frames);
    Figure("woods headless flight: frames a second (one core)", 1.0 / p.mean, "fps");
    Figure("woods headless flight: times real time (one core)", kFrame / p.mean, "x", Goal::AtLeast, 1000);
    Figure("woods headless flight: allocations a frame", f.allocationsPerFrame, "allocs", Goal::AtMost, 0);
    Figure("woods headless flight: frame p50", p.p50 * 1e6, "us");
    Figure("woods headless flight: frame p99", p.p99 * 1e6, "us");
    Figure("woods headless flight: frame max", p.max * 1e6, "us");
    UnpinAll();
}

void DrawnFlight() {
    for (int threads : {1, 0}) {
        Stack stack(true, threads);
        const FlightTimes f = Fly(stack, 120, 600);
        const Percentiles p(f.frames);
        const std::string label = threads == 1 ? "1 thread" : "all threads";
        Figure("woods drawn frame 540x960, " + label + ": mean", p.mean * 1e3, "ms");
        Figure("woods drawn frame 540x960, " + label + ": p99", p.p99 * 1e3, "ms");
        Figure("woods drawn frame 540x960, " + label + ": allocations", f.allocationsPerFrame, "allocs", Goal::AtMost,
               0);
    }
}

void BusyFrame() {
    for (int threads : {1, 0}) {
        benchrender::BusyScene scene;
        if (threads > 0) scene.backend->SetDrawThreads(threads);
        engine::RenderFrame frame;
        scene.render->BuildFrame(frame);
        for (int i = 0; i < 20; ++i) scene.backend->Submit(frame);
        std::vector<double> times;
        for (int i = 0; i < 300; ++i) {
            const auto t0 = Clock::now();
            scene.backend->Submit(frame);
            times.push_back(Seconds(t0));
        }
        const Percentiles p(times);
        Figure(std::string("compositor busy frame, ") + (threads == 1 ? "1 thread" : "all threads") + ": p50",
               p.p50 * 1e3, "ms", Goal::AtMost, threads == 1 ? 4.0 : 2.0);
    }
}

// ---- parts measured in a fresh process

int RunChild(const std::vector<std::string>& args, std::string& output) {
    std::vector<char*> argv;
    static char self[] = "/proc/self/exe";
    argv.push_back(self);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The sound library's complaints about a machine without a sound card are not figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    exe[n > 0 ? n : 0] = 0;
    const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    char buf[4096];
    for (ssize_t got; (got = read(pipeFds[0], buf, sizeof(buf))) > 0;)
        output.append(buf, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double ChildFigure(const std::vector<std::string>& args) {
    std::string out;
    if (RunChild(args, out) != 0) return -1;
    return std::atof(out.c_str());
}

// In the child: from the start of main to the first frame of the first scene drawn.
double LaunchChild(Clock::time_point start) {
    Stack stack(true, 0, engine::AudioOutput::Device);
    stack.Load(stack.content.BuildList().empty() ? "Woods" : stack.content.BuildList().front());
    stack.engine.Step(kFrame);
    return Seconds(start) * 1e3;
}

double PeakRssChild(bool drawn) {
    Stack stack(drawn);
    stack.Load("Woods");
    stack.StartFlight();
    for (int i = 0; i < 36000; ++i) stack.Steer();  // ten minutes of 60 frames a second
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Launch() {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) times.push_back(ChildFigure({"--child", "launch"}));
    const Percentiles p(times);
    Figure("launch to first frame drawn (median of 5)", p.p50, "ms", Goal::AtMost, 100);
}

void SceneLoads() {
    Stack stack(false);
    double worst = 0;
    for (const std::string& name : stack.content.BuildList()) {
        const auto t0 = Clock::now();
        stack.Load(name);
        const double ms = Seconds(t0) * 1e3;
        worst = std::max(worst, ms);
        Figure("scene load: " + name, ms, "ms", Goal::AtMost, 100);
        stack.engine.Step(kFrame);
    }
    Figure("scene load: slowest", worst, "ms", Goal::AtMost, 100);
}

void Memory() {
    Figure("peak memory, ten-minute flight headless", ChildFigure({"--child", "rss-headless"}), "MB", Goal::AtMost, 80);
    Figure("peak memory, ten-minute flight drawn", ChildFigure({"--child", "rss-drawn"}), "MB", Goal::AtMost, 80);
}

// ---- scaling

class Mover : public engine::Component {
public:
    float speed = 1;

protected:
    void Update() override {
        engine::Vec3 p = gameObject().LocalPosition();
        p.y += speed * engine::Time::DeltaTime();
        if (p.y > 20) p.y -= 40;
        gameObject().SetLocalPosition(p);
    }
};

// Seconds a frame of `count` moving objects; each has a sprite when `drawn` (then the frame is
// drawn offscreen on all threads), else only its component.
double ScaledFrame(int count, bool drawn) {
    engine::Engine e;
    e.NewEmptyScene("Bench");
    e.input.SetScreenSize({kWidth, kHeight});
    std::string error;
    std::unique_ptr<engine::SdlBackend> sdl;
    engine::HeadlessBackend headless;
    if (drawn) sdl = engine::SdlBackend::CreateOffscreen(static_cast<int>(kWidth), static_cast<int>(kHeight), error);
    if (drawn && !sdl) return -1;
    engine::RenderSystem render(e, sdl ? static_cast<engine::RenderBackend&>(*sdl) : headless, MOKIRI_BENCH_CONTENT);
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetPosition({0, 0, -50});
    cam->AddComponent<engine::Camera>();
    engine::Random rng(5);
    for (int i = 0; i < count; ++i) {
        auto* o = engine::GameObject::Create("Thing");
        o->SetPosition({rng.Range(-11.0f, 11.0f), rng.Range(-20.0f, 20.0f), 0});
        o->AddComponent<Mover>()->speed = rng.Range(1.0f, 6.0f);
        if (drawn) {
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(benchrender::kSprites[i % 5]);
            r->size = {0.6f, 0};
        }
    }
    for (int i = 0; i < 60; ++i) e.Step(kFrame);
    const int frames = drawn ? 100 : 300;
    const auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) e.Step(kFrame);
    return Seconds(t0) / frames;
}

// A whole first stage as a player flies it, headless on one core: terrain streaming, ground units
// waking, shooting and dying, up to the boss's summoning (or five minutes of flight).
void WholeStage() {
    PinToOneCore();
    Stack stack(false);
    stack.Load("Woods");
    stack.StartFlight();
    auto* plane = mokiri::PlaneManager::Instance();
    // The waves the markers send, counted between frames.
    std::vector<std::pair<mokiri::SetEnemyWave*, const engine::GameObject*>> markers;
    stack.engine.FindObjectWhere([&](const engine::GameObject& o) {
        if (auto* m = o.GetComponent<mokiri::SetEnemyWave>()) markers.emplace_back(m, nullptr);
        return false;
    });
    int frames = 0, waves = 0;
    double seconds = 0;
    while (frames < 5 * 60 * 60 && plane && !plane->bossTimePart) {
        const auto t0 = Clock::now();
        stack.Steer();
        seconds += Seconds(t0);
        ++frames;
        for (auto& [marker, last] : markers)
            if (const engine::GameObject* w = marker->EnemyWave.Get(); w && w != last) last = w, ++waves;
    }
    Figure("stage 1 headless: flight up to the boss", frames * kFrame, "s");
    Figure("stage 1 headless: air waves sent", waves, "waves");
    Figure("stage 1 headless: times real time (one core)", frames * kFrame / seconds, "x", Goal::AtLeast, 500);

    // Every ground unit of the chain awake (up to 60), then the frame's simulation alone.
    int awake = 0;
    stack.engine.FindObjectWhere([&](const engine::GameObject& o) {
        auto* group = o.GetComponent<mokiri::GroundEnemiesActivation>();
        if (!group || awake >= 60) return false;
        engine::GameObject* root = group->gameObject().Parent();
        for (std::size_t i = 0; root && i < root->ChildCount() && awake < 60; ++i)
            if (root->Child(i) != &group->gameObject() && root->Child(i)->GetComponentInChildren<mokiri::Enemy>(true)) {
                root->Child(i)->SetActive(true);
                ++awake;
            }
        return false;
    });
    for (int i = 0; i < 60; ++i) stack.Steer();
    std::vector<double> times;
    const long before = Allocations();
    for (int i = 0; i < 600; ++i) {
        const auto f0 = Clock::now();
        stack.Steer();
        times.push_back(Seconds(f0));
    }
    const Percentiles p(times);
    Figure("stage frame, ground units awake", awake, "units");
    Figure("stage frame with the pool and the units, simulation (one core)", p.mean * 1e3, "ms", Goal::AtMost, 0.2);
    Figure("stage frame with the pool and the units: allocations", static_cast<double>(Allocations() - before) / 600,
           "allocs", Goal::AtMost, 0);
    UnpinAll();
}

void Scaling() {
    const double c1 = ScaledFrame(2000, false), c10 = ScaledFrame(20000, false);
    Figure("scaling: 2,000 components, a frame", c1 * 1e6, "us");
    Figure("scaling: 20,000 components, a frame", c10 * 1e6, "us");
    Figure("scaling: 10x the components costs", c10 / c1, "x", Goal::AtMost, 12);
    const double s1 = ScaledFrame(300, true), s10 = ScaledFrame(3000, true);
    Figure("scaling: 300 drawn sprites, a frame", s1 * 1e3, "ms");
    Figure("scaling: 3,000 drawn sprites, a frame", s10 * 1e3, "ms");
    Figure("scaling: 10x the drawn sprites costs", s10 / s1, "x", Goal::AtMost, 12);
}

}  // namespace
}  // namespace benchwoods

int main(int argc, char** argv) {
    using namespace benchwoods;
    const auto start = Clock::now();
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const std::string what = argv[2];
        double figure = -1;
        if (what == "launch") figure = LaunchChild(start);
        if (what == "rss-headless") figure = PeakRssChild(false);
        if (what == "rss-drawn") figure = PeakRssChild(true);
        std::printf("%f\n", figure);
        return figure < 0 ? 1 : 0;
    }
    std::set<std::string> parts(argv + 1, argv + argc);
    auto wanted = [&](const char* part) { return parts.empty() || parts.count(part) > 0; };
    try {
        if (wanted("flight")) HeadlessFlight();
        if (wanted("drawn")) DrawnFlight();
        if (wanted("busy")) BusyFrame();
        if (wanted("launch")) Launch();
        if (wanted("loads")) SceneLoads();
        if (wanted("scaling")) Scaling();
        if (wanted("memory")) Memory();
        if (wanted("stage")) WholeStage();
        if (wanted("waves")) HardWaveFrame();
        if (wanted("boss")) BossFight();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_woods: %s\n", e.what());
        return 1;
    }
    return 0;
}
