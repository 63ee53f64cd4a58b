#pragma once
// A named 3D box that a ray can pick (menu items, the start circle): the ray of a camera through
// a screen point finds the nearest one. It is not a collider and makes no contacts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

class PickBox : public Component {
public:
    ~PickBox() override;

    /// Centre and size in the object's own space; the object's rotation and scale apply.
    Vec3 center;
    Vec3 size{1, 1, 1};

    /// Distance along the unit ray `direction` from `origin` (world space) to where it enters the
    /// box; negative when it misses or starts inside.
    float RayDistance(Vec3 origin, Vec3 direction) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
