/*
 * Makes an object pickable by a 3D ray. The component joins the current PhysicsWorld when enabled
 * and leaves it when disabled or destroyed, so the world's list holds no dead box. RayDistance()
 * turns the ray into the object's space and narrows one enter/exit interval over the three axes.
 */
#include "engine/physics/PickBox.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<PickBox> kRegister =
    Register<PickBox>("PickBox").Field("center", &PickBox::center).Field("size", &PickBox::size);
}

PickBox::~PickBox() {
    if (world_) world_->Remove(*this);
}

void PickBox::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->Add(*this);
    else
        PhysicsWorld::ReportMissing(gameObject());
}

void PickBox::OnDisable() {
    if (world_) world_->Remove(*this);
}

float PickBox::RayDistance(Vec3 origin, Vec3 direction) const {
    // In the box's own space the ray is o + t·d with the same t, so t stays a world distance.
    const Vec3 scale = gameObject().LossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f || std::fabs(scale.z) < 1e-6f) return -1;
    const Affine toLocal = gameObject().World().Inverse();
    const Vec3 o = toLocal.Point(origin) - center;
    const Vec3 d = toLocal.Direction(direction);
    const float lo[3] = {-size.x / 2, -size.y / 2, -size.z / 2};
    const float hi[3] = {size.x / 2, size.y / 2, size.z / 2};
    const float os[3] = {o.x, o.y, o.z};
    const float ds[3] = {d.x, d.y, d.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: a start outside them is a miss, otherwise the axis sets
        // no limit.
        if (std::fabs(ds[axis]) < 1e-12f) {
            if (os[axis] < lo[axis] || os[axis] > hi[axis]) return -1;
            continue;
        }
        float t0 = (lo[axis] - os[axis]) / ds[axis];
        float t1 = (hi[axis] - os[axis]) / ds[axis];
        if (t0 > t1) std::swap(t0, t1);
        // The latest entry and the earliest exit count. A unit box at the origin, seen from x = -3
        // along +x, gives 2.5 and 3.5.
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return -1;
    }
    // Negative when the origin is inside or the box lies behind it.
    return enter >= 0 ? enter : -1;
}

}  // namespace engine
