// The popups' states and the ways in and out of a flight; the slow-time screen's weapons are in
// PopUpWeapons.cpp.
#include "game/meta/PopUpHandler.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogMokiri.h"
#include "game/flight/FlightFamilies.h"
#include "game/meta/FlightReset.h"
#include "game/meta/Menu.h"
#include "game/meta/MenuManager.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;
using engine::NameKind;
using engine::Time;

namespace {
// The engine names this file relies on, each paired with its kind: scene, clip or animator state.
// The two confirmation states are also used for the no-video popup, so a change to either string
// affects both popups.
const engine::Expected kMainScene{NameKind::Scene, "MainScene"};
const engine::Expected kWoods{NameKind::Scene, "Woods"};
const engine::Expected kLoadingArrival{NameKind::ClipName, "LoadingArrival2New"};
const engine::Expected kNotEnoughStars{NameKind::ClipName, "NotEnoughStars"};
const engine::Expected kConfirmationShow{NameKind::State, "ConfirmationMessageShow"};
const engine::Expected kConfirmationClose{NameKind::State, "ConfirmationMessageClose"};

// These paths are meant for Named: the first part is searched for at any depth under this object,
// and the rest is followed from there.
constexpr std::string_view kConfirmation = "PausePopUp/AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder";
constexpr std::string_view kNoVideo = "KeepPlayingPopUp/AnimationHolder/PopUpHolderNoVideo/AnimationHolder";
constexpr std::string_view kOr = "KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/Or";
constexpr std::string_view kWatchVideo =
    "KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/WatchVideoButton";

// Counted in scaled time by LoadMain and in real time by Restart, because only Restart can run
// while the time scale is 0.
constexpr double kCurtainTime = 2.0;      // the loading doors close before the next scene loads
constexpr double kFlightShowDelay = 0.5;  // after the first touch, before the flight's buttons show

void SetText(GameObject* o, int value) {
    if (auto* text = o ? o->GetComponent<engine::Text>() : nullptr) text->SetText(std::to_string(value));
}

// The clip belongs to the holder's first child, not to the holder itself, so the order of children
// in the scene matters. A missing holder, child or animation means nothing plays.
void PlayFirstChildClip(GameObject* holder, std::string_view clip) {
    GameObject* first = holder ? holder->Child(0) : nullptr;
    if (auto* animation = first ? first->GetComponent<engine::Animation>() : nullptr) animation->Play(clip);
}

void SetState(GameObject* o, std::string_view state) {
    if (auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

// Returns whether or not the load succeeded: a SceneLoadError is logged and swallowed, and the
// player stays in the current scene. Callers therefore carry on with the statements after the call
// in both cases.
void LoadSceneOrStay(const engine::Expected& scene) {
    try {
        engine::SceneManager::LoadScene(scene.Str());
    } catch (const engine::SceneLoadError& e) {
        engine::Log("PopUpHandler: can't load scene " + scene.Str() + ": " + e.what());
    }
}
}  // namespace

// Ties the string names to the members of one flight's handler. The strings are separate from the
// C++ identifiers, so renaming a member leaves its registered name as it was, and the odd
// spellings here are part of that name.
template <class F>
engine::Register<typename F::Popups> PopUpHandlerOf<F>::Registration(std::string_view name) {
    using Self = PopUpHandlerOf<F>;
    engine::Register<Popups> r(name);
    r.Static("popupType", &popupType)
        .Static("gameStarted", &gameStarted)
        .Field("pauseMenu", &Self::pauseMenu)
        .Field("slowTimeMenu", &Self::slowTimeMenu)
        .Field("gameOverMenu", &Self::gameOverMenu)
        .Field("keepPlayingMenu", &Self::keepPlayingMenu)
        .Field("resume", &Self::resume)
        .Field("GreenButton", &Self::GreenButton)
        .Field("GrayButton", &Self::GrayButton)
        .Field("buttonUseActiveColor", &Self::buttonUseActiveColor)
        .Field("bossDestroyed", &Self::bossDestroyed)
        .Field("videoReady", &Self::videoReady)
        .Field("progressQuit", &Self::progressQuit)
        .Op("ShowSlowTimeScreen", &Self::ShowSlowTimeScreen)
        .Op("BuyTesla", &Self::BuyTesla)
        .Op("BuyLaser", &Self::BuyLaser)
        .Op("BuyBlades", &Self::BuyBlades)
        .Op("BuyBomb", &Self::BuyBomb)
        .Op("UseTesla", &Self::UseTesla)
        .Op("UseLaser", &Self::UseLaser)
        .Op("UseBlades", &Self::UseBlades)
        .Op("UseBomb", &Self::UseBomb)
        .Op("ShowMenu", &Self::ShowMenu)
        .Op("ResumeGame", &Self::ResumeGame)
        .Op("Resume", &Self::Resume)
        .Op("ShowPauseScreen", &Self::ShowPauseScreen)
        .Op("ResumeGameFromPause", &Self::ResumeGameFromPause)
        .Op("ResumeFromPause", &Self::ResumeFromPause)
        .Op("OpenConfirmationMessagePopup", &Self::OpenConfirmationMessagePopup)
        .Op("CloseConfirmationMessagePopup", &Self::CloseConfirmationMessagePopup)
        .Op("ShowKeepPlayingScreen", &Self::ShowKeepPlayingScreen)
        .Op("Ressurect", &Self::Ressurect)
        .Op("KeepPlaying", &Self::KeepPlaying)
        .Op("IsKeepPlayingVideoAvailable", &Self::IsKeepPlayingVideoAvailable)
        .Op("ShowNoVideoAvailablePopUp", &Self::ShowNoVideoAvailablePopUp)
        .Op("CloseNoVideoAvailablePopUp", &Self::CloseNoVideoAvailablePopUp)
        .Op("WatchVideoCompleted", &Self::WatchVideoCompleted)
        .Op("ShowGameOverScreen", &Self::ShowGameOverScreen)
        .Op("LoadMainScene", &Self::LoadMainScene)
        .Op("LoadMain", &Self::LoadMain)
        .Op("RestartGame", &Self::RestartGame)
        .Op("Restart", &Self::Restart)
        .Op("SpeedUpDialog", &Self::SpeedUpDialog)
        .Op("SpeedUpMokiriDialog", &Self::SpeedUpMokiriDialog)
        .Op("NormalDialog", &Self::NormalDialog)
        .Op("NormalMokiriDialog", &Self::NormalMokiriDialog)
        .Op("ShowBanner", &Self::ShowBanner)
        .Op("HideBanner", &Self::HideBanner)
        .Op("ShowInterstitial", &Self::ShowInterstitial)
        .Op("ProgresQuitChange", &Self::ProgresQuitChange);
    return r;
}

template <class F>
typename F::Popups* PopUpHandlerOf<F>::Instance() {
    return engine::Instance<Popups>();
}

// Splits the path at its first slash. For "HighScoreHolder/AnimationHolder" the slash is at index
// 15, so "HighScoreHolder" is searched for at any depth and "AnimationHolder" is then looked up
// from it. A path without a slash returns the head itself, and a head that is not found gives
// null, which callers must check.
template <class F>
GameObject* PopUpHandlerOf<F>::Named(std::string_view path) const {
    const std::size_t slash = path.find('/');
    GameObject* head = gameObject().FindDeep(path.substr(0, slash));
    if (!head || slash == std::string_view::npos) return head;
    return head->Find(path.substr(slash + 1));
}

template <class F>
void PopUpHandlerOf<F>::Show(Menu* menu) {
    if (MenuManager* manager = menuMngr.Get())
        manager->ShowMenu(menu);
    else
        engine::Log("PopUpHandler: no MenuManager on \"Canvas\" to show a panel");
}

template <class F>
void PopUpHandlerOf<F>::Start() {
    GameObject* canvas = engine::FindObject("Canvas");
    // Show depends on this reference, so before Start has run, or without a "Canvas" that carries
    // a MenuManager, panels are only logged as not shown.
    menuMngr.Reset(canvas ? canvas->GetComponent<MenuManager>() : nullptr);
    starsCounter.Reset(Named("StarsCounterHolder"));
    UpdateStateOfUseShopButtons();
    UpdateStateOfWeaponsAndStars();
    // The video offer starts hidden; IsKeepPlayingVideoAvailable brings both parts back once a
    // video is reported ready.
    for (std::string_view path : {kOr, kWatchVideo})
        if (GameObject* o = Named(path)) o->SetActive(false);
}

// ---------------------------------------------------------------- playing and pause

template <class F>
void PopUpHandlerOf<F>::ShowMenu() {
    Show(resume.Get());
    // The values of popupType set in this file: 0 flying, 1 slow time after a pause, 2 pause, 3
    // keep playing, 4 game over, 5 the confirmation message or a scene change, 6 the no-video
    // message.
    popupType = 0;
}

template <class F>
void PopUpHandlerOf<F>::ResumeGame() {
    StartRoutine(Resume(), "Resume");
}

template <class F>
engine::Routine PopUpHandlerOf<F>::Resume() {
    typename F::Controller* plane = F::Controller::Instance();
    // Cleared ahead of the gameStarted test, so a call during a running flight still releases the
    // controller from its menu state.
    if (plane) plane->menuIsActive = false;
    if (gameStarted) co_return;
    // Set before the wait below, so a second touch within that half second returns at the test
    // above instead of starting the flight twice.
    gameStarted = true;
    // Whatever was open before the first touch (a pause before any flight), the flight runs.
    Time::SetTimeScale(1);
    if (Menu* card = pauseMenu.Get()) card->SetIsOpen(false);
    SetState(Named(kConfirmation), kConfirmationClose);
    Show(resume.Get());
    // This wait needs the time scale of 1 set above. Until it ends, popupType keeps its earlier
    // value and the flight-only parts are not yet shown by this routine.
    co_await engine::Wait(kFlightShowDelay);
    ShowFlightOnlyParts(true);
    popupType = 0;
}

template <class F>
void PopUpHandlerOf<F>::ShowPauseScreen() {
    engine::Log("PopUpHandler: ShowPauseScreen");
    if (auto* plane = F::Controller::Instance()) plane->menuIsActive = true;
    if (auto* hud = F::Hud::Instance()) hud->ShowControlScheme();
    Show(pauseMenu.Get());
    popupType = 2;
    // Scaled waits make no progress from here on. Leaving the pause has to set the scale again, as
    // ResumeGameFromPause does.
    Time::SetTimeScale(0);
    engine::Log("PopUpHandler: timescale na 0");
}

// Out of a pause the flight waits in slow time for a touch, as after lifting the finger, and
// that touch must bring normal time back whichever way the pause was opened.
template <class F>
void PopUpHandlerOf<F>::ResumeGameFromPause() {
    StartRoutine(ResumeFromPause(), "ResumeFromPause");
    // Slow time rather than 1: the pause ends in the slow-time menu, and popupType 1 goes with it.
    Time::SetTimeScale(F::Controller::kSlowTimeScale);
    popupType = 1;
    if (Menu* card = pauseMenu.Get()) card->SetIsOpen(false);
    if (auto* plane = F::Controller::Instance()) {
        plane->menuIsActive = false;
        plane->gameActive = true;
        // The controller and the HUD each hold their own normalTime flag. Both are cleared so that
        // they agree with the slow scale set above.
        plane->normalTime = false;
    }
    if (auto* hud = F::Hud::Instance()) hud->normalTime = false;
}

template <class F>
engine::Routine PopUpHandlerOf<F>::ResumeFromPause() {
    Show(slowTimeMenu.Get());
    co_await engine::NextFrame();
}

template <class F>
void PopUpHandlerOf<F>::OpenConfirmationMessagePopup() {
    engine::Log("PopUpHandler: OpenConfirmationMessagePopup");
    // The message lies inside the pause popup, so time stays stopped and closing it puts popupType
    // back to 2, the pause, rather than to 0.
    popupType = 5;
    PlayCue(Cue::Play_ButtonClick);
    SetState(Named(kConfirmation), kConfirmationShow);
    engine::Log("PopUpHandler:  Yes Pressed");
}

template <class F>
void PopUpHandlerOf<F>::CloseConfirmationMessagePopup() {
    engine::Log("PopUpHandler: CloseConfirmationMessagePopup");
    popupType = 2;
    PlayCue(Cue::Play_ButtonClick);
    SetState(Named(kConfirmation), kConfirmationClose);
    engine::Log("PopUpHandler:  No Pressed");
}

template <class F>
void PopUpHandlerOf<F>::OnApplicationPause(bool paused) {
    // Coming back to the program does nothing here, so a flight paused on leaving stays on its
    // pause screen until the player resumes it.
    if (!paused) return;
    typename F::Level* level = F::Level::Instance();
    // A cleared stage or a lost plane is already on its way to another screen, which a pause popup
    // would cover. Without a level instance, health alone decides.
    if ((level && level->stageCleared) || F::Plane::health < 1) {
        engine::Log("PopUpHandler: not valid Pause request");
        return;
    }
    engine::Log("PopUpHandler: PAUSE pause screen");
    if (!progressQuit) ShowPauseScreen();
}

// ---------------------------------------------------------------- the end of a life

template <class F>
int PopUpHandlerOf<F>::CalculateStarsForKeepPlaying() const {
    // Single precision in the design's order, truncated: the price players have always paid.
    const float t = static_cast<float>(F::Level::terrainsPassed);
    const float s = static_cast<float>(F::Level::currentStage);
    // For example, stage 2 with 3 terrains passed costs 50 * 4 + (2 * 9 + 5 * 3) = 200 + 33 = 233
    // stars. Both parts grow with the square, and stage 1 with no terrain passed still costs 50.
    const float price = 50.0f * s * s + (2.0f * t * t + 5.0f * t);
    return static_cast<int>(std::trunc(price));
}

template <class F>
void PopUpHandlerOf<F>::ShowKeepPlayingScreen() {
    // The offer runs at normal time, whatever slow scale the flight was in when the plane was
    // lost.
    Time::SetTimeScale(1);
    Show(keepPlayingMenu.Get());
    popupType = 3;
    SetText(Named("CurrentStarsTextKeep"), F::Plane::stars);
    SetText(Named("StarsNumberTextKeepPlaying"), CalculateStarsForKeepPlaying());
    // The offer asks whether a video could pay for the continue; the advert service answers.
    const AdsManager* ads = AdsManager::Instance();
    // With no advert service the answer is false, the same as when no video is ready.
    IsKeepPlayingVideoAvailable(ads && ads->RewardedVideoReady());
}

template <class F>
void PopUpHandlerOf<F>::Ressurect() {
    const int price = CalculateStarsForKeepPlaying();
    // Having exactly the price is enough: with a price of 233, 233 stars pass and 232 are refused.
    // A refusal leaves the popup open and popupType unchanged, so the player can still choose
    // something else.
    if (F::Plane::stars < price) {
        PlayFirstChildClip(Named("CurrentStarsHolder"), kNotEnoughStars);
        PlayCue(Cue::Play_NotEnoughStars);
        return;
    }
    if (auto* plane = F::Plane::Instance()) {
        // The price was worked out once at the top, so the amount tested is the amount taken,
        // whatever NewPlane does to the flight afterwards.
        plane->TakeAwayStars(price);
        plane->NewPlane();
    }
}

template <class F>
void PopUpHandlerOf<F>::KeepPlaying() {
    if (auto* plane = F::Plane::Instance()) plane->TakeAwayStars(CalculateStarsForKeepPlaying());
}

// Despite its name it receives the answer rather than asking for it: true shows the video offer,
// false goes on to the no-video message.
template <class F>
void PopUpHandlerOf<F>::IsKeepPlayingVideoAvailable(bool status) {
    if (!status) {
        ShowNoVideoAvailablePopUp();
        return;
    }
    for (std::string_view path : {kOr, kWatchVideo})
        if (GameObject* o = Named(path)) o->SetActive(true);
    videoReady = true;
}

template <class F>
void PopUpHandlerOf<F>::ShowNoVideoAvailablePopUp() {
    // videoReady turns true when the video offer is shown. A negative answer before that ends
    // here, with no sound and no popup, and the offer simply stays hidden.
    if (!videoReady) return;
    popupType = 6;
    PlayCue(Cue::Play_ButtonClick);
    SetState(Named(kNoVideo), kConfirmationShow);
}

template <class F>
void PopUpHandlerOf<F>::CloseNoVideoAvailablePopUp() {
    // Back to the keep-playing popup, inside which this message lies.
    popupType = 3;
    PlayCue(Cue::Play_ButtonClick);
    SetState(Named(kNoVideo), kConfirmationClose);
}

// The string argument is ignored. The video replaces the payment, so the new plane comes without
// taking stars, unlike in Ressurect.
template <class F>
void PopUpHandlerOf<F>::WatchVideoCompleted(std::string) {
    if (auto* plane = F::Plane::Instance()) plane->NewPlane();
}

// Stops the movement sounds of all three bosses, so callers need not know which one was in the
// flight.
template <class F>
void PopUpHandlerOf<F>::StopBossSounds() {
    PlayCue(Cue::Stop_BossPlaneMovement);
    PlayCue(Cue::Stop_BossShipMovement);
    PlayCue(Cue::Stop_BossTankMovement);
}

template <class F>
void PopUpHandlerOf<F>::ShowGameOverScreen() {
    using Plane = typename F::Plane;
    Time::SetTimeScale(1);
    PlayCue(Cue::Stop_GameplayMusic);
    PlayCue(Cue::Stop_BossMusic);
    StopBossSounds();
    Show(gameOverMenu.Get());
    // A score equal to the best counts as a new best.
    const bool newBest = Plane::highScore <= Plane::score;
    if (newBest) {
        Plane::highScore = Plane::score;
    } else if (GameObject* stamp = Named("HighScoreStamp")) {
        stamp->SetActive(false);
    }
    Plane::SaveStarsAndWeapons();
    if (newBest)
        if (GameObject* holder = Named("HighScoreHolder/AnimationHolder"))
            if (auto* animation = holder->GetComponent<engine::Animation>()) animation->Play();
    popupType = 4;
    SetText(Named("GameOverScoreText"), Plane::score);
    PlayCue(Cue::Play_GameOver);
}

// ---------------------------------------------------------------- leaving the flight

template <class F>
void PopUpHandlerOf<F>::PlayLoadingCurtain() {
    typename F::Controller* plane = F::Controller::Instance();
    // The curtain hangs under the controller's GUI camera, not under this object, so Named cannot
    // reach it. If any link is missing the clip is skipped, but the door sound still plays.
    engine::Camera* gui = plane ? plane->guiCamera.Get() : nullptr;
    GameObject* holder = gui ? gui->gameObject().Find("LoadingHolder 1") : nullptr;
    PlayFirstChildClip(holder, kLoadingArrival);
    PlayCue(Cue::Play_DoorClosing);
}

template <class F>
void PopUpHandlerOf<F>::LoadMainScene() {
    Time::SetTimeScale(1);
    PlayCue(Cue::Stop_GameplayMusic);
    PlayCue(Cue::Stop_BossMusic);
    StopBossSounds();
    StartRoutine(LoadMain(), "LoadMain");
}

template <class F>
engine::Routine PopUpHandlerOf<F>::LoadMain() {
    // LoadMain is also registered as an operation of its own, so it sets the scale itself: at a
    // scale of 0 the scaled wait below would never end.
    Time::SetTimeScale(1);
    // Time keeps running for the two seconds behind the curtain, so the collider is switched off
    // to keep the plane from hitting anything on the way out.
    if (typename F::Controller* plane = F::Controller::Instance())
        if (auto* collider = plane->gameObject().template GetComponent<engine::Collider>()) collider->SetEnabled(false);
    PlayLoadingCurtain();
    co_await engine::Wait(kCurtainTime);
    LoadSceneOrStay(kMainScene);
    // A second stop after the one in LoadMainScene, for boss sounds that began while the curtain
    // was closing.
    StopBossSounds();
    popupType = 5;
    // MenuManager has a popupType of its own, separate from the one set just above.
    MenuManager::popupType = 1;
}

template <class F>
void PopUpHandlerOf<F>::RestartGame() {
    StartRoutine(Restart(), "Restart");
}

// The restart is offered on the pause popup, where time stands still, so its curtain counts real
// time; and the new flight starts from the program-start popup state, like a first one.
template <class F>
engine::Routine PopUpHandlerOf<F>::Restart() {
    PlayLoadingCurtain();
    // Runs before the wait, so the flight's state is already reset while the old scene is still
    // behind the curtain.
    ResetFlightState<F>();
    co_await engine::WaitRealtime(kCurtainTime);
    // Written after ResetFlightState and before the load, so 5 is the value in place when the
    // scene is requested.
    popupType = 5;
    LoadSceneOrStay(kWoods);
    StopBossSounds();
}

// ---------------------------------------------------------------- dialogues and adverts

template <class F>
void PopUpHandlerOf<F>::SetDialogPressed(bool pressed) {
    // The dialogue boxes read the controller's flag: a held finger is not flying the plane.
    DialogMokiri::dialogPressed = pressed;
    // The two flags are opposites: pressing sets dialogPressed and clears gameActive, releasing
    // does the reverse. Without a controller only the dialogue flag changes.
    if (auto* plane = F::Controller::Instance()) plane->gameActive = !pressed;
}

template <class F>
void PopUpHandlerOf<F>::ShowBanner() {
    engine::Log("PopUpHandler: ShowBanner");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

template <class F>
void PopUpHandlerOf<F>::HideBanner() {
    engine::Log("PopUpHandler: HideBanner");
}

template <class F>
void PopUpHandlerOf<F>::ShowInterstitial() {
    engine::Log("PopUpHandler: ShowInterstetial");
    if (AdsManager* ads = AdsManager::Instance()) {
        // The banner goes first so that it does not stay up alongside the full-screen advert.
        ads->HideBanner();
        ads->ShowInterstitialAd();
    }
}

template <class F>
void PopUpHandlerOf<F>::ProgresQuitChange(bool newValue) {
    engine::Log(std::string("PopUpHandler: ProgresQuitChange ") + (newValue ? "True" : "False"));
    // While this is true, OnApplicationPause does not open the pause screen.
    progressQuit = newValue;
}

// The member bodies live in this source file, so each flight family needs an explicit
// instantiation here or its users will not link. These lines must stay below the definitions,
// because only members already defined at this point are instantiated.
template class PopUpHandlerOf<MainFlight>;
template class PopUpHandlerOf<TutorialFlight>;

namespace {
// A namespace-scope constant, so the registration is built during static initialisation without
// anyone calling it.
const engine::Register<PopUpHandler> kRegister = PopUpHandler::Registration("PopUpHandler");
}

}  // namespace mokiri
