#pragma once
// The rectangle of an interface object inside its parent's: anchors (fractions of the parent
// rectangle), the pivot (fraction of its own), the pivot's offset from the anchors and the size
// beyond the anchors' span. The interface system turns these into the object's local position
// every layout; setting the object's local position by code moves the anchored position along.
#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    /// Its rectangle in its own space (origin at the pivot), as of the last layout.
    Rect LocalRect() const { return rect_; }
    Vec2 Size() const { return {rect_.w, rect_.h}; }

    /// Lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const { return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }
    Vec2 OffsetMax() const { return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)}; }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Makes the size along x (axis 0) or y (axis 1) this many units, anchors kept.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// Drops moves made through the object's local position since the last layout (a layout
    /// group that owns the position calls it).
    void DiscardMoves() { synced_ = false; }
    /// Lays itself out in a parent rectangle (parent space): sets rect and local position.
    void Layout(const Rect& parentRect);

private:
    Rect rect_;
    Vec2 parentSize_;
    Vec2 syncedPosition_;
    bool synced_ = false;
};

}  // namespace engine
