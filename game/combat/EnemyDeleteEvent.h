#pragma once
// Lets an enemy's clip remove the enemy: an animation event calls DeleteThisObject.
#include "engine/core/Component.h"

namespace mokiri {

class EnemyDeleteEvent : public engine::Component {
public:
    void DeleteThisObject();
};

}  // namespace mokiri
