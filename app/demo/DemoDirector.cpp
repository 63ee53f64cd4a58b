#include "app/demo/DemoDirector.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace demo {

namespace {
const engine::Register<DemoDirector> kRegister = engine::Register<DemoDirector>("DemoDirector")
                                                     .Field("duration", &DemoDirector::duration)
                                                     .Field("quitWhenDone", &DemoDirector::quitWhenDone)
                                                     .Field("done", &DemoDirector::done);
}  // namespace

void DemoDirector::Start() { engine::Platform::Current().KeepScreenAwake(true); }

void DemoDirector::Update() {
    if (done || engine::Time::Now() < duration) return;
    done = true;
    engine::Log("DemoDirector: the show is over at frame ", engine::Time::FrameCount());
    engine::Platform::Current().KeepScreenAwake(false);
    if (quitWhenDone) engine::Platform::Current().Quit();
}

}  // namespace demo
