#include "engine/render/VisibilityTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
struct View {
    const Camera* camera;
    Rect area;
    uint64_t layerBits;
};

struct Change {
    Ref<Renderer> renderer;
    uint64_t sequence;
    bool visible;
};

View ViewOf(const Camera& c) { return {&c, c.WorldView(), c.LayerBits()}; }

bool Seen(const Renderer& r, const View& v, const Rect& bounds) {
    const GameObject& o = r.gameObject();
    return bounds.Overlaps(v.area) && Camera::Sees(v.layerBits, *v.camera, o) && v.camera->SeesDepth(o.Position().z);
}

void Notify(Renderer& r, bool visible) {
    GameObject& o = r.gameObject();
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        Ref<Component> c(o.ComponentAt(i));
        if (!c || !c->Enabled() || c->Destroying() || !o.ActiveInHierarchy()) continue;
        if (visible)
            ComponentAccess::BecameVisible(*c);
        else
            ComponentAccess::BecameInvisible(*c);
        if (r.Destroying()) return;
    }
}
}  // namespace

std::vector<Ref<Renderer>>& VisibilityTracker::Leavers() {
    static std::vector<Ref<Renderer>> leavers;
    return leavers;
}

void VisibilityTracker::LeftWhileVisible(Renderer& renderer) { Leavers().emplace_back(&renderer); }

bool VisibilityTracker::SeenNow(const Renderer& renderer) {
    Rect bounds;
    if (!renderer.Bounds(bounds)) return false;
    for (const Camera* c : Camera::AllCameras())
        if (Seen(renderer, ViewOf(*c), bounds)) return true;
    return false;
}

void VisibilityTracker::Update() {
    // Kept from pass to pass, so a frame allocates nothing.
    static std::vector<View> views;
    static std::vector<Change> changes;
    views.clear();
    changes.clear();
    ++passes_;
    // A class just found to hear nothing takes the renderers that waited on it out of the pass.
    if (unheardClasses_ != ComponentAccess::UnheardClasses()) {
        unheardClasses_ = ComponentAccess::UnheardClasses();
        const auto& watched = Renderer::Watched();
        for (std::size_t i = watched.size(); i-- > 0;)
            if (!watched[i]->Heard()) watched[i]->Watch(false);  // swaps in one already looked at
    }
    for (const Camera* c : Camera::AllCameras()) views.push_back(ViewOf(*c));

    for (auto& ref : Leavers())
        if (Renderer* r = ref.Get()) changes.push_back({ref, r->Sequence(), false});
    Leavers().clear();

    // Renderers whose objects hear no callbacks are left out: nothing would come of a change.
    for (Renderer* r : Renderer::Watched()) {
        bool now = false;
        Rect bounds;
        if (r->Bounds(bounds))
            for (const View& v : views)
                if (Seen(*r, v, bounds)) {
                    now = true;
                    break;
                }
        if (now != r->visible_) {
            r->visible_ = now;
            changes.push_back({Ref<Renderer>(r), r->Sequence(), now});
        }
    }
    // By sequence, equal ones kept in order (a leaver before its own change): an insertion
    // sort, as the changes of a frame are few and std::stable_sort would allocate.
    for (std::size_t i = 1; i < changes.size(); ++i)
        for (std::size_t j = i; j > 0 && changes[j].sequence < changes[j - 1].sequence; --j)
            std::swap(changes[j], changes[j - 1]);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Change& ch = changes[i];
        Renderer* r = ch.renderer.Get();
        if (!r || r->Destroying()) continue;
        // A renderer switched off and on again within one frame has not really left.
        if (!ch.visible && r->visible_) continue;
        Notify(*r, ch.visible);
        // The callbacks just told which classes have none of their own.
        if (Renderer* still = ch.renderer.Get(); still && still->watched_ && !still->Heard()) still->Watch(false);
    }
    changes.clear();
}

}  // namespace engine
