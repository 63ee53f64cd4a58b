#pragma once
// The render module in the frame: particles advance in the animation phase, visibility
// callbacks go out in phase 9 and, unless the backend is headless, phase 10 builds the frame
// (a pass per camera in depth order, then the interface overlay) and submits it.
//
/// One render system at a time; it adds itself to the engine and removes itself when destroyed.
/// The sprite catalogue it owns is the one renderers measure with while it lives.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;

/// Something a pass draws besides renderers (an interface canvas).
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(FrameBuilder& out, const Camera* camera) = 0;
};

struct DrawItem {
    int layer = 0;
    int order = 0;
    float depth = 0;  // world z: the farther is drawn first
    uint64_t sequence = 0;
    Renderer* renderer = nullptr;
    Drawable* other = nullptr;
};

/// Adds the items it draws in a camera's pass (camera null: the overlay after every camera).
class DrawContributor {
public:
    virtual ~DrawContributor() = default;
    virtual void CollectDrawItems(const Camera* camera, std::vector<DrawItem>& out) = 0;
};

class RenderSystem final : public EngineSystem {
public:
    /// `contentRoot` empty: SpriteCatalog::DefaultContentRoot().
    RenderSystem(Engine& engine, RenderBackend& backend, std::filesystem::path contentRoot = {});
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The render system alive now, or null.
    static RenderSystem* Current();

    void Animate(float dt) override;
    void Visibility() override;
    void Render() override;

    void AddContributor(DrawContributor* contributor);
    void RemoveContributor(DrawContributor* contributor);

    /// With false, frames are no longer drawn in phase 10 (a run that only saves its last
    /// picture); DrawNow() then draws the state as it is. Drawing changes nothing that is
    /// simulated, so the picture is the one drawing every frame would have ended with.
    void SetDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
    /// Builds and submits a frame of the current state now.
    void DrawNow();

    /// Builds this frame's drawing without submitting it (tests, benchmarks).
    void BuildFrame(RenderFrame& out);
    const RenderFrame& LastFrame() const { return frame_; }
    /// PNG of the last frame drawn.
    bool Screenshot(const std::filesystem::path& file, std::string& error);

    RenderBackend& Backend() { return backend_; }
    SpriteCatalog& Catalog() { return catalog_; }
    SpriteCache& Sprites() { return sprites_; }
    uint64_t FramesSubmitted() const { return submitted_; }

private:
    void DrawSorted(FrameBuilder& out, std::vector<DrawItem>& items, const Camera* camera);

    Engine& engine_;
    RenderBackend& backend_;
    SpriteCatalog catalog_;
    SpriteCache sprites_;
    std::vector<DrawContributor*> contributors_;
    std::vector<DrawItem> items_;
    std::vector<Camera*> cameras_;
    RenderFrame frame_;
    std::vector<ParticleSystem*> emitters_;  // this frame's emitters, simulated in turn
    uint64_t submitted_ = 0;
    bool drawEveryFrame_ = true;
    RenderSystem* previous_ = nullptr;
};

}  // namespace engine
