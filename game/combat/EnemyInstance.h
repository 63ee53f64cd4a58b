#pragma once
// Starts an enemy's animation only while the enemy can be seen: its first child plays its
// default clip when the object comes into view, and stops, shown again, when it leaves.
#include "engine/core/Component.h"

namespace mokiri {

class EnemyInstance : public engine::Component {
protected:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace mokiri
