/*
 * Moves an object by its velocity. Forces gather in force_ between steps, and Integrate() turns
 * them and gravity into velocity, then velocity into position. The body is in the world's list
 * only while enabled.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<Rigidbody> kRegister = Register<Rigidbody>("Rigidbody")
                                          .Field("velocity", &Rigidbody::velocity)
                                          .Field("mass", &Rigidbody::mass)
                                          .Field("gravityScale", &Rigidbody::gravityScale);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Add(*this);
    else
        PhysicsWorld::ReportMissing(gameObject());
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
    // Forces not yet used are dropped, so they cannot kick the body when it is enabled again;
    // velocity is kept.
    force_ = {};
}

void Rigidbody::AddRelativeForce(Vec2 force) {
    const float angle = gameObject().EulerAngles().z * kDeg2Rad;
    const float c = std::cos(angle), s = std::sin(angle);
    // Rotated by the angle at the time of the call: at 90 degrees, (1, 0) becomes (0, 1).
    force_ += Vec2{force.x * c - force.y * s, force.x * s + force.y * c};
}

void Rigidbody::Integrate(float dt, Vec2 gravity) {
    // Written as !(mass > 0) so that NaN is caught as well.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log("Rigidbody: mass must be positive on '", gameObject().Path(), "'; using 1");
        mass = 1;
    }
    velocity += (force_ / mass + gravity * gravityScale) * dt;
    // Cleared before the early return, so forces that cancel out do not carry over.
    force_ = {};
    if (velocity == Vec2{}) return;
    GameObject& o = gameObject();
    const Vec3 p = o.Position();
    o.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

}  // namespace engine
