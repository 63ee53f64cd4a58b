#include "app/demo/DemoPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace demo {

namespace {
const engine::Register<DemoPointer> kRegister = engine::Register<DemoPointer>("DemoPointer")
                                                    .Field("halfWidth", &DemoPointer::halfWidth)
                                                    .Field("presses", &DemoPointer::presses)
                                                    .Field("prize", &DemoPointer::prize);
}  // namespace

void DemoPointer::Update() {
    using engine::Input;
    if (Input::PointerDown()) {
        ++presses;
        const int draw = engine::Random::Game().Range(1, 7);
        prize += draw;
        engine::Log("DemoPointer: press ", presses, " drew ", draw);
    }
    if (!Input::PointerHeld()) return;
    // The screen spans the field: its centre is the origin, its edges are at +-halfWidth.
    const engine::Vec2 screen = Input::ScreenSize(), p = Input::PointerPosition();
    if (screen.x <= 0 || screen.y <= 0) return;
    gameObject().SetLocalPosition({(p.x / screen.x * 2 - 1) * halfWidth, (p.y / screen.y * 2 - 1) * halfWidth, 0});
}

}  // namespace demo
