// The pointer side of the interface system: which widget a press lands on, the gesture it
// starts, and the clicks and drags that gesture makes.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Starts at the object itself and climbs through its parents; a disabled or dying component is
// passed over and the search goes on above it.
template <typename T>
T* NearestUp(GameObject* o) {
    for (; o; o = o->Parent())
        if (T* c = o->GetComponent<T>(); c && c->Enabled() && !c->Destroying()) return c;
    return nullptr;
}

// Null when the object has no node in these layouts. The result points into a layout, so callers
// copy what they need beyond the current pass.
const UiNode* NodeOf(const std::vector<const CanvasLayout*>& layouts, const GameObject* object) {
    for (const CanvasLayout* layout : layouts)
        for (const UiNode& n : layout->nodes)
            if (n.object == object) return &n;
    return nullptr;
}
}  // namespace

bool UiSystem::PointerOverWidget() {
    UiSystem* ui = Current();
    if (!ui) return false;
    ui->Track();
    return ui->over_;
}

bool UiSystem::PointerConsumed() {
    UiSystem* ui = Current();
    if (!ui) return false;
    ui->Track();
    return ui->consumed_;
}

const std::vector<Canvas*>& UiSystem::CanvasesTopFirst() {
    // A reused member, so the returned list holds only until the next call.
    std::vector<Canvas*>& out = topFirst_;
    out.clear();
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // The drawing order, reversed: overlays after every camera, cameras by depth, then layer,
    // order and creation.
    auto key = [](const Canvas* c) {
        const Camera* cam = c->camera.Get();
        return std::make_tuple(cam ? 0 : 1, cam ? cam->depth : 0.0f, SortingLayerIndex(c->sortingLayer),
                               c->sortingOrder, c->Sequence());
    };
    // The sequence makes the key unique: an unstable sort gives the same order, allocating nothing.
    std::sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) > key(b); });
    return out;
}

// Searches the layouts that Track collected, topmost canvas first, and each one's nodes from last
// to first, so the later of two overlapping nodes wins.
GameObject* UiSystem::HitTest(Vec2 screen, const UiNode** hitNode) {
    for (const CanvasLayout* tracked : tracked_) {
        const CanvasLayout& layout = *tracked;
        for (auto it = layout.nodes.rbegin(); it != layout.nodes.rend(); ++it) {
            const UiNode& n = *it;
            if (!n.blocks || !n.graphic || !n.graphic->raycastTarget) continue;
            // A negative index means the node is not clipped; otherwise a press outside the clip
            // area passes through to whatever lies below.
            if (n.clip >= 0 && !layout.clips[static_cast<std::size_t>(n.clip)].Contains(screen)) continue;
            // The point is brought into the node's own units, so a rotated or scaled widget is
            // still tested against a plain rectangle.
            if (!n.rect.Contains(n.toScreen.Inverse().Apply(screen))) continue;
            if (hitNode) *hitNode = &n;
            return n.object;
        }
    }
    return nullptr;
}

bool UiSystem::Over(const GameObject& object, Vec2 screen) {
    GameObject* hit = HitTest(screen);
    // A hit on a descendant counts too, such as a label lying on its button.
    return hit && (hit == &object || hit->IsChildOf(object));
}

void UiSystem::Track() {
    const int64_t frame = engine_.clock.frame;
    // Several callers ask within one frame, and only the first does the work; a second pass would
    // handle the same press again and restart its gesture.
    if (frame == trackedFrame_) return;
    trackedFrame_ = frame;
    consumed_ = false;

    tracked_.clear();
    for (Canvas* c : CanvasesTopFirst()) {
        if (!c->camera.Get() && !c->IsOverlay()) continue;
        tracked_.push_back(&CurrentLayout(*c));
    }

    const Vec2 pos = Input::PointerPosition();
    over_ = HitTest(pos) != nullptr;

    if (Input::PointerDown()) {
        // A new press can arrive while an old gesture still holds a button, which must not stay
        // pressed once its gesture is discarded.
        if (Button* b = gesture_.button.Get()) b->pressed_ = false;
        gesture_ = Gesture{};
        const UiNode* node = nullptr;
        if (GameObject* hit = HitTest(pos, &node)) {
            consumed_ = true;
            gesture_.active = true;
            gesture_.start = gesture_.last = pos;
            Button* button = NearestUp<Button>(hit);
            const UiNode* buttonNode = button ? NodeOf(tracked_, &button->gameObject()) : nullptr;
            // Both the button's own flag and that of its node in the layout must allow it. The
            // press is consumed either way.
            if (button && button->interactable && buttonNode && buttonNode->interactable) {
                gesture_.button.Reset(button);
                button->pressed_ = true;
            }
            if (ScrollRect* scroll = NearestUp<ScrollRect>(hit))
                if (const UiNode* sn = NodeOf(tracked_, &scroll->gameObject()); sn && sn->interactable) {
                    gesture_.scroll.Reset(scroll);
                    // Copied by value, so later frames of the gesture convert with the transform
                    // as it was at the press.
                    gesture_.scrollToScreen = sn->toScreen;
                }
            if (Scrollbar* bar = NearestUp<Scrollbar>(hit))
                if (const UiNode* bn = NodeOf(tracked_, &bar->gameObject()); bn && bn->interactable) {
                    gesture_.bar.Reset(bar);
                    gesture_.barToScreen = bn->toScreen;
                    gesture_.barRect = bn->rect;
                    // Pressing the bar moves it at once, with no travel needed.
                    barDragDue_ = pos;
                }
        }
    } else if (gesture_.active && (Input::PointerHeld() || Input::PointerUp())) {
        // The gesture keeps the pointer until its release, even when it has left the widget.
        consumed_ = true;
    }
    if (!gesture_.active) return;

    // A press that travels inside a scroll view becomes a drag of the list, not a click.
    if (gesture_.scroll && !gesture_.dragging && Distance(pos, gesture_.start) > kDragThresholdPixels) {
        gesture_.dragging = true;
        if (Button* b = gesture_.button.Get()) b->pressed_ = false;
        // Forgetting the button here is what stops the release from becoming a click.
        gesture_.button.Reset();
        // Adds the whole way since the press, so the distance covered before the threshold is not
        // lost and the list stays under the pointer.
        dragDue_ += pos - gesture_.start;
        gesture_.last = pos;
    } else if (gesture_.dragging) {
        dragDue_ += pos - gesture_.last;
        gesture_.last = pos;
    }
    if (gesture_.bar && pos != gesture_.start) barDragDue_ = pos;

    // Also reached in the frame of the press, so a press and release within one frame still makes
    // a click.
    if (Input::PointerUp() || !Input::PointerHeld()) {
        Button* b = gesture_.button.Get();
        if (b) {
            b->pressed_ = false;
            // Sliding off the button before letting go cancels the click; Animate delivers the
            // ones that count.
            if (Over(b->gameObject(), pos)) clickDue_.Reset(b);
        }
        // The scroll and bar references stay, because Animate still has to apply the last
        // movement.
        gesture_.active = false;
        gesture_.button.Reset();
    }
}

void UiSystem::Animate(float) {
    // Gathers this frame's input if nobody has asked yet; the drags and the click it left are then
    // applied once and cleared.
    Track();
    if (ScrollRect* scroll = gesture_.scroll.Get(); scroll && (dragDue_.x != 0 || dragDue_.y != 0)) {
        // Screen pixels into the scroll view's own units.
        const Affine2 inv = gesture_.scrollToScreen.Inverse();
        // Subtracting the mapped origin removes the translation and leaves a pure distance: at
        // scale 2, a drag of 10 pixels is 5 units.
        const Vec2 a = inv.Apply({0, 0}), b = inv.Apply(dragDue_);
        scroll->Drag(b - a);
    }
    dragDue_ = {};
    if (Scrollbar* bar = gesture_.bar.Get(); bar && barDragDue_) {
        const Vec2 local = gesture_.barToScreen.Inverse().Apply(*barDragDue_);
        bar->DragTo(local.y, gesture_.barRect.y, gesture_.barRect.h);
    }
    barDragDue_.reset();
    if (Button* b = clickDue_.Get()) {
        // Cleared before the call, so code run by the click finds none waiting.
        clickDue_.Reset();
        // Checked again, because the button may have been switched off since the release was
        // tracked.
        if (b->interactable && b->IsActiveAndEnabled()) b->Click();
    }
    clickDue_.Reset();
}

}  // namespace engine
