/*
 * Handles two animation events of the boss banner, registered by name, that start the HUD's clip
 * and its sound. They are independent of each other: the clip depends on finding a holder object,
 * a child under it and an Animation on that child, while the sound goes straight to PlayCue and
 * touches no scene object.
 */
#include "game/bosses/BossInterfaceArrivalAnimEvent.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Register<BossInterfaceArrivalAnimEvent> kRegister =
    engine::Register<BossInterfaceArrivalAnimEvent>("BossInterfaceArrivalAnimEvent")
        .Op("BossInterfaceShow", &BossInterfaceArrivalAnimEvent::BossInterfaceShow)
        .Op("BossTimeSound", &BossInterfaceArrivalAnimEvent::BossTimeSound);
// Found by name wherever it sits (the scene root or under the GUI camera), then its child.
constexpr std::string_view kBossInterfaceHolder = "BossHealthArmorScoreHolder";
constexpr std::string_view kAnimationHolder = "AnimationHolder";
}  // namespace

void BossInterfaceArrivalAnimEvent::BossInterfaceShow() {
    engine::GameObject* holder = engine::FindObject(kBossInterfaceHolder);
    engine::GameObject* animated = holder ? holder->Find(kAnimationHolder) : nullptr;
    engine::Animation* animation = animated ? animated->GetComponent<engine::Animation>() : nullptr;
    // A missing holder, child or component leaves this pointer null, so one test covers all three
    // and the event ends with a log line.
    if (!animation) {
        engine::Log("BossInterfaceArrivalAnimEvent: no ", kBossInterfaceHolder, "/", kAnimationHolder,
                    " with an Animation to show");
        return;
    }
    animation->Play();
}

void BossInterfaceArrivalAnimEvent::BossTimeSound() { PlayCue(Cue::Play_BossTime); }

}  // namespace mokiri
