#pragma once
// Marks a wing-gun shot. Targets tell it by the collider's tag ("WingBullet") and deal the
// plane's current wing-gun damage, so the marker has no behaviour.
#include "engine/core/Component.h"

namespace mokiri {

class WingGunDamage : public engine::Component {};

}  // namespace mokiri
