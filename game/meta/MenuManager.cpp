#include "game/meta/MenuManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/flight/FlightFamilies.h"
#include "game/meta/Menu.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Register<MenuManager> kRegister = engine::Register<MenuManager>("MenuManager")
                                                    .Static("popupType", &MenuManager::popupType)
                                                    .Field("CurrentMenu", &MenuManager::CurrentMenu)
                                                    .Field("EmptyMenu", &MenuManager::EmptyMenu)
                                                    .Op("ShowMenu", &MenuManager::ShowMenuOf);

constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kEmptyMenu = "EmptyMenu";
constexpr std::string_view kSlowTimeScreen = "SlowTimeScreen";
}  // namespace

void MenuManager::Start() {
    ShowMenu(CurrentMenu.Get());
    const Menu* current = CurrentMenu.Get();
    // A gameplay scene reached by clearing the stage before it: the flight is already on.
    if (current && current->gameObject().Name() != kMainMenu && !LevelGenerator::checkpoint) {
        PopUpHandler::gameStarted = true;
        ShowMenu(EmptyMenu.Get());
    }
}

void MenuManager::ShowMenuOf(engine::GameObject* panel) { ShowMenu(panel ? panel->GetComponent<Menu>() : nullptr); }

void MenuManager::ShowMenu(Menu* menu) {
    engine::Log("MenuManager: ShowMenu");
    if (Menu* current = CurrentMenu.Get()) {
        engine::Log("MenuManager: ShowMenu Is open");
        current->SetIsOpen(false);
    }
    if (!menu) return;
    const std::string& name = menu->gameObject().Name();
    if (name != kMainMenu && name != kEmptyMenu && name != kSlowTimeScreen) PlayCue(Cue::Play_ButtonClick);
    CurrentMenu.Reset(menu);
    menu->gameObject().SetActive(true);
    menu->SetIsOpen(true);
    if (name == kSlowTimeScreen) {
        engine::Log("MenuManager: SlowTimeScreen");
        popupType = 1;
    } else if (name != kMainMenu && name != "pauseMenu") {
        popupType = 2;
    }
}

}  // namespace mokiri
