// How long the demo's show runs: a run nobody watches ends itself at the content's quitAfter,
// one a window shows goes on until the player closes the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppRun.h"
#include "app/HeadlessFrontend.h"
#include "tests/app/RunProcess.h"

using namespace testing_app;

namespace {
// What an open window means to the process, without drawing one: SDL's video runs (on the
// dummy driver, which needs no display).
struct VideoRunning {
    VideoRunning() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~VideoRunning() {
        if (!started) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
    bool started = false;
};

// The demo's state after a run of at most `frames` frames, in this process.
nlohmann::json RunDemo(const std::filesystem::path& dir, const std::string& name, int64_t frames) {
    app::AppOptions o;
    o.headless = true;
    o.seed = 9;
    o.scene = "Demo";
    o.dataDir = dir / (name + "-data");
    o.dump = dir / (name + ".json");
    o.frames = frames;
    app::HeadlessFrontend frontend;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunApp(o, out, err, &frontend), 0) << err.str();
    return nlohmann::json::parse(ReadFile(*o.dump));
}

bool DirectorDone(const nlohmann::json& dump) {
    for (const auto& o : dump["objects"])
        if (o["path"] == "Director") return o["components"]["DemoDirector"]["done"].get<bool>();
    ADD_FAILURE() << "no Director in the dump";
    return false;
}
}  // namespace

TEST(DemoShow, AnUnwatchedRunEndsAtQuitAfterAndAWatchedOneGoesOn) {
    const auto dir = TestDir();
    const nlohmann::json unwatched = RunDemo(dir, "unwatched", 400);
    EXPECT_TRUE(DirectorDone(unwatched));
    EXPECT_NEAR(unwatched["time"].get<double>(), 4.0, 1.0 / 60 + 1e-9);

    VideoRunning video;
    ASSERT_TRUE(video.started) << SDL_GetError();
    const nlohmann::json watched = RunDemo(dir, "watched", 400);
    EXPECT_FALSE(DirectorDone(watched));
    EXPECT_EQ(watched["frame"], 400);
}
