/*
 * Draws the beam once at the start and looks for something to hit anew every frame. The drawn line
 * and the ray are independent: the line has a fixed length, while the ray is measured from the
 * plane's current top bound. Update casts again beyond each ground marker until it meets a unit,
 * another blocker or nothing, and damages at most one unit a frame.
 */
#include "game/combat/Laser2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/Enemy.h"
#include "game/flight/PlaneManager.h"

namespace mokiri {

namespace {
using engine::NameKind;

const engine::Expected kEnemy{NameKind::Tag, "Enemy"};
const engine::Expected kEnemyPlane{NameKind::Layer, "EnemyPlane"};
const engine::Expected kEnemyBullet{NameKind::Layer, "EnemyBullet"};
const engine::Expected kGroundUnit{NameKind::Layer, "GroundUnit"};
// How far past a passed-through marker the next cast starts: inside it, so it is not met again.
constexpr float kPastMarker = 1e-3f;

const engine::Register<Laser2D> kRegister = engine::Register<Laser2D>("Laser2D")
                                                .Field("lr", &Laser2D::lr)
                                                .Field("z", &Laser2D::z)
                                                .Field("startWidth", &Laser2D::startWidth)
                                                .Field("endWidth", &Laser2D::endWidth);
}  // namespace

void Laser2D::Start() {
    // A renderer that is already configured is kept; only an empty reference falls back to the
    // object's own.
    if (!lr) lr.Reset(gameObject().GetComponent<engine::LineRenderer>());
    engine::LineRenderer* line = lr.Get();
    if (!line) return;
    line->SetWidth(startWidth, endWidth);
    line->SetPositions({{0, 0, z}, {0, kLength, z}});
}

void Laser2D::Update() {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    const PlaneManager* plane = PlaneManager::Instance();
    if (!physics || !plane) return;
    const engine::Vec2 up{0, 1};
    engine::Vec2 from = gameObject().Position().xy();
    // With the bound at 10 and the object at height 2, the reach is 13 and the ray ends at 15.
    float reach = plane->boundUp - from.y + kReachPastBound;
    const engine::LayerMask blockers = physics->Mask({kEnemyPlane.Str(), kEnemyBullet.Str(), kGroundUnit.Str()});
    // Passing 8 markers takes 9 casts, hence the <=. If the ninth also meets a marker, the beam
    // does no damage this frame.
    for (int passed = 0; passed <= kMaxPassedThrough; ++passed) {
        const engine::RaycastHit hit = physics->Raycast(from, up, reach, blockers);
        if (!hit) return;
        engine::GameObject& o = hit.collider->gameObject();
        // Tested before the layer, because ground units share their layer with the markers and
        // would otherwise be passed through.
        if (o.Tag() == kEnemy) {
            if (auto* enemy = o.GetComponent<Enemy>()) enemy->TakeDamage(kDamage);
            return;
        }
        if (o.Layer() != kGroundUnit) return;  // a shot, a hazard or a meteor: the beam stops there
        from = hit.point + up * kPastMarker;
        // Shortened by what was covered, so the end of the ray stays put. From height 2 with reach
        // 13, a marker 4 units up leaves a start of 6.001 and a reach of 8.999, still ending at
        // 15.
        reach -= hit.distance + kPastMarker;
    }
}

}  // namespace mokiri
