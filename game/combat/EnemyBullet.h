#pragma once
// An enemy shot kept in a pool. The firing unit writes its own position into `enemyPosition`
// and sets `initialized` on a resting bullet; on its next frame the bullet jumps there (keeping
// its own depth) and, if aimed, fixes its direction towards where the plane is then. From the
// frame after, it flies straight down or along that direction, in its own frame, until it is
// reset: when it leaves the view, or when the plane it hit sends "ResetBullet".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class EnemyBulletOf : public engine::Component {
public:
    using EnemyShot = typename F::EnemyShot;
    static engine::Register<EnemyShot> Registration(std::string_view name);

    /// The aim point lies this far nearer the camera than the plane.
    static constexpr engine::Vec3 kAimOffset{0, 0, -15};
    /// A bullet this far from the camera can no longer come into view (one launched from a unit
    /// at the edge of the screen may never have been seen, so it would never be told it left).
    static constexpr float kLostDistance = 80;

    bool available = true;     // resting in the pool
    bool initialized = false;  // a launch was asked for; taken on the next frame
    int speed = 10;            // configured, units per second
    bool FireStraight = true;  // straight down; else towards the plane's position at launch
    engine::Vec3 targetPosition;
    engine::Vec3 enemyPosition;  // the launch point, written by the firing unit
    engine::Vec3 directionVector;
    float distance = 0;

    /// Back to the pool, at its origin. A resting bullet is left alone.
    void ResetBullet();

protected:
    void Update() override;
    void OnBecameInvisible() override { ResetBullet(); }

private:
    void Launch();
};

class EnemyBullet final : public EnemyBulletOf<MainFlight> {};

}  // namespace mokiri
