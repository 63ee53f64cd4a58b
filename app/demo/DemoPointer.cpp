/*
 * Counts presses, adds a random draw for each to the prize, and moves the object to the pointer
 * for as long as it is held. A press can draw and move the object in the same frame, and input the
 * interface consumed skips both.
 */
#include "app/demo/DemoPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace demo {

namespace {
const engine::Register<DemoPointer> kRegister = engine::Register<DemoPointer>("DemoPointer")
                                                    .Field("halfWidth", &DemoPointer::halfWidth)
                                                    .Field("presses", &DemoPointer::presses)
                                                    .Field("prize", &DemoPointer::prize);
}  // namespace

void DemoPointer::Update() {
    using engine::Input;
    if (engine::UiSystem::PointerConsumed()) return;
    if (Input::PointerDown()) {
        ++presses;
        const int draw = engine::Random::Game().Range(1, 7);
        prize += draw;
        engine::Log("DemoPointer: press ", presses, " drew ", draw);
    }
    if (!Input::PointerHeld()) return;
    const engine::Vec2 screen = Input::ScreenSize(), p = Input::PointerPosition();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vec3 world = camera->ScreenToWorldPoint({p.x, p.y, 0});
        // Keeps the object's own z, so following the pointer changes only x and y.
        gameObject().SetPosition({world.x, world.y, gameObject().Position().z});
        return;
    }
    if (screen.x <= 0 || screen.y <= 0) return;
    // Maps 0..size to -halfWidth..halfWidth: at three quarters of the width, with halfWidth 10, x
    // is (0.75 * 2 - 1) * 10 = 5.
    gameObject().SetLocalPosition({(p.x / screen.x * 2 - 1) * halfWidth, (p.y / screen.y * 2 - 1) * halfWidth, 0});
}

}  // namespace demo
