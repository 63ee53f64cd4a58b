/*
 * Switches a canvas between its panels and does the work tied to each one: counters, cues, delayed
 * follow-ups and quitting. ShowMenu is the centre: it closes the current panel, makes the
 * requested one current and then branches on the name of the panel's object. It also leaves a
 * number in the static popupType, and Update later reads that number to decide whether a back
 * press quits, returns to the main menu or hides a popup. A panel opened without updating
 * popupType would therefore get the wrong back behaviour. Buttons reach the methods through the
 * names registered here.
 */
#include "game/meta/MenuManager.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/level/LevelGenerator.h"
#include "game/meta/FindByPath.h"
#include "game/meta/Menu.h"
#include "game/meta/PopUpHandler.h"
#include "game/meta/SceneLoading.h"
#include "game/meta/Shop.h"
#include "game/meta/ShopNotificationClass.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
const engine::Expected kMainScene{engine::NameKind::Scene, "MainScene"};
const engine::Expected kTutorialLevel{engine::NameKind::Scene, "TutorialLevel", engine::kNotYet};
const engine::Expected kMapScene{engine::NameKind::Scene, "MapScene", engine::kNotYet};
const engine::Expected kLogoArriving{engine::NameKind::State, "MokiriCommanderLogoArriving"};
const engine::Expected kOpenState{engine::NameKind::State, "Open"};
const engine::ExpectedOperation<Shop> kHideExplanationPopUp{"HideExplanationPopUp"};
// The free-stars panel answers this once the adverts come; until then the message goes unheard.
const engine::Expected kResetWatchVideoObjects{engine::NameKind::Operation, "ResetWatchVideoObjects", engine::kNotYet};
// ShowMenu hands these two names to Invoke, so they must stay equal to the operation names
// registered below.
const engine::ExpectedOperation<MenuManager> kSecurityCheck{"SecurityCheckSlowTimeScreen"};
const engine::ExpectedOperation<MenuManager> kSenseiExplane{"SenseiExplane"};

// Panels with a meaning of their own, by their object's name.
constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kEmptyMenu = "EmptyMenu";
constexpr std::string_view kSlowTimeScreen = "SlowTimeScreen";
constexpr std::string_view kExitGame = "ExitGame";
constexpr std::string_view kPauseMenu = "pauseMenu";
constexpr std::string_view kShopMenu = "ShopMenu";
constexpr std::string_view kFreeCoinsMenu = "FreeCoinsMenu";

// The two star texts are looked up from their own panel with Find, while the hint holder goes
// through FindByPath without a panel. Renaming an object on one of these paths makes its lookup
// come back empty, and the step is then skipped.
constexpr std::string_view kShopStarsText = "HeaderShop/AnimationHolder/StarsNumber/StarsNumberShopText";
constexpr std::string_view kFreeCoinsStarsText = "HeaderFreeCoins/AnimationHolder/StarsNumber/StarsNumberFreeCoinsText";
constexpr std::string_view kHintHolder = "BossHealthArmorScoreHolder/AnimationHolder";

constexpr double kSecurityCheckDelay = 0.08;
constexpr double kSenseiExplaneDelay = 0.5;
// "TutorialCompleted": 1 once the tutorial flight ended, 2 once the shop's hint was shown.
constexpr int kTutorialJustCompleted = 1, kShopHintShown = 2;

using M = MenuManager;
// The registered names are the outward ones and need not match the C++ names: "ShowMenu", for
// example, leads to ShowMenuOf, which takes a GameObject, and not to the overload-like ShowMenu
// that takes a Menu.
engine::Register<M> Registration() {
    engine::Register<M> r("MenuManager");
    // Spelling out std::pair in the first entry fixes the element type of the list; the bare
    // braces of the later entries could not be deduced by themselves.
    for (auto [name, field] : {std::pair{"defaultStarsNumber", &M::defaultStarsNumber},
                               {"defaultHealthLvl", &M::defaultHealthLvl},
                               {"defaultArmorLvl", &M::defaultArmorLvl},
                               {"defaultMainGunLvl", &M::defaultMainGunLvl},
                               {"defaultWingGunLvl", &M::defaultWingGunLvl},
                               {"defaultSideGunLvl", &M::defaultSideGunLvl},
                               {"defaultMagnetLvl", &M::defaultMagnetLvl},
                               {"defaultShieldLvl", &M::defaultShieldLvl},
                               {"defaultDoubleStarsLvl", &M::defaultDoubleStarsLvl},
                               {"defaultBombLvl", &M::defaultBombLvl},
                               {"defaultTeslaLvl", &M::defaultTeslaLvl},
                               {"defaultLaserLvl", &M::defaultLaserLvl},
                               {"defaultBladesLvl", &M::defaultBladesLvl},
                               {"defaultTeslaWeaponNumber", &M::defaultTeslaWeaponNumber},
                               {"defaultLaserWeaponNumber", &M::defaultLaserWeaponNumber},
                               {"defaultBladesWeaponNumber", &M::defaultBladesWeaponNumber},
                               {"defaultBombWeaponNumber", &M::defaultBombWeaponNumber},
                               {"popupType", &M::popupType}})
        r.Static(name, field);
    r.Field("CurrentMenu", &M::CurrentMenu)
        .Field("EmptyMenu", &M::EmptyMenu)
        .Field("openObject", &M::openObject)
        .Field("disabledObjects", &M::disabledObjects)
        .Field("menuAnimator", &M::menuAnimator)
        .Op("ShowMenu", &M::ShowMenuOf)
        .Op("CloseMenu", &M::CloseMenuOf)
        .Op("ShowMenuMapBottom", &M::ShowMenuMapBottom)
        .Op("ShowMenuStory", &M::ShowMenuStory)
        .Op("PlayOpenAnimation", &M::PlayOpenAnimationOf)
        .Op("PlayStopAnimation", &M::PlayStopAnimationOf)
        .Op("PlayAnimation", &M::PlayAnimation)
        .Op("EnableObject", &M::EnableObject)
        .Op("DisableObject", &M::DisableObject)
        .Op("LoadScene", &M::LoadScene)
        .Op("LoadSceneAsync", &M::LoadSceneAsync)
        .Op("ShowMessage", &M::ShowMessage)
        .Op("SenseiExplane", &M::SenseiExplane)
        .Op("SecurityCheckSlowTimeScreen", &M::SecurityCheckSlowTimeScreen);
    return r;
}
// Initialising this constant is what runs Registration, so the registration happens during static
// initialisation without a call from elsewhere.
const engine::Register<M> kRegister = Registration();

bool InScene(const engine::Expected& scene) { return engine::SceneManager::ActiveSceneName() == scene.Str(); }

// A null menu matches no name, so Start treats a missing first panel like a panel other than the
// main menu.
bool Named(const Menu* menu, std::string_view name) { return menu && menu->gameObject().Name() == name; }

// Accepts the result of a lookup directly: with a null holder, or one without a Text, nothing is
// written.
void ShowNumber(GameObject* holder, int value) {
    if (auto* text = holder ? holder->GetComponent<engine::Text>() : nullptr) text->SetText(std::to_string(value));
}

// The shop's count of upgrades the player can afford now, made when the shop was created.
int PurchasesAvailable() { return ShopNotificationClass::numberNotification; }

// The animator sits on the first child of the holder, not on the holder itself, so the logo has to
// stay child 0.
void PlayLogoArrival() {
    GameObject* holder = engine::FindObject("MokiriCommanderLogoHolder");
    GameObject* logo = holder ? holder->Child(0) : nullptr;
    if (auto* animator = logo ? logo->GetComponent<engine::Animator>() : nullptr) animator->Play(kLogoArriving.Str());
}

void ShowAvailablePurchases() { ShowNumber(engine::FindObject("AvailablePurchases"), PurchasesAvailable()); }
}  // namespace

MenuManager* MenuManager::Instance() { return engine::Instance<MenuManager>(); }

void MenuManager::Start() {
    // Hiding comes before showing. The first panel may itself be in this list, and ShowMenu below
    // activates it again; in the reverse order it would end up hidden.
    for (const engine::Ref<GameObject>& object : disabledObjects)
        if (GameObject* o = object.Get()) o->SetActive(false);
    if (!InScene(kMapScene)) ShowMenu(CurrentMenu.Get());
    // Read before EmptyMenu can replace the current panel, so this still describes the panel the
    // scene was configured with.
    const bool mainMenu = Named(CurrentMenu.Get(), kMainMenu);
    // With the checkpoint flag set, this block is skipped: gameStarted keeps its value and the
    // first panel stays current.
    if (!mainMenu && !LevelGenerator::checkpoint) {
        // A gameplay scene reached from a stage clear flies on by itself: no popup waits.
        PopUpHandler::gameStarted = true;
        ShowMenu(EmptyMenu.Get());
    }
    // What follows concerns the main menu, whose score and shop objects are looked up by name.
    if (!mainMenu) return;

    // Stays 0 without prefs or without a stored entry, and the "BestScore" object is then hidden
    // instead of showing a zero.
    int bestScore = 0;
    if (engine::Prefs::HasCurrent() && engine::Prefs::Current().HasKey(keys::kStarsAndWeapons))
        bestScore = profile::ReadString(engine::Prefs::Current(), keys::kStarsAndWeapons, profile::kStarsAddends)[1];
    if (bestScore > 0)
        ShowNumber(engine::FindObject("BestScoreText"), bestScore);
    else if (GameObject* best = engine::FindObject("BestScore"))
        best->SetActive(false);
    ShowMainMenuParts();
}

// The shop button is animated from one affordable upgrade upwards. ShowMenu refreshes the count
// and the logo on a later return to the main menu, but this button animation is started just from
// Start.
void MenuManager::ShowMainMenuParts() {
    ShowAvailablePurchases();
    if (PurchasesAvailable() >= 1)
        if (GameObject* shopButton = FindByPath("ButtonShop/AnimationHolder"))
            if (auto* animation = shopButton->GetComponent<engine::Animation>()) animation->Play();
    PlayLogoArrival();
}

// Closes the current panel, then opens the given one and makes it current. Given null, it still
// closes the current panel but leaves CurrentMenu and popupType as they were; a failed component
// lookup in ShowMenuOf ends this way. Given the panel that is already current, it closes and
// reopens it.
void MenuManager::ShowMenu(Menu* menu) {
    engine::Log("MenuManager: ShowMenu");
    if (Menu* current = CurrentMenu.Get()) {
        engine::Log("MenuManager: ShowMenu Is open");
        current->SetIsOpen(false);
    }
    if (!menu) return;
    const std::string& name = menu->gameObject().Name();
    // The main menu chooses its click further down from the previous state, and the empty and
    // slow-time panels open silently.
    if (name != kMainMenu && name != kEmptyMenu && name != kSlowTimeScreen) PlayCue(Cue::Play_ButtonClick);
    CurrentMenu.Reset(menu);
    // A panel hidden by Start is still inactive here, so its object is switched on before it is
    // told to open.
    menu->gameObject().SetActive(true);
    menu->SetIsOpen(true);

    if (name == kSlowTimeScreen) {
        engine::Log("MenuManager: SlowTimeScreen");
        // The check is delayed so that it looks at the panel after the opening has had time to
        // act, not at the moment it is requested.
        Invoke(kSecurityCheck.Str(), kSecurityCheckDelay);
        popupType = kMainMenuShown;
    } else if (name == kMainMenu) {
        // popupType still holds the state before this call, which is how the click below tells a
        // return from a first showing. It may be overwritten only after that test.
        engine::Log("MenuManager: Main Menu Load");
        // Back from another panel clicks; the main scene's own start does not.
        if (popupType != kMainMenuShown) PlayCue(Cue::Play_ButtonClick);
        ShowAvailablePurchases();
        PlayLogoArrival();
        // From here on a back press in the main scene quits.
        popupType = kMainMenuShown;
    } else if (name == kExitGame) {
        engine::Log("MenuManager: Exit Buttom");
        // Pending routines are stopped before the platform is asked to quit. Opening this panel is
        // itself the exit; no further confirmation follows in this method.
        StopAllRoutines();
        engine::Platform::Current().Quit();
    } else if (name == kPauseMenu) {
        // Pausing needs nothing beyond the panel switch, and popupType keeps its value.
        engine::Log("MenuManager: PauseMenu");
    } else {
        engine::Log("MenuManager: default condition");
        // Reached by each panel without a branch above, the empty one included. In the main scene
        // the next back press then leads to the main menu.
        popupType = kPanelShown;
        GameObject& panel = menu->gameObject();
        if (name == kShopMenu) {
            engine::Log("MenuManager: default condition - Shop Menu");
            // Shop::stars can change between two openings, so the text is filled in again on each
            // one.
            ShowNumber(panel.Find(kShopStarsText), Shop::stars);
            engine::Prefs* prefs = engine::Prefs::HasCurrent() ? &engine::Prefs::Current() : nullptr;
            // The hint is shown once: the first opening after the tutorial finds 1, stores 2 and
            // schedules the hint; the next opening finds 2 and skips this block. The new value is
            // saved before the hint runs, so closing the game in between does not bring it back.
            if (prefs && prefs->GetInt(keys::kTutorialCompleted) == kTutorialJustCompleted) {
                prefs->SetInt(keys::kTutorialCompleted, kShopHintShown);
                prefs->Save();
                Invoke(kSenseiExplane.Str(), kSenseiExplaneDelay);
            }
        } else if (name == kFreeCoinsMenu) {
            engine::Log("MenuManager: default condition - FreeCoinsMenu");
            ShowNumber(panel.Find(kFreeCoinsStarsText), Shop::stars);
            panel.SendMessage(kResetWatchVideoObjects.Str());
        } else {
            engine::Log("MenuManager: default condition - nothing to do");
        }
    }
}

// CurrentMenu keeps pointing to the closed panel, so the next ShowMenu tells it to close once
// more. The state returns to the main menu's value, and a back press in the main scene then quits.
void MenuManager::CloseMenu(Menu* menu) {
    if (!menu) return;
    engine::Log("MenuManager: Close Menu");
    menu->SetIsOpen(false);
    popupType = kMainMenuShown;
}

// The panel is entry 9, so the list needs at least ten entries. A short list, an empty entry or an
// object without a Menu ends the call before the current panel is touched, so there is no moment
// without a panel. popupType is not changed here.
void MenuManager::ShowMenuMapBottom() {
    if (disabledObjects.size() <= kMapBottomEntry) return;
    GameObject* entry = disabledObjects[kMapBottomEntry].Get();
    Menu* next = entry ? entry->GetComponent<Menu>() : nullptr;
    if (!next) return;
    // The old object is switched off outright. This has to precede the activation below: if the
    // current panel is the entry itself, the later call turns it on again.
    if (Menu* current = CurrentMenu.Get()) current->gameObject().SetActive(false);
    CurrentMenu.Reset(next);
    entry->SetActive(true);
    next->SetIsOpen(true);
}

// Entry 10 needs a list of at least eleven. The checks again come first. Unlike ShowMenuMapBottom,
// the old panel is told to close and its object stays active.
void MenuManager::ShowMenuStory() {
    if (disabledObjects.size() <= kStoryEntry) return;
    GameObject* entry = disabledObjects[kStoryEntry].Get();
    Menu* next = entry ? entry->GetComponent<Menu>() : nullptr;
    if (!next) return;
    if (Menu* current = CurrentMenu.Get()) current->SetIsOpen(false);
    CurrentMenu.Reset(next);
    entry->SetActive(true);
}

// Pressing A opens A and remembers it. Pressing B then closes A, opens B and remembers B. Pressing
// B again closes it and leaves openObject empty.
void MenuManager::PlayOpenAnimation(engine::Animator* controller) {
    if (!controller) return;
    if (!controller->gameObject().ActiveSelf()) controller->gameObject().SetActive(true);
    if (controller == openObject.Get()) {
        PlayStopAnimation(controller);
        return;
    }
    // PlayStopAnimation empties openObject, so the new controller may be remembered only after
    // this call.
    if (engine::Animator* open = openObject.Get()) PlayStopAnimation(open);
    Menu::SetIsOpen(*controller, true);
    openObject.Reset(controller);
}

// Forgets the open element, then closes the given one. The toggle in PlayOpenAnimation depends on
// openObject being empty afterwards; otherwise the next press would close instead of open.
void MenuManager::PlayStopAnimation(engine::Animator* controller) {
    openObject.Reset();
    if (controller) Menu::SetIsOpen(*controller, false);
}

// Despite the parameter's name, the string is used as a trigger on menuAnimator, not as a state to
// play.
void MenuManager::PlayAnimation(std::string stateName) {
    if (engine::Animator* animator = menuAnimator.Get()) animator->SetTrigger(stateName);
}

void MenuManager::EnableObject(GameObject* object) {
    if (object && !object->ActiveSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(GameObject* object) {
    if (object && object->ActiveSelf()) object->SetActive(false);
}

// An empty name is logged and dropped before any loading starts. LoadSceneAsync has the same guard
// and differs in the load mode.
void MenuManager::LoadScene(std::string levelName) {
    if (levelName.empty()) {
        engine::Log("Can't load scene: Level name to set");
        return;
    }
    LoadSceneCaught(levelName, LoadMode::Now);
}

void MenuManager::LoadSceneAsync(std::string levelName) {
    if (levelName.empty()) {
        engine::Log("Can't load scene: Level name to set");
        return;
    }
    LoadSceneCaught(levelName, LoadMode::InBackground);
}

void MenuManager::ShowMessage(std::string message) { engine::Log(message); }

// Runs after the delay set in ShowMenu. By then the holder may be absent, in which case the hint
// is dropped; the background is searched for below the holder.
void MenuManager::SenseiExplane() {
    GameObject* holder = FindByPath(kHintHolder);
    if (!holder) return;
    if (auto* animation = holder->GetComponent<engine::Animation>()) animation->Play();
    if (GameObject* background = holder->Find("BlackBackground")) background->SetActive(true);
}

void MenuManager::SecurityCheckSlowTimeScreen() {
    engine::Log("MenuManager: SecurityCheckSlowTimeScreen");
    // Requested before the panel is looked up, so the banner does not depend on the panel being
    // found.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    GameObject* screen = gameObject().Find(kSlowTimeScreen);
    Menu* panel = screen ? screen->GetComponent<Menu>() : nullptr;
    if (!panel) return;
    // First repair: the object was switched off after ShowMenu opened it, so it is activated and
    // opened again.
    if (!screen->ActiveSelf()) {
        engine::Log("MenuManager: setActive");
        screen->SetActive(true);
        panel->SetIsOpen(true);
    }
    engine::CanvasGroup* group = panel->_cancvasGroup.Get();
    engine::Animator* animator = panel->_animtor.Get();
    // Second repair: the object is active but still partly transparent. An alpha of 0.4 gets the
    // open state played directly, an alpha of 1 is left alone.
    if (group && animator && group->alpha < 1.0f) {
        engine::Log("MenuManager: SlowTimeScreen");
        animator->Play(kOpenState.Str(), 0, 0);
    }
}

// In the main scene the answer depends on popupType; in the tutorial a back press quits at once.
// Other scenes get no reaction from this component.
void MenuManager::Update() {
    if (!engine::Input::BackPressed()) return;
    if (InScene(kMainScene))
        BackInMainScene();
    else if (InScene(kTutorialLevel))
        Quit(false);
}

// Goes back one level per press. With the shop's explanation open, the first press hides it and
// sets 2, the second shows the main menu and sets 1, and the third quits.
void MenuManager::BackInMainScene() {
    switch (popupType) {
        case kMainMenuShown: Quit(true); break;
        case kPanelShown: {
            if (Menu* current = CurrentMenu.Get()) engine::Log("MenuManager: ", current->gameObject().Name());
            // If the main menu is not found, ShowMenu gets null: the current panel closes and
            // popupType stays at 2.
            GameObject* main = gameObject().Find(kMainMenu);
            ShowMenu(main ? main->GetComponent<Menu>() : nullptr);
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
            break;
        }
        case kExplanationShown:
            if (GameObject* shop = gameObject().Find(kShopMenu)) shop->SendMessage(kHideExplanationPopUp.Str());
            // The shop stays open under its popup, so the next back returns to the main menu.
            popupType = kPanelShown;
            break;
        // An unknown value costs one press: it is set back to the main menu's value, and the
        // following press quits.
        default:
            engine::Log("MenuManager: Undefined Popup type");
            popupType = kMainMenuShown;
            break;
    }
}

// The main scene takes down its adverts and its own object first; the tutorial goes straight to
// the platform. After Destroy no member of this object is used, and new code here should keep to
// that.
void MenuManager::Quit(bool mainScene) {
    engine::Log("MenuManager: Quit");
    StopAllRoutines();
    if (mainScene) {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->DestroyBanner();
            ads->DestroyInterstitial();
            ads->DestroyRewardedVideo();
        }
        engine::Destroy(&gameObject());
    }
    engine::Platform::Current().Quit();
}

// An object without a Menu counts as null, and ShowMenu then still closes the current panel.
// CloseMenuOf does nothing in that case.
void MenuManager::ShowMenuOf(GameObject* panel) { ShowMenu(panel ? panel->GetComponent<Menu>() : nullptr); }

void MenuManager::CloseMenuOf(GameObject* panel) { CloseMenu(panel ? panel->GetComponent<Menu>() : nullptr); }

void MenuManager::PlayOpenAnimationOf(GameObject* holder) {
    PlayOpenAnimation(holder ? holder->GetComponent<engine::Animator>() : nullptr);
}

void MenuManager::PlayStopAnimationOf(GameObject* holder) {
    PlayStopAnimation(holder ? holder->GetComponent<engine::Animator>() : nullptr);
}

}  // namespace mokiri
