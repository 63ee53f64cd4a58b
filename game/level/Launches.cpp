/*
 * Walks from a group to its slot, to the slot's first child and to that child's animation. A
 * missing link gives false or a length of 0, so callers can launch half-empty slots without
 * checking them.
 */
#include "game/level/Launches.h"

#include "engine/anim/Animation.h"

namespace mokiri::launches {

namespace {
engine::Animation* PathOf(const engine::GameObject& slot) {
    const engine::GameObject* carrier = slot.Child(0);
    return carrier ? carrier->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

bool Launch(engine::GameObject& slot) {
    engine::Animation* path = PathOf(slot);
    return path && path->Play();
}

float FirstClipLength(const engine::GameObject& group) {
    const engine::GameObject* slot = group.Child(0);
    engine::Animation* path = slot ? PathOf(*slot) : nullptr;
    const engine::AnimationState* state = path ? path->DefaultState() : nullptr;
    return state ? state->Length() : 0.0f;
}

}  // namespace mokiri::launches
