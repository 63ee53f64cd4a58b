#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
uint64_t gNextColliderOrder = 1;

const Register<Collider> kRegister = Register<Collider>("Collider").Field("offset", &Collider::offset);
}  // namespace

Collider::Collider() : order_(gNextColliderOrder++) {}

Collider::~Collider() {
    // Only reached with a body when the whole engine is torn down without OnDisable.
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Add(*this);
    else
        PhysicsWorld::ReportMissing(gameObject());
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
    // The last moment this collider exists: partners learn now that it left.
    if (world_) world_->Remove(*this);
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->DeliverExitsOf(*this);
}

}  // namespace engine
