// The desktop settings file: what is written reads back, and a bad file costs only the settings.
#include <gtest/gtest.h>

#include <fstream>

#include "app/settings/DesktopSettings.h"
#include "tests/app/RunProcess.h"

namespace fs = std::filesystem;

namespace {
// The temporary stream is closed at the end of the statement, so the file is complete before it is
// loaded. Binary mode keeps the junk bytes as given.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
}  // namespace

TEST(DesktopSettings, WhatIsSavedLoadsBackAndAMissingFileIsTheDefaults) {
    const fs::path file = testing_app::TestDir() / "settings.json";
    std::string problem;
    // A missing file is an ordinary first start: defaults, and no problem reported.
    EXPECT_EQ(app::LoadSettings(file, problem), app::DesktopSettings{});
    EXPECT_EQ(problem, "");

    app::DesktopSettings s;
    // A negative position is valid and has to survive, as does a volume of 0, which must not be
    // taken for a missing value.
    s.window = app::WindowPlacement{-30, 40, 700, 1100, true};
    s.integerScale = true;
    s.musicVolume = 0;
    s.effectsVolume = 55;
    s.comfort = true;
    std::string error;
    ASSERT_TRUE(app::SaveSettings(file, s, error)) << error;
    EXPECT_EQ(app::LoadSettings(file, problem), s);
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(DesktopSettings, ABadFileIsKeptAsideAndBadValuesAreNamed) {
    const fs::path dir = testing_app::TestDir();
    // A file that is no JSON object is moved to ".bad"; one with a single bad value stays in place
    // and loses only that value.
    struct Case {
        const char* what;
        std::string text;
        bool keptAside;
        const char* named;  // in the problem line
        int effects = 100;  // good values beside a bad one are kept
    };
    const Case cases[] = {
        {"not JSON", "{\"musicVolume\": 4", true, "not a JSON object"},
        {"not an object", "[1, 2]", true, "not a JSON object"},
        {"binary junk", std::string("\0\xff\x01", 3), true, "not a JSON object"},
        {"a wrong type", R"({"musicVolume": "loud", "effectsVolume": 20})", false, "musicVolume", 20},
        {"out of range", R"({"effectsVolume": 250})", false, "effectsVolume"},
        {"a tiny window", R"({"window": {"x": 0, "y": 0, "width": 3, "height": 5}})", false, "window size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "settings.json";
        // Each case uses the same file name, so a ".bad" left by the one before would spoil the
        // keptAside check.
        fs::remove(file.string() + ".bad");
        Write(file, c.text);
        std::string problem;
        const app::DesktopSettings s = app::LoadSettings(file, problem);
        EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
        EXPECT_EQ(fs::exists(file.string() + ".bad"), c.keptAside);
        EXPECT_EQ(fs::exists(file), !c.keptAside);
        // Holds for the 3 x 5 window too: a size that small drops the whole placement.
        EXPECT_FALSE(s.window);
        EXPECT_EQ(s.musicVolume, 100);
        EXPECT_EQ(s.effectsVolume, c.effects);  // 250 is clamped to 100
    }
}
