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
    std::vector<View> views;
    for (const Camera* c : Camera::AllCameras()) views.push_back({c, c->WorldView()});

    std::vector<Change> changes;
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
                if (v.camera->SeesLayer(o.Layer()) && v.camera->SeesDepth(z) && bounds.Overlaps(v.area)) {
                    now = true;
                    break;
                }
        }
        if (now != r->visible_) {
            r->visible_ = now;
            changes.push_back({Ref<Renderer>(r), r->Sequence(), now});
        }
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.sequence < b.sequence; });
    for (Change& ch : changes) {
        Renderer* r = ch.renderer.Get();
        if (!r || r->Destroying()) continue;
        // A renderer switched off and on again within one frame has not really left.
        if (!ch.visible && r->visible_) continue;
        Notify(*r, ch.visible);
    }
}

}  // namespace engine
