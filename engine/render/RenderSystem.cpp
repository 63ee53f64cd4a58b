/*
 * Runs rendering's share of the engine frame: it steps the particle emitters, updates visibility,
 * then builds a frame and submits it to the backend. BuildFrame makes one pass per camera,
 * collecting the renderers that camera can see and the contributors' items into one list, which
 * DrawSorted orders and draws. A last pass without a camera holds the overlay. Systems form a
 * chain through previous_, so destroying one makes the earlier one current again.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/VisibilityTracker.h"

namespace engine {

namespace {
RenderSystem* gCurrent = nullptr;
}

RenderSystem::RenderSystem(Engine& engine, RenderBackend& backend, std::filesystem::path contentRoot)
    : engine_(engine),
      backend_(backend),
      catalog_(std::move(contentRoot)),
      sprites_(catalog_, backend),
      previous_(gCurrent) {
    // previous_ has already taken the old value in the initialiser list. Systems must be destroyed
    // in reverse order of construction, or a restored pointer could name a dead one.
    gCurrent = this;
    SpriteCatalog::SetActive(&catalog_);
    engine_.AddSystem(this);
}

RenderSystem::~RenderSystem() {
    engine_.RemoveSystem(this);
    // The engine and the backend are held by reference and must outlive this system.
    sprites_.ReleaseAll();
    gCurrent = previous_;
    SpriteCatalog::SetActive(previous_ ? &previous_->catalog_ : nullptr);
}

RenderSystem* RenderSystem::Current() { return gCurrent; }

void RenderSystem::AddContributor(DrawContributor* contributor) {
    // A second registration is ignored, as it would draw the contributor's items twice. The
    // pointer is not owned, so a contributor must be removed before it is destroyed.
    if (std::find(contributors_.begin(), contributors_.end(), contributor) == contributors_.end())
        contributors_.push_back(contributor);
}

void RenderSystem::RemoveContributor(DrawContributor* contributor) { std::erase(contributors_, contributor); }

void RenderSystem::Animate(float dt) {
    // A copy, so the list cannot move under us; kept between frames, so it allocates nothing.
    emitters_.assign(ParticleSystem::AllEmitters().begin(), ParticleSystem::AllEmitters().end());
    for (ParticleSystem* p : emitters_) p->Simulate(dt);
}

void RenderSystem::Visibility() { VisibilityTracker::Update(); }

void RenderSystem::Render() {
    if (drawEveryFrame_) DrawNow();
}

void RenderSystem::DrawNow() {
    if (!backend_.Draws()) return;
    BuildFrame(frame_);
    backend_.Submit(frame_);
    // Screenshot relies on this count to know that a picture exists; BuildFrame alone does not
    // raise it.
    ++submitted_;
}

void RenderSystem::DrawSorted(FrameBuilder& out, std::vector<DrawItem>& items, const Camera* camera) {
    // Renderers are collected before the other items and each kind's sequences are unique, so
    // this order is total and equals a stable sort's; std::sort allocates nothing.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Lower layers come first, then lower orders, then greater z, so nearer things cover
        // farther ones. On a full tie renderers go before other items, and sequence decides within
        // each kind.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        if ((a.renderer != nullptr) != (b.renderer != nullptr)) return a.renderer != nullptr;
        return a.sequence < b.sequence;
    });
    for (const DrawItem& item : items) {
        // Renderers need a camera, so the overlay pass draws only the other items.
        if (item.renderer && camera)
            item.renderer->Draw(out, *camera);
        else if (item.other)
            item.other->Draw(out, camera);
    }
}

void RenderSystem::BuildFrame(RenderFrame& frame) {
    frame.Clear();
    // Must be set before the first pass opens, because the builder flips y with this height.
    frame.size = Input::ScreenSize();
    FrameBuilder out(frame, &sprites_);
    cameras_ = Camera::AllCameras();  // a copy kept here: drawing must not see the list refilled
    for (const Camera* camera : cameras_) {
        out.BeginPass(camera->PixelRect(), camera->clear, camera->backgroundColor);
        const Rect view = camera->WorldView();
        const uint64_t layers = camera->LayerBits();
        // Reused for each camera, so the list keeps its memory.
        items_.clear();
        for (Renderer* r : Renderer::All()) {
            const GameObject& o = r->gameObject();
            if (!Camera::Sees(layers, *camera, o)) continue;
            const float z = o.Position().z;
            Rect bounds;
            // Depth is tested before Bounds, which for an emitter walks over every live particle.
            // A renderer without bounds, such as an emitter with no particles, is left out.
            if (!camera->SeesDepth(z) || !r->Bounds(bounds) || !bounds.Overlaps(view)) continue;
            items_.push_back({r->SortingLayerId(), r->sortingOrder, z, r->Sequence(), r, nullptr});
        }
        for (DrawContributor* c : contributors_) c->CollectDrawItems(camera, items_);
        DrawSorted(out, items_, camera);
    }
    items_.clear();
    for (DrawContributor* c : contributors_) c->CollectDrawItems(nullptr, items_);
    // The overlay gets a pass only when a contributor added something. It does not clear, so the
    // cameras' pictures stay beneath it.
    if (!items_.empty()) {
        out.BeginPass({0, 0, frame.size.x, frame.size.y}, false, Color::Clear());
        DrawSorted(out, items_, nullptr);
    }
}

bool RenderSystem::Screenshot(const std::filesystem::path& file, std::string& error) {
    if (!backend_.Draws()) {
        error = "screenshots need a drawing backend (this run is headless)";
        return false;
    }
    if (submitted_ == 0) {
        error = "no frame has been drawn yet";
        return false;
    }
    return backend_.Screenshot(file, error);
}

}  // namespace engine
