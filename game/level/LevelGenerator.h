#pragma once
// The stage flow. So far it carries the flight state the plane reads: the stage number and
// whether this flight was started from a checkpoint.
#include "engine/core/Component.h"

namespace mokiri {

class LevelGenerator : public engine::Component {
public:
    static inline int currentStage = 1;
    static inline bool checkpoint = false;
    static LevelGenerator* Instance();
};

}  // namespace mokiri
