#pragma once
// The in-flight popup controller. So far it carries what the plane needs of it: the popup state
// read by the back key, the slow-time overlay, a pause that shows the HUD's pause menu and leads
// back into slow time, and the named operations the plane calls, which log what they were
// asked; the pause, continue and game-over screens fill them in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class PopUpHandlerOf : public engine::Component {
public:
    using Popups = typename F::Popups;

    /// 0 playing, 1 slow-time screen, 2 paused, 3 continue offer, 4 game over,
    /// 5 confirmation message, 6 no video available.
    static inline int popupType = 5;
    static inline bool gameStarted = false;
    static Popups* Instance();
    static engine::Register<Popups> Registration(std::string_view name);

    bool bossDestroyed = false;
    engine::Ref<engine::GameObject> slowTimeScreen;  // configured: the slow-time overlay

    void ShowPauseScreen();
    void ResumeGameFromPause();
    void ShowGameOverScreen();
    void ShowKeepPlayingScreen();
    void LoadMainScene();
    void CloseConfirmationMessagePopup();
    void CloseNoVideoAvailablePopUp();
    void ShowSlowTimeScreen();
    void ShowMenu();
    void ResumeGame();
    void SpeedUpDialog();
    void NormalDialog();
    engine::Routine Resume();
};

class PopUpHandler final : public PopUpHandlerOf<MainFlight> {};

}  // namespace mokiri
