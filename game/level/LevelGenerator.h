#pragma once
// The stage flow. So far it carries the flight state the plane reads: the stage number and
// whether this flight was started from a checkpoint.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class LevelGeneratorOf : public engine::Component {
public:
    using Level = typename F::Level;

    static inline int currentStage = 1;
    static inline bool checkpoint = false;
    static Level* Instance();
    static engine::Register<Level> Registration(std::string_view name);
};

class LevelGenerator final : public LevelGeneratorOf<MainFlight> {};

}  // namespace mokiri
