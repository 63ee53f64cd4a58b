#pragma once
// The rating prompt of the main scene: shown once the app has been started six times, never
// again once the player rated or declined, and again six starts later when only closed. Four or
// five stars open the game's page in the app store; one to three only close the prompt.
//
/// Scene objects it reads: the prompt is the first child of its own object (an Animation with
/// the clips "DailyRewardArrival" and "DailyRewardDeparting"); the star pictures are
/// "RateStarsHolder/StarsHolder/Star1" to "Star5", hidden until lit.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace mokiri {

class Rate : public engine::Component {
public:
    static constexpr int kStartsBeforePrompt = 6;
    static constexpr int kStars = 5;
    static constexpr int kStoreStars = 4;  // this many or more open the store page
    static constexpr double kLightSeconds = 0.5, kStoreSeconds = 0.5;

    int appStartedNumber = 0;  // copy of "appStartedNumber"
    int alreadyRated = 0;      // copy of "alreadyRated"
    bool rateClicked = false;  // a star was pressed in this prompt
    /// Configured: the game's page in the app store.
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=com.quorvane.mokiriplane";

    void RateClicked(int number);
    void NoThanks();
    void HideRateMenu();
    void ShowRateMenu();
    engine::Routine ActivateStars(int number);

protected:
    void Start() override;

private:
    void StoreRated();
    void PlayPrompt(std::string_view clip);
};

}  // namespace mokiri
