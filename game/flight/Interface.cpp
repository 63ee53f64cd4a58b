#include "game/flight/Interface.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/reflect/Expected.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

namespace {
const engine::ExpectedOperation<Interface> kStartPlaying{"StartPlaying"};
const engine::Expected kPauseGame{engine::NameKind::State, "PauseGame"};
const engine::Expected kUnPauseGame{engine::NameKind::State, "UnPauseGame"};

constexpr engine::Vec3 kFingerMarker{-0.25f, 0, -0.1f};
constexpr engine::Vec3 kParallelMarker{0.25f, 0, -0.1f};

engine::Animator* PauseMenu() {
    engine::GameObject* menu = engine::FindPath("MenuHolder/Menu");
    if (!menu) menu = engine::FindObject("Menu");
    return menu ? menu->GetComponent<engine::Animator>() : nullptr;
}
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
void InterfaceOf<F>::PauseGame() {
    using Controller = typename F::Controller;
    Controller* plane = Controller::Instance();
    if (engine::Time::TimeScale() == 0) {
        const auto* overlay = slowTimeScreen ? slowTimeScreen->GetComponent<engine::SpriteRenderer>() : nullptr;
        const bool slowTimeShowing = overlay && overlay->color.a != 0 && slowTimeScreen->ActiveInHierarchy();
        engine::Time::SetTimeScale(slowTimeShowing ? Controller::kSlowTimeScale : 1.0f);
        if (plane) plane->gameActive = true;
        if (auto* menu = PauseMenu()) menu->Play(kUnPauseGame);
        return;
    }
    engine::Time::SetTimeScale(0);
    if (plane) plane->gameActive = false;
    ShowControlScheme();
    if (auto* menu = PauseMenu()) menu->Play(kPauseGame);
}

template <class F>
void InterfaceOf<F>::ShowControlScheme() {
    using Controller = typename F::Controller;
    if (engine::GameObject* marker = engine::FindPath("MenuHolder/Menu/ControlsSelection"))
        marker->SetLocalPosition(Controller::controlType == Controller::kFingerControl ? kFingerMarker
                                                                                       : kParallelMarker);
}

template <class F>
void InterfaceOf<F>::ShowPauseMenu(bool show) {
    if (show) ShowControlScheme();
    if (auto* menu = PauseMenu()) menu->Play(show ? kPauseGame : kUnPauseGame);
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
