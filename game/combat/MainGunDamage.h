#pragma once
// Marks a main-gun shot. What a hit does is decided by the target from the collider's tag
// ("PlayerBullet") and the plane's current main-gun damage, so the marker has no behaviour.
#include "engine/core/Component.h"

namespace mokiri {

class MainGunDamage : public engine::Component {
public:
    /// Kept for content that names it; the damage a hit deals is the plane's, not this.
    static inline int damage = 0;
};

}  // namespace mokiri
