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

void Renderer::OnEnable() {
    if (listed_) return;
    auto& list = Listed();
    listIndex_ = list.size();
    list.push_back(this);
    listed_ = true;
}

void Renderer::Unlist() {
    if (!listed_) return;
    // Swap-remove: drawing and callbacks order by sequence, not by place in this list.
    auto& list = Listed();
    Renderer* last = list.back();
    list[listIndex_] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
    listed_ = false;
}

void Renderer::OnDisable() {
    if (!listed_) return;
    Unlist();
    // Switching the renderer off while it was seen is leaving the view; an object going
    // inactive or away gets no callbacks at all.
    if (visible_ && !Destroying() && gameObject().ActiveInHierarchy() && !gameObject().Destroying())
        VisibilityTracker::LeftWhileVisible(*this);
    visible_ = false;
}

}  // namespace engine
