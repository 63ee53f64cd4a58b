/*
 * Prepares the boss's speech bubble in Awake and types it later, when TypeTextBoss is called.
 * Awake makes the random draws, lets ChooseFor turn stage and draws into a line and a boss index,
 * then fills the name, face and message widgets from that result. The variant goes into a static
 * member because the hero's bubble reads it in its Start to pick the matching answer.
 */
#include "game/bosses/DialogBoss.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/reflect/Expected.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogLines.h"
#include "game/bosses/DialogTyping.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Expected kDepartingBoss{engine::NameKind::ClipName, "DialogDepartingBoss"};
constexpr std::string_view kBubble = "BossDialogHolder";
constexpr std::string_view kNameText = "BossNameText";
constexpr std::string_view kMessageText = "BossMessageText";
constexpr std::string_view kFace = "BossFace";
constexpr std::string_view kFaceSource = "BossReference";
constexpr float kDepartWait = 1.0f;

const engine::Register<DialogBoss> kRegister = engine::Register<DialogBoss>("DialogBoss")
                                                   .Static("versionDialog", &DialogBoss::versionDialog)
                                                   .Static("randomNumber", &DialogBoss::randomNumber)
                                                   .Field("letterPause", &DialogBoss::letterPause)
                                                   .Field("BossMessageText", &DialogBoss::BossMessageText)
                                                   .Field("message", &DialogBoss::message)
                                                   .Op("TypeTextBoss", &DialogBoss::TypeTextBoss);
}  // namespace

DialogBoss::Choice DialogBoss::ChooseFor(int stage, int version, int drawnBoss) {
    using namespace dialog;
    if (const std::string_view line = WrittenLine(kBossVariantLines, kBossSingleLines, stage, version); !line.empty())
        return {std::string(line), stage};
    // A class-wide draw set from outside (a --set) may lie out of range: it takes the nearest boss.
    drawnBoss = std::clamp(drawnBoss, 1, kBosses);
    // Reached when no written line exists. A drawn boss of 3 gives "Gezbek: Do you know who is I?
    // Gezbek smash you in pieces!!! Waaargh!" with index 3.
    const std::string name(kBossNames[static_cast<std::size_t>(drawnBoss)]);
    return {name + std::string(kComposedFirst) + name + std::string(kComposedSecond), drawnBoss};
}

void DialogBoss::Awake() {
    engine::Random& random = engine::Random::Game();
    // Gives 0 to 2. It is drawn on every stage, though stages with a single line or a composed one
    // ignore it.
    versionDialog = random.Range(0, dialog::kVariants);
    const int stage = LevelGenerator::currentStage;
    // A stage below 1 is not a stage of a flight; it meets the drawn boss as the late stages do.
    const bool written = stage >= 1 && stage <= dialog::kWrittenStages;
    // On written stages the previous value stays, and ChooseFor does not use it there.
    if (!written) randomNumber = random.Range(1, dialog::kBosses + 1);
    // Unwritten stages, such as 0 or 12, are all passed as 10, for which WrittenLine returns
    // nothing and the composed line is built.
    const Choice choice = ChooseFor(written ? stage : dialog::kWrittenStages + 1, versionDialog, randomNumber);
    message = choice.message;
    if (auto* name = DialogWidget<engine::Text>(kNameText))
        name->SetText(std::string(dialog::kBossNames[static_cast<std::size_t>(choice.bossIndex)]));
    // The portrait is found by a numbered name: index 3 looks for "BossReference3". If it or the
    // face widget is missing, the face keeps the sprite it had.
    auto* source = DialogWidget<engine::Image>(std::string(kFaceSource) + std::to_string(choice.bossIndex));
    if (auto* face = DialogWidget<engine::Image>(kFace); face && source) face->SetSprite(source->Sprite());
    BossMessageText.Reset(EmptiedMessageText(kMessageText));
}

engine::Routine DialogBoss::TypeTextBoss() {
    return TypeDialogLine(BossMessageText, message, letterPause, kDepartWait, kBubble, kDepartingBoss);
}

}  // namespace mokiri
