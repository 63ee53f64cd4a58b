#include "game/meta/PlayButton.h"

#include "engine/anim/Animation.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/flight/PrefKeys.h"
#include "game/meta/FindByPath.h"
#include "game/meta/FlightReset.h"
#include "game/meta/SceneLoading.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Expected kLoadingArrival{engine::NameKind::ClipName, "LoadingArrival2New"};
const engine::ExpectedRoutine<PlayButton> kLoadScene{"LoadScene"};
constexpr std::string_view kCurtain = "LoadingHolder/AnimationHolder";

const engine::Register<PlayButton> kRegister = engine::Register<PlayButton>("PlayButton")
                                                   .Field("numberOfPlays", &PlayButton::numberOfPlays)
                                                   .Op("StartLoadingScreenAnimation",
                                                       &PlayButton::StartLoadingScreenAnimation)
                                                   .Op("LoadScene", &PlayButton::LoadScene);
}  // namespace

void PlayButton::Start() {
    numberOfPlays = engine::Prefs::HasCurrent() ? engine::Prefs::Current().GetInt(keys::kNumOfPlays) : 0;
}

void PlayButton::StartLoadingScreenAnimation() {
    if (IsRoutineRunning(kLoadScene.Str())) return;
    StartRoutine(LoadScene(), kLoadScene.Str());
    if (engine::GameObject* curtain = FindByPath(kCurtain))
        if (auto* animation = curtain->GetComponent<engine::Animation>()) animation->Play(kLoadingArrival.Str());
}

engine::Routine PlayButton::LoadScene() {
    ++numberOfPlays;
    if (engine::Prefs::HasCurrent()) {
        engine::Prefs& prefs = engine::Prefs::Current();
        prefs.SetString(keys::kQuitTime, engine::Platform::Current().LocalNowText());
        prefs.SetInt(keys::kNumOfPlays, numberOfPlays);
        prefs.Save();
    }
    PlayCue(Cue::Play_DoorClosing);
    ResetFlightState();
    PlayCue(Cue::Stop_MenuMusic);
    co_await engine::Wait(kCurtainSeconds);
    LoadSceneCaught(kFirstStagePosition, LoadMode::Now);
}

}  // namespace mokiri
