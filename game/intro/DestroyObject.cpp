/*
 * Passes its object to engine::Destroy from Start, with the registered `time` field as the delay
 * in seconds.
 */
#include "game/intro/DestroyObject.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Register<DestroyObject> kRegister =
    engine::Register<DestroyObject>("DestroyObject").Field("time", &DestroyObject::time);
}  // namespace

void DestroyObject::Start() { engine::Destroy(&gameObject(), time); }

}  // namespace mokiri
