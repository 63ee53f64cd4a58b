#pragma once
// A 2D rigid body: the physics step moves its object by its velocity, rather than game code
// setting the position. Contacts stay triggers; a Rigidbody only decides how the object moves and
// groups the colliders under it into one thing (they never touch each other).
//
/// Each physics step: velocity += (accumulated force / mass + world gravity × gravityScale) × dt,
/// then the object's world position += velocity × dt (z kept), then the forces are cleared.
/// Forces added during a frame act on the next step only. Game code may still set the position;
/// the body carries on from there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    Vec2 velocity;
    float mass = 1;
    float gravityScale = 0;

    /// A force in world axes for the next step.
    void AddForce(Vec2 force) { force_ += force; }
    /// A force in the object's own axes (its z rotation), for the next step.
    void AddRelativeForce(Vec2 force);
    Vec2 PendingForce() const { return force_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Integrate(float dt, Vec2 gravity);

    PhysicsWorld* world_ = nullptr;
    Vec2 force_;
};

}  // namespace engine
