#include "engine/physics/BodyMove.h"

#include <box2d/box2d.h>

namespace engine::physics {

namespace {

// Box2D keeps a body's transform and sweep private, with SetTransform as the only writer, and a
// fixture's broad-phase proxies protected. An explicit instantiation may name private members
// (access is not checked there), which is how the two below are reached; the build accepts only
// Box2D 2.4, whose layout this relies on.
template <auto Member, typename Tag>
struct Expose {
    friend constexpr auto MemberOf(Tag) { return Member; }
};
struct BodyTransformTag {};
struct BodySweepTag {};
constexpr auto MemberOf(BodyTransformTag);
constexpr auto MemberOf(BodySweepTag);
template struct Expose<&b2Body::m_xf, BodyTransformTag>;
template struct Expose<&b2Body::m_sweep, BodySweepTag>;

// Protected members are reachable through a class derived from theirs.
struct FixtureAccess : b2Fixture {
    static constexpr auto kProxies = &FixtureAccess::m_proxies;
    static constexpr auto kProxyCount = &FixtureAccess::m_proxyCount;
};

}  // namespace

// Box2D re-makes a fat box whose trailing side lags more than four margins behind the shape,
// so a body that moves farther than that in a step gets a new box every step whatever it is
// told, and a stretched box only finds it more pairs: such a move (a fast shot, a pooled shot
// sent out, a piece laid ahead) is told as a jump, as SetTransform would.
constexpr float kSteadyMove = 4.0f * b2_aabbExtension;

void MoveBody(b2Body& body, b2BroadPhase& broadPhase, const b2Vec2& position, float angle) {
    b2Transform to;
    to.Set(position, angle);
    const b2Transform from = b2DistanceSquared(body.GetPosition(), position) > kSteadyMove * kSteadyMove
                                 ? to
                                 : body.GetTransform();
    body.*MemberOf(BodyTransformTag{}) = to;
    b2Sweep& sweep = body.*MemberOf(BodySweepTag{});
    sweep.c = b2Mul(to, sweep.localCenter);
    sweep.a = angle;
    sweep.c0 = sweep.c;
    sweep.a0 = angle;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureProxy* proxies = f->*FixtureAccess::kProxies;
        const int32 count = f->*FixtureAccess::kProxyCount;
        const b2Shape* shape = f->GetShape();
        for (int32 i = 0; i < count; ++i) {
            b2FixtureProxy& proxy = proxies[i];
            b2AABB a, b;
            shape->ComputeAABB(&a, from, proxy.childIndex);
            shape->ComputeAABB(&b, to, proxy.childIndex);
            proxy.aabb.Combine(a, b);
            broadPhase.MoveProxy(proxy.proxyId, proxy.aabb, b.GetCenter() - a.GetCenter());
        }
    }
}

}  // namespace engine::physics
