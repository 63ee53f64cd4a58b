#include "game/meta/PopUpHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<PopUpHandler> kRegister = engine::Register<PopUpHandler>("PopUpHandler")
                                                     .Static("popupType", &PopUpHandler::popupType)
                                                     .Field("bossDestroyed", &PopUpHandler::bossDestroyed)
                                                     .Field("slowTimeScreen", &PopUpHandler::slowTimeScreen)
                                                     .Op("ShowPauseScreen", &PopUpHandler::ShowPauseScreen)
                                                     .Op("ResumeGameFromPause", &PopUpHandler::ResumeGameFromPause)
                                                     .Op("ShowGameOverScreen", &PopUpHandler::ShowGameOverScreen)
                                                     .Op("ShowKeepPlayingScreen", &PopUpHandler::ShowKeepPlayingScreen)
                                                     .Op("LoadMainScene", &PopUpHandler::LoadMainScene)
                                                     .Op("ShowSlowTimeScreen", &PopUpHandler::ShowSlowTimeScreen)
                                                     .Op("ShowMenu", &PopUpHandler::ShowMenu)
                                                     .Op("ResumeGame", &PopUpHandler::ResumeGame)
                                                     .Op("Resume", &PopUpHandler::Resume);
}

PopUpHandler* PopUpHandler::Instance() { return engine::Instance<PopUpHandler>(); }

void PopUpHandler::ShowPauseScreen() {
    engine::Log("PopUpHandler: ShowPauseScreen");
    popupType = 2;
}

void PopUpHandler::ResumeGameFromPause() { engine::Log("PopUpHandler: ResumeGameFromPause"); }
void PopUpHandler::ShowGameOverScreen() { engine::Log("PopUpHandler: ShowGameOverScreen"); }
void PopUpHandler::ShowKeepPlayingScreen() { engine::Log("PopUpHandler: ShowKeepPlayingScreen"); }
void PopUpHandler::LoadMainScene() { engine::Log("PopUpHandler: LoadMainScene"); }
void PopUpHandler::CloseConfirmationMessagePopup() { engine::Log("PopUpHandler: CloseConfirmationMessagePopup"); }
void PopUpHandler::CloseNoVideoAvailablePopUp() { engine::Log("PopUpHandler: CloseNoVideoAvailablePopUp"); }
void PopUpHandler::SpeedUpDialog() {}
void PopUpHandler::NormalDialog() {}

void PopUpHandler::ShowSlowTimeScreen() {
    // The overlay tells the player the game waits for a touch; its weapon buttons come later.
    if (engine::GameObject* screen = slowTimeScreen.Get()) screen->SetActive(true);
    popupType = 1;
}

void PopUpHandler::ShowMenu() {
    if (engine::GameObject* screen = slowTimeScreen.Get()) screen->SetActive(false);
    popupType = 0;
}

void PopUpHandler::ResumeGame() { ShowMenu(); }

engine::Routine PopUpHandler::Resume() {
    popupType = 0;
    co_return;
}

}  // namespace mokiri
