#include "app/demo/DemoDirector.h"

#include <SDL.h>

#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace demo {

namespace {
const engine::Register<DemoDirector> kRegister = engine::Register<DemoDirector>("DemoDirector")
                                                     .Field("quitAfter", &DemoDirector::quitAfter)
                                                     .Field("done", &DemoDirector::done)
                                                     .Field("performer", &DemoDirector::performer)
                                                     .Field("trick", &DemoDirector::trick)
                                                     .Field("shows", &DemoDirector::shows)
                                                     .Op("Showtime", &DemoDirector::Showtime);

// True while a window shows the run; headless and offscreen runs are not watched. The window is
// SDL's video: the frontend starts it only for a window (offscreen drawing does without), and
// the desktop platform keeps the screen awake by the same rule.
bool Watched() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void DemoDirector::Start() { engine::Platform::Current().KeepScreenAwake(true); }

void DemoDirector::OnDestroy() {
    if (!done) engine::Platform::Current().KeepScreenAwake(false);
}

void DemoDirector::Update() {
    if (done || quitAfter <= 0 || engine::Time::Now() < quitAfter || Watched()) return;
    done = true;
    engine::Log("DemoDirector: the show is over at frame ", engine::Time::FrameCount());
    engine::Platform::Current().KeepScreenAwake(false);
    engine::Platform::Current().Quit();
}

void DemoDirector::Showtime() {
    ++shows;
    engine::Log("DemoDirector: showtime ", shows, " at frame ", engine::Time::FrameCount());
    engine::Animation* animation = performer.Get();
    if (!animation) {
        engine::Log("DemoDirector: no performer for the trick '", trick, "'");
        return;
    }
    animation->Play(trick);
}

}  // namespace demo
