/*
 * Turns anchors, pivot, offset and size into a rectangle in the object's own space and a local
 * position for its pivot. Layout does this and remembers the parent's size and the position it
 * settled on. The next Layout compares with that position to notice outside moves, and
 * SetSizeWithCurrentAnchors works from that parent size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<RectTransform> kRegister = Register<RectTransform>("RectTransform")
                                              .Field("anchorMin", &RectTransform::anchorMin)
                                              .Field("anchorMax", &RectTransform::anchorMax)
                                              .Field("pivot", &RectTransform::pivot)
                                              .Field("anchoredPosition", &RectTransform::anchoredPosition)
                                              .Field("sizeDelta", &RectTransform::sizeDelta);
}  // namespace

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before sizeDelta changes, because it is derived from it; this holds the upper-right
    // corner still. With that corner at (50, 50), a centred pivot and v (-30, -50), the size
    // becomes (80, 100) and the position (10, 0).
    const Vec2 offsetMax = OffsetMax();
    sizeDelta = offsetMax - v;
    anchoredPosition = v + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offsetMin = OffsetMin();
    sizeDelta = v - offsetMin;
    anchoredPosition = offsetMin + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // Anchors from 0 to 1 in a parent 300 wide already span 300, so a size of 200 stores -100.
    if (axis == 0)
        sizeDelta.x = size - parentSize_.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize_.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::Layout(const Rect& parent) {
    GameObject& o = gameObject();
    const Vec3 local = o.LocalPosition();
    // Code that moved the object since the last layout moved its anchored position.
    if (synced_ && (local.x != syncedPosition_.x || local.y != syncedPosition_.y))
        anchoredPosition += Vec2{local.x - syncedPosition_.x, local.y - syncedPosition_.y};
    parentSize_ = {parent.w, parent.h};
    const Vec2 aMin{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    const Vec2 aMax{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    const Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    const Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                       aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (local.x != pivotAt.x || local.y != pivotAt.y) o.SetLocalPosition({pivotAt.x, pivotAt.y, local.z});
    // Recorded even when the position was already right, so the next comparison sees only later
    // moves.
    syncedPosition_ = pivotAt;
    synced_ = true;
}

}  // namespace engine
