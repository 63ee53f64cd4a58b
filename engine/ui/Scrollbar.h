#pragma once
// A vertical bar with a handle: `value` 0 at the bottom to 1 at the top, always within 0..1;
// `size` is the handle's share of the track.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Scrollbar : public Component {
public:
    float value = 1;  // read and written through Value / SetValue: kept in 0..1
    float size = 0.2f;
    Ref<GameObject> handleRect;

    float Value() const { return Clamp01(value); }
    void SetValue(float v) { value = Clamp01(v); }
    /// Places the handle for the current value (before the handle is laid out).
    void ArrangeHandle();
    /// Sets the value from a pointer at height `y` of the track (own space) of this height.
    void DragTo(float y, float trackBottom, float trackHeight);
};

}  // namespace engine
