#pragma once
// The in-flight HUD controller: starts the flight by itself after a stage clear, runs the pause
// button, and carries the flag through which the plane and the level generator bring time back
// from slow time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class Interface : public engine::Component {
public:
    static constexpr double kAutoStartDelay = 1.5;  // seconds after a scene reached by a stage clear

    static Interface* Instance();

    engine::Ref<engine::GameObject> slowTimeScreen;  // configured: the slow-time overlay
    bool normalTime = false;

    void StartPlaying();
    void PauseGame();
    engine::Routine NormalTime();

protected:
    void Start() override;
};

}  // namespace mokiri
