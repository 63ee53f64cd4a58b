/*
 * Runs the menu's list of stages and starts a flight from it. Start unlocks the buttons up to the
 * best stage reached and spawns further ones for stages beyond the fixed list. A flight then
 * begins in one of two ways: StartLoadingScreenAnimation runs LoadScene, which costs nothing and
 * loads a fixed scene, while ContinueFromStage takes the price in stars, lets moneyCounter count
 * it down and hands over to StarFromStage, which loads a drawn scene. The names of the running
 * routines serve as the lock against a second start, so they must match wherever they are started
 * and tested.
 */
#include "game/meta/PlayButton.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/level/StageBag.h"
#include "game/meta/FindByPath.h"
#include "game/meta/SceneLoading.h"
#include "game/meta/Shop.h"
#include "game/meta/StarCounter.h"
#include "game/meta/StartSceneFromCheckpoint.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
const engine::Expected kLoadingArrival{engine::NameKind::ClipName, "LoadingArrival2New"};
const engine::Expected kMenuArrival{engine::NameKind::ClipName, "DailyRewardArrival"};
const engine::Expected kMenuDeparting{engine::NameKind::ClipName, "DailyRewardDeparting"};
const engine::Expected kNoStars{engine::NameKind::State, "HangarNoStars"};
const engine::Expected kStageButton{engine::NameKind::Template, "CheckpointX"};
// The same strings name the routines when they start and when ContinueFromStage asks whether one
// is running; a mismatch would let a second start through.
const engine::ExpectedRoutine<PlayButton> kLoadScene{"LoadScene"};
const engine::ExpectedRoutine<PlayButton> kMoneyCounter{"moneyCounter"};
const engine::ExpectedRoutine<PlayButton> kStarFromStage{"StarFromStage"};
constexpr std::string_view kList = "Checkpoints";
constexpr std::string_view kMenu = "CheckpointHolder/AnimationHolder";
constexpr std::string_view kCounterFrame = "StarsCheckpoint/AnimationHolder";
constexpr std::string_view kCurtain = "LoadingHolder/AnimationHolder";
// Positions of the children inside a stage button. Listed buttons and the spawned template must
// both keep this order.
constexpr std::size_t kStageLabel = 0, kPriceLabel = 1, kLockMarker = 2;
constexpr int kHiddenPricesFrom = 1, kHiddenPricesTo = 5;  // the buttons of stages 2 to 6
constexpr float kContentMargin = 50;

// Plane, ship and tank boss levels by the stage a flight starts from; 7 and later as the last.
constexpr std::array<BossLevels, 8> kBossLevels = {{
    {1, 1, 1},  // 1 or less
    {1, 1, 1},
    {2, 1, 1},
    {2, 2, 1},
    {2, 2, 2},
    {3, 2, 2},
    {3, 3, 2},
    {3, 3, 3},
}};

using P = PlayButton;
const engine::Register<P> kRegister = engine::Register<P>("PlayButton")
                                          .Static("levels", &P::levels)
                                          .Static("levelsMade", &P::levelsMade)
                                          .Static("minimalLevel", &P::minimalLevel)
                                          .Field("numberOfPlays", &P::numberOfPlays)
                                          .Field("currentMaxStage", &P::currentMaxStage)
                                          .Field("gridLayout", &P::gridLayout)
                                          .Field("scrollContent", &P::scrollContent)
                                          .Field("scrollRect", &P::scrollRect)
                                          .Field("checkpointStartPrice", &P::checkpointStartPrice)
                                          .Field("moneyText", &P::moneyText)
                                          .Op("PlayButtonPressed", &P::PlayButtonPressed)
                                          .Op("CloseCheckpointMenu", &P::CloseCheckpointMenu)
                                          .Op("StartLoadingScreenAnimation", &P::StartLoadingScreenAnimation)
                                          .Op("ContinueFromStage", &P::ContinueFromStage)
                                          .Op("DisableCheckpointButtons", &P::DisableCheckpointButtons)
                                          .Op("SetContentHeight", &P::SetContentHeight)
                                          .Op("LoadScene", &P::LoadScene)
                                          .Op("StarFromStage", &P::StarFromStage)
                                          .Op("moneyCounter", &P::moneyCounter);

engine::Prefs* CurrentPrefs() { return engine::Prefs::HasCurrent() ? &engine::Prefs::Current() : nullptr; }

// This helper and the two after it accept the null of a failed lookup, so callers can pass a
// search result straight in.
void PlayClip(GameObject* holder, std::string_view clip) {
    if (auto* animation = holder ? holder->GetComponent<engine::Animation>() : nullptr) animation->Play(clip);
}

void ShowText(GameObject* object, const std::string& text) {
    if (auto* t = object ? object->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The time of leaving the menus, which the daily reward reads back.
void RecordLeaveTime(engine::Prefs& prefs) {
    prefs.SetString(keys::kQuitTime, engine::Platform::Current().LocalNowText());
}
}  // namespace

// ---------------------------------------------------------------- shared with the stage buttons

int PlayButton::StartPrice(int stage) { return 200 * stage - 200; }

// Stages outside the table use its nearest end: stage 5 gives {3, 2, 2}, stage 12 is clamped to 7
// and gives {3, 3, 3}, and a negative stage uses the first row.
BossLevels PlayButton::BossLevelsFor(int stage) {
    return kBossLevels[static_cast<std::size_t>(std::clamp(stage, 0, static_cast<int>(kBossLevels.size()) - 1))];
}

// Takes the price of a start, or refuses and changes nothing but the counter's animation. Stage 4
// costs 200 * 4 - 200 = 600: with 599 stars the result is false, with 600 it is true and 0 stars
// remain. `plays` is also an output and receives the new count of plays.
bool PlayButton::PayForStart(int stage, int& plays) {
    // Stage 1 works out to a price of 0.
    const int price = StartPrice(stage);
    if (Shop::stars < price) {
        if (GameObject* frame = FindByPath(kCounterFrame))
            if (auto* animator = frame->GetComponent<engine::Animator>()) animator->Play(kNoStars.Str());
        return false;
    }
    engine::Prefs* prefs = CurrentPrefs();
    // The stored count goes before the caller's number, which is used only when there are no
    // prefs.
    plays = (prefs ? prefs->GetInt(keys::kNumOfPlays) : plays) + 1;
    // The stars are taken and saved before the counter shows them falling.
    Shop::stars -= price;
    if (prefs) {
        prefs->SetInt(keys::kNumOfPlays, plays);
        Shop::SaveStarsAndWeapons();
    }
    return true;
}

// Writes the real total over whatever the count showed last, then saves and starts the curtain.
// The curtain thus begins to move before the scene is drawn in StarFromStage.
void PlayButton::CountEnded(engine::Text* counter) {
    if (counter) counter->SetText(std::to_string(Shop::stars));
    if (engine::Prefs::HasCurrent()) Shop::SaveStarsAndWeapons();
    PlayClip(FindByPath(kCurtain), kLoadingArrival.Str());
}

// Records the leave time and picks the scene, but does not load it: the caller gets the position
// and waits for the curtain first.
int PlayButton::DrawStageScene(int& bagMinimalLevel) {
    if (engine::Prefs* prefs = CurrentPrefs()) {
        RecordLeaveTime(*prefs);
        prefs->Save();
    }
    PlayCue(Cue::Play_DoorClosing);
    // The bag is built for this one draw from the shared level data and the caller's minimal
    // level. It is also told the index of the scene now active.
    const int position = StageBag{levels, levelsMade, bagMinimalLevel}.Draw(engine::SceneManager::ActiveSceneIndex());
    PlayCue(Cue::Stop_MenuMusic);
    return position;
}

// Children without a Button are passed over. Only the clicking is switched off; colours and labels
// stay as they are.
void PlayButton::DisableButtonsOf(GameObject* list) {
    if (!list) return;
    for (std::size_t i = 0; i < list->ChildCount(); ++i)
        if (auto* button = list->Child(i)->GetComponent<engine::Button>()) button->SetInteractable(false);
}

// ---------------------------------------------------------------- scene start

GameObject* PlayButton::List() const {
    // The configured grid is preferred; the search by name serves scenes where it is not set.
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) return &grid->gameObject();
    return engine::FindObject(kList);
}

void PlayButton::Start() {
    engine::Prefs* prefs = CurrentPrefs();
    // Without a stored best stage, stage 1 is written at once, so later readers find a value.
    // Without prefs the stage is also 1, but nothing is stored.
    if (prefs && !prefs->HasKey(keys::kMaxStage)) {
        currentMaxStage = 1;
        profile::WriteBestStage(*prefs, 1);
        prefs->Save();
    } else {
        currentMaxStage = prefs ? profile::ReadBestStage(*prefs) : 1;
    }
    engine::Log("currentMaxStage ", currentMaxStage);
    if (engine::Text* text = moneyText.Get()) text->SetText(std::to_string(Shop::stars));

    GameObject* list = List();
    // These prices are hidden first because Unlock shows the price again on the buttons that have
    // been reached. After the unlocking, this loop would hide them for good.
    if (list)
        for (int i = kHiddenPricesFrom; i <= kHiddenPricesTo; ++i)
            if (GameObject* button = list->Child(static_cast<std::size_t>(i)))
                SetActive(button->Child(kPriceLabel), false);

    // Child i belongs to stage i + 1. With a best stage of 4 the loop unlocks children 1, 2 and 3,
    // that is stages 2 to 4; child 0 is left as the scene has it.
    if (currentMaxStage < kFirstSpawnedStage) {
        engine::Log("currentMaxStage ima do 25");
        for (int i = 1; i < currentMaxStage && list; ++i)
            Unlock(list->Child(static_cast<std::size_t>(i)), checkpointStartPrice * i);
    } else {
        engine::Log("currentMaxStage ima vise od 25");
        // Past the fixed list, the listed buttons after the first are unlocked and the remaining
        // stages get spawned buttons, the best stage included.
        for (int i = 1; i < kListedStages && list; ++i)
            Unlock(list->Child(static_cast<std::size_t>(i)), checkpointStartPrice * i);
        for (int s = kFirstSpawnedStage; s <= currentMaxStage; ++s) SpawnStageButton(s);
        // Must follow the spawning, because the height is worked out from the number of children.
        SetContentHeight();
    }
    numberOfPlays = prefs ? prefs->GetInt(keys::kNumOfPlays) : 0;
}

// Turns a locked button into a usable one: clickable, white, with its price shown and its lock
// marker hidden. A missing child or component skips just its own step.
void PlayButton::Unlock(GameObject* button, int price) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(true);
    if (auto* picture = button->GetComponent<engine::Image>()) picture->color = engine::Color::White();
    if (GameObject* label = button->Child(kStageLabel))
        if (auto* text = label->GetComponent<engine::Text>()) text->color = engine::Color::White();
    GameObject* priceLabel = button->Child(kPriceLabel);
    SetActive(priceLabel, true);
    ShowText(priceLabel, std::to_string(price));
    SetActive(button->Child(kLockMarker), false);
}

void PlayButton::SpawnStageButton(int stage) {
    GameObject* list = List();
    GameObject* button = list ? engine::Spawn(kStageButton.Str(), list) : nullptr;
    if (!button) return;
    engine::Log("Ulazi za ", stage);
    button->SetName("Checkpoint" + std::to_string(stage));
    // Rows go downwards: the first spawned stage sits at kFirstSpawnedY, and the one two stages
    // later lies two row steps lower.
    button->SetLocalPosition(
        {kSpawnedX, kFirstSpawnedY - kRowStep * static_cast<float>(stage - kFirstSpawnedStage), 0});
    ShowText(button->Child(kStageLabel), "STAGE " + std::to_string(stage));
    ShowText(button->Child(kPriceLabel), std::to_string(StartPrice(stage)));
    // The component on the button needs its stage number; without it the button would keep the
    // template's value.
    if (auto* start = button->GetComponent<StartSceneFromCheckpoint>()) start->startingStage = stage;
}

// Counts one row per child, so it holds for a single column. With cells 100 high, a spacing of 10
// and 3 children it gives 300 + 20 + 50 = 370. Without a grid or a list it is 0.
float PlayButton::ContentHeight() const {
    engine::GridLayoutGroup* grid = gridLayout.Get();
    GameObject* list = List();
    if (!grid || !list) return 0;
    const float n = static_cast<float>(list->ChildCount());
    return grid->cellSize.y * n + grid->spacing.y * (n - 1) + kContentMargin;
}

void PlayButton::SetContentHeight() {
    engine::GridLayoutGroup* grid = gridLayout.Get();
    engine::RectTransform* content = scrollContent.Get();
    if (!grid || !content) return;
    // Axis 1 is the height and axis 0 below is the width.
    content->SetSizeWithCurrentAnchors(1, ContentHeight());
    // When the grid itself is the scroll content, its width is already right and is not set again.
    if (auto* own = grid->gameObject().GetComponent<engine::RectTransform>(); own && own != content)
        content->SetSizeWithCurrentAnchors(0, own->Size().x);
}

namespace {
// A rectangle's height, also before its first layout when it does not stretch with its parent.
float HeightOf(const engine::RectTransform& rect) {
    if (rect.Size().y > 0) return rect.Size().y;
    // With both vertical anchors equal, sizeDelta is the height itself. For a stretched rectangle
    // it is only a difference from the parent, so 0 is returned.
    return rect.anchorMin.y == rect.anchorMax.y ? rect.sizeDelta.y : 0;
}
}  // namespace

// Gives the scroll position, 1 for the top and 0 for the bottom, that brings the newest stage's
// lower edge to the view's lower edge. With 10 rows of 100, spacing 10 and no padding, the content
// is 1140 high; a view of 400 hides 740. Stage 5 ends at 540, so the result is 1 - 140 / 740,
// about 0.81. Stage 2 ends at 210, inside the first view, and is clamped to 1.
float PlayButton::NewestStagePosition() const {
    engine::GridLayoutGroup* grid = gridLayout.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    GameObject* viewport = scroll ? scroll->ViewportObject() : nullptr;
    auto* view = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    if (!grid || !view) return 1;
    const float viewHeight = HeightOf(*view);
    const float hidden = ContentHeight() - viewHeight;
    // Content that fits needs no scrolling, and the division below needs a hidden height above 0.
    if (hidden <= 0) return 1;
    const float newestBottom = grid->paddingTop + static_cast<float>(currentMaxStage) * grid->cellSize.y +
                               static_cast<float>(currentMaxStage - 1) * grid->spacing.y;
    return std::clamp(1 - (newestBottom - viewHeight) / hidden, 0.0f, 1.0f);
}

engine::Routine PlayButton::ShowNewestStage() {
    co_await engine::NextFrame();  // the list is laid out once
    if (engine::ScrollRect* scroll = scrollRect.Get())
        co_await MoveTowardsTarget(kScrollSeconds, scroll->VerticalNormalizedPosition(), NewestStagePosition());
}

// Moves the list evenly from one position to the other. With a time of 0.5 and frames of 0.1, t
// grows by 0.2 per frame; a time of 0 or less jumps to the target at once.
engine::Routine PlayButton::MoveTowardsTarget(float time, float from, float target) {
    float t = 0;
    while (true) {
        t = time > 0 ? std::min(1.0f, t + engine::Time::DeltaTime() / time) : 1.0f;
        // Fetched anew in each frame, because the scroll rectangle may disappear while the routine
        // waits.
        if (engine::ScrollRect* scroll = scrollRect.Get())
            scroll->SetVerticalNormalizedPosition(from + (target - from) * t);
        // Tested after the position is set, so the last step to the target is still carried out.
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

// ---------------------------------------------------------------- the menu

void PlayButton::PlayButtonPressed() {
    engine::Log("PlayButton: PlayButtonPressed");
    PlayCue(Cue::Play_ButtonClick);
    // Stars may have been spent or earned since Start filled in this text.
    if (engine::Text* text = moneyText.Get()) text->SetText(std::to_string(Shop::stars));
    PlayClip(FindByPath(kMenu), kMenuArrival.Str());
    // The list opens on the newest reached stage, wherever that lies in it: it is laid out only
    // while the menu shows.
    StartRoutine(ShowNewestStage(), "ShowNewestStage");
}

void PlayButton::CloseCheckpointMenu() {
    PlayCue(Cue::Play_ButtonClick);
    PlayClip(FindByPath(kMenu), kMenuDeparting.Str());
}

void PlayButton::DisableCheckpointButtons() { DisableButtonsOf(List()); }

// A second press while the scene is being prepared is ignored. The curtain closes while LoadScene
// waits, so the two are started together.
void PlayButton::StartLoadingScreenAnimation() {
    if (IsRoutineRunning(kLoadScene.Str())) return;
    DisableCheckpointButtons();
    StartRoutine(LoadScene(), kLoadScene.Str());
    PlayClip(FindByPath(kCurtain), kLoadingArrival.Str());
}

// The free start: it counts the play and saves it before the wait, so the count is stored even if
// the load does not finish.
engine::Routine PlayButton::LoadScene() {
    ++numberOfPlays;
    if (engine::Prefs* prefs = CurrentPrefs()) {
        RecordLeaveTime(*prefs);
        prefs->SetInt(keys::kNumOfPlays, numberOfPlays);
        prefs->Save();
    }
    PlayCue(Cue::Play_DoorClosing);
    ResetFlightState();
    PlayCue(Cue::Stop_MenuMusic);
    co_await engine::Wait(kCurtainSeconds);
    // Goes to a fixed scene position; the bag of stages is not used on this path.
    LoadSceneCaught(kFirstStagePosition, LoadMode::Now);
}

void PlayButton::ContinueFromStage(int startingStage) {
    PlayCue(Cue::Play_ButtonClick);
    // One start at a time: a press while a start counts or the curtain closes changes nothing.
    for (std::string_view routine : {kMoneyCounter.Str(), kStarFromStage.Str(), kLoadScene.Str()})
        if (IsRoutineRunning(routine)) return;
    // Comes before anything else changes: when the stars do not suffice, the buttons stay
    // clickable and the flight state is untouched.
    if (!PayForStart(startingStage, numberOfPlays)) return;
    StartRoutine(moneyCounter(-StartPrice(startingStage)), kMoneyCounter.Str());
    DisableCheckpointButtons();
    // The new flight's stage and boss levels have to be set before the scene loads, and
    // StarFromStage loads it only after the count and the curtain.
    ResetFlightState(startingStage, BossLevelsFor(startingStage));
}

engine::Routine PlayButton::moneyCounter(int kolicina) {
    // The price is already taken: the count starts from the stars before it.
    counter_.text = moneyText;
    // For stage 3 the amount is -400. If 1000 stars became 600 when paying, the count starts at
    // 600 + 400 = 1000 and runs down by 400.
    co_await counter_.Count(kolicina, Shop::stars - kolicina);
    CountEnded(moneyText.Get());
    // Started from inside the counter, so there is no gap in which ContinueFromStage would find
    // neither routine running.
    StartRoutine(StarFromStage(), kStarFromStage.Str());
}

// The draw comes before the wait, so the door cue and the end of the menu music fall into the
// closing of the curtain.
engine::Routine PlayButton::StarFromStage() {
    const int position = DrawStageScene(minimalLevel);
    co_await engine::Wait(kCurtainSeconds);
    LoadSceneCaught(position, LoadMode::Now);
}

}  // namespace mokiri
