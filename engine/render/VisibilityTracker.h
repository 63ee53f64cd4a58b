#pragma once
// OnBecameVisible / OnBecameInvisible for the components of a renderer's object, once per
// change: a renderer is visible while it lies inside the view of at least one camera that sees
// its object's layer. Works headless: only bounds are needed, not pixels.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Renderer;

class VisibilityTracker {
public:
    /// Checks every renderer against every camera and sends the callbacks of the changes, in
    /// the renderers' creation order. Callbacks may create, destroy or switch anything.
    static void Update();
    /// A renderer switched off while visible: it gets its invisible callback at the next pass.
    static void LeftWhileVisible(Renderer& renderer);

private:
    static std::vector<Ref<Renderer>>& Leavers();
};

}  // namespace engine
