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

void VisibilityTracker::Update() {
    // Kept from pass to pass, so a frame allocates nothing.
    static std::vector<View> views;
    static std::vector<Change> changes;
    views.clear();
    changes.clear();
    for (const Camera* c : Camera::AllCameras()) views.push_back({c, c->WorldView(), c->LayerBits()});

    for (auto& ref : Leavers())
        if (Renderer* r = ref.Get()) changes.push_back({ref, r->Sequence(), false});
    Leavers().clear();

    for (Renderer* r : Renderer::All()) {
        bool now = false;
        Rect bounds;
        if (r->Bounds(bounds)) {
            const GameObject& o = r->gameObject();
            const float z = o.Position().z;
            for (const View& v : views)
                if (bounds.Overlaps(v.area) && Camera::Sees(v.layerBits, *v.camera, o) && v.camera->SeesDepth(z)) {
                    now = true;
                    break;
                }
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
    }
    changes.clear();
}

}  // namespace engine
