#pragma once
// Runs the demo's show: keeps the screen awake while it runs, performs the trick the show's
// button asks for, and ends a run nobody watches once `quitAfter` seconds of game time have
// passed. With a window open the show goes on until the player closes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

namespace demo {

class DemoDirector : public engine::Component {
public:
    /// Seconds of game time after which an unwatched run quits; 0 or less: never.
    float quitAfter = 4;
    bool done = false;                         // the unwatched show has ended and asked to quit
    engine::Ref<engine::Animation> performer;  // plays the trick
    std::string trick = "LoopTheLoop";         // the performer's clip the button starts
    int shows = 0;                             // tricks asked for so far

    /// The button's operation: the performer plays the trick (one already under way goes on).
    void Showtime();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace demo
