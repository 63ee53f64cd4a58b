#include "app/demo/DemoScroller.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace demo {

namespace {
const engine::Register<DemoScroller> kRegister = engine::Register<DemoScroller>("DemoScroller")
                                                     .Field("speed", &DemoScroller::speed)
                                                     .Field("offset", &DemoScroller::offset);

// A seamless tile looks the same one whole tile on, so the offset wraps; it would otherwise grow
// until float steps showed as a jitter in a demo left running for hours.
float Wrap01(float v) { return v - std::floor(v); }
}  // namespace

void DemoScroller::Update() {
    const float dt = engine::Time::DeltaTime();
    offset = {Wrap01(offset.x + speed.x * dt), Wrap01(offset.y + speed.y * dt)};
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>())
        renderer->GetMaterial().mainTextureOffset = offset;
}

}  // namespace demo
