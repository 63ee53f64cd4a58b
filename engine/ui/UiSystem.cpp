/*
 * Turns a canvas's object tree into a flat list of nodes in drawing order, each with its screen
 * transform, alpha and clip, and draws the graphics from that list. Drawing goes through
 * CurrentLayout, which keeps one cached layout per canvas: Fresh compares what Observe reads now
 * with what Capture stored, and any difference leads to a new LayOut and Capture. LayOut fills the
 * list through the recursive Walk and then applies button tints, which need the finished list.
 * Layout and ScreenCenter bypass the cache and lay out on each call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
UiSystem* gCurrent = nullptr;

// A component that is switched off or being destroyed gives null, so callers handle both as if it
// were absent.
template <typename T>
T* EnabledComponent(const GameObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->Enabled() && !c->Destroying() ? c : nullptr;
}

Rect ScreenBounds(const Affine2& m, const Rect& r) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 p : {Vec2{r.x, r.y}, Vec2{r.XMax(), r.y}, Vec2{r.XMax(), r.YMax()}, Vec2{r.x, r.YMax()}}) {
        const Vec2 s = m.Apply(p);
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Rects that do not meet give zero size, not a negative one: spans 0..10 and 20..30 have x0 = 20
// and x1 = 10, so the width is clamped to 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A canvas inside another canvas is laid out as part of the outer one.
bool IsNested(const Canvas& canvas) {
    // The search starts at the parent, so a canvas does not count as its own outer one. A canvas
    // that is switched off still counts.
    for (GameObject* p = canvas.gameObject().Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return true;
    return false;
}
}  // namespace

UiSystem::UiSystem(Engine& engine, RenderSystem* render) : engine_(engine), render_(render), previous_(gCurrent) {
    gCurrent = this;
    engine_.AddSystem(this);
    if (render_) render_->AddContributor(this);
}

UiSystem::~UiSystem() {
    if (render_) render_->RemoveContributor(this);
    engine_.RemoveSystem(this);
    // Systems nest like a stack: each one puts back the system that was current when it was made,
    // so they must be destroyed in the reverse order of their creation.
    gCurrent = previous_;
}

UiSystem* UiSystem::Current() { return gCurrent; }

CanvasLayout UiSystem::Layout(Canvas& canvas) {
    CanvasLayout layout;
    LayOut(canvas, layout);
    return layout;
}

void UiSystem::LayOut(Canvas& canvas, CanvasLayout& layout) {
    layout.canvas = &canvas;
    layout.nodes.clear();
    layout.clips.clear();
    const Vec2 size = canvas.Size();
    // The root rect is centred on the origin, and the map scales before it moves to the pixel
    // centre. For a size of 800 by 600, a scale of 2 and a pixel centre of (800, 600), the corner
    // (-400, -300) lands on pixel (0, 0).
    const Rect root{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    const Affine2 toScreen = Affine2::Translate(canvas.PixelRect().Center()) * Affine2::Scale(canvas.ScaleFactor());
    Walk(layout, canvas.gameObject(), root, toScreen, 1, true, true, -1, true);
    // A button tints its target graphic, which may sit on another object of the branch.
    tints_.clear();
    // Tints are gathered in a pass of their own because a target may stand before its button in
    // the list. Two buttons with the same target both multiply into its tint.
    for (const UiNode& n : layout.nodes)
        if (Button* b = EnabledComponent<Button>(*n.object))
            if (Graphic* g = b->Target()) tints_.emplace_back(g, b->StateTint());
    for (UiNode& n : layout.nodes)
        for (const auto& [g, tint] : tints_)
            if (n.graphic == g) n.tint = Multiply(n.tint, tint);
}

// Appends the object and then its active descendants, depth first, so a parent is drawn before its
// children. Alpha, the flags and the clip are passed by value: what a group changes reaches its
// own branch and not its siblings. The root keeps the rect and map it is given, and its own
// position, turn and scale are not read.
void UiSystem::Walk(CanvasLayout& layout, GameObject& object, const Rect& parentRect, const Affine2& parentToScreen,
                    float alpha, bool interactable, bool blocks, int clip, bool isRoot) {
    Rect rect = parentRect;
    Affine2 toScreen = parentToScreen;
    if (!isRoot) {
        if (auto* rt = object.GetComponent<RectTransform>()) {
            // Layout has to come first: the rect, and the position read further down, are taken
            // after the object is fitted to this parent rect. An object without a RectTransform
            // keeps the parent's rect.
            rt->Layout(parentRect);
            rect = rt->LocalRect();
        }
        const Vec3 p = object.LocalPosition(), s = object.LocalScale();
        toScreen = parentToScreen * Affine2::FromTRS({p.x, p.y}, object.LocalEulerAngles().z, {s.x, s.y});
    }
    bool hidden = false;
    if (auto* group = EnabledComponent<CanvasGroup>(object)) {
        // Groups combine down the branch: alpha 0.5 inside alpha 0.5 gives 0.25, and a flag once
        // turned off cannot be turned on again by a group further down.
        alpha *= Clamp01(group->alpha);
        interactable = interactable && group->interactable;
        blocks = blocks && group->blocksRaycasts;
        // A branch that shows nothing and takes no press (a closed panel) has nothing below it
        // to lay out: a stage keeps several such panels waiting under its canvas.
        hidden = alpha <= 0 && !blocks;
    }
    if (hidden) {
        // The closed branch still leaves one node, without a graphic. Capture watches the objects
        // that have nodes, so this one lets Fresh notice when the group is opened again.
        UiNode node;
        node.object = &object;
        node.toScreen = toScreen;
        node.rect = rect;
        node.alpha = 0;
        node.interactable = interactable;
        node.blocks = false;
        node.clip = clip;
        node.end = layout.nodes.size() + 1;
        layout.nodes.push_back(node);
        return;
    }
    // These run before the children are walked, so that the walk reads the children as arranged.
    if (auto* grid = EnabledComponent<GridLayoutGroup>(object)) grid->Arrange(rect);
    if (auto* bar = EnabledComponent<Scrollbar>(object)) bar->ArrangeHandle();

    // An index is kept, not a reference, because the children's nodes are pushed to the same
    // vector and may move its storage.
    const std::size_t index = layout.nodes.size();
    UiNode node;
    node.object = &object;
    node.graphic = EnabledComponent<Graphic>(object);
    node.toScreen = toScreen;
    node.rect = rect;
    node.alpha = alpha;
    node.interactable = interactable;
    node.blocks = blocks;
    node.clip = clip;
    layout.nodes.push_back(node);

    // A scroll view's viewport clips what is below it.
    ScrollRect* scroll = EnabledComponent<ScrollRect>(object);
    // The viewport is either the scroll view's own object or a direct child of it, which is why
    // only this object and its parent are asked.
    bool clipsChildren = scroll && scroll->ViewportObject() == &object;
    if (GameObject* parent = object.Parent(); parent && !isRoot)
        if (auto* ps = EnabledComponent<ScrollRect>(*parent))
            clipsChildren = clipsChildren || ps->ViewportObject() == &object;
    int childClip = clip;
    if (clipsChildren) {
        Rect bounds = ScreenBounds(toScreen, rect);
        // A nested clip is cut down to the outer one, so one index per node is enough and nobody
        // has to follow a chain of clips.
        if (clip >= 0) bounds = Intersect(bounds, layout.clips[static_cast<std::size_t>(clip)]);
        layout.clips.push_back(bounds);
        childClip = static_cast<int>(layout.clips.size()) - 1;
    }
    // The second pass runs only if AfterLayout asks for it, and it does not ask again, so the work
    // is bounded. The resize drops the descendants' nodes from the first pass and keeps the
    // object's own. Clips added by that pass stay in the list, and the new nodes point to later
    // entries.
    for (int pass = 0; pass < 2; ++pass) {
        layout.nodes.resize(index + 1);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            GameObject* child = object.Child(i);
            if (child->ActiveSelf() && !child->Destroying())
                Walk(layout, *child, rect, toScreen, alpha, interactable, blocks, childClip, false);
        }
        // Moving the content to a waiting or clamped position lays the branch out once more.
        if (!(pass == 0 && scroll && scroll->AfterLayout())) break;
    }
    if (scroll) scroll->SyncScrollbar();
    // The branch is the range from index up to end, known only now that the last pass is over.
    layout.nodes[index].end = layout.nodes.size();
}

// A null camera asks for the overlay canvases, any other for the canvases tied to that camera.
// Nested canvases are left out because their graphics are already nodes of the outer layout.
void UiSystem::CollectDrawItems(const Camera* camera, std::vector<DrawItem>& out) {
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsActiveAndEnabled() || IsNested(*canvas)) continue;
        if (camera ? canvas->camera.Get() != camera : !canvas->IsOverlay()) continue;
        DrawItem item;
        item.layer = SortingLayerIndex(canvas->sortingLayer);
        item.order = canvas->sortingOrder;
        item.depth = camera ? camera->gameObject().Position().z + canvas->planeDistance : 0;
        item.sequence = canvas->Sequence();
        item.other = canvas;
        out.push_back(item);
    }
}

// Reads the values that Fresh compares. When the components differ from the captured ones, the
// function returns before touching the stored pointers, which may be dangling; the result is
// unequal by then anyway.
void UiSystem::Observe(const GameObject& o, const Watched& w, Observed& out, bool capturing) {
    out.active = o.ActiveSelf() && !o.Destroying();
    out.position = o.LocalPosition();
    out.euler = o.LocalEulerAngles();
    out.scale = o.LocalScale();
    // Multiplying after each xor makes the result depend on order, so swapping two children shows
    // as a change. The doubled handle leaves the lowest bit free for the on or off state.
    auto mix = [](uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; };
    uint64_t children = 14695981039346656037ull;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        const GameObject* c = o.Child(i);
        children = mix(children, (uint64_t{c->HandleSlot()} << 32 | c->HandleGeneration()) * 2 +
                                     (c->ActiveSelf() && !c->Destroying() ? 1 : 0));
    }
    out.children = children;
    uint64_t components = 14695981039346656037ull;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component* c = o.ComponentAt(i);
        components = mix(components, (uint64_t{c->HandleSlot()} << 32 | c->HandleGeneration()) * 2 +
                                         (c->Enabled() && !c->Destroying() ? 1 : 0));
    }
    out.components = components;
    // The pointers are the components of the layout only while the same components are there.
    if (!capturing && components != w.seen.components) return;
    if (const RectTransform* rt = w.rect) {
        out.anchorMin = rt->anchorMin;
        out.anchorMax = rt->anchorMax;
        out.pivot = rt->pivot;
        out.anchored = rt->anchoredPosition;
        out.sizeDelta = rt->sizeDelta;
    }
    if (const CanvasGroup* g = w.group) {
        out.alpha = g->alpha;
        out.interactable = g->interactable;
        out.blocks = g->blocksRaycasts;
    }
    if (const Button* b = w.button) {
        out.tint = b->StateTint();
        out.target = b->Target();
    }
}

// Must directly follow LayOut on the same entry. The values are read after the layout, so what the
// layout itself moved does not count as a change in the next comparison.
void UiSystem::Capture(CachedLayout& cached) {
    Canvas& canvas = *cached.canvas.Get();
    cached.pixels = canvas.PixelRect();
    cached.scale = canvas.ScaleFactor();
    cached.always = false;
    cached.watched.resize(cached.layout.nodes.size());
    for (std::size_t i = 0; i < cached.layout.nodes.size(); ++i) {
        GameObject& o = *cached.layout.nodes[i].object;
        Watched& w = cached.watched[i];
        w.object.Reset(&o);
        w.rect = o.GetComponent<RectTransform>();
        w.group = o.GetComponent<CanvasGroup>();
        w.button = o.GetComponent<Button>();
        w.seen = Observed{};
        Observe(o, w, w.seen, true);
        if (EnabledComponent<GridLayoutGroup>(o) || EnabledComponent<Scrollbar>(o) || EnabledComponent<ScrollRect>(o))
            cached.always = true;
    }
    cached.valid = true;
}

// Anything doubtful counts as stale: an entry never captured, a canvas or object that is gone, or
// one differing value. The canvas's own figures are compared first, as that is cheaper than going
// through the nodes.
bool UiSystem::Fresh(const CachedLayout& cached) {
    if (!cached.valid || cached.always) return false;
    const Canvas* canvas = cached.canvas.Get();
    if (!canvas || canvas->PixelRect() != cached.pixels || canvas->ScaleFactor() != cached.scale) return false;
    Observed now;
    for (const Watched& w : cached.watched) {
        const GameObject* o = w.object.Get();
        if (!o) return false;
        // Observe leaves the fields of absent components alone, so without this reset values of
        // the previous object would leak into the comparison.
        now = Observed{};
        Observe(*o, w, now, false);
        if (!(now == w.seen)) return false;
    }
    return true;
}

// The returned reference survives growth of the cache, since entries are held by pointer, but its
// contents are overwritten when this canvas is next laid out here.
const CanvasLayout& UiSystem::CurrentLayout(Canvas& canvas) {
    CachedLayout* cached = nullptr;
    CachedLayout* spare = nullptr;
    for (auto& c : cached_) {
        const Canvas* of = c->canvas.Get();
        if (of == &canvas) {
            cached = c.get();
            break;
        }
        if (!of && !spare) spare = c.get();
    }
    if (!cached) {
        if (!spare) spare = cached_.emplace_back(std::make_unique<CachedLayout>()).get();
        cached = spare;
        cached->canvas.Reset(&canvas);
        // A reused entry still holds the snapshot of a canvas that is gone, so it must not pass as
        // fresh.
        cached->valid = false;
    }
    if (!Fresh(*cached)) {
        LayOut(canvas, cached->layout);
        Capture(*cached);
        ++layoutsMade_;
    }
    return cached->layout;
}

void UiSystem::DrawCanvas(Canvas& canvas, FrameBuilder& out) {
    const CanvasLayout& layout = CurrentLayout(canvas);
    for (const UiNode& n : layout.nodes) {
        if (!n.graphic || n.alpha <= 0) continue;
        out.SetClip(n.clip >= 0 ? std::optional<Rect>(layout.clips[static_cast<std::size_t>(n.clip)]) : std::nullopt);
        n.graphic->DrawWidget(out, UiDrawState{n.rect, n.toScreen, n.alpha, n.tint});
    }
    // Clears the last node's clip so that it does not carry over to whatever is drawn next.
    out.SetClip(std::nullopt);
}

// Climbs to the active canvas that is not nested, since that is the one whose layout holds the
// object. An active object below a closed panel has no node and gives nullopt.
std::optional<Vec2> UiSystem::ScreenCenter(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        Canvas* canvas = o->GetComponent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled() || IsNested(*canvas)) continue;
        const CanvasLayout layout = Layout(*canvas);
        for (const UiNode& n : layout.nodes)
            if (n.object == &object) return n.toScreen.Apply(n.rect.Center());
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
