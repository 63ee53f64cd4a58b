#pragma once
// What the bomb's blast and the plane's shield do to enemy shots and hazards that touch them:
// a mine's explosion stops hurting for good, a mace stops hurting for a second, and every other
// shot is told to go back to its pool. The shield also flashes its rim (its child "ShieldHIT")
// when something hits it, and the unit that rams it starts the same flash.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace mokiri {

class Bomb : public engine::Component {
public:
    static constexpr float kMaceOffTime = 1.0f;
    static constexpr float kFlashTime = 0.1f;

    /// The rim flash: "ShieldHIT" shown for a frame and 0.1 s more.
    engine::Routine ShieldHit();
    engine::Routine ShieldHitOff();
    /// `mace`'s collider back on after a second (hosted by whoever starts it).
    engine::Routine ActivatecCol(engine::GameObject* mace);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    /// A flash cut short by the shield running out would show again with the next shield.
    void OnDisable() override;

private:
    /// Touches nothing of this component: it runs on the mace's collider and may outlive it.
    /// (Not static: clang 14 fails to emit a static or free coroutine of this shape.)
    engine::Routine EnableAgain(engine::Ref<engine::Collider> col);
    engine::Renderer* HitFlash() const;
};

}  // namespace mokiri
