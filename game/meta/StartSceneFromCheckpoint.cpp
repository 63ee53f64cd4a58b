/*
 * Turns a press on a stage button into a paid flight start. ContinueFromStage takes the payment,
 * then starts moneyCounter, which counts the shown stars down and hands over to StarFromStage,
 * which draws a scene, waits for the curtain and loads it. The two routines run under registered
 * names, and those names are also how a press finds out that a start is already under way.
 */
#include "game/meta/StartSceneFromCheckpoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "game/meta/PlayButton.h"
#include "game/meta/SceneLoading.h"
#include "game/meta/Shop.h"
#include "game/meta/StarCounter.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::ExpectedRoutine<StartSceneFromCheckpoint> kMoneyCounter{"moneyCounter"};
const engine::ExpectedRoutine<StartSceneFromCheckpoint> kStarFromStage{"StarFromStage"};
constexpr std::string_view kList = "Checkpoints";
constexpr std::string_view kCounter = "StarsNumberCheckpointText";

using S = StartSceneFromCheckpoint;
const engine::Register<S> kRegister = engine::Register<S>("StartSceneFromCheckpoint")
                                          .Static("minimalLevel", &S::minimalLevel)
                                          .Field("startingStage", &S::startingStage)
                                          .Op("ContinueFromStage", &S::ContinueFromStage)
                                          .Op("DisableCheckpointButtons", &S::DisableCheckpointButtons)
                                          .Op("moneyCounter", &S::moneyCounter)
                                          .Op("StarFromStage", &S::StarFromStage);

// Gives an empty reference when the object or its Text is missing; the count then still runs all
// its waits, so the flight starts anyway.
engine::Ref<engine::Text> Counter() {
    engine::GameObject* object = engine::FindObject(kCounter);
    engine::Ref<engine::Text> text;
    if (auto* t = object ? object->GetComponent<engine::Text>() : nullptr) text.Reset(t);
    return text;
}
}  // namespace

BossLevels StartSceneFromCheckpoint::BossLevelsFor(int stage) {
    const int level = stage < 4 ? 1 : stage <= 6 ? 2 : 3;
    return {level, level, level};
}

void StartSceneFromCheckpoint::ContinueFromStage() {
    PlayCue(Cue::Play_ButtonClick);
    engine::Log("startPrice ", PlayButton::StartPrice(startingStage));
    // Must come before the payment: a second press during the countdown or the curtain wait would
    // otherwise pay again.
    if (IsRoutineRunning(kMoneyCounter.Str()) || IsRoutineRunning(kStarFromStage.Str())) return;
    int plays = 0;
    if (!PlayButton::PayForStart(startingStage, plays)) return;
    // The price goes in negated, so the counter runs downwards.
    StartRoutine(moneyCounter(-PlayButton::StartPrice(startingStage)), kMoneyCounter.Str());
    DisableCheckpointButtons();
    ResetFlightState(startingStage, BossLevelsFor(startingStage));
}

void StartSceneFromCheckpoint::DisableCheckpointButtons() { PlayButton::DisableButtonsOf(engine::FindObject(kList)); }

engine::Routine StartSceneFromCheckpoint::moneyCounter(int kolicina) {
    counter_.text = Counter();
    // The fallback start is chosen so that the count ends on Shop::stars: with 300 stars left and
    // kolicina -200 it starts at 500 and drops by 20 a step.
    co_await counter_.Count(kolicina, Shop::stars - kolicina);
    PlayButton::CountEnded(counter_.text.Get());
    StartRoutine(StarFromStage(), kStarFromStage.Str());
}

engine::Routine StartSceneFromCheckpoint::StarFromStage() {
    const int position = PlayButton::DrawStageScene(minimalLevel);
    co_await engine::Wait(PlayButton::kCurtainSeconds);
    LoadSceneCaught(position, LoadMode::Now);
}

}  // namespace mokiri
