#include "game/meta/PopUpHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::Popups> PopUpHandlerOf<F>::Registration(std::string_view name) {
    using Self = PopUpHandlerOf<F>;
    engine::Register<Popups> r(name);
    r.Static("popupType", &popupType)
        .Field("bossDestroyed", &Self::bossDestroyed)
        .Field("slowTimeScreen", &Self::slowTimeScreen)
        .Op("ShowPauseScreen", &Self::ShowPauseScreen)
        .Op("ResumeGameFromPause", &Self::ResumeGameFromPause)
        .Op("ShowGameOverScreen", &Self::ShowGameOverScreen)
        .Op("ShowKeepPlayingScreen", &Self::ShowKeepPlayingScreen)
        .Op("LoadMainScene", &Self::LoadMainScene)
        .Op("ShowSlowTimeScreen", &Self::ShowSlowTimeScreen)
        .Op("ShowMenu", &Self::ShowMenu)
        .Op("ResumeGame", &Self::ResumeGame)
        .Op("Resume", &Self::Resume);
    return r;
}

template <class F>
typename F::Popups* PopUpHandlerOf<F>::Instance() {
    return engine::Instance<Popups>();
}

// The pause stops time and shows the HUD's pause menu; the way out leads into the slow-time
// screen, from which a touch flies on. Whoever pauses, nothing is left frozen.
template <class F>
void PopUpHandlerOf<F>::ShowPauseScreen() {
    engine::Log("PopUpHandler: ShowPauseScreen");
    if (auto* plane = F::Controller::Instance()) plane->menuIsActive = true;
    if (auto* hud = F::Hud::Instance()) hud->ShowPauseMenu(true);
    popupType = 2;
    engine::Time::SetTimeScale(0);
    engine::Log("PopUpHandler: timescale na 0");
}

template <class F>
void PopUpHandlerOf<F>::ResumeGameFromPause() {
    engine::Log("PopUpHandler: ResumeGameFromPause");
    if (auto* hud = F::Hud::Instance()) hud->ShowPauseMenu(false);
    if (engine::GameObject* screen = slowTimeScreen.Get()) screen->SetActive(true);
    if (auto* plane = F::Controller::Instance()) {
        // As after lifting the finger: the next touch brings normal time back.
        plane->menuIsActive = false;
        plane->normalTime = false;
    }
    engine::Time::SetTimeScale(F::Controller::kSlowTimeScale);
    popupType = 1;
}

template <class F>
void PopUpHandlerOf<F>::ShowGameOverScreen() {
    engine::Log("PopUpHandler: ShowGameOverScreen");
}
template <class F>
void PopUpHandlerOf<F>::ShowKeepPlayingScreen() {
    engine::Log("PopUpHandler: ShowKeepPlayingScreen");
}
template <class F>
void PopUpHandlerOf<F>::LoadMainScene() {
    engine::Log("PopUpHandler: LoadMainScene");
}
template <class F>
void PopUpHandlerOf<F>::CloseConfirmationMessagePopup() {
    engine::Log("PopUpHandler: CloseConfirmationMessagePopup");
}
template <class F>
void PopUpHandlerOf<F>::CloseNoVideoAvailablePopUp() {
    engine::Log("PopUpHandler: CloseNoVideoAvailablePopUp");
}
template <class F>
void PopUpHandlerOf<F>::SpeedUpDialog() {}
template <class F>
void PopUpHandlerOf<F>::NormalDialog() {}

template <class F>
void PopUpHandlerOf<F>::ShowSlowTimeScreen() {
    // The overlay tells the player the game waits for a touch; its weapon buttons come later.
    if (engine::GameObject* screen = slowTimeScreen.Get()) screen->SetActive(true);
    popupType = 1;
}

template <class F>
void PopUpHandlerOf<F>::ShowMenu() {
    if (engine::GameObject* screen = slowTimeScreen.Get()) screen->SetActive(false);
    popupType = 0;
}

template <class F>
void PopUpHandlerOf<F>::ResumeGame() {
    ShowMenu();
}

template <class F>
engine::Routine PopUpHandlerOf<F>::Resume() {
    popupType = 0;
    co_return;
}

template class PopUpHandlerOf<MainFlight>;
template class PopUpHandlerOf<TutorialFlight>;

namespace {
const engine::Register<PopUpHandler> kRegister = PopUpHandler::Registration("PopUpHandler");
}

}  // namespace mokiri
