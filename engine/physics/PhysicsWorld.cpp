#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BodyMove.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PickBox.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

namespace {
PhysicsWorld* gCurrent = nullptr;
bool gMissingReported = false;

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
}  // namespace

// Box2D calls these during the step: they only record, never call game code.
struct PhysicsWorld::Hooks final : b2ContactListener, b2ContactFilter {
    explicit Hooks(PhysicsWorld& w) : world(w) {}

    void BeginContact(b2Contact* contact) override {
        Collider* a = ColliderOf(contact->GetFixtureA());
        Collider* b = ColliderOf(contact->GetFixtureB());
        world.pairs_.Begin(*a, *b, ContactPairs::Key(a->bodySerial_, b->bodySerial_));
    }
    void EndContact(b2Contact* contact) override {
        const Collider* a = ColliderOf(contact->GetFixtureA());
        const Collider* b = ColliderOf(contact->GetFixtureB());
        world.pairs_.End(ContactPairs::Key(a->bodySerial_, b->bodySerial_));
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world.ShouldTouch(*ColliderOf(a), *ColliderOf(b));
    }

    PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(&engine),
      previous_(gCurrent),
      hooks_(std::make_unique<Hooks>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    gCurrent = this;
    gMissingReported = false;
    world_->SetContactListener(hooks_.get());
    world_->SetContactFilter(hooks_.get());
    events_.reserve(256);
    engine.AddSystem(this);
    for (GameObject* o : engine.AllObjects()) Adopt(*o);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine may already be gone when the owner got the order wrong; then it has no systems.
    if (Engine::HasCurrent() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
    world_->SetContactListener(nullptr);
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->bodySerial_ = 0;
    }
    for (Rigidbody* r : rigidbodies_) r->world_ = nullptr;
    for (PickBox* p : pickBoxes_) p->world_ = nullptr;
    world_.reset();
    if (gCurrent == this) gCurrent = previous_;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }

void PhysicsWorld::ReportMissing(const GameObject& object) {
    if (gMissingReported) return;
    gMissingReported = true;
    Log("Physics: no physics world is running; '", object.Path(), "' and later physics components stay inert");
}

void PhysicsWorld::Adopt(GameObject& object) {
    if (object.Destroying() || !object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* comp = object.ComponentAt(i);
        if (!comp->IsActiveAndEnabled()) continue;
        if (auto* c = dynamic_cast<Collider*>(comp)) Add(*c);
        if (auto* r = dynamic_cast<Rigidbody*>(comp)) Add(*r);
        if (auto* p = dynamic_cast<PickBox*>(comp)) Add(*p);
    }
}

// ---------------------------------------------------------------- colliders in and out

void PhysicsWorld::Add(Collider& c) {
    if (c.body_) return;
    if (stepping_) {
        pending_.emplace_back(&c);
        return;
    }
    GameObject& o = c.gameObject();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.fixedRotation = true;
    const Vec3 p = o.Position();
    def.position.Set(p.x, p.y);
    def.angle = o.EulerAngles().z * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.world_ = this;
    c.bodySerial_ = nextBodySerial_++;
    c.body_ = world_->CreateBody(&def);
    c.pushedVersion_ = o.TransformVersion();
    c.layerName_ = o.Layer();
    c.layerIndex_ = layers_.Index(c.layerName_);
    const Vec3 s = o.LossyScale();
    c.builtScale_ = {s.x, s.y};
    // The shape waits for the next push: code that adds a collider sets its fields afterwards, and
    // a shape built now would be torn down again at once (at a cost that grows with every body
    // made before the next step).
    c.built_ = false;
    c.awake_ = true;  // as Box2D makes bodies
    c.changedBefore_ = contactUpdates_;
    colliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.body_) return;
    if (stepping_) {
        pending_.emplace_back(&c);
        return;
    }
    // Box2D ends the body's touching contacts here; their exits wait for the next delivery.
    world_->DestroyBody(c.body_);
    c.body_ = nullptr;
    c.bodySerial_ = 0;
    c.world_ = nullptr;
    std::erase(colliders_, &c);
}

void PhysicsWorld::Rebuild(Collider& c, Vec2 scale) {
    while (b2Fixture* f = c.body_->GetFixtureList()) c.body_->DestroyFixture(f);
    ShapeBuilder builder(*c.body_, c);
    c.BuildShape(builder, scale);
    c.builtScale_ = scale;
    c.builtOffset_ = c.offset;
    c.built_ = true;
    c.RememberShape();
}

bool PhysicsWorld::ShouldTouch(const Collider& a, const Collider& b) const {
    if (&a.gameObject() == &b.gameObject()) return false;
    if (!layers_.Collide(a.layerIndex_, b.layerIndex_)) return false;
    // Parts of one rigid body are one thing.
    const Rigidbody* ra = a.AttachedRigidbody();
    return !ra || ra != b.AttachedRigidbody();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Push(Collider& c) {
    GameObject& o = c.gameObject();
    bool changed = false;
    // Layers have no change counter, so every step compares the name (inline: names are short).
    if (!SameText(o.Layer(), c.layerName_)) {
        c.layerName_ = o.Layer();
        c.layerIndex_ = layers_.Index(c.layerName_);
        for (b2Fixture* f = c.body_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        refiltered_ = true;
        changed = true;
    }
    const uint64_t version = o.TransformVersion();
    const bool moved = version != c.pushedVersion_;
    Vec2 scale = c.builtScale_;
    if (moved) {
        const Vec3 s = o.LossyScale();
        scale = {s.x, s.y};
    }
    if (!c.built_ || !SameBits(scale, c.builtScale_) || !SameBits(c.offset, c.builtOffset_) || c.ShapeChanged()) {
        Rebuild(c, scale);
        changed = true;
    }
    if (moved) {
        const Vec3 p = o.Position();
        physics::MoveBody(*c.body_, ContactManager().m_broadPhase, b2Vec2(p.x, p.y), o.EulerAngles().z * kDeg2Rad);
        c.pushedVersion_ = version;
        changed = true;
    }
    if (changed)
        MarkChanged(c);
    else if (c.awake_ && c.changedBefore_ != contactUpdates_) {
        c.body_->SetAwake(false);
        c.awake_ = false;
    }
}

void PhysicsWorld::MarkChanged(Collider& c) {
    // Box2D updates a contact only while one of its bodies is awake. A pair of bodies that are
    // unchanged since the last update still touches as it did, so a body stays awake only until
    // the update after its change; resting pairs then cost nothing, however many there are.
    c.changedBefore_ = contactUpdates_;
    if (!c.awake_) {
        c.body_->SetAwake(true);
        c.awake_ = true;
    }
}

void PhysicsWorld::SyncTransforms() {
    if (stepping_) return;  // a query from inside a push sees the world as pushed so far
    stepping_ = true;
    PushAll();
    stepping_ = false;
    ApplyPending();
}

void PhysicsWorld::PushAll() {
    // With thousands of colliders their objects no longer fit in the cache, and each push would
    // wait for memory in turn: asking ahead for the colliders and then for their objects lets
    // those waits overlap. (Nothing joins or leaves colliders_ while it steps.)
    constexpr std::size_t kAhead = 8;
    const std::size_t count = colliders_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) __builtin_prefetch(colliders_[i + 2 * kAhead]);
        if (i + kAhead < count) {
            const auto* o = reinterpret_cast<const char*>(&colliders_[i + kAhead]->gameObject());
            __builtin_prefetch(o);
            __builtin_prefetch(&colliders_[i + kAhead]->Layer());
            __builtin_prefetch(o + sizeof(GameObject) - 1);  // the transform version comes last
        }
        Push(*colliders_[i]);
    }
    if (refiltered_) FindNewPairs();
}

void PhysicsWorld::FindNewPairs() {
    // Box2D finds the pairs a refilter allows only when the contact manager next looks for new
    // pairs, which would delay their enters by a step.
    refiltered_ = false;
    ContactManager().FindNewContacts();
}

void PhysicsWorld::ApplyPending() {
    if (refilterAll_) {
        refilterAll_ = false;
        RefilterAll();
    }
    // In the order asked; each collider ends up as its component now is.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Collider* c = pending_[i].Get();
        if (!c) continue;
        if (c->IsActiveAndEnabled())
            Add(*c);
        else
            Remove(*c);
    }
    pending_.clear();
}

void PhysicsWorld::Integrate(float dt) {
    for (Rigidbody* r : rigidbodies_) r->Integrate(dt, gravity);
}

void PhysicsWorld::PhysicsStep(float dt) {
    Integrate(dt);
    // Every body is moved by its transform (or by our own integration above), so there is nothing
    // for Box2D's solver to do: find the pairs the moves made and update their contacts, which is
    // all triggers need. Box2D's own lock is only set by b2World::Step, so ours guards this.
    stepping_ = true;
    PushAll();
    b2ContactManager& contacts = ContactManager();
    contacts.FindNewContacts();
    contacts.Collide();
    ++contactUpdates_;
    stepping_ = false;
    ApplyPending();
    if (delivering_) return;  // a step from inside a callback: the outer delivery takes these
    delivering_ = true;
    events_.clear();
    pairs_.TakeChanges(events_);
    Deliver(events_);
    delivering_ = false;
}

b2ContactManager& PhysicsWorld::ContactManager() {
    // b2World hands out its contact manager read-only; driving it ourselves is what replaces Step.
    return const_cast<b2ContactManager&>(world_->GetContactManager());
}

void PhysicsWorld::Deliver(std::vector<ContactEvent>& events) {
    std::sort(events.begin(), events.end(), [](const ContactEvent& x, const ContactEvent& y) {
        if (x.enter != y.enter) return !x.enter;
        if (x.firstOrder != y.firstOrder) return x.firstOrder < y.firstOrder;
        if (x.secondOrder != y.secondOrder) return x.secondOrder < y.secondOrder;
        return x.key < y.key;  // a collider re-enabled within a step: its older body first
    });
    for (const ContactEvent& e : events) {
        Collider* a = e.first.Get();
        Collider* b = e.second.Get();
        if (!a || !b) continue;
        if (e.enter) {
            // The pair must still be the one that touched: same bodies, nobody leaving.
            const bool current = a->body_ && b->body_ && !a->Destroying() && !b->Destroying() &&
                                 ContactPairs::Key(a->bodySerial_, b->bodySerial_) == e.key;
            if (!current) {
                pairs_.Unreport(e.key);
                continue;
            }
        }
        DeliverTo(*a, e.second, e.enter);
        if (Collider* first = e.first.Get()) DeliverTo(*e.second, first, e.enter);
    }
}

void PhysicsWorld::DeliverTo(Collider& self, Ref<Collider> other, bool enter) {
    if (!other) return;
    GameObject& o = self.gameObject();
    // Components added by a callback do not get this contact.
    const std::size_t count = o.ComponentCount();
    for (std::size_t i = 0; i < count && i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c->Destroying()) continue;
        Collider* partner = other.Get();
        if (!partner) return;
        if (enter)
            ComponentAccess::TriggerEnter(*c, *partner);
        else
            ComponentAccess::TriggerExit(*c, *partner);
    }
}

void PhysicsWorld::DeliverExitsOf(Collider& c) {
    std::vector<ContactEvent> exits;
    pairs_.TakeExitsOf(c, exits);
    if (!exits.empty()) Deliver(exits);
}

// ---------------------------------------------------------------- rigid bodies and pick boxes

void PhysicsWorld::Add(Rigidbody& r) {
    if (r.world_) return;
    r.world_ = this;
    rigidbodies_.push_back(&r);
}

void PhysicsWorld::Remove(Rigidbody& r) {
    if (r.world_ != this) return;
    r.world_ = nullptr;
    std::erase(rigidbodies_, &r);
}

void PhysicsWorld::Add(PickBox& p) {
    if (p.world_) return;
    p.world_ = this;
    pickBoxes_.push_back(&p);
}

void PhysicsWorld::Remove(PickBox& p) {
    if (p.world_ != this) return;
    p.world_ = nullptr;
    std::erase(pickBoxes_, &p);
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::LayersChanged(const LayerRules& rules) {
    for (const auto& [a, b] : rules.neverTouch) SetLayersCollide(a, b, false);
}

void PhysicsWorld::SetLayersCollide(std::string_view layerA, std::string_view layerB, bool collide) {
    const int a = layers_.Index(layerA), b = layers_.Index(layerB);
    if (layers_.Collide(a, b) == collide) return;
    layers_.SetCollide(a, b, collide);
    if (stepping_) {
        refilterAll_ = true;
        return;
    }
    RefilterAll();
}

void PhysicsWorld::RefilterAll() {
    // Existing contacts are filtered again when they are next updated; pairs now allowed are found
    // now and touch at the next step.
    for (Collider* c : colliders_) {
        for (b2Fixture* f = c->body_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        MarkChanged(*c);  // the pairs found now need their first update
    }
    FindNewPairs();
}

bool PhysicsWorld::LayersCollide(std::string_view layerA, std::string_view layerB) {
    return layers_.Collide(layers_.Index(layerA), layers_.Index(layerB));
}

LayerMask PhysicsWorld::Mask(std::initializer_list<std::string_view> layers) {
    LayerMask mask = LayerMask::Nothing();
    for (std::string_view name : layers) mask.bits |= 1ull << layers_.Index(name);
    return mask;
}

LayerMask PhysicsWorld::Mask(std::span<const std::string> layers) {
    LayerMask mask = LayerMask::Nothing();
    for (const std::string& name : layers) mask.bits |= 1ull << layers_.Index(name);
    return mask;
}

}  // namespace engine
