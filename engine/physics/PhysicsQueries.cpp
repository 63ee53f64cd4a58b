// The queries of PhysicsWorld: 2D ray casts through Box2D and 3D picking of PickBox components.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PickBox.h"

namespace engine {

// Keeps the nearest acceptable hit while Box2D walks the fixtures along the ray; Raycast reads the
// result once the cast returns.
struct PhysicsWorld::RayQuery final : b2RayCastCallback {
    LayerMask layers;
    Collider* best = nullptr;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
    // Hit fractions run from 0 to 1 along the ray, so 2 lets the first accepted fixture win.
    float fraction = 2;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
        auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        if (!c || !layers.Has(c->layerIndex_) || c->Destroying()) return -1;  // -1: not this one
        // Equal distances go to the earlier-made collider, whatever order the tree visits them in.
        if (f < fraction || (f == fraction && best && c->CreationOrder() < best->CreationOrder())) {
            best = c;
            point = p;
            normal = n;
            fraction = f;
        }
        return f;  // clip the ray here: only nearer fixtures are still of interest
    }
};

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    RaycastHit hit;
    const Vec2 d = direction.Normalized();
    // Written as a negation so a NaN distance is refused too; a refused ray returns the default
    // hit.
    if (!(distance > 0) || !std::isfinite(distance) || d == Vec2{} || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y))
        return hit;
    // Pushes transforms and shape fields changed since the last step into the bodies before
    // casting; during a push it does nothing.
    SyncTransforms();
    RayQuery query;
    query.layers = layers;
    const Vec2 end = origin + d * distance;
    world_->RayCast(&query, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (!query.best) return hit;
    hit.collider = query.best;
    hit.point = {query.point.x, query.point.y};
    hit.normal = {query.normal.x, query.normal.y};
    // The ray was built from a unit direction, so the fraction scales straight to distance: 0.25
    // of an 8-unit ray is 2.
    hit.distance = query.fraction * distance;
    return hit;
}

GameObject* PhysicsWorld::Pick(Vec3 rayOrigin, Vec3 rayDirection, float maxDistance) const {
    const Vec3 d = rayDirection.Normalized();
    if (d == Vec3{} || !(maxDistance >= 0)) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = maxDistance;
    for (const PickBox* box : pickBoxes_) {
        const GameObject& o = box->gameObject();
        if (o.Destroying() || !box->IsActiveAndEnabled()) continue;
        const float t = box->RayDistance(rayOrigin, d);
        // bestDistance starts at maxDistance, so the equality case admits a box exactly at the
        // limit while nothing is found yet. On later ties the box earlier in pickBoxes_ stays the
        // winner; a negative t is skipped.
        if (t >= 0 && (t < bestDistance || (t == bestDistance && !best))) {
            best = const_cast<GameObject*>(&o);
            bestDistance = t;
        }
    }
    return best;
}

std::string PhysicsWorld::PickName(Vec3 rayOrigin, Vec3 rayDirection, float maxDistance) const {
    const GameObject* o = Pick(rayOrigin, rayDirection, maxDistance);
    return o ? o->Name() : std::string();
}

}  // namespace engine
