#include "game/bosses/DialogMokiri.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogLines.h"
#include "game/bosses/DialogTyping.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Expected kDepartingMokiri{engine::NameKind::ClipName, "DialogDepartingMokiri", engine::kNotYet};
constexpr std::string_view kBubble = "MokiriDialogHolder";
constexpr std::string_view kMessageText = "MokiriMessageText";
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
    using namespace dialog;
    if (stage >= 1 && stage <= kVariantStages)
        return std::string(kMokiriVariantLines[static_cast<std::size_t>(stage - 1)]
                                              [static_cast<std::size_t>(std::clamp(version, 0, kVariants - 1))]);
    if (stage > kVariantStages && stage <= kWrittenStages)
        return std::string(kMokiriSingleLines[static_cast<std::size_t>(stage - kVariantStages - 1)]);
    return std::string(kMokiriDefaultLine);
}

void DialogMokiri::Start() {
    // The boss bubble drew the variant as the scene was created, before any first frame.
    message = ChooseFor(LevelGenerator::currentStage, DialogBoss::versionDialog);
    engine::GameObject* o = engine::FindObject(kMessageText);
    MokiriMessageText.Reset(o ? o->GetComponent<engine::Text>() : nullptr);
    if (MokiriMessageText)
        MokiriMessageText->SetText("");
    else
        engine::Log("DialogMokiri: no ", kMessageText, " in the scene");
}

engine::Routine DialogMokiri::TypeTextMokiri() {
    return TypeDialogLine(MokiriMessageText, message, letterPause, kDepartWait, kBubble, kDepartingMokiri);
}

}  // namespace mokiri
