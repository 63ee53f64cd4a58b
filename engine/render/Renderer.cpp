#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/VisibilityTracker.h"

namespace engine {

namespace {
std::vector<Renderer*>& Listed() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
std::vector<Renderer*>& WatchList() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t gNextSequence = 1;

const Register<Renderer> kRegister = Register<Renderer>("Renderer")
                                         .Field("sortingLayer", &Renderer::sortingLayer, NameKind::SortingLayer)
                                         .Field("sortingOrder", &Renderer::sortingOrder);
}  // namespace

Renderer::Renderer() : sequence_(gNextSequence++) {}

Renderer::~Renderer() { Unlist(); }

int Renderer::SortingLayerId() const {
    if (layerId_ < 0 || layerName_ != sortingLayer || layerRules_ != Engine::LayersVersion()) {
        layerName_ = sortingLayer;
        layerRules_ = Engine::LayersVersion();
        layerId_ = SortingLayerIndex(sortingLayer);
    }
    return layerId_;
}

const std::vector<Renderer*>& Renderer::All() { return Listed(); }
const std::vector<Renderer*>& Renderer::Watched() { return WatchList(); }

bool Renderer::IsVisible() const {
    if (watched_) return visible_;
    return listed_ && VisibilityTracker::SeenNow(*this);
}

bool Renderer::Heard() const {
    const GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
        if (ComponentAccess::MayHearVisibility(*o.ComponentAt(i))) return true;
    return false;
}

void Renderer::Watch(bool watch) {
    if (watch == watched_) return;
    // Swap-remove, as in the list of all: callbacks order by sequence, not by place.
    auto& list = WatchList();
    if (watch) {
        watchIndex_ = list.size();
        list.push_back(this);
    } else {
        Renderer* last = list.back();
        list[watchIndex_] = last;
        last->watchIndex_ = watchIndex_;
        list.pop_back();
    }
    watched_ = watch;
}

void Renderer::OnEnable() {
    if (listed_) return;
    auto& list = Listed();
    listIndex_ = list.size();
    list.push_back(this);
    listed_ = true;
    listedAt_ = VisibilityTracker::Passes();
    Watch(Heard());
}

void Renderer::OnComponentAdded(Component& added) {
    if (!listed_ || watched_ || !ComponentAccess::MayHearVisibility(added)) return;
    // Unwatched, it kept no state: it takes the one the last pass would have found (none when
    // no pass has run since it was switched on, as for any new renderer), worked out now.
    visible_ = listedAt_ != VisibilityTracker::Passes() && VisibilityTracker::SeenNow(*this);
    Watch(true);
}

void Renderer::Unlist() {
    if (!listed_) return;
    auto& list = Listed();
    Renderer* last = list.back();
    list[listIndex_] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
    listed_ = false;
    Watch(false);
}

void Renderer::OnDisable() {
    if (!listed_) return;
    const bool watched = watched_;
    Unlist();
    // Switching the renderer off while it was seen is leaving the view; an object going
    // inactive or away gets no callbacks at all.
    if (watched && visible_ && !Destroying() && gameObject().ActiveInHierarchy() && !gameObject().Destroying())
        VisibilityTracker::LeftWhileVisible(*this);
    visible_ = false;
}

}  // namespace engine
