#include "game/flight/Interface.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/flight/PlaneManager.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Register<Interface> kRegister = engine::Register<Interface>("Interface")
                                                  .Field("slowTimeScreen", &Interface::slowTimeScreen)
                                                  .Field("normalTime", &Interface::normalTime)
                                                  .Op("StartPlaying", &Interface::StartPlaying)
                                                  .Op("PauseGame", &Interface::PauseGame)
                                                  .Op("NormalTime", &Interface::NormalTime);

constexpr engine::Vec3 kFingerMarker{-0.25f, 0, -0.1f};
constexpr engine::Vec3 kParallelMarker{0.25f, 0, -0.1f};

engine::Animator* PauseMenu() {
    engine::GameObject* menu = engine::FindPath("MenuHolder/Menu");
    if (!menu) menu = engine::FindObject("Menu");
    return menu ? menu->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

Interface* Interface::Instance() { return engine::Instance<Interface>(); }

void Interface::Start() {
    if (LevelGenerator::currentStage <= 1 || LevelGenerator::checkpoint) return;
    if (engine::GameObject* circle = gameObject().Find("StartCircleHolder")) circle->SetActive(false);
    Invoke("StartPlaying", kAutoStartDelay);
}

void Interface::StartPlaying() {
    if (PlaneManager* plane = PlaneManager::Instance()) plane->StartPlaying();
}

void Interface::PauseGame() {
    PlaneManager* plane = PlaneManager::Instance();
    if (engine::Time::TimeScale() == 0) {
        const auto* overlay = slowTimeScreen ? slowTimeScreen->GetComponent<engine::SpriteRenderer>() : nullptr;
        const bool slowTimeShowing = overlay && overlay->color.a != 0 && slowTimeScreen->ActiveInHierarchy();
        engine::Time::SetTimeScale(slowTimeShowing ? PlaneManager::kSlowTimeScale : 1.0f);
        if (plane) plane->gameActive = true;
        if (auto* menu = PauseMenu()) menu->Play("UnPauseGame");
        return;
    }
    engine::Time::SetTimeScale(0);
    if (plane) plane->gameActive = false;
    if (engine::GameObject* marker = engine::FindPath("MenuHolder/Menu/ControlsSelection"))
        marker->SetLocalPosition(PlaneManager::controlType == PlaneManager::kFingerControl ? kFingerMarker
                                                                                           : kParallelMarker);
    if (auto* menu = PauseMenu()) menu->Play("PauseGame");
}

engine::Routine Interface::NormalTime() {
    if (normalTime) engine::Time::SetTimeScale(1);
    co_await engine::NextFrame();
}

}  // namespace mokiri
