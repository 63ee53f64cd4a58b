/*
 * Starts the DialogArrivalBoss clip on BossDialogHolder together with the popup sound, each time
 * the registered operation is called.
 */
#include "game/bosses/StartBossDialogAnimEvent.h"

#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/bosses/DialogTyping.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Expected kArrivalBoss{engine::NameKind::ClipName, "DialogArrivalBoss"};
// The operation is registered under this string, so renaming it also means changing whatever calls
// it by name.
const engine::Register<StartBossDialogAnimEvent> kRegister =
    engine::Register<StartBossDialogAnimEvent>("StartBossDialogAnimEvent")
        .Op("StartConversationBetweenBossAndMokiri", &StartBossDialogAnimEvent::StartConversationBetweenBossAndMokiri);
}  // namespace

void StartBossDialogAnimEvent::StartConversationBetweenBossAndMokiri() {
    PlayBubbleClip("BossDialogHolder", kArrivalBoss);
    PlayCue(Cue::Play_DialogPopupArrival);
}

}  // namespace mokiri
