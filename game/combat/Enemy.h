#pragma once
// An enemy unit. So far it carries what the plane's ramming needs: its health and TakeDamage,
// which destroys it once its health is gone; drops, score and firing come with the waves.
#include "engine/core/Component.h"

namespace mokiri {

class Enemy : public engine::Component {
public:
    int health = 100;  // configured
    bool dead = false;

    void TakeDamage(int damage);
};

}  // namespace mokiri
