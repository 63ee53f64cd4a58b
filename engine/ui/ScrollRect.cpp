/*
 * Moves a content rectangle inside a viewport and keeps a scrollbar in step with it. Drags change
 * the content's anchored position directly, while positions set by code or by the bar wait in
 * pending_ until AfterLayout, which needs measured rectangles to turn them into a move. After a
 * move the branch has to be laid out again before SyncScrollbar writes the position to the bar and
 * remembers it. The Scrollbar methods convert between its value and places on the track.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
const Register<ScrollRect> kRegister = Register<ScrollRect>("ScrollRect")
                                           .Field("content", &ScrollRect::content)
                                           .Field("viewport", &ScrollRect::viewport)
                                           .Field("horizontal", &ScrollRect::horizontal)
                                           .Field("vertical", &ScrollRect::vertical)
                                           .Field("verticalScrollbar", &ScrollRect::verticalScrollbar);

const Register<Scrollbar> kScrollbar = Register<Scrollbar>("Scrollbar")
                                           .Field("value", &Scrollbar::value)
                                           .Field("size", &Scrollbar::size)
                                           .Field("handleRect", &Scrollbar::handleRect)
                                           .Op("SetValue", &Scrollbar::SetValue);
}  // namespace

GameObject* ScrollRect::ViewportObject() const {
    GameObject* v = viewport.Get();
    return v ? v : &gameObject();
}

RectTransform* ScrollRect::ContentRect() const {
    GameObject* c = content.Get();
    return c ? c->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::ViewRect() const { return ViewportObject()->GetComponent<RectTransform>(); }

bool ScrollRect::Measure(float& viewMin, float& contentMin, float& hidden) const {
    RectTransform* c = ContentRect();
    RectTransform* v = ViewRect();
    if (!c || !v || v->LocalRect().h <= 0) return false;
    const Rect view = v->LocalRect();
    // The content is a child of the viewport: its local position is in the viewport's space.
    const Vec3 offset = c->gameObject().LocalPosition();
    viewMin = view.y;
    contentMin = offset.y + c->LocalRect().y;
    // Negative when the content is shorter than the viewport; callers treat zero or less as
    // nothing to scroll.
    hidden = c->LocalRect().h - view.h;
    return true;
}

float ScrollRect::VerticalNormalizedPosition() const {
    if (pending_) return *pending_;
    float viewMin = 0, contentMin = 0, hidden = 0;
    if (!Measure(viewMin, contentMin, hidden)) return 0;
    if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    // With the viewport bottom at 0, the content bottom at -50 and 200 hidden, the position is
    // 0.25.
    return Clamp01((viewMin - contentMin) / hidden);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) { pending_ = Clamp01(position); }

void ScrollRect::MoveContentY(float dy) {
    if (RectTransform* c = ContentRect()) {
        c->anchoredPosition.y += dy;
        // Otherwise the next Layout would add any outside change of the local position on top of
        // this move.
        c->DiscardMoves();
    }
}

void ScrollRect::Drag(Vec2 delta) {
    RectTransform* c = ContentRect();
    if (!c) return;
    if (horizontal) c->anchoredPosition.x += delta.x;
    if (vertical) c->anchoredPosition.y += delta.y;
    c->DiscardMoves();
}

bool ScrollRect::AfterLayout() {
    float viewMin = 0, contentMin = 0, hidden = 0;
    if (!Measure(viewMin, contentMin, hidden)) return false;
    bool moved = false;
    Scrollbar* bar = verticalScrollbar ? verticalScrollbar->GetComponent<Scrollbar>() : nullptr;
    // A bar value that differs from the one SyncScrollbar left there was changed by someone else
    // and drives the list. The initial -1 keeps a bar that was never synced from doing so, and a
    // position already waiting wins over the bar.
    if (bar && lastBarValue_ >= 0 && bar->Value() != lastBarValue_ && !pending_) pending_ = bar->Value();
    if (pending_) {
        const float target = *pending_;
        // Dropped even when the content fits, so an old request cannot take effect once the
        // content grows.
        pending_.reset();
        if (hidden > 0) {
            // With the viewport bottom at 0 and 200 hidden, a target of 0.25 puts the content
            // bottom at -50.
            MoveContentY((viewMin - target * hidden) - contentMin);
            moved = true;
        }
    } else if (hidden > 0) {
        // Kept in range: the content's bottom never rises above the viewport's bottom and its
        // top never drops below the viewport's top.
        const float lo = viewMin - hidden, hi = viewMin;
        const float clamped = std::clamp(contentMin, lo, hi);
        if (clamped != contentMin) MoveContentY(clamped - contentMin), moved = true;
    }
    return moved;
}

void ScrollRect::SyncScrollbar() {
    Scrollbar* bar = verticalScrollbar ? verticalScrollbar->GetComponent<Scrollbar>() : nullptr;
    if (!bar) return;
    float viewMin = 0, contentMin = 0, hidden = 0;
    if (!Measure(viewMin, contentMin, hidden)) return;
    bar->SetValue(hidden > 0 ? Clamp01((viewMin - contentMin) / hidden) : 1.0f);
    if (const RectTransform* c = ContentRect(); c && c->LocalRect().h > 0)
        bar->size = std::clamp(ViewRect()->LocalRect().h / c->LocalRect().h, 0.05f, 1.0f);
    lastBarValue_ = bar->Value();
}

void Scrollbar::ArrangeHandle() {
    GameObject* h = handleRect.Get();
    RectTransform* rt = h ? h->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    const float s = Clamp01(size);
    // The handle travels over the share of the track it does not cover: size 0.2 at value 0.5
    // spans 0.4 to 0.6.
    const float bottom = Value() * (1 - s);
    rt->anchorMin = {0, bottom};
    rt->anchorMax = {1, bottom + s};
    // With no extra size or offset the handle fills exactly the span between its anchors.
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
    rt->DiscardMoves();
}

void Scrollbar::DragTo(float y, float trackBottom, float trackHeight) {
    const float s = Clamp01(size);
    const float free = trackHeight * (1 - s);
    if (free <= 0) return;
    // The inverse of ArrangeHandle, with the handle's middle under the pointer: on a track from 0
    // to 100 with size 0.2, y 50 gives (50 - 10) / 80 = 0.5. SetValue clamps pointers beyond the
    // ends.
    SetValue((y - trackBottom - trackHeight * s * 0.5f) / free);
}

}  // namespace engine
