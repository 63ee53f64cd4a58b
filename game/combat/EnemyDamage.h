#pragma once
// The damage a harmful enemy object deals to the plane on contact.
#include "engine/core/Component.h"

namespace mokiri {

class EnemyDamage : public engine::Component {
public:
    int damage = 0;  // configured
};

}  // namespace mokiri
