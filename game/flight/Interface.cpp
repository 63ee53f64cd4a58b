#include "game/flight/Interface.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/reflect/Expected.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flight/FlightFamilies.h"
#include "game/meta/Menu.h"

namespace mokiri {

namespace {
const engine::ExpectedOperation<Interface> kStartPlaying{"StartPlaying"};
const engine::Expected kPauseGame{engine::NameKind::State, "PauseGame"};
const engine::Expected kUnPauseGame{engine::NameKind::State, "UnPauseGame"};

constexpr engine::Vec3 kFingerMarker{-0.25f, 0, -0.1f};
constexpr engine::Vec3 kParallelMarker{0.25f, 0, -0.1f};

engine::GameObject* PauseMenuObject() { return engine::FindPath("MenuHolder/Menu"); }
}  // namespace

template <class F>
engine::Register<typename F::Hud> InterfaceOf<F>::Registration(std::string_view name) {
    using Self = InterfaceOf<F>;
    engine::Register<Hud> r(name);
    r.Field("slowTimeScreen", &Self::slowTimeScreen)
        .Field("normalTime", &Self::normalTime)
        .Op("StartPlaying", &Self::StartPlaying)
        .Op("PauseGame", &Self::PauseGame)
        .Op("NormalTime", &Self::NormalTime);
    return r;
}

template <class F>
typename F::Hud* InterfaceOf<F>::Instance() {
    return engine::Instance<Hud>();
}

template <class F>
void InterfaceOf<F>::Start() {
    if (F::Level::currentStage <= 1 || F::Level::checkpoint) return;
    if (engine::GameObject* circle = gameObject().Find("StartCircleHolder")) circle->SetActive(false);
    Invoke(kStartPlaying, kAutoStartDelay);
}

template <class F>
void InterfaceOf<F>::StartPlaying() {
    if (auto* plane = F::Controller::Instance()) plane->StartPlaying();
}

template <class F>
bool InterfaceOf<F>::SlowTimeScreenShowing() const {
    const engine::GameObject* screen = slowTimeScreen.Get();
    if (!screen || !screen->ActiveInHierarchy()) return false;
    if (const auto* sprite = screen->GetComponent<engine::SpriteRenderer>()) return sprite->color.a != 0;
    const auto* group = screen->GetComponent<engine::CanvasGroup>();
    return group && group->alpha != 0;
}

// The pause menu is also the popups' pause panel, opened by the back key through its IsOpen flag:
// the button keeps that flag with the state it plays, so both ways in agree on what is open.
template <class F>
void InterfaceOf<F>::PauseGame() {
    using Controller = typename F::Controller;
    using Popups = typename F::Popups;
    Controller* plane = Controller::Instance();
    engine::GameObject* menuObject = PauseMenuObject();
    Menu* panel = menuObject ? menuObject->GetComponent<Menu>() : nullptr;
    auto* menu = menuObject ? menuObject->GetComponent<engine::Animator>() : nullptr;
    if (engine::Time::TimeScale() == 0) {
        // A pause the back key opened leaves the way its resume button does, into slow time.
        Popups* popups = Popups::Instance();
        if (popups && (Popups::popupType == 2 || Popups::popupType == 5)) {
            popups->ResumeGameFromPause();
            return;
        }
        engine::Time::SetTimeScale(SlowTimeScreenShowing() ? Controller::kSlowTimeScale : 1.0f);
        if (plane) plane->gameActive = true;
        if (panel) panel->SetIsOpen(false);
        if (menu) menu->Play(kUnPauseGame);
        return;
    }
    if (Popups* popups = Popups::Instance(); popups && SlowTimeScreenShowing()) {
        // The slow-time screen is a panel of the popups: pausing over it closes it, as the back key
        // does, and the way out goes back into it.
        if (plane) plane->gameActive = false;
        popups->ShowPauseScreen();
        return;
    }
    engine::Time::SetTimeScale(0);
    if (plane) plane->gameActive = false;
    ShowControlScheme();
    if (panel) panel->SetIsOpen(true);
    if (menu) menu->Play(kPauseGame);
}

template <class F>
void InterfaceOf<F>::ShowControlScheme() {
    using Controller = typename F::Controller;
    if (engine::GameObject* marker = engine::FindPath("MenuHolder/Menu/ControlsSelection"))
        marker->SetLocalPosition(Controller::controlType == Controller::kFingerControl ? kFingerMarker
                                                                                       : kParallelMarker);
}

template <class F>
engine::Routine InterfaceOf<F>::NormalTime() {
    if (normalTime) engine::Time::SetTimeScale(1);
    co_await engine::NextFrame();
}

template class InterfaceOf<MainFlight>;
template class InterfaceOf<TutorialFlight>;

namespace {
const engine::Register<Interface> kRegister = Interface::Registration("Interface");
}

}  // namespace mokiri
