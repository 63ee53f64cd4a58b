#pragma once
// A scrolled list: the content rectangle moves inside the viewport (which clips it) by
// dragging or by code, kept within its range. The vertical normalised position is 0 with the
// content's bottom at the viewport's bottom and 1 with its top at the top; a linked scrollbar
// follows it and drives it.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;  // null: its own object
    bool horizontal = false;
    bool vertical = true;
    Ref<GameObject> verticalScrollbar;

    float VerticalNormalizedPosition() const;
    /// Clamped to 0..1; the content moves at the next layout (and reads back at once).
    void SetVerticalNormalizedPosition(float position);
    /// Moves the content by a pointer drag (viewport units).
    void Drag(Vec2 delta);

    GameObject* ViewportObject() const;
    /// Called by the interface system once this branch is laid out: applies a waiting
    /// position, keeps the content in range, syncs the scrollbar. True when the content moved
    /// (the branch is laid out again).
    bool AfterLayout();
    /// Then: the linked scrollbar shows the position.
    void SyncScrollbar();

private:
    RectTransform* ContentRect() const;
    RectTransform* ViewRect() const;
    /// Content and viewport bottoms and the hidden height, in the viewport's space; false when
    /// not laid out yet.
    bool Measure(float& viewMin, float& contentMin, float& hidden) const;
    void MoveContentY(float dy);

    std::optional<float> pending_;
    float lastBarValue_ = -1;
};

}  // namespace engine
