#pragma once
// A pair of tesla heads joined by their arc. When one head is gone, the pair plays the death clip
// of that side ("TeslaDeathLeft" when the left one is gone, whatever the right one is), once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class TeslaEnemy : public engine::Component {
public:
    engine::Ref<engine::GameObject> LeftPlane;
    engine::Ref<engine::GameObject> RightPlane;
    bool animPlayed = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mokiri
