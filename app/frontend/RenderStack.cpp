/*
 * Wraps the engine's screen lookup in a lambda that captures nothing.
 */
#include "app/frontend/RenderStack.h"

#include "engine/ui/ScreenLocator.h"

namespace app {

engine::InputFeeder::Locator ScreenLocator() {
    return [](engine::GameObject& o) { return engine::LocateOnScreen(o); };
}

}  // namespace app
