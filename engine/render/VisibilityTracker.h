#pragma once
// OnBecameVisible / OnBecameInvisible for the components of a renderer's object, once per
// change: a renderer is visible while it lies inside the view of at least one camera that sees
// its object's layer. Works headless: only bounds are needed, not pixels.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Renderer;

class VisibilityTracker {
public:
    /// Checks every watched renderer (Renderer::Watched) against every camera and sends the
    /// callbacks of the changes, in the renderers' creation order. Callbacks may create,
    /// destroy or switch anything.
    static void Update();
    /// A renderer switched off while visible: it gets its invisible callback at the next pass.
    static void LeftWhileVisible(Renderer& renderer);
    /// Whether a camera sees `renderer` now, worked out from scratch.
    static bool SeenNow(const Renderer& renderer);
    /// Passes run so far.
    static uint64_t Passes() { return passes_; }

private:
    static std::vector<Ref<Renderer>>& Leavers();
    static inline uint64_t passes_ = 0;
    static inline uint32_t unheardClasses_ = 0;  // ComponentAccess::UnheardClasses() at the last pass
};

}  // namespace engine
