#pragma once
// Trigger colliders: the base of BoxCollider, CircleCollider, PolygonCollider and EdgeCollider.
//
/// Contract:
/// - Every collider is a trigger. It is in the physics world while it is enabled and its object is
///   active; enabling adds it, disabling removes it (see PhysicsWorld for when exits arrive).
/// - Tag and layer are its object's (GameObject::Tag(), Layer()); a layer change takes effect at
///   the next physics step.
/// - The shape follows the object's world position, z rotation and lossy x/y scale, read at every
///   physics step when the object's transform version moved. Shape fields may be changed at any
///   time; the new shape is built at the next physics step (or ray cast).
/// - Two colliders of the same object, or under the same Rigidbody, never touch each other.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class ShapeBuilder;

/// Bitwise sameness for shape fields: a NaN written by broken data equals itself, so a broken
/// shape is reported once and not rebuilt at every step.
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
inline bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
inline bool SameBits(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec2)) == 0);
}

class Collider : public Component {
public:
    ~Collider() override;

    /// Shape offset in the object's own space (before scale).
    Vec2 offset;

    const std::string& Tag() const { return gameObject().Tag(); }
    const std::string& Layer() const { return gameObject().Layer(); }
    bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

    /// True while the collider takes part in contacts and ray casts.
    bool InWorld() const { return body_ != nullptr; }
    /// The nearest Rigidbody on this object or above it, if any.
    Rigidbody* AttachedRigidbody() const;
    /// Colliders are numbered as they are made; contacts are delivered in this order.
    uint64_t CreationOrder() const { return order_; }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Describes the shape in the body's frame: `scale` is the object's lossy x/y scale.
    virtual void BuildShape(ShapeBuilder& out, Vec2 scale) const = 0;
    /// True when a shape field differs from the values of the last BuildShape.
    virtual bool ShapeChanged() const = 0;
    /// Remembers the shape fields as built.
    virtual void RememberShape() = 0;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    uint32_t bodySerial_ = 0;  // new for every body, so a re-enabled collider is a new partner
    uint64_t order_ = 0;
    uint64_t pushedVersion_ = 0;  // transform version last pushed into Box2D
    uint32_t changedBefore_ = 0;  // the contact update this collider last changed before
    bool built_ = false;          // the body has its shape (built at the first push, with final fields)
    bool awake_ = true;           // as its body last was told
    Vec2 builtScale_{1, 1};
    Vec2 builtOffset_;
    int layerIndex_ = 0;
    std::string layerName_;  // the object's layer as last seen
};

}  // namespace engine
