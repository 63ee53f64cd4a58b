/*
 * Starts the DialogArrivalMokiri clip on MokiriDialogHolder together with the popup sound,
 * provided that the shared mokiriCanSpeak flag allows it.
 */
#include "game/bosses/StartMokiriDialogAnimEvent.h"

#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/bosses/DialogMokiri.h"
#include "game/bosses/DialogTyping.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Expected kArrivalMokiri{engine::NameKind::ClipName, "DialogArrivalMokiri"};
const engine::Register<StartMokiriDialogAnimEvent> kRegister = engine::Register<StartMokiriDialogAnimEvent>(
                                                                   "StartMokiriDialogAnimEvent")
                                                                   .Op("StartMokiriAnswer",
                                                                       &StartMokiriDialogAnimEvent::StartMokiriAnswer);
}  // namespace

void StartMokiriDialogAnimEvent::StartMokiriAnswer() {
    // Tested before both calls, so a quiet hero gets neither the bubble nor its sound. The flag is
    // read at the moment of the event, not earlier.
    if (!DialogMokiri::mokiriCanSpeak) return;
    PlayBubbleClip("MokiriDialogHolder", kArrivalMokiri);
    PlayCue(Cue::Play_DialogPopupArrival);
}

}  // namespace mokiri
