#pragma once
// A part of an enemy that one main-gun bullet knocks off: the part and the bullet both go.
#include "engine/core/Component.h"

namespace mokiri {

class EnemyTriggerEvent : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace mokiri
