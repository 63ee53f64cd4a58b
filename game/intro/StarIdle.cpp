/*
 * Starts the StarIdle clip on its object's Animation when the registered PlayIdle operation is
 * called.
 */
#include "game/intro/StarIdle.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Expected kStarIdle{engine::NameKind::ClipName, "StarIdle"};
const engine::Register<StarIdle> kRegister = engine::Register<StarIdle>("StarIdle").Op("PlayIdle", &StarIdle::PlayIdle);
}  // namespace

void StarIdle::PlayIdle() {
    // An object without an Animation component is left as it is.
    if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play(kStarIdle);
}

}  // namespace mokiri
