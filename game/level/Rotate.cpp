#include "game/level/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace mokiri {

namespace {
const engine::Register<Rotate> kRegister = engine::Register<Rotate>("Rotate").Field("angle", &Rotate::angle);
}

// Local angles: a prop riding on a terrain piece turns on that piece, and the local Euler angles
// are kept exactly whatever the tilt (the world ones are exact only about z).
void Rotate::Start() { angle = gameObject().LocalEulerAngles(); }

void Rotate::Update() {
    // Kept within a turn: a prop spinning for a whole flight keeps the precision of its first turn.
    angle.y = engine::Repeat360(angle.y + kDegreesPerSecond * engine::Time::DeltaTime());
    gameObject().SetLocalEulerAngles(angle);
}

}  // namespace mokiri
