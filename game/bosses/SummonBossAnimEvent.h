#pragma once
// Receiver of the boss banner's last animation event: the talking is over, the boss comes in.
#include "engine/core/Component.h"

namespace mokiri {

class SummonBossAnimEvent : public engine::Component {
public:
    void SummonBoss();
};

}  // namespace mokiri
