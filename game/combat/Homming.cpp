#include "game/combat/Homming.h"

#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Register<Homming> kRegister = engine::Register<Homming>("Homming")
                                                .Field("avoidAutoDestruction", &Homming::avoidAutoDestruction)
                                                .Op("AvoidAutoDestruction", &Homming::AvoidAutoDestruction);
}
}  // namespace mokiri
