/*
 * Removes the object this component sits on once a clip calls the operation, which is registered
 * below under its name.
 */
#include "game/combat/EnemyDeleteEvent.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace mokiri {

void EnemyDeleteEvent::DeleteThisObject() { engine::Destroy(&gameObject()); }

namespace {
const engine::Register<EnemyDeleteEvent> kRegister =
    engine::Register<EnemyDeleteEvent>("EnemyDeleteEvent").Op("DeleteThisObject", &EnemyDeleteEvent::DeleteThisObject);
}

}  // namespace mokiri
