/*
 * Decides at scene start whether to ask for a rating and carries the answer through to the store.
 * Start only reads and resets the count of app starts; it does not raise it. A star press is
 * stored at once and then handed to a routine that lights the stars, closes the prompt and may
 * open the page. Declining stores the same flag as rating, while closing stores nothing.
 */
#include "game/meta/Rate.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/flight/PrefKeys.h"
#include "game/meta/FindByPath.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Expected kArrival{engine::NameKind::ClipName, "DailyRewardArrival"};
const engine::Expected kDeparting{engine::NameKind::ClipName, "DailyRewardDeparting"};
const engine::ExpectedRoutine<Rate> kActivateStars{"ActivateStars"};
constexpr std::string_view kStarPath = "RateStarsHolder/StarsHolder/Star";

using R = Rate;
const engine::Register<R> kRegister = engine::Register<R>("Rate")
                                          .Field("appStartedNumber", &R::appStartedNumber)
                                          .Field("alreadyRated", &R::alreadyRated)
                                          .Field("rateClicked", &R::rateClicked)
                                          .Field("storePageUrl", &R::storePageUrl)
                                          .Op("RateClicked", &R::RateClicked)
                                          .Op("NoThanks", &R::NoThanks)
                                          .Op("HideRateMenu", &R::HideRateMenu)
                                          .Op("ShowRateMenu", &R::ShowRateMenu)
                                          .Op("ActivateStars", &R::ActivateStars);
}  // namespace

void Rate::Start() {
    if (!engine::Prefs::HasCurrent()) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    // Only the presence of the key counts, not its value.
    if (prefs.HasKey(keys::kAlreadyRated)) return;
    appStartedNumber = prefs.GetInt(keys::kAppStartedNumber);
    if (appStartedNumber < kStartsBeforePrompt) return;
    // Saved before the prompt plays, so quitting with it open still restarts the count from 0.
    appStartedNumber = 0;
    prefs.SetInt(keys::kAppStartedNumber, appStartedNumber);
    prefs.Save();
    ShowRateMenu();
}

void Rate::PlayPrompt(std::string_view clip) {
    if (engine::GameObject* prompt = gameObject().Child(0))
        if (auto* animation = prompt->GetComponent<engine::Animation>()) animation->Play(clip);
}

void Rate::ShowRateMenu() { PlayPrompt(kArrival.Str()); }

void Rate::HideRateMenu() {
    PlayCue(Cue::Play_ButtonClick);
    PlayPrompt(kDeparting.Str());
}

void Rate::StoreRated() {
    alreadyRated = 1;
    if (!engine::Prefs::HasCurrent()) return;
    engine::Prefs::Current().SetInt(keys::kAlreadyRated, alreadyRated);
    engine::Prefs::Current().Save();
}

void Rate::RateClicked(int number) {
    // A second press during the waits would otherwise start a second routine.
    if (rateClicked) return;
    // Stored before the routine, so closing the app during its waits still counts as rated.
    StoreRated();
    rateClicked = true;
    StartRoutine(ActivateStars(number), kActivateStars.Str());
}

engine::Routine Rate::ActivateStars(int number) {
    if (number >= 1 && number <= kStars) {
        // A press on the third star lights Star1, Star2 and Star3.
        for (int i = 1; i <= number; ++i)
            if (engine::GameObject* star = FindByPath(std::string(kStarPath) + std::to_string(i)))
                star->SetActive(true);
        co_await engine::Wait(kLightSeconds);
        HideRateMenu();
        // With four stars the page opens about one second after the press: half a second lit, half
        // a second for the prompt to leave.
        if (number >= kStoreStars) {
            co_await engine::Wait(kStoreSeconds);
            engine::Platform::Current().OpenUrl(storePageUrl);
        }
    }
    co_await engine::NextFrame();
    // After RateClicked this repeats the flag; when the registered operation is run on its own, it
    // is the only write.
    StoreRated();
}

void Rate::NoThanks() {
    StoreRated();
    PlayCue(Cue::Play_ButtonClick);
    PlayPrompt(kDeparting.Str());
}

}  // namespace mokiri
