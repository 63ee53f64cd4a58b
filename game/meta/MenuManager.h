#pragma once
// The panel switcher on a scene's "Canvas": exactly one panel (`Menu`) is the current one. In the
// main scene it also owns the back key and the small menu state `popupType`; in a gameplay scene
// the popups drive it. It loads scenes for buttons and holds a new profile's defaults.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace mokiri {

class Menu;

class MenuManager : public engine::Component {
public:
    // A new profile's values, read by the shop and the plane when nothing is stored.
    static inline int defaultStarsNumber = 0, defaultHealthLvl = 0, defaultArmorLvl = 0, defaultMainGunLvl = 0,
                      defaultWingGunLvl = 0, defaultSideGunLvl = 0, defaultMagnetLvl = 0, defaultShieldLvl = 0,
                      defaultDoubleStarsLvl = 0, defaultBombLvl = 0, defaultTeslaLvl = 0, defaultLaserLvl = 0,
                      defaultBladesLvl = 0, defaultTeslaWeaponNumber = 0, defaultLaserWeaponNumber = 0,
                      defaultBladesWeaponNumber = 0, defaultBombWeaponNumber = 0;

    /// The main scene's menu state, read by its back key: 1 the main menu, 2 another panel,
    /// 3 the shop's explanation popup. It outlives scene loads.
    static constexpr int kMainMenuShown = 1, kPanelShown = 2, kExplanationShown = 3;
    static inline int popupType = kMainMenuShown;

    /// Entries of `disabledObjects` with a panel of their own.
    static constexpr std::size_t kMapBottomEntry = 9, kStoryEntry = 10;

    engine::Ref<Menu> CurrentMenu;  // configured: the first panel
    engine::Ref<Menu> EmptyMenu;    // configured: the empty panel of a gameplay scene
    engine::Ref<engine::Animator> openObject;
    std::vector<engine::Ref<engine::GameObject>> disabledObjects;  // configured: hidden at start
    engine::Ref<engine::Animator> menuAnimator;                    // configured

    static MenuManager* Instance();

    void ShowMenu(Menu* menu);
    void CloseMenu(Menu* menu);
    void ShowMenuMapBottom();
    void ShowMenuStory();
    /// Toggles a pop-out element: the same button opens and closes it; opening one closes the
    /// one open before.
    void PlayOpenAnimation(engine::Animator* controller);
    void PlayStopAnimation(engine::Animator* controller);
    void PlayAnimation(std::string stateName);
    void EnableObject(engine::GameObject* object);
    void DisableObject(engine::GameObject* object);
    void LoadScene(std::string levelName);
    void LoadSceneAsync(std::string levelName);
    void ShowMessage(std::string message);
    void SenseiExplane();
    /// A safeguard run shortly after the slow-time screen was shown: it really is visible.
    void SecurityCheckSlowTimeScreen();

    // The same operations as buttons call them, with the object that carries the panel or
    // the animator.
    void ShowMenuOf(engine::GameObject* panel);
    void CloseMenuOf(engine::GameObject* panel);
    void PlayOpenAnimationOf(engine::GameObject* holder);
    void PlayStopAnimationOf(engine::GameObject* holder);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowMainMenuParts();
    void BackInMainScene();
    void Quit(bool mainScene);
};

}  // namespace mokiri
