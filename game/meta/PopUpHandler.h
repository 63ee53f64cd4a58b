#pragma once
// The one controller of every popup of a flight: the slow-time screen with its four special
// weapons bought for stars and fired from it, pause and its quit confirmation, the continue
// offer, game over, and the ways out (the main scene, a restart). It keeps the popup state the
// back key reads and sets the time scale of each popup; it draws nothing itself: panels, texts and
// buttons are scene objects found by name, and panels are switched through the scene's MenuManager.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"
#include "game/flight/Upgrades.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace mokiri {

class Menu;
class MenuManager;

template <class F>
class PopUpHandlerOf : public engine::Component {
public:
    using Popups = typename F::Popups;

    /// 0 playing, 1 slow-time screen after a pause, 2 paused, 3 continue offer, 4 game over,
    /// 5 quit confirmation (also at program start and back in the main scene), 6 no video.
    static inline int popupType = 5;
    /// The flight has started (the start circle was touched, or the stage was reached by a clear).
    static inline bool gameStarted = false;
    static Popups* Instance();
    static engine::Register<Popups> Registration(std::string_view name);

    // ---- configured
    engine::Ref<Menu> pauseMenu, slowTimeMenu, gameOverMenu, keepPlayingMenu, resume;
    engine::Ref<engine::Image> GreenButton, GrayButton;  // pictures for affordable / not affordable
    // ---- found by name
    engine::Ref<MenuManager> menuMngr;
    engine::Ref<engine::Text> teslaWeaponNumberText, laserWeaponNumberText, bladesWeaponNumberText,
        bombWeaponNumberText, StarsNumberTextInSlowScreen;
    engine::Color buttonUseActiveColor{0.92941f, 0.93333f, 0.0f, 1.0f};
    engine::Ref<engine::GameObject> teslaWeapon, laserWeapon, bladesWeapon, bombWeapon, starsCounter;
    // ---- per scene
    bool bossDestroyed = false;
    bool videoReady = false;
    bool progressQuit = false;

    int CalculateStarsForKeepPlaying() const;

    // Slow time and its weapons.
    void ShowSlowTimeScreen();
    void UpdateStateOfWeaponsAndStars();
    void UpdateStateOfBuyShopButtons();
    void UpdateStateOfUseShopButtons();
    void BuyTesla() { Buy(SpecialWeapon::Tesla); }
    void BuyLaser() { Buy(SpecialWeapon::Laser); }
    void BuyBlades() { Buy(SpecialWeapon::Blades); }
    void BuyBomb() { Buy(SpecialWeapon::Bomb); }
    void UseTesla() { Use(SpecialWeapon::Tesla); }
    void UseLaser() { Use(SpecialWeapon::Laser); }
    void UseBlades() { Use(SpecialWeapon::Blades); }
    void UseBomb() { Use(SpecialWeapon::Bomb); }

    // Playing, pause and its confirmation.
    void ShowMenu();
    void ResumeGame();
    engine::Routine Resume();
    void ShowPauseScreen();
    void ResumeGameFromPause();
    engine::Routine ResumeFromPause();
    void OpenConfirmationMessagePopup();
    void CloseConfirmationMessagePopup();

    // The end of a life, and of a flight.
    void ShowKeepPlayingScreen();
    void Ressurect();
    void KeepPlaying();
    void IsKeepPlayingVideoAvailable(bool status);
    void ShowNoVideoAvailablePopUp();
    void CloseNoVideoAvailablePopUp();
    void WatchVideoCompleted(std::string ignored);
    void ShowGameOverScreen();
    void LoadMainScene();
    engine::Routine LoadMain();
    void RestartGame();
    engine::Routine Restart();

    // The boss part: a press speeds the dialogue up, a release lets it run.
    void SpeedUpDialog() { SetDialogPressed(true); }
    void SpeedUpMokiriDialog() { SetDialogPressed(true); }
    void NormalDialog() { SetDialogPressed(false); }
    void NormalMokiriDialog() { SetDialogPressed(false); }

    // Adverts.
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ProgresQuitChange(bool newValue);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Buy(SpecialWeapon weapon);
    void Use(SpecialWeapon weapon);
    engine::GameObject* Holder(SpecialWeapon weapon) const;
    engine::Text* NumberText(SpecialWeapon weapon) const;
    void ShowUnitCount(SpecialWeapon weapon);
    void ShowStars();
    void TintUseButton(SpecialWeapon weapon, engine::Color color);
    void ShowFlightOnlyParts(bool show);
    void SetDialogPressed(bool pressed);
    void Show(Menu* menu);
    void PlayLoadingCurtain();
    void StopBossSounds();
    /// An object of the popups' canvas by its name, or by a path that starts with a name
    /// ("HighScoreHolder/AnimationHolder"); shown or hidden.
    engine::GameObject* Named(std::string_view path) const;
};

class PopUpHandler final : public PopUpHandlerOf<MainFlight> {};

}  // namespace mokiri
