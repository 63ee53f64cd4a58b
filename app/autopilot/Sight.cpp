#include "app/autopilot/Sight.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace app::autopilot {

namespace {

// The sorting layers say what a drawing is, the way its look tells a player: shots glow in
// their own layer above the enemies, pickups above the plane.
std::optional<SeenKind> KindOfLayer(std::string_view sortingLayer) {
    if (sortingLayer == "enemyShots") return SeenKind::Shot;
    if (sortingLayer == "airEnemies") return SeenKind::Enemy;
    if (sortingLayer == "groundUnits") return SeenKind::Ground;
    if (sortingLayer == "pickups") return SeenKind::Pickup;
    return std::nullopt;
}

const engine::GameObject* PlayerRoot(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->Parent())
        if (o->CompareTag("Player")) return o;
    return nullptr;
}

// Smoke, sparks and debris are particles: they look like danger but never hurt.
bool Shows(const engine::Renderer& r) {
    if (dynamic_cast<const engine::ParticleSystem*>(&r)) return false;
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&r)) return sprite->color.a > 0.05f;
    return true;
}

}  // namespace

SightFrame Sight::Look(const engine::Camera& camera) {
    SightFrame frame;
    const engine::Rect view = camera.WorldView();
    frame.bottom = view.y;
    frame.view = {view.x, 0, view.w, view.h};
    const engine::Vec2 toFlight{0, -view.y};
    now_.clear();
    for (engine::Renderer* r : engine::Renderer::All()) {
        const engine::GameObject& object = r->gameObject();
        if (!camera.SeesLayer(object.Layer()) || !Shows(*r)) continue;
        engine::Rect bounds;
        if (!r->Bounds(bounds) || !bounds.Overlaps(view)) continue;
        const engine::Vec2 center = bounds.Center() + toFlight, half{bounds.w * 0.5f, bounds.h * 0.5f};
        if (r->sortingLayer == "plane") {
            // The plane is whatever of it shows (after a revival its body may stay faded while
            // its guns show), centred on the tagged holder that carries it all.
            if (const engine::GameObject* root = PlayerRoot(object)) {
                frame.plane = root->Position().xy() + toFlight;
                if (object.Name() == "MokiriPlane") planeHalf_ = half;
            }
            continue;
        }
        const std::optional<SeenKind> kind = KindOfLayer(r->sortingLayer);
        if (!kind) continue;
        Seen seen{*kind, center, half, {}};
        now_[r->Sequence()] = center;
        if (auto it = last_.find(r->Sequence()); it != last_.end()) seen.velocity = center - it->second;
        frame.things.push_back(seen);
    }
    frame.planeHalf = planeHalf_.x > 0 ? planeHalf_ : engine::Vec2{1.2f, 1.1f};
    std::swap(last_, now_);
    return frame;
}

}  // namespace app::autopilot
