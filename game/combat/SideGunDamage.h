#pragma once
// Marks a side-gun pair. Targets tell it by the collider's tag ("SideBullet") and deal the
// plane's current side-gun damage, so the marker has no behaviour.
#include "engine/core/Component.h"

namespace mokiri {

class SideGunDamage : public engine::Component {};

}  // namespace mokiri
