#pragma once
// The physics system of one Engine: trigger contacts on Box2D, ray casts, rigid bodies and the
// picking of named 3D boxes.
//
/// Ownership and lifetime: construct one PhysicsWorld per Engine, after the engine, and destroy it
/// before the engine (a member declared after the Engine does both). It attaches itself to the
/// engine, adopts the colliders that are already live, and detaches everything when destroyed.
///
/// Each physics step (phase 3 of the frame, after the step's FixedUpdate calls):
///   1. rigid bodies integrate their velocity and write their object's position;
///   2. colliders whose transform version, shape fields or layer changed are pushed into Box2D;
///   3. Box2D's contact manager finds the pairs the moves made and updates every contact (there is
///      no b2World::Step: nothing here is solved, bodies never sleep);
///   4. the contacts that began or ended are delivered as OnTriggerEnter / OnTriggerExit to every
///      component of both objects that is not being destroyed, exits first, then pairs in the
///      creation order of their colliders (the earlier-made collider's object first), once per
///      pair of colliders however many pieces (fixtures) their shapes are made of.
/// Steps 2 and 3 are the world's stepping time (Stepping() is true). The only code of others that
/// can run then is a collider's BuildShape; a collider enabled or disabled, or a layer rule
/// changed, while the world steps is queued and applied as soon as the stepping time ends, in the
/// order asked (a collider ends up as its component then is: in the world if it is active and
/// enabled). Queued colliders join Box2D after its contacts were updated, so they touch from the
/// next step; a queued removal's exits are delivered in step 4.
/// Callbacks in step 4 may spawn, destroy, enable and disable anything, which takes effect at once.
/// An enter is only delivered while both colliders are still in the world and neither is being
/// destroyed, so a bullet disabled by its first target does not reach the second one.
///
/// Exits caused outside a step:
/// - disabling a collider (or deactivating its object): delivered after the next physics step;
/// - destroying it (or its object): delivered at once, in the destroy phase, while the destroyed
///   collider still exists to be passed as `other`; the destroyed side gets none.
/// Time scale 0 means no steps, so neither contacts nor these deferred exits are delivered.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/LayerMatrix.h"

class b2ContactManager;
class b2World;

namespace engine {

class Collider;
class GameObject;
class PickBox;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;  // valid until the next change to the object tree
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the running engine, or null when none was made.
    static PhysicsWorld* Current();

    /// Gravity for Rigidbody components (scaled by their gravityScale); colliders feel none.
    Vec2 gravity{0, -9.81f};

    // ---- layers (every pair of layers collides until told otherwise)
    void SetLayersCollide(std::string_view layerA, std::string_view layerB, bool collide);
    /// The content's pairs of layers that never touch (LayerRules::neverTouch) are kept apart.
    void LayersChanged(const LayerRules& rules) override;
    bool LayersCollide(std::string_view layerA, std::string_view layerB);
    LayerMask Mask(std::initializer_list<std::string_view> layers);
    /// The same for layer names read from content.
    LayerMask Mask(std::span<const std::string> layers);

    // ---- queries; they see transforms as they are now (changed colliders are pushed first)
    /// The first collider along the ray within `distance`, triggers included. A collider that
    /// contains the origin is not hit (the ray starts inside it, it never enters it).
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::Everything());
    /// The object of the nearest PickBox hit by the ray within `maxDistance` (active, enabled
    /// boxes only; a box containing the origin is not hit), or null.
    GameObject* Pick(Vec3 rayOrigin, Vec3 rayDirection, float maxDistance) const;
    /// Pick()'s object name, or "" when nothing is hit.
    std::string PickName(Vec3 rayOrigin, Vec3 rayDirection, float maxDistance) const;

    /// Pushes changed colliders into Box2D now (the physics step does this itself).
    void SyncTransforms();

    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t PairCount() const { return pairs_.Size(); }
    /// True while colliders are pushed into Box2D and its contacts are updated.
    bool Stepping() const { return stepping_; }

    // ---- EngineSystem
    void PhysicsStep(float dt) override;

    // ---- used by the module's components
    void Add(Collider& c);
    void Remove(Collider& c);
    void DeliverExitsOf(Collider& c);
    void Add(Rigidbody& r);
    void Remove(Rigidbody& r);
    void Add(PickBox& p);
    void Remove(PickBox& p);
    /// Says once that a physics component is live with no world to join.
    static void ReportMissing(const GameObject& object);

private:
    struct Hooks;
    struct RayQuery;

    void Adopt(GameObject& object);
    void Push(Collider& c);
    void PushAll();
    void MarkChanged(Collider& c);
    void Rebuild(Collider& c, Vec2 scale);
    void FindNewPairs();
    void RefilterAll();
    void ApplyPending();
    b2ContactManager& ContactManager();
    void Integrate(float dt);
    void Deliver(std::vector<ContactEvent>& events);
    void DeliverTo(Collider& self, Ref<Collider> other, bool enter);
    bool ShouldTouch(const Collider& a, const Collider& b) const;

    Engine* engine_;
    PhysicsWorld* previous_;
    std::unique_ptr<Hooks> hooks_;
    std::unique_ptr<b2World> world_;
    LayerMatrix layers_;
    ContactPairs pairs_;
    std::vector<Collider*> colliders_;  // in the world, in the order they joined
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<PickBox*> pickBoxes_;
    std::vector<ContactEvent> events_;    // reused by every step's delivery
    std::vector<Ref<Collider>> pending_;  // enabled or disabled while stepping
    uint32_t nextBodySerial_ = 1;
    uint32_t contactUpdates_ = 0;  // Box2D contact updates so far
    bool stepping_ = false;
    bool delivering_ = false;
    bool refiltered_ = false;   // a layer change waits for Box2D to look for new pairs
    bool refilterAll_ = false;  // a layer rule changed while stepping
};

}  // namespace engine
