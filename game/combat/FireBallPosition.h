#pragma once
// A row of fireballs: each child is put in one of five lanes across the screen, drawn at random
// but never the lane of the fireball before it, so the row always leaves gaps to fly through.
#include <vector>

#include "engine/core/Component.h"

namespace mokiri {

class FireBallPosition : public engine::Component {
public:
    std::vector<int> positions{-10, -5, 0, 5, 10};  // sideways offsets of the lanes
    int randomNumber = 0;
    int randomNumberOld = -1;

protected:
    void Start() override;
};

}  // namespace mokiri
