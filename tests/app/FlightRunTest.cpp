// The game's first stage, played end to end by the executable along the recorded 31-second
// flight that `make play` flies headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/AppOptions.h"
#include "app/AppRun.h"
#include "app/FrameLoop.h"
#include "app/HeadlessFrontend.h"
#include "app/frontend/RenderStack.h"
#include "app/frontend/SdlFrontend.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/replay/InputFeeder.h"
#include "engine/replay/ScriptRunner.h"
#include "engine/replay/StateDump.h"
#include "game/services/SoundManager.h"
#include "tests/app/RunProcess.h"

using testing_app::DumpObjectAt;
using testing_app::ReadFile;
using testing_app::RunMokiri;
using testing_app::TestDir;

namespace {
int CueCount(const nlohmann::json& dump, const std::string& cue) {
    int n = 0;
    for (const auto& s : dump["sounds"]) n += s["cue"] == cue;
    return n;
}

const std::filesystem::path kScript = MOKIRI_SOURCE_DIR "/tests/scripts/woods-flight.input";
const std::filesystem::path kContent = MOKIRI_SOURCE_DIR "/content";

// Where a renderer is seen, worked out from scratch: its world corners against each camera's
// view, as the kept bounds must give it.
bool SeenFromScratch(engine::Renderer& r) {
    engine::Rect bounds;
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&r)) {
        if (sprite->Sprite().empty() || sprite->color.a <= 0) return false;
        const engine::Vec2 h = sprite->DrawSize() * 0.5f;
        const engine::Affine& m = r.gameObject().World();
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (engine::Vec3 c : {engine::Vec3{-h.x, -h.y, 0}, engine::Vec3{h.x, -h.y, 0}, engine::Vec3{h.x, h.y, 0},
                               engine::Vec3{-h.x, h.y, 0}}) {
            const engine::Vec3 w = m.Point(c);
            minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
            minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
        }
        bounds = {minX, minY, maxX - minX, maxY - minY};
    } else if (!r.Bounds(bounds)) {
        return false;
    }
    const engine::GameObject& o = r.gameObject();
    for (const engine::Camera* c : engine::Camera::AllCameras())
        if (c->SeesLayer(o.Layer()) && c->SeesDepth(o.Position().z) && bounds.Overlaps(c->WorldView())) return true;
    return false;
}

struct InProcessFlight {
    std::string dump;              // the state at the end, as --dump writes it
    std::string played;            // every play and stop of the audio system
    int visibilityMismatches = 0;  // frames where a renderer's visibility was not the one from scratch
    bool samplesMade = false;
};

// The recorded flight as the executable flies it headless, in this process: the same systems,
// the same loop, the script fed and its checks verified.
InProcessFlight FlyRecordedFlight(bool makeSamples, int64_t frames) {
    InProcessFlight result;
    engine::ProgramRun::Reset();
    mokiri::SoundManager::ClearRecord();
    engine::Logger::Get().Clear();  // each run is a program run of its own: its dump holds its own lines
    engine::Random::Game().Seed(7);
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    engine::Prefs::SetCurrent(prefs.get());
    {
        engine::ContentLibrary content(kContent);
        app::HeadlessFrontend frontend;
        engine::Engine engine;
        engine::PhysicsWorld physics(engine);
        app::RenderStack stack(engine, frontend, content.Root());
        engine::AnimationSystem animation(engine, content.Root());
        std::optional<engine::AudioSystem> audio;
        if (makeSamples)
            audio.emplace(engine, content.Root(), std::make_unique<engine::HeadlessAudioBackend>());
        else
            audio.emplace(engine, content.Root(), engine::AudioOutput::Headless);
        result.samplesMade = audio->Clips().PrepareSamples();
        engine.SetContent(&content);
        engine.input.SetScreenSize(frontend.ScreenSize());
        engine.LoadSceneNow("Woods");
        engine::InputFeeder feeder(engine);
        feeder.SetLocator(app::ScreenLocator());
        std::string error;
        auto script = engine::LoadInputScript(kScript, error);
        EXPECT_TRUE(script) << error;
        if (!script) return result;
        engine::ScriptRunner runner(std::move(*script), feeder);
        for (int64_t frame = 1; frame <= frames; ++frame) {
            feeder.BeginFrame(frame);
            EXPECT_TRUE(runner.BeforeFrame(frame, error)) << error;
            engine.Step(app::FrameLoop::kFrameSeconds);
            EXPECT_TRUE(runner.AfterFrame(
                frame, [&] { return engine::StateHashText(engine); }, error))
                << error;
            for (engine::Renderer* r : engine::Renderer::All())
                if (r->IsVisible() != SeenFromScratch(*r)) {
                    ++result.visibilityMismatches;
                    break;
                }
        }
        std::vector<engine::PlayedSound> cues;
        for (const auto& p : mokiri::SoundManager::Record()) cues.push_back({p.frame, std::string(p.cue)});
        result.dump = engine::StateDump(engine, 7, cues).dump(1);
        for (const engine::AudioEvent& e : audio->Record())
            result.played += std::to_string(e.frame) + " " + e.source + " " + e.clip +
                             (e.kind == engine::AudioEventKind::Play ? " play\n" : " stop\n");
    }
    engine::Prefs::SetCurrent(nullptr);
    return result;
}
}  // namespace

TEST(FlightRun, TheRecordedFlightStartsSteersFiresAndSlowsTimeTheSameWayEveryTime) {
    const auto dir = TestDir();
    const std::string script = MOKIRI_SOURCE_DIR "/tests/scripts/woods-flight.input";
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        const auto dump = dir / ("dump" + std::to_string(run) + ".json");
        auto r = RunMokiri({"--headless", "--scene", "Woods", "--seed", "7", "--input", script, "--data-dir",
                            (dir / ("data" + std::to_string(run))).string(), "--dump", dump.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("main-gun shots"), std::string::npos) << r.out;
        dumps[run] = ReadFile(dump);
    }
    EXPECT_EQ(dumps[0], dumps[1]);  // same seed and input: the same run

    const auto dump = nlohmann::json::parse(dumps[0]);
    EXPECT_EQ(dump["scene"]["name"], "Woods");
    EXPECT_EQ(dump["frame"], 1800);  // the script's last event
    const nlohmann::json* plane = DumpObjectAt(dump, "/PlaneHolder");
    ASSERT_NE(plane, nullptr);
    const auto& manager = (*plane)["components"]["PlaneManager"];
    EXPECT_TRUE(manager["gameActive"].get<bool>());         // the start circle was touched
    EXPECT_GT(manager["shotsFired"].get<int>(), 40);        // the guns fired through the flight
    EXPECT_EQ(manager["slowTimeEntries"].get<int>(), 3);    // each lift of the finger slowed time
    EXPECT_FLOAT_EQ(dump["timeScale"].get<float>(), 0.1f);  // and the flight ends in slow time
    const nlohmann::json* rig = DumpObjectAt(dump, "ScrollRig");
    ASSERT_NE(rig, nullptr);
    EXPECT_GT((*rig)["position"][1].get<float>(), 100.0f);  // the world scrolled
    EXPECT_GE(CueCount(dump, "Play_GameplayMusic"), 1);
    EXPECT_GE(CueCount(dump, "Play_FireBullet"), 40);
    EXPECT_TRUE(dump["prefs"].contains("Sarma"));  // a first run writes the profile
    EXPECT_TRUE(dump["prefs"].contains("Uzengije"));
}

// A run that hears nothing measures its sounds instead of making them; the game must not be
// able to tell: the same state at every check and at the end, the same plays and stops. Along
// the way every renderer's visibility, from bounds kept between frames, is the one worked out
// from scratch, so the callbacks come at the frames they always came at.
TEST(FlightRun, TheFlightIsTheSameWithAndWithoutSoundSamplesAndSeesWhatItAlwaysSaw) {
    const InProcessFlight made = FlyRecordedFlight(true, 1800);
    const InProcessFlight measured = FlyRecordedFlight(false, 1800);
    EXPECT_TRUE(made.samplesMade);
    EXPECT_FALSE(measured.samplesMade);
    EXPECT_EQ(made.dump, measured.dump);
    EXPECT_EQ(made.played, measured.played);
    EXPECT_NE(made.played.find(" play\n"), std::string::npos);
    EXPECT_EQ(made.visibilityMismatches, 0);
    EXPECT_EQ(measured.visibilityMismatches, 0);
}

// --headless --screenshot draws only the frame it saves; the picture is the one a run that draws
// every frame ends with.
TEST(FlightRun, AScreenshotIsTheSameWhetherEveryFrameWasDrawnOrOnlyTheLast) {
    const auto dir = TestDir();
    std::string pictures[2];
    for (int everyFrame = 0; everyFrame < 2; ++everyFrame) {
        app::AppOptions o;
        o.scene = "Woods";
        o.seed = 7;
        o.input = kScript;
        o.frames = 420;  // the guns have fired and the first slow time has begun
        o.content = kContent;
        o.dataDir = dir / ("data" + std::to_string(everyFrame));
        o.screenshot = dir / ("shot" + std::to_string(everyFrame) + ".png");
        std::ostringstream out, err;
        std::unique_ptr<app::SdlFrontend> frontend;
        if (everyFrame) {
            // Not headless: an offscreen frontend handed in draws every frame.
            app::SdlFrontendOptions so;
            so.offscreen = true;
            std::string error;
            frontend = app::SdlFrontend::Create(so, error);
            ASSERT_TRUE(frontend) << error;
        } else {
            o.headless = true;
        }
        ASSERT_EQ(app::RunApp(o, out, err, frontend.get()), 0) << err.str();
        pictures[everyFrame] = ReadFile(*o.screenshot);
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the pictures differ";
}
