#include "game/bosses/DialogBoss.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogLines.h"
#include "game/bosses/DialogTyping.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Expected kDepartingBoss{engine::NameKind::ClipName, "DialogDepartingBoss", engine::kNotYet};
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

template <class T>
T* Found(std::string_view name) {
    engine::GameObject* o = engine::FindObject(name);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) engine::Log("DialogBoss: no ", name, " in the scene");
    return c;
}
}  // namespace

DialogBoss::Choice DialogBoss::ChooseFor(int stage, int version, int drawnBoss) {
    using namespace dialog;
    // Class-wide draws set from outside (a --set) may lie out of range: they take the nearest.
    const auto v = static_cast<std::size_t>(std::clamp(version, 0, kVariants - 1));
    drawnBoss = std::clamp(drawnBoss, 1, kBosses);
    if (stage >= 1 && stage <= kVariantStages)
        return {std::string(kBossVariantLines[static_cast<std::size_t>(stage - 1)][v]), stage};
    if (stage > kVariantStages && stage <= kWrittenStages)
        return {std::string(kBossSingleLines[static_cast<std::size_t>(stage - kVariantStages - 1)]), stage};
    const std::string name(kBossNames[static_cast<std::size_t>(drawnBoss)]);
    return {name + std::string(kComposedFirst) + name + std::string(kComposedSecond), drawnBoss};
}

void DialogBoss::Awake() {
    engine::Random& random = engine::Random::Game();
    versionDialog = random.Range(0, dialog::kVariants);
    const int stage = LevelGenerator::currentStage;
    // A stage below 1 is not a stage of a flight; it meets the drawn boss as the late stages do.
    const bool written = stage >= 1 && stage <= dialog::kWrittenStages;
    if (!written) randomNumber = random.Range(1, dialog::kBosses + 1);
    const Choice choice = ChooseFor(written ? stage : dialog::kWrittenStages + 1, versionDialog, randomNumber);
    message = choice.message;
    if (auto* name = Found<engine::Text>(kNameText))
        name->SetText(std::string(dialog::kBossNames[static_cast<std::size_t>(choice.bossIndex)]));
    auto* source = Found<engine::Image>(std::string(kFaceSource) + std::to_string(choice.bossIndex));
    if (auto* face = Found<engine::Image>(kFace); face && source) face->SetSprite(source->Sprite());
    BossMessageText.Reset(Found<engine::Text>(kMessageText));
    if (BossMessageText) BossMessageText->SetText("");
}

engine::Routine DialogBoss::TypeTextBoss() {
    return TypeDialogLine(BossMessageText, message, letterPause, kDepartWait, kBubble, kDepartingBoss);
}

}  // namespace mokiri
