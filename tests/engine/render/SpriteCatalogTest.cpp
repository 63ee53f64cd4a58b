// The nominal size an SVG declares, which sets a sprite's default world size.
#include <gtest/gtest.h>

#include "engine/render/SpriteCatalog.h"

// A side given as a plain or px number is taken as it stands, and a missing one follows from the
// viewBox aspect: width 64 with a 100 by 50 viewBox gives 64 * 50 / 100 = 32. With neither side
// the viewBox size itself is used. Percentages, non-finite numbers and text without an svg tag
// give nullopt.
TEST(SpriteCatalog, NominalSizeFromTheSvgTag) {
    struct Case {
        const char* svg;
        std::optional<engine::Vec2> size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)", engine::Vec2{64, 32}},
        {R"(<?xml version="1.0"?><svg width='128px' height='96px' viewBox='0 0 10 10'>)", engine::Vec2{128, 96}},
        {R"(<svg viewBox="-50 -50 100 200">)", engine::Vec2{100, 200}},
        {R"(<svg width="64" viewBox="0 0 100 50">)", engine::Vec2{64, 32}},
        {R"(<svg stroke-width="3" width="10" height="20">)", engine::Vec2{10, 20}},  // not fooled by stroke-width
        {R"(<svg width="50%" height="50%">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {"not svg at all", std::nullopt},
        {R"(<svg width="nan" height="inf">)", std::nullopt},
        {R"(<svg width="1e30" viewBox="0 0 1e-30 1e30">)", std::nullopt},  // the height overflows
    };
    for (const Case& c : cases) EXPECT_EQ(engine::SpriteCatalog::ParseNominalSize(c.svg), c.size) << c.svg;
}
