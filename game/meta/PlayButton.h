#pragma once
// The start of a flight from the main scene. So far it starts stage 1: the flight state is reset,
// the loading curtain closes, and the first stage scene loads behind it.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace mokiri {

class PlayButton : public engine::Component {
public:
    static constexpr double kCurtainSeconds = 2;  // the curtain closes before the scene loads
    static constexpr int kFirstStagePosition = 1;

    int numberOfPlays = 0;  // mirror of "NumOfPlays"

    /// Starts a flight from stage 1; a second press while the curtain closes changes nothing.
    void StartLoadingScreenAnimation();
    engine::Routine LoadScene();

protected:
    void Start() override;
};

}  // namespace mokiri
