// The seam the window frontend plugs into: its events are fed and recorded like a script's, its
// locator serves taps, and it is shown every frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppRun.h"
#include "app/Frontend.h"
#include "engine/core/GameObject.h"
#include "tests/app/RunProcess.h"

using namespace testing_app;

namespace {
class ScriptedFrontend final : public app::Frontend {
public:
    int presented = 0;
    std::vector<std::string> located;

    bool Paced() const override { return false; }
    engine::Vec2 ScreenSize() const override { return {200, 400}; }
    void Poll(int64_t frame, std::vector<engine::ScriptEvent>& out) override {
        using K = engine::ScriptEvent::Kind;
        if (frame == 10) out.push_back({0, K::Down, {0.25f, 0.5f}, {}, 0});
        if (frame == 20) out.push_back({0, K::Up, {0.25f, 0.5f}, {}, 0});
        if (frame == 45) out.push_back({0, K::Quit, {}, {}, 0});
    }
    void Present() override { ++presented; }
    engine::InputFeeder::Locator Locator() override {
        return [this](engine::GameObject& o) -> std::optional<engine::Vec2> {
            located.push_back(o.Path());
            return engine::Vec2{150, 300};
        };
    }
    bool SaveScreenshot(const std::filesystem::path&, std::string& error) override {
        error = "not in this test";
        return false;
    }
};
}  // namespace

TEST(Frontend, LiveEventsAreFedAndRecordedAndTapsUseItsLocator) {
    const auto dir = TestDir();
    WriteFile(dir / "input.txt", "30 tap Cursor\n");
    app::AppOptions o;
    o.headless = true;
    o.scene = "Demo";
    o.seed = 4;
    o.dataDir = dir / "data";
    o.input = dir / "input.txt";
    o.record = dir / "rec.txt";
    o.dump = dir / "dump.json";
    o.frames = 100;
    ScriptedFrontend frontend;
    std::ostringstream out, err;
    ASSERT_EQ(app::RunApp(o, out, err, &frontend), 0) << err.str();

    // The quit at frame 45 ended the run; every frame was shown.
    EXPECT_EQ(frontend.presented, 45);
    EXPECT_EQ(frontend.located, std::vector<std::string>{"Cursor"});
    const std::string rec = ReadFile(dir / "rec.txt");
    EXPECT_NE(rec.find("\n10 down 0.25 0.5\n20 up 0.25 0.5\n30 tap Cursor\n45 quit\n45 check "), std::string::npos)
        << rec;
    const auto dump = nlohmann::json::parse(ReadFile(dir / "dump.json"));
    EXPECT_EQ(dump["frame"], 45);
    for (const auto& obj : dump["objects"])
        if (obj["path"] == "Cursor") {
            EXPECT_EQ(obj["components"]["DemoPointer"]["presses"], 2);
            // Released at the located point (150, 300) of a 200 x 400 screen, which the demo's
            // camera (a view 20 wide and 40 high there, centred on the origin) shows at (5, 10).
            EXPECT_EQ(obj["position"], (nlohmann::json{5.0, 10.0, 0.0}));
        }
}
