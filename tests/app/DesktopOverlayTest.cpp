// The desktop's overlay panels: what each one lists, and that the frame-time ring keeps the
// last frames in order.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/diagnostics/DesktopOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace {
// Matches a substring, so a check names only the words it cares about.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}
}  // namespace

TEST(DesktopOverlay, EachKeyShowsItsPanelAndHidesItAgain) {
    engine::Engine engine;
    engine.NewEmptyScene("Test");
    engine::GameObject::Create("Plane");
    engine::GameObject* shot = engine::GameObject::Create("Shot");
    // Plane and Shot both count as objects; only Shot, by its layer, counts as a bullet.
    shot->SetLayer("EnemyBullet");
    engine::GameObject::Create("Gone")->SetActive(false);
    // Has to stay the newest log line until the Log panel is read, because that check takes the
    // last line shown.
    engine::Log("Overlay test: the newest line");

    app::DesktopOverlay overlay;
    EXPECT_TRUE(overlay.Lines(&engine).empty());
    overlay.Toggle(app::OverlayPanel::Diagnostics);
    // Three intervals of 20 ms give 1000 / 20 = 50.0 frames/s.
    for (int i = 0; i < 3; ++i) overlay.Times().AddInterval(20);
    const auto diagnostics = overlay.Lines(&engine);
    EXPECT_TRUE(Has(diagnostics, "50.0 frames/s"));
    EXPECT_TRUE(Has(diagnostics, "2 objects, 1 bullets"));  // the inactive one is not counted
    EXPECT_TRUE(Has(diagnostics, "time scale 1.00"));

    overlay.Toggle(app::OverlayPanel::Log);
    EXPECT_EQ(overlay.Lines(&engine).back(), "Overlay test: the newest line");
    overlay.Toggle(app::OverlayPanel::Help);
    EXPECT_TRUE(Has(overlay.Lines(&engine), "F11"));
    // Toggling the shown panel again leaves none open; the Log panel that Help replaced does not
    // return.
    overlay.Toggle(app::OverlayPanel::Help);
    EXPECT_EQ(overlay.Shown(), app::OverlayPanel::None);
}

TEST(DesktopOverlay, FrameTimesKeepTheLastFramesOldestFirst) {
    app::FrameTimes times;
    // Steps 0 to 299 go in and 60 to 299 remain, so the ring holds 240 and the first 60 are
    // overwritten.
    for (int i = 0; i < 300; ++i) times.Add({static_cast<float>(i), 0});
    ASSERT_EQ(times.Count(), app::FrameTimes::kFrames);
    EXPECT_EQ(times.At(0).stepMs, 60.0f);
    EXPECT_EQ(times.At(app::FrameTimes::kFrames - 1).stepMs, 299.0f);
}
