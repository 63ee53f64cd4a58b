/*
 * Picks the hero's answer to the boss and types it when TypeTextMokiri is called. Start reads the
 * stage and the variant left by DialogBoss, so it has to run after that bubble's Awake; the chosen
 * text then waits in the message member until typing begins.
 */
#include "game/bosses/DialogMokiri.h"

#include "engine/reflect/Expected.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogLines.h"
#include "game/bosses/DialogTyping.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Expected kDepartingMokiri{engine::NameKind::ClipName, "DialogDepartingMokiri"};
constexpr std::string_view kBubble = "MokiriDialogHolder";
constexpr std::string_view kMessageText = "MokiriMessageText";
// Counted after the last character's own pause: at the normal 0.05 s pace the full line stays
// about 0.55 s before the bubble leaves.
constexpr float kDepartWait = 0.5f;

const engine::Register<DialogMokiri> kRegister = engine::Register<DialogMokiri>("DialogMokiri")
                                                     .Static("dialogPressed", &DialogMokiri::dialogPressed)
                                                     .Static("mokiriCanSpeak", &DialogMokiri::mokiriCanSpeak)
                                                     .Static("noTutorial", &DialogMokiri::noTutorial)
                                                     .Field("letterPause", &DialogMokiri::letterPause)
                                                     .Field("MokiriMessageText", &DialogMokiri::MokiriMessageText)
                                                     .Field("message", &DialogMokiri::message)
                                                     .Op("TypeTextMokiri", &DialogMokiri::TypeTextMokiri);
}  // namespace

std::string DialogMokiri::ChooseFor(int stage, int version) {
    const std::string_view line = dialog::WrittenLine(dialog::kMokiriVariantLines, dialog::kMokiriSingleLines, stage,
                                                      version);
    // Stage 2 with version 1 gives the pirate answer, matching the boss's pirate line. Stages
    // below 1 or above 9 have no written line and get the default.
    return std::string(line.empty() ? dialog::kMokiriDefaultLine : line);
}

void DialogMokiri::Start() {
    // The boss bubble drew the variant as the scene was created, before any first frame.
    message = ChooseFor(LevelGenerator::currentStage, DialogBoss::versionDialog);
    // Typing appends to whatever the widget shows, so it is emptied here, ahead of the first
    // character.
    MokiriMessageText.Reset(EmptiedMessageText(kMessageText));
}

engine::Routine DialogMokiri::TypeTextMokiri() {
    return TypeDialogLine(MokiriMessageText, message, letterPause, kDepartWait, kBubble, kDepartingMokiri);
}

}  // namespace mokiri
