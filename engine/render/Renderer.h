#pragma once
// Base of everything drawn in the world: sprite, line and particle renderers. Enabled = shown.
// A renderer draws in its sorting layer, then by its order in the layer, then by depth (a
// farther z first).
//
/// Fields are read every frame (animation writes them through the registry), never cached.
/// A subclass that overrides OnEnable or OnDisable calls the base version.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera;
class FrameBuilder;

class Renderer : public Component {
public:
    std::string sortingLayer = "default";
    int sortingOrder = 0;

    ~Renderer() override;

    /// This renderer's own material instance.
    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }
    /// Inside the view of at least one camera: as of the last visibility pass when its object
    /// may hear the visibility callbacks, else worked out now (the pass leaves it out).
    bool IsVisible() const;

    /// The world x-y area it covers now; false when it shows nothing (no sprite, no particle).
    virtual bool Bounds(Rect& out) const = 0;
    /// Appends its geometry as `camera` sees it.
    virtual void Draw(FrameBuilder& out, const Camera& camera) = 0;

    /// SortingLayerIndex(sortingLayer), worked out again only when the name or the layer rules
    /// changed.
    int SortingLayerId() const;

    /// Order of creation; breaks ties in drawing and in the order of visibility callbacks.
    uint64_t Sequence() const { return sequence_; }
    /// Enabled renderers on active objects.
    static const std::vector<Renderer*>& All();
    /// Those of them whose objects may hear the visibility callbacks: the ones the visibility
    /// pass checks. A renderer leaves once every component of its object was found to have
    /// neither callback of its own, and comes back when a component that may is added.
    static const std::vector<Renderer*>& Watched();

protected:
    Renderer();
    void OnEnable() override;
    void OnDisable() override;
    void OnComponentAdded(Component& added) override;

private:
    friend class VisibilityTracker;
    void Unlist();
    /// Some component of its object may hear the visibility callbacks.
    bool Heard() const;
    void Watch(bool watch);

    mutable std::string layerName_;
    mutable int layerId_ = -1;
    mutable uint32_t layerRules_ = 0;  // Engine::LayersVersion() when layerId_ was worked out
    Material material_;
    uint64_t sequence_;
    std::size_t listIndex_ = 0;
    std::size_t watchIndex_ = 0;
    uint64_t listedAt_ = 0;  // VisibilityTracker::Passes() when it was listed
    bool listed_ = false;
    bool watched_ = false;
    bool visible_ = false;
};

}  // namespace engine
