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

// How far a body may move in a step and still count as moving on, not jumping: a fast shot
// (70 units a second is 1.2 units a step) keeps a fat box stretched ahead of it; a pooled shot
// sent out or a piece laid ahead is told as a jump, as SetTransform would, so that it does not
// get a box stretched over the whole way.
constexpr float kSteadyMove = 2.0f;
// The broad phase is told twice the displacement, so the box reaches eight steps ahead (Box2D
// stretches it four times what it is told) and is kept about eight steps: fewer re-insertions
// and queries outweigh the few more pairs a longer box finds.
constexpr float kLead = 2.0f;

namespace {

// Box2D re-makes a fat box whose trailing side lags more than four margins behind the shape
// ("too big"), which a mover faster than a margin a step does after a step or two, however far
// ahead the box reaches. A box that still holds the swept shape is kept here while its lag is
// within what Box2D's own stretch for this displacement gives: a steady mover stays in one box
// for about as many steps as its box reaches ahead, and a body that slows or stops gets a fresh, smaller box as before.
bool KeepsItsBox(const b2AABB& tree, const b2AABB& swept, const b2Vec2& displacement) {
    if (!tree.Contains(swept)) return false;
    const b2Vec2 slack(b2_aabbMultiplier * b2Abs(displacement.x) + 5.0f * b2_aabbExtension,
                       b2_aabbMultiplier * b2Abs(displacement.y) + 5.0f * b2_aabbExtension);
    b2AABB loose;
    loose.lowerBound = swept.lowerBound - slack;
    loose.upperBound = swept.upperBound + slack;
    return loose.Contains(tree);
}

}  // namespace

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
            const b2Vec2 displacement = kLead * (b.GetCenter() - a.GetCenter());
            // Not moved in the tree, the proxy is not queried for pairs either: every pair its
            // shape can make lies inside the box it keeps, and was found when the box was made.
            if (KeepsItsBox(broadPhase.GetFatAABB(proxy.proxyId), proxy.aabb, displacement)) continue;
            broadPhase.MoveProxy(proxy.proxyId, proxy.aabb, displacement);
        }
    }
}

}  // namespace engine::physics
