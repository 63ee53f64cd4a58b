#pragma once
// The daily login reward of the main scene. When the main scene starts on the calendar day after
// the day the player last left the menus, the panel slides in with six day tiles and the streak
// day's reward: 100 to 500 stars on days 1 to 5, on day 6 units of an owned special weapon (1 to
// 4, one more each time) or 1000 stars for a player who owns none. A missed day restarts the
// streak at day 1; after day 6 it starts over.
//
/// Scene objects it reads: the panel "DailyRewardHolder/AnimationHolder" (clips
/// "DailyRewardArrival" and "DailyRewardDeparting"), the tiles "Day1Holder/AnimationHolder" to
/// "Day6Holder/AnimationHolder" (each an Animation with a default clip) with their pictures
/// ".../DailyRewardImage", the day-6 label "Day6Holder/AnimationHolder/RewardText", the result
/// picture "PowerUp" and its references "ReferenceStars", "ReferenceBlades", "ReferenceBomb",
/// "ReferenceLaser", "ReferenceTesla", the count "SixDayCountText", the effect
/// "PowerUpCollect/AnimationHolder" and the shop button's badge "AvailablePurchases".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/meta/StarCounter.h"

namespace engine {
class Text;
struct LocalDateTime;
}  // namespace engine

namespace mokiri {

class DailyRewards : public engine::Component {
public:
    /// Stars by streak day; day 6 pays 1000 stars only to a player without special weapons.
    static inline std::vector<int> DailyRewardAmount = {0, 100, 200, 300, 400, 500, 1000};
    static inline int LevelReward = 0;  // the streak day of today's reward, mirror of "LevelReward"

    static constexpr int kLastDay = 6;
    static constexpr int kMostSixthUnits = 4;
    static constexpr double kSixthPanelSeconds = 2, kDepartAfterCountSeconds = 0.2;
    /// The kinds of a day-6 reward.
    enum SixthReward : int { kStars = 0, kBlades = 1, kBomb = 2, kLaser = 3, kTesla = 4 };

    bool rewardCompleted = false;
    std::vector<int> availableSixthReward;
    int sixDayCount = 1;
    engine::Ref<engine::Text> moneyText;  // configured (else "StarsNumberText"): the main menu's counter
    std::string quitTime;                 // the stored leave time as read
    std::string lastPlayDate, timeQuitString;
    int enterDay = 0, enterMonth = 0, enterYear = 0;
    int quitDay = 0, quitMonth = 0, quitYear = 0;

    void Collect();
    void TakeReward();
    void TakeSixthReward();
    void SetActiveDay(int dayNumber);
    void HideAfterSixtDay();
    engine::Routine moneyCounter(int kolicina);

    /// The streak day a return on `today` gives after leaving on `left` with the streak at
    /// `levelReward`; 0 when no reward is due (the same day, or an earlier day of that month).
    static int NextLevelReward(const engine::LocalDateTime& left, const engine::LocalDateTime& today, int levelReward);

protected:
    void Start() override;
    /// Keeps the main menu's counter on the stars the hangar or a paid start changed, except
    /// while it counts a reward up.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StoreLeaveTime();
    void ShowStars();

    int shownStars_ = -1;
    StarCounter counter_;
    void PlayPanel(std::string_view clip);
};

}  // namespace mokiri
