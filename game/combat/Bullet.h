#pragma once
// A straight shot of the main or the wing guns, kept in a pool. The firing side sets
// `initialized` on a resting bullet; on its next frame the bullet jumps to the plane's main fire
// point, plays the muzzle clips of its two barrels and climbs along its own up axis until it is
// above the playfield, where it parks itself back in its pool. Wing shots start from the main
// fire point too: their barrels sit out on the wings.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class BulletOf : public engine::Component {
public:
    using Shot = typename F::Shot;
    static engine::Register<Shot> Registration(std::string_view name);

    static inline int speed = 70;  // units per second of scaled time

    bool available = true;     // resting in the pool
    bool initialized = false;  // a launch was asked for; taken on the next frame

    /// Plays the muzzle clip of both barrels (for animation events; the launch plays them itself).
    void PlayBulletLaunchAnimation();

protected:
    void Update() override;
};

class Bullet final : public BulletOf<MainFlight> {};

}  // namespace mokiri
