#pragma once
// A bot that flies as a fair player: each frame it looks at the screen (Sight) and answers
// with what one finger and taps on visible buttons can do, as input-script events. It touches
// the start circle, keeps the finger down and steers by the Planner, lifts the finger now and
// then to buy and fire a special weapon on the slow-time screen, and takes the continue offer
// when the stars shown cover the price shown. It draws no chance and reads no clock, so the
// same run gives the same events, and a recording of them replays the flight.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/Planner.h"
#include "app/autopilot/Sight.h"
#include "engine/replay/InputScript.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace app::autopilot {

class Autopilot {
public:
    /// With `untilScene`, it quits the run a second after that scene has loaded ("next": any
    /// scene after the first).
    explicit Autopilot(std::optional<std::string> untilScene = std::nullopt) : until_(std::move(untilScene)) {}

    /// The events of frame `frame`, decided from the state after the frame before, on a
    /// screen of `screen` pixels (a window may be resized).
    void Poll(int64_t frame, engine::Vec2 screen, std::vector<engine::ScriptEvent>& out);

private:
    enum class Errand { None, OpenSlowTime, Buy, Use };

    void Fly(int64_t frame, const engine::Camera& camera, const SightFrame& sight,
             std::vector<engine::ScriptEvent>& out);
    bool AnswerContinueOffer(int64_t frame, std::vector<engine::ScriptEvent>& out);
    void RunErrand(int64_t frame, std::vector<engine::ScriptEvent>& out);
    /// The pointer's events: fractions, origin top left, as scripts write them.
    void Pointer(engine::ScriptEvent::Kind kind, engine::Vec2 pixel, int64_t frame,
                 std::vector<engine::ScriptEvent>& out);
    void Tap(const std::string& name, int64_t frame, std::vector<engine::ScriptEvent>& out);
    /// A press on a button now and its release on the next frame, for buttons whose name is
    /// not unique on screen (the four weapon holders' buttons share theirs).
    void Click(engine::Vec2 pixel, int64_t frame, std::vector<engine::ScriptEvent>& out);
    void Lift(int64_t frame, std::vector<engine::ScriptEvent>& out);

    std::optional<std::string> until_;
    engine::Vec2 screen_{1, 1};
    Sight sight_;
    Planner planner_;

    const engine::Scene* scene_ = nullptr;
    int scenesSeen_ = 0;
    int64_t sceneStart_ = 0;
    bool circleTapped_ = false;
    bool fingerDown_ = false;
    engine::Vec2 finger_;                    // pixels, where the finger is (or was lifted)
    int64_t busyUntil_ = 0;                  // no new decision before this frame
    std::deque<engine::ScriptEvent> later_;  // events already decided for coming frames
    int64_t offerSeen_ = 0;                  // the frame the continue offer was first seen; 0 none
    Errand errand_ = Errand::None;
    std::string weapon_;  // of the errand: "Bomb", "Laser", ...
    int64_t errandStart_ = 0;
    int64_t nextErrand_ = 0;  // no slow-time visit before this frame
};

}  // namespace app::autopilot
