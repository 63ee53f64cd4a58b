#pragma once
// Moving a collider's body to where its object went, telling Box2D's broad phase how far it went.
//
/// b2Body::SetTransform tells the broad phase that the body jumped: its fat box is made around
/// the new place only, so a shot that moves a little every step leaves it every step, is taken
/// out of the tree, put back and queried for new pairs. Box2D's own stepping instead gives the
/// broad phase the box swept from the old place to the new one and the displacement, which
/// stretches the fat box ahead of the motion, and a steady mover stays inside it for a few steps.
/// MoveBody does what that stepping does for a body moved by its transform. Only for bodies of a
/// world that is not stepping (ours never calls b2World::Step).
class b2Body;
class b2BroadPhase;
struct b2Vec2;

namespace engine::physics {

void MoveBody(b2Body& body, b2BroadPhase& broadPhase, const b2Vec2& position, float angle);

}  // namespace engine::physics
