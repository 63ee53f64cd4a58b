#pragma once
// The in-flight HUD controller: starts the flight by itself after a stage clear, runs the pause
// button, and carries the flag through which the plane and the level generator bring time back
// from slow time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class InterfaceOf : public engine::Component {
public:
    using Hud = typename F::Hud;

    static constexpr double kAutoStartDelay = 1.5;  // seconds after a scene reached by a stage clear

    static Hud* Instance();
    static engine::Register<Hud> Registration(std::string_view name);

    engine::Ref<engine::GameObject> slowTimeScreen;  // configured: the slow-time overlay
    bool normalTime = false;

    void StartPlaying();
    void PauseGame();
    engine::Routine NormalTime();
    /// Puts the pause menu's marker over the control scheme chosen last.
    void ShowControlScheme();
    /// The slow-time screen shows: its sprite, or its panel's canvas group, is not clear.
    bool SlowTimeScreenShowing() const;

protected:
    void Start() override;
};

class Interface final : public InterfaceOf<MainFlight> {};

}  // namespace mokiri
