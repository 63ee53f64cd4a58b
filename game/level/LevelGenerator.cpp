#include "game/level/LevelGenerator.h"

#include "engine/core/Spawn.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::Level> LevelGeneratorOf<F>::Registration(std::string_view name) {
    engine::Register<Level> r(name);
    r.Static("currentStage", &currentStage).Static("checkpoint", &checkpoint);
    return r;
}

template <class F>
typename F::Level* LevelGeneratorOf<F>::Instance() {
    return engine::Instance<Level>();
}

template class LevelGeneratorOf<MainFlight>;
template class LevelGeneratorOf<TutorialFlight>;

namespace {
const engine::Register<LevelGenerator> kRegister = LevelGenerator::Registration("LevelGenerator");
}

}  // namespace mokiri
