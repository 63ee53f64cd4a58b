/*
 * Runs a small scripted game frame by frame and can write the run to a file, so that tests can
 * compare runs by their state hashes. The constructor brings the program-wide state, the random
 * source and the scene to a known start; Run then feeds the events, steps the engine, compares the
 * checks and records, in that order. Chaser turns the pointer into random draws and movement, so
 * the hash depends on both seed and script. The random source and the press count are shared by
 * the whole program, so making a second harness disturbs one still in use.
 */
#include "tests/engine/replay/ReplayHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/reflect/Register.h"
#include "engine/replay/ScriptRecorder.h"
#include "engine/replay/ScriptRunner.h"
#include "engine/replay/StateDump.h"
#include "engine/time/Time.h"

namespace testing_replay {

namespace {
// Registration is what brings these values into the dump and the hash, and its order is the order
// of the keys there.
const engine::Register<Chaser> kChaser = engine::Register<Chaser>("Chaser")
                                             .Static("presses", &Chaser::presses)
                                             .Field("speed", &Chaser::speed)
                                             .Field("score", &Chaser::score)
                                             .Live("chased", [](const Chaser& c) { return c.chased; });
constexpr float kPixelsPerUnit = 10;
}  // namespace

void Chaser::Update() {
    if (engine::Input::PointerDown()) {
        ++presses;
        score += engine::Random::Game().Range(1, 100);
    }
    // The draw above happens only on the frame of the press, while the movement below goes on for
    // as long as the pointer is held.
    if (!engine::Input::PointerHeld()) return;
    const engine::Vec2 px = engine::Input::PointerPosition();
    const engine::Vec3 goal{px.x / kPixelsPerUnit, px.y / kPixelsPerUnit, 0};
    const engine::Vec3 from = gameObject().Position();
    gameObject().SetPosition(engine::MoveTowards(from, goal, speed * engine::Time::DeltaTime()));
    // Measures the distance really covered, which is shorter than a full step once the goal is
    // reached.
    chased += engine::Distance(from, gameObject().Position());
}

ReplayHarness::ReplayHarness(uint64_t seed) {
    // The press count is static and part of the hash, so one carried over from an earlier run
    // would make equal runs hash differently.
    engine::ProgramRun::Reset();
    engine::Random::Game().Seed(seed);
    engine.NewEmptyScene("ReplayTest");
    player = engine::GameObject::Create("Player");
    player->AddComponent<Chaser>();
    button = engine::GameObject::Create("Button");
    button->SetPosition({1, 2, 0});
    // Taps land where the object is, at the same scale the Chaser reads the pointer.
    feeder.SetLocator([](engine::GameObject& o) -> std::optional<engine::Vec2> {
        // The Button at (1, 2) is tapped at pixel (10, 20), which the Chaser turns back into the
        // goal (1, 2).
        return engine::Vec2{o.Position().x * kPixelsPerUnit, o.Position().y * kPixelsPerUnit};
    });
}

ReplayHarness::~ReplayHarness() = default;

RunResult ReplayHarness::Run(int64_t frames, const engine::InputScript& script,
                             const std::optional<std::filesystem::path>& record,
                             const std::function<void(int64_t)>& afterFrame) {
    RunResult result;
    engine::ScriptRunner runner(script, feeder);
    engine::ScriptRecorder recorder;
    if (record) {
        EXPECT_TRUE(recorder.Open(*record, {"test", engine::Random::Game().Seed(), "ReplayTest"}, result.error));
        feeder.SetListener([&](const engine::ScriptEvent& e) { recorder.Event(e); });
    }
    // Passed as a function, so the runner and the recorder can take a hash at the frames that need
    // one.
    auto hash = [&] { return engine::StateHashText(engine); };
    for (int64_t frame = 1; frame <= frames; ++frame) {
        feeder.BeginFrame(frame);
        if (!runner.BeforeFrame(frame, result.error)) break;
        engine.Step(1.0 / 60.0);
        // Set before the checks, so a run stopped by a failed check reports the frame of that
        // check.
        result.frames = frame;
        if (afterFrame) afterFrame(frame);
        if (!runner.AfterFrame(frame, hash, result.error)) break;
        recorder.EndFrame(frame, hash);
    }
    recorder.Finish(result.frames, hash);
    // The listener refers to the local recorder, so it must be gone before this function returns.
    feeder.SetListener({});
    result.checksPassed = runner.ChecksPassed();
    return result;
}

engine::InputScript Script(const std::string& text) {
    std::string error;
    auto script = engine::ParseInputScript(text, "script.txt", error);
    EXPECT_TRUE(script.has_value()) << error;
    return script ? *script : engine::InputScript{};
}

std::vector<std::string> CheckLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.find(" check ") != std::string::npos) out.push_back(line);
    return out;
}

std::filesystem::path TempFile(const std::string& name) {
    // Works only inside a running test, since the folder is named after it.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two builds running the same test apart; the folder goes at exit.
    static const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                              ("mokiri-tests-" + std::to_string(getpid()));
    // Being static, this registers the handler once. It is registered after root is built, so it
    // runs at exit before root is destroyed.
    static const bool cleanup = (std::atexit([] {
                                     std::error_code ec;
                                     std::filesystem::remove_all(root, ec);
                                 }),
                                 true);
    (void)cleanup;
    auto dir = root / info->test_suite_name() / info->name();
    std::filesystem::create_directories(dir);
    return dir / name;
}

}  // namespace testing_replay
