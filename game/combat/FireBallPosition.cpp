/*
 * Spreads the object's children over the configured lanes once, at the start. Each draw is
 * compared with the one before it, so neighbours in child order differ while lanes further apart
 * may repeat. With no lanes the children stay where they are.
 */
#include "game/combat/FireBallPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Register<FireBallPosition> kRegister = engine::Register<FireBallPosition>("FireBallPosition")
                                                         .Field("positions", &FireBallPosition::positions)
                                                         .Field("randomNumber", &FireBallPosition::randomNumber)
                                                         .Field("randomNumberOld", &FireBallPosition::randomNumberOld);
}  // namespace

void FireBallPosition::Start() {
    const int lanes = static_cast<int>(positions.size());
    if (lanes == 0) return;
    engine::GameObject& self = gameObject();
    engine::Random& random = engine::Random::Game();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        // A single lane cannot differ from itself: then every fireball takes it.
        do {
            // With five lanes and 2 drawn last, another 2 is thrown away, while a 4 is kept and
            // gives the offset 10.
            randomNumber = random.Range(0, lanes);
        } while (randomNumber == randomNumberOld && lanes > 1);
        randomNumberOld = randomNumber;
        self.Child(i)->SetLocalPosition({static_cast<float>(positions[static_cast<std::size_t>(randomNumber)]), 0, 0});
    }
}

}  // namespace mokiri
