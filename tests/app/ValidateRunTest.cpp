// `mokiri --validate` as the player's machine runs it: the game's own declarations checked
// against a content folder that lacks one name they ask for.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/RunProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_app::RunMokiri;

TEST(ValidateRun, ATemplateTheGameAsksForIsMissingAndTheRunSaysWhereItAsks) {
    const fs::path content = testing_app::TestDir() / "content";
    fs::copy(fs::path(MOKIRI_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    fs::remove(content / "resources/Bullets/BulletPool7.json");

    const auto r = RunMokiri({"--validate", "--content", content.string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const std::vector<std::string> lines = r.ErrLines();
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_EQ(lines[0].rfind("game/flight/PlaneWeapons.cpp:", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(": the code asks for template 'Bullets/BulletPool7': template 'Bullets/BulletPool7' not "
                            "found: content/resources/Bullets/BulletPool7.json does not exist"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[1], "content has 1 problem (" + content.string() + ")");
}

}  // namespace
