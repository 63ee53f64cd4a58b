// The panel switcher: which panel is current, the click rule, the main scene's menu states and
// its back key, scene loads asked for by buttons, pop-out elements and the slow-time safeguard.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/level/LevelGenerator.h"
#include "game/meta/Menu.h"
#include "game/meta/MenuManager.h"
#include "game/meta/PopUpHandler.h"
#include "game/services/AdsManager.h"
#include "tests/game/menus/MetaFixture.h"

using mokiri::Menu;
using mokiri::MenuManager;

namespace {

// Stands in for the shop on "ShopMenu": it only notes that its explanation popup was closed.
struct ShopDouble : engine::Component {
    int hidden = 0;
    void HideExplanationPopUp() { ++hidden; }
};
// Registers the type before main runs, as a side effect of initialising this constant. The
// operation is registered by name, so code that does not know this test type can still reach it.
const engine::Register<ShopDouble> kShopDouble =
    engine::Register<ShopDouble>("TestShopDouble").Op("HideExplanationPopUp", &ShopDouble::HideExplanationPopUp);

// A "Canvas" with its manager and panels driven by the shared panel controller.
struct MenuFixture : metatest::MetaFixture {
    // The scene name matters because the manager starts differently in the main scene, the
    // tutorial and a stage. No frame is run here, so a test can still add panels, store
    // preferences or set the checkpoint flag before the manager starts on its first Frames call.
    explicit MenuFixture(const std::string& scene = "MainScene") : MetaFixture(scene) {
        Add("Managers")->AddComponent<mokiri::AdsManager>();
        canvas = Add("Canvas");
        manager = canvas->AddComponent<MenuManager>();
        mainMenu = Panel("MainMenu");
        shop = Panel("ShopMenu");
        shopDouble = shop->gameObject().AddComponent<ShopDouble>();
        // Set before the first frame, since the manager opens this panel when it starts in the
        // main scene.
        manager->CurrentMenu.Reset(mainMenu);
    }

    // Animator and CanvasGroup are on the object before Menu is added, because Menu works through
    // both. The object's name matters as well: ShowMenu picks the menu state by it.
    Menu* Panel(const std::string& name) {
        engine::GameObject* object = Add(name, canvas);
        object->AddComponent<engine::Animator>()->controller = "Menus/Panel";
        object->AddComponent<engine::CanvasGroup>();
        return object->AddComponent<Menu>();
    }
    void Back() {
        // The event is just queued here; the frame that follows lets the manager act on it.
        engine.input.Feed({engine::InputEvent::Kind::Back, {}});
        Frames(1);
    }

    engine::GameObject* canvas = nullptr;
    // Not an owning pointer. Once the back key has quit from the main menu the manager is
    // destroyed, and this must not be used any more.
    MenuManager* manager = nullptr;
    Menu* mainMenu = nullptr;
    Menu* shop = nullptr;
    ShopDouble* shopDouble = nullptr;
};

std::string StoredStars(int stars, int bestScore) {
    // Stars come first and the best score second; the remaining values stay zero. The text has to
    // be encoded with the stars' addends to be readable as a stored profile.
    const int values[] = {stars, bestScore, 0, 0, 0, 0};
    return mokiri::profile::Encode(values, mokiri::profile::kStarsAddends);
}

}  // namespace

TEST(MenuManager, ShowMenuClosesTheCurrentPanelOpensTheNewOneAndSetsTheStateByName) {
    struct Case {
        const char* panel;
        int popupTypeBefore;
        bool click;
        int popupTypeAfter;
    };
    // The main menu, the pause menu and the slow-time screen give state 1, and the shop, free
    // coins and settings give 2. EmptyMenu leaves the state as it was. EmptyMenu and
    // SlowTimeScreen make no click, and neither does the main menu when the state is already 1.
    const Case cases[] = {
        {"MainMenu", 1, false, 1},       {"MainMenu", 2, true, 1},     {"EmptyMenu", 2, false, 2},
        {"SlowTimeScreen", 2, false, 1}, {"pauseMenu", 1, true, 1},    {"ShopMenu", 1, true, 2},
        {"FreeCoinsMenu", 1, true, 2},   {"SettingsMenu", 3, true, 2},
    };
    for (const Case& c : cases) {
        MenuFixture f;
        f.Frames(1);
        // The fixture already has panels with these two names, so they are reused and no second
        // object of the same name is made.
        Menu* next = std::string_view(c.panel) == "MainMenu"   ? f.mainMenu
                     : std::string_view(c.panel) == "ShopMenu" ? f.shop
                                                               : f.Panel(c.panel);
        // The panel shown beforehand must differ from the one under test, or its closing could not
        // be seen.
        Menu* before = std::string_view(c.panel) == "ShopMenu" ? f.mainMenu : f.shop;
        f.manager->ShowMenu(before);
        next->gameObject().SetActive(false);
        // Has to come after the preparing ShowMenu, which sets the state itself. The sound record
        // is cleared at the same point so that its click is not counted either.
        MenuManager::popupType = c.popupTypeBefore;
        mokiri::SoundManager::ClearRecord();

        f.manager->ShowMenu(next);
        EXPECT_FALSE(before->IsOpen()) << c.panel;
        EXPECT_TRUE(next->IsOpen()) << c.panel;
        EXPECT_TRUE(next->gameObject().ActiveSelf()) << c.panel;
        EXPECT_EQ(f.manager->CurrentMenu.Get(), next) << c.panel;
        EXPECT_EQ(f.Cues("Play_ButtonClick"), c.click ? 1 : 0) << c.panel;
        EXPECT_EQ(MenuManager::popupType, c.popupTypeAfter) << c.panel;
    }
}

TEST(MenuManager, TheMainSceneStartsOnTheMainMenuSilentlyAndShowsOnlyABestScoreAboveZero) {
    struct Case {
        bool stored;
        int bestScore;
        bool shown;
    };
    for (const Case& c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 1234, true}}) {
        MenuFixture f;
        engine::GameObject* best = f.Add("BestScore", &f.mainMenu->gameObject());
        auto* text = f.Add("BestScoreText", best)->AddComponent<engine::Text>();
        // Stored before the first frame, because the manager reads the score when it starts. The
        // case without a stored value covers a new profile.
        if (c.stored) f.prefs->SetString(mokiri::keys::kStarsAndWeapons, StoredStars(500, c.bestScore));
        f.Frames(1);
        EXPECT_EQ(best->ActiveSelf(), c.shown) << c.bestScore;
        // When the score is hidden the text stays empty; no "0" is written to it.
        EXPECT_EQ(text->GetText(), c.shown ? "1234" : "") << c.bestScore;
        EXPECT_TRUE(f.mainMenu->IsOpen());
        EXPECT_EQ(f.Cues("Play_ButtonClick"), 0);
        EXPECT_FALSE(mokiri::PopUpHandler::gameStarted);
    }
}

TEST(MenuManager, AGameplaySceneReachedByAStageClearFliesOnWithTheEmptyPanel) {
    for (bool checkpoint : {false, true}) {
        MenuFixture f("Woods");
        // With the flag false the stage was reached by clearing the one before, so the game counts
        // as started and EmptyMenu replaces the pause panel. With it true the flight has not
        // started and the assigned panel stays.
        mokiri::LevelGenerator::checkpoint = checkpoint;
        Menu* pause = f.Panel("pauseMenu");
        Menu* empty = f.Panel("EmptyMenu");
        f.manager->CurrentMenu.Reset(pause);
        f.manager->EmptyMenu.Reset(empty);
        f.Frames(1);
        EXPECT_EQ(mokiri::PopUpHandler::gameStarted, !checkpoint);
        EXPECT_EQ(f.manager->CurrentMenu.Get(), checkpoint ? pause : empty);
    }
}

TEST(MenuManager, TheBackKeyInTheMainSceneFollowsTheMenuState) {
    {  // the main menu: adverts removed, the manager gone, the application quits
        MenuFixture f;
        f.Frames(1);
        f.Back();
        EXPECT_EQ(f.device.quitRequests, 1);
        EXPECT_TRUE(f.Logged("MenuManager: Quit"));
        const std::vector<std::string> lines = engine::Logger::Get().Lines();
        // Gives the position of a log line, or the number of lines when it is absent. The last
        // comparison below shows that the third line was found, and the strict order then proves
        // that the other two were found as well.
        const auto at = [&](std::string_view line) {
            return std::find(lines.begin(), lines.end(), line) - lines.begin();
        };
        EXPECT_LT(at("AdsManager: DestroyBanner"), at("AdsManager: DestroyInterstitial"));
        EXPECT_LT(at("AdsManager: DestroyInterstitial"), at("AdsManager: DestroyRewardedVideo"));
        EXPECT_LT(at("AdsManager: DestroyRewardedVideo"), static_cast<std::ptrdiff_t>(lines.size()));
        // The manager's removal is checked one frame later, when its destruction has been carried
        // out.
        f.Frames(1);
        EXPECT_EQ(MenuManager::Instance(), nullptr);
    }
    {  // another panel: back to the main menu with a click, then an interstitial
        MenuFixture f;
        f.Frames(1);
        f.manager->ShowMenu(f.shop);
        // Forgets the click made by opening the shop, so the one counted below belongs to the back
        // key.
        mokiri::SoundManager::ClearRecord();
        f.Back();
        EXPECT_EQ(f.manager->CurrentMenu.Get(), f.mainMenu);
        EXPECT_TRUE(f.mainMenu->IsOpen());
        EXPECT_FALSE(f.shop->IsOpen());
        EXPECT_EQ(f.Cues("Play_ButtonClick"), 1);
        EXPECT_TRUE(f.Logged("MenuManager: ShopMenu"));
        EXPECT_TRUE(f.Logged("AdsManager: ShowInterstitialAd"));
        EXPECT_EQ(MenuManager::popupType, 1);
        EXPECT_EQ(f.device.quitRequests, 0);
    }
    {  // the shop's explanation popup: only it closes, and the next back leaves the shop
        MenuFixture f;
        f.Frames(1);
        f.manager->ShowMenu(f.shop);
        // State 3 stands for the open explanation popup and is set by hand, since ShowMenu leaves
        // the shop at 2. The first back lowers it to 2 and the second then leaves the shop as in
        // the block above.
        MenuManager::popupType = 3;
        f.Back();
        EXPECT_EQ(f.shopDouble->hidden, 1);
        EXPECT_EQ(MenuManager::popupType, 2);
        EXPECT_EQ(f.manager->CurrentMenu.Get(), f.shop);
        f.Back();
        EXPECT_EQ(f.manager->CurrentMenu.Get(), f.mainMenu);
        EXPECT_EQ(f.device.quitRequests, 0);
    }
    {  // a state the table does not know goes back to the main menu's
        MenuFixture f;
        f.Frames(1);
        MenuManager::popupType = 7;
        f.Back();
        EXPECT_TRUE(f.Logged("MenuManager: Undefined Popup type"));
        // The unknown state is only put right by this key press; the application does not quit in
        // the same step.
        EXPECT_EQ(MenuManager::popupType, 1);
        EXPECT_EQ(f.device.quitRequests, 0);
    }
}

TEST(MenuManager, TheBackKeyQuitsTheTutorialAndIsLeftToThePopupsInAFlight) {
    MenuFixture tutorial("TutorialLevel");
    tutorial.Frames(1);
    tutorial.Back();
    EXPECT_EQ(tutorial.device.quitRequests, 1);
    // Unlike the main menu, the tutorial quits without taking the adverts down first.
    EXPECT_FALSE(tutorial.Logged("AdsManager: DestroyBanner"));

    MenuFixture flight("Woods");
    // Keeps the manager from starting the flight by itself when it starts in this stage.
    mokiri::LevelGenerator::checkpoint = true;
    flight.Frames(1);
    flight.Back();
    EXPECT_EQ(flight.device.quitRequests, 0);
}

TEST(MenuManager, AFailedLoadIsLoggedAndTheSceneStays) {
    MenuFixture f;
    f.Frames(1);
    // An empty name is turned down by both calls with the same message, hence the count of two.
    f.manager->LoadScene("");
    f.manager->LoadSceneAsync("");
    const auto lines = engine::Logger::Get().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Can't load scene: Level name to set"), 2);

    // Three ways to ask for a scene that does not exist: the manager's direct and asynchronous
    // loads and a panel's own load. Each has to log one failure.
    f.manager->LoadScene("NoSuchScene");
    f.manager->LoadSceneAsync("NoSuchScene");
    f.mainMenu->LoadScene("NoSuchScene");
    f.Frames(2);
    int failures = 0;
    // Matches the start of the line and the scene name but not the words between. The two messages
    // for the empty name do not contain "NoSuchScene" and are not counted.
    for (const std::string& line : engine::Logger::Get().Lines())
        failures += line.starts_with("Can't load scene: ") && line.find("NoSuchScene") != std::string::npos;
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainScene");
    EXPECT_EQ(MenuManager::Instance(), f.manager);
}

TEST(MenuManager, APopOutButtonTogglesItsElementAndClosesTheOneOpenBefore) {
    MenuFixture f;
    f.Frames(1);
    auto popOut = [&](const char* name) {
        engine::GameObject* o = f.Add(name, f.canvas);
        auto* animator = o->AddComponent<engine::Animator>();
        animator->controller = "Menus/Panel";
        return animator;
    };
    engine::Animator* first = popOut("Settings");
    engine::Animator* second = popOut("Credits");
    // Starts inactive to show that opening an element also activates its object.
    first->gameObject().SetActive(false);

    f.manager->PlayOpenAnimation(first);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_TRUE(first->GetBool("IsOpen"));
    f.manager->PlayOpenAnimation(second);
    EXPECT_FALSE(first->GetBool("IsOpen"));
    EXPECT_TRUE(second->GetBool("IsOpen"));
    EXPECT_EQ(f.manager->openObject.Get(), second);
    // A second press on the open element closes it and clears openObject. Without the clearing,
    // the next press could not count as a fresh opening.
    f.manager->PlayOpenAnimation(second);
    EXPECT_FALSE(second->GetBool("IsOpen"));
    EXPECT_EQ(f.manager->openObject.Get(), nullptr);
    f.manager->PlayOpenAnimation(second);
    EXPECT_TRUE(second->GetBool("IsOpen"));
}

TEST(MenuManager, TheSlowTimeScreenIsMadeVisibleShortlyAfterItWasShown) {
    MenuFixture f("Woods");
    mokiri::LevelGenerator::checkpoint = true;
    Menu* slowTime = f.Panel("SlowTimeScreen");
    f.Frames(1);
    f.manager->ShowMenu(slowTime);
    // Something hides it again before the check, and its fade has not come up.
    slowTime->gameObject().SetActive(false);
    // Lowered by hand to look like a fade that stalled, so the check has something to put right.
    slowTime->_cancvasGroup->alpha = 0.3f;
    // Two frames are about 0.033 s at 60 frames a second, too early for the check. The four below
    // make six, or 0.1 s, which is past its 0.08 s delay.
    f.Frames(2);
    EXPECT_FALSE(f.Logged("MenuManager: SecurityCheckSlowTimeScreen"));
    f.Frames(4);  // 0.08 s after the panel was shown
    EXPECT_TRUE(f.Logged("AdsManager: ShowBanner"));
    EXPECT_TRUE(slowTime->gameObject().ActiveSelf());
    EXPECT_TRUE(slowTime->IsOpen());
    EXPECT_TRUE(f.Logged("MenuManager: setActive"));
    EXPECT_EQ(slowTime->_animtor->CurrentStateName(), "Open");
}

TEST(MenuManager, TheShopShowsTheTutorialHintOnlyOnItsFirstVisitAfterTheTutorial) {
    MenuFixture f;
    // The value 1 marks a finished tutorial whose hint has not been shown. Opening the shop raises
    // it to 2 at once, before the hint itself appears.
    f.prefs->SetInt(mokiri::keys::kTutorialCompleted, 1);
    // The names and nesting have to be kept, since the hint's background is found through them
    // below the shop panel.
    engine::GameObject* holder = f.Add("AnimationHolder", f.Add("BossHealthArmorScoreHolder", &f.shop->gameObject()));
    engine::GameObject* background = f.Add("BlackBackground", holder);
    background->SetActive(false);
    f.Frames(1);
    f.manager->ShowMenu(f.shop);
    EXPECT_EQ(f.prefs->GetInt(mokiri::keys::kTutorialCompleted), 2);
    // Twenty frames are about 0.33 s at 60 frames a second, short of the half-second delay; with
    // the fifteen below it is about 0.58 s.
    f.Frames(20);
    EXPECT_FALSE(background->ActiveSelf());
    f.Frames(15);  // 0.5 s after the shop opened
    EXPECT_TRUE(background->ActiveSelf());

    // Hidden by hand so that a second showing would be noticed. The 40 frames after the next visit
    // run past the delay, and the stored 2 keeps the hint away.
    background->SetActive(false);
    f.manager->ShowMenu(f.mainMenu);
    f.manager->ShowMenu(f.shop);
    f.Frames(40);
    EXPECT_FALSE(background->ActiveSelf());
}
