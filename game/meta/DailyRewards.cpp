/*
 * Pays a reward for coming back on the next calendar day. Start compares the stored leave time
 * with today, and when a reward is due it saves the new streak day, slides the panel in and lights
 * the day's tile. Collect then pays stars or, on the last day, weapon units, and rewardCompleted
 * lets that happen once per component. Stars are counted up by the moneyCounter routine, which
 * also closes the panel; weapon units close it through a delayed call. Pausing or quitting writes
 * the leave time that the next Start reads.
 */
#include "game/meta/DailyRewards.h"

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flight/PrefKeys.h"
#include "game/meta/FindByPath.h"
#include "game/meta/Shop.h"
#include "game/meta/ShopNotificationClass.h"
#include "game/meta/StarCounter.h"

namespace mokiri {

using engine::GameObject;

namespace {
const engine::Expected kArrival{engine::NameKind::ClipName, "DailyRewardArrival"};
const engine::Expected kDeparting{engine::NameKind::ClipName, "DailyRewardDeparting"};
const engine::ExpectedOperation<DailyRewards> kHideAfterSixtDay{"HideAfterSixtDay"};
// StartRoutine and the running check in Update both use this name; if they differed, Update would
// overwrite the figure while it counts.
const engine::ExpectedRoutine<DailyRewards> kMoneyCounter{"moneyCounter"};
constexpr std::string_view kPanel = "DailyRewardHolder/AnimationHolder";
constexpr std::string_view kSixthLabel = "Day6Holder/AnimationHolder/RewardText";
constexpr std::string_view kCounterName = "StarsNumberText";

// The day-6 reward kinds with their reference pictures, in the kinds' order.
constexpr std::array<std::string_view, 5> kReferences = {"ReferenceStars", "ReferenceBlades", "ReferenceBomb",
                                                         "ReferenceLaser", "ReferenceTesla"};

using D = DailyRewards;
const engine::Register<D> kRegister = engine::Register<D>("DailyRewards")
                                          .Static("DailyRewardAmount", &D::DailyRewardAmount)
                                          .Static("LevelReward", &D::LevelReward)
                                          .Field("rewardCompleted", &D::rewardCompleted)
                                          .Field("availableSixthReward", &D::availableSixthReward)
                                          .Field("sixDayCount", &D::sixDayCount)
                                          .Field("moneyText", &D::moneyText)
                                          .Field("quitTime", &D::quitTime)
                                          .Field("lastPlayDate", &D::lastPlayDate)
                                          .Field("timeQuitString", &D::timeQuitString)
                                          .Field("enterDay", &D::enterDay)
                                          .Field("enterMonth", &D::enterMonth)
                                          .Field("enterYear", &D::enterYear)
                                          .Field("quitDay", &D::quitDay)
                                          .Field("quitMonth", &D::quitMonth)
                                          .Field("quitYear", &D::quitYear)
                                          .Op("Collect", &D::Collect)
                                          .Op("TakeReward", &D::TakeReward)
                                          .Op("TakeSixthReward", &D::TakeSixthReward)
                                          .Op("SetActiveDay", &D::SetActiveDay)
                                          .Op("HideAfterSixtDay", &D::HideAfterSixtDay)
                                          .Op("moneyCounter", &D::moneyCounter);

engine::Prefs* CurrentPrefs() { return engine::Prefs::HasCurrent() ? &engine::Prefs::Current() : nullptr; }

std::string DayPath(int day, std::string_view below) {
    return "Day" + std::to_string(day) + "Holder/AnimationHolder" + std::string(below);
}

void ShowText(GameObject* object, const std::string& text) {
    if (auto* t = object ? object->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// The stars of a streak day; a table shortened by hand pays nothing rather than read past its end.
int Amount(int day) {
    return day >= 0 && day < static_cast<int>(DailyRewards::DailyRewardAmount.size())
               ? DailyRewards::DailyRewardAmount[static_cast<std::size_t>(day)]
               : 0;
}

// Tests the same four states as TakeSixthReward. A weapon added in one place only could leave the
// list there empty, or pay stars to a player who owns that weapon.
bool OwnsSpecialWeapon() {
    return Shop::currentStateBlades > 0 || Shop::currentStateBomb > 0 || Shop::currentStateLaser > 0 ||
           Shop::currentStateTesla > 0;
}
}  // namespace

int DailyRewards::NextLevelReward(const engine::LocalDateTime& left, const engine::LocalDateTime& today,
                                  int levelReward) {
    // Day numbers carry over month ends: 31 January to 1 February is one day, so a streak at 3
    // becomes 4, and one at 6 goes back to 1.
    if (today.DayNumber() == left.DayNumber() + 1) return levelReward <= kLastDay - 1 ? levelReward + 1 : 1;
    const bool sameMonth = today.year == left.year && today.month == left.month;
    // Leaving on the 10th and returning on the 10th or the 8th gives 0; returning on the 12th
    // gives 1, since a day was missed.
    if (sameMonth && today.day <= left.day) return 0;
    return 1;
}

void DailyRewards::Start() {
    engine::Prefs* prefs = CurrentPrefs();
    if (!prefs) return;
    if (!prefs->HasKey(keys::kSixDayCount)) {
        sixDayCount = 1;
    } else {
        const int stored = prefs->GetInt(keys::kSixDayCount);
        // The raised count stays in memory until TakeSixthReward stores it, so starting the scene
        // again does not raise it further: a stored 2 shows 3x each time. A stored 4 stays 4.
        sixDayCount = stored <= kMostSixthUnits - 1 ? stored + 1 : stored;
    }
    ShowText(FindByPath(kSixthLabel), std::to_string(sixDayCount) + "x");

    if (!moneyText)
        if (GameObject* counter = engine::FindObject(kCounterName))
            if (auto* text = counter->GetComponent<engine::Text>()) moneyText.Reset(text);
    ShowStars();

    const engine::LocalDateTime today = engine::Platform::Current().LocalNow();
    enterDay = today.day;
    enterMonth = today.month;
    enterYear = today.year;
    LevelReward = prefs->GetInt(keys::kLevelReward);

    // With no leave time there is nothing to compare, so a first run gets no reward and its streak
    // is stored as 0.
    if (!prefs->HasKey(keys::kQuitTime)) {
        LevelReward = 0;
        prefs->SetInt(keys::kLevelReward, LevelReward);
        prefs->Save();
        return;
    }
    quitTime = timeQuitString = prefs->GetString(keys::kQuitTime);
    const std::optional<engine::LocalDateTime> left = engine::LocalDateTime::Parse(quitTime);
    if (!left) {
        // A damaged leave time is as good as none: no reward today, and the next leave rewrites it.
        engine::Log("DailyRewards: the stored leave time '", quitTime, "' does not read as a date; no reward");
        return;
    }
    lastPlayDate = left->Text();
    quitDay = left->day;
    quitMonth = left->month;
    quitYear = left->year;
    const int next = NextLevelReward(*left, today, LevelReward);
    if (next == 0) return;
    LevelReward = next;

    PlayPanel(kArrival.Str());
    SetActiveDay(LevelReward);
    if (GameObject* tile = FindByPath(DayPath(LevelReward, "")))
        if (auto* animation = tile->GetComponent<engine::Animation>()) animation->Play();
    prefs->SetInt(keys::kLevelReward, LevelReward);
    prefs->Save();
}

void DailyRewards::ShowStars() {
    shownStars_ = Shop::stars;
    if (engine::Text* text = moneyText.Get()) text->SetText(std::to_string(Shop::stars));
}

void DailyRewards::Update() {
    // TakeReward has already raised Shop::stars while the routine is still counting, so without
    // the second test the text would jump to the final total.
    if (shownStars_ != Shop::stars && !IsRoutineRunning(kMoneyCounter.Str())) ShowStars();
}

void DailyRewards::PlayPanel(std::string_view clip) {
    if (GameObject* panel = FindByPath(kPanel))
        if (auto* animation = panel->GetComponent<engine::Animation>()) animation->Play(clip);
}

void DailyRewards::SetActiveDay(int dayNumber) {
    if (GameObject* picture = FindByPath(DayPath(dayNumber, "/DailyRewardImage")))
        if (auto* image = picture->GetComponent<engine::Image>()) image->color = engine::Color::White();
}

void DailyRewards::Collect() {
    // Days 1 to 5 pay stars from the table. At 0, with no streak yet, TakeReward finds 0 in the
    // table and adds nothing.
    if (LevelReward <= kLastDay - 1)
        TakeReward();
    else
        TakeSixthReward();
}

void DailyRewards::TakeReward() {
    if (rewardCompleted) return;
    const int amount = Amount(LevelReward);
    // The routine reads Shop::stars itself when its body runs, so moving this line below the
    // addition can change the figure the count works from.
    StartRoutine(moneyCounter(amount), kMoneyCounter.Str());
    Shop::stars += amount;
    if (CurrentPrefs()) Shop::SaveStarsAndWeapons();
    rewardCompleted = true;
}

void DailyRewards::TakeSixthReward() {
    if (rewardCompleted) return;
    // Set before the draw, so a second call finds the reward taken and neither draws nor pays
    // again.
    rewardCompleted = true;
    availableSixthReward.clear();
    if (!OwnsSpecialWeapon()) {
        availableSixthReward.push_back(kStars);
    } else {
        if (Shop::currentStateBlades > 0) availableSixthReward.push_back(kBlades);
        if (Shop::currentStateBomb > 0) availableSixthReward.push_back(kBomb);
        if (Shop::currentStateLaser > 0) availableSixthReward.push_back(kLaser);
        if (Shop::currentStateTesla > 0) availableSixthReward.push_back(kTesla);
    }
    // The list holds at least one kind here, so the index exists. Owning bomb and Tesla gives 2
    // and 4, and index 0 or 1 picks one of them; the upper bound of Range is left out.
    const int drawn = availableSixthReward[static_cast<std::size_t>(
        engine::Random::Game().Range(0, static_cast<int>(availableSixthReward.size())))];

    GameObject* result = engine::FindObject("PowerUp");
    // kReferences is in the order of SixthReward, so the drawn kind serves as its index; a new
    // kind needs its picture name at the same place.
    GameObject* reference = engine::FindObject(kReferences[static_cast<std::size_t>(drawn)]);
    auto* resultImage = result ? result->GetComponent<engine::Image>() : nullptr;
    auto* referenceImage = reference ? reference->GetComponent<engine::Image>() : nullptr;
    if (resultImage && referenceImage) resultImage->SetSprite(referenceImage->Sprite());
    switch (drawn) {
        case kBlades: Shop::bladesNumber += sixDayCount; break;
        case kBomb: Shop::bombNumber += sixDayCount; break;
        case kLaser: Shop::laserNumber += sixDayCount; break;
        case kTesla: Shop::teslaNumber += sixDayCount; break;
        default: break;
    }
    GameObject* countText = engine::FindObject("SixDayCountText");
    if (drawn == kStars) {
        const int amount = Amount(kLastDay);
        ShowText(countText, std::to_string(amount) + "x");
        StartRoutine(moneyCounter(amount), kMoneyCounter.Str());
        Shop::stars += amount;
    } else {
        ShowText(countText, std::to_string(sixDayCount) + "x");
        // No count runs for weapon units, so this delayed call is what closes the panel; the star
        // branch leaves that to moneyCounter.
        Invoke(kHideAfterSixtDay.Str(), kSixthPanelSeconds);
    }
    if (engine::Prefs* prefs = CurrentPrefs()) {
        Shop::SaveStarsAndWeapons();
        // Stored after a star reward as well, so the next day 6 offers one more unit, up to 4,
        // whichever kind was drawn.
        prefs->SetInt(keys::kSixDayCount, sixDayCount);
        prefs->Save();
    }
    if (GameObject* effect = FindByPath("PowerUpCollect/AnimationHolder"))
        if (auto* animation = effect->GetComponent<engine::Animation>()) animation->Play();
}

void DailyRewards::HideAfterSixtDay() {
    PlayPanel(kDeparting.Str());
    engine::Log("ULAZIVAC 3");
}

// Suspends twice, during the count and for 0.2 seconds after it, then refreshes the shop badge and
// sends the panel away.
engine::Routine DailyRewards::moneyCounter(int kolicina) {
    counter_.text = moneyText;
    co_await counter_.Count(kolicina, Shop::stars);
    // Writes the exact total and records it, so Update has nothing to correct once the routine
    // ends.
    ShowStars();
    co_await engine::Wait(kDepartAfterCountSeconds);
    // With no shop instance the badge repeats the number found last.
    if (Shop* shop = Shop::Instance()) ShopNotificationClass::numberNotification = shop->ShopNotification();
    ShowText(engine::FindObject("AvailablePurchases"), std::to_string(ShopNotificationClass::numberNotification));
    PlayPanel(kDeparting.Str());
}

// Overwrites the previous leave time, so the next Start measures from the latest pause or quit.
// Nothing is written without current prefs.
void DailyRewards::StoreLeaveTime() {
    engine::Prefs* prefs = CurrentPrefs();
    if (!prefs) return;
    prefs->SetString(keys::kQuitTime, engine::Platform::Current().LocalNowText());
    prefs->Save();
}

void DailyRewards::OnApplicationPause(bool paused) {
    // An app that is ended while paused may get no quit call, so the time is stored here too;
    // resuming writes nothing.
    if (paused) StoreLeaveTime();
}

void DailyRewards::OnApplicationQuit() { StoreLeaveTime(); }

}  // namespace mokiri
