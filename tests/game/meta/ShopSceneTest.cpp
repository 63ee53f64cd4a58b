// The hangar in the shipped main scene, pressed as a finger presses it: the main menu's button
// and count, the rows, the explanation popup and the back key, the scroll buttons and the
// free-stars and exit panels.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/meta/Menu.h"
#include "game/meta/MenuManager.h"
#include "game/meta/Shop.h"
#include "tests/game/menus/MetaFixture.h"

namespace {

using engine::GameObject;
using mokiri::MenuManager;
using mokiri::Shop;

struct MainScene : metatest::MetaFixture {
    static constexpr float kWidth = 540, kHeight = 960;

    explicit MainScene(int stars) : MetaFixture("Boot") {
        engine.input.SetScreenSize({kWidth, kHeight});
        const std::array<int, mokiri::profile::kLevelFields> levels{};
        prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
        const int values[] = {stars, 0, 0, 0, 0, 0};
        prefs->SetString(mokiri::keys::kStarsAndWeapons,
                         mokiri::profile::Encode(values, mokiri::profile::kStarsAddends));
        engine::SceneManager::LoadScene("MainScene");
        Frames(3);
    }

    /// A press and release on the centre of the named object, a frame apart.
    void Press(const std::string& name) {
        GameObject* target = engine::FindObject(name);
        ASSERT_NE(target, nullptr) << name;
        const std::optional<engine::Vec2> at = ui.ScreenCenter(*target);
        ASSERT_TRUE(at.has_value()) << name << " is not on an active canvas";
        engine.input.Feed({engine::InputEvent::Kind::Down, *at});
        Frames(1);
        engine.input.Feed({engine::InputEvent::Kind::Up, *at});
        Frames(30);
    }
    void Back() {
        engine.input.Feed({engine::InputEvent::Kind::Back, {}});
        Frames(30);
    }
    std::string Current() const { return MenuManager::Instance()->CurrentMenu->gameObject().Name(); }
    std::string Text(std::string_view name) const {
        return engine::FindObject(name)->GetComponent<engine::Text>()->GetText();
    }
    Shop* TheShop() const { return engine::FindObject("ShopMenu")->GetComponent<Shop>(); }

    engine::HeadlessBackend backend;
    engine::RenderSystem render{engine, backend, metatest::ContentRoot()};
    engine::UiSystem ui{engine, &render};
};

}  // namespace

TEST(ShopScene, TheMainMenuCountsWhatIsAffordableAndTheHangarSellsItByPress) {
    MainScene f(450);
    EXPECT_EQ(f.Text("AvailablePurchases"), "9");  // all first levels but the bomb, tesla and laser
    EXPECT_TRUE(
        engine::FindObject("ButtonShop")->Find("AnimationHolder")->GetComponent<engine::Animation>()->IsPlaying());

    f.Press("ButtonShop");
    ASSERT_EQ(f.Current(), "ShopMenu");
    EXPECT_EQ(f.Text("StarsNumberShopText"), "450");

    // The first visit after the tutorial shows the hangar's hint over it; a press puts it away.
    f.Frames(30);
    GameObject* hint = engine::FindObject("BlackBackground");
    ASSERT_NE(hint, nullptr);
    f.Press("BlackBackground");
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(f.prefs->GetInt(mokiri::keys::kTutorialCompleted), 2);

    f.Press("UpgradeHealthButton");
    EXPECT_EQ(f.TheShop()->currentStateHealth, 1);
    EXPECT_EQ(Shop::stars, 250);

    f.Press("UpgradeArmorButton");  // explained first
    EXPECT_EQ(MenuManager::popupType, MenuManager::kExplanationShown);
    f.Press("UpgradeArmorButton");  // under the popup: not reached
    EXPECT_EQ(f.TheShop()->currentStateArmor, 0);
    f.Back();  // only the popup closes
    EXPECT_EQ(MenuManager::popupType, MenuManager::kPanelShown);
    EXPECT_EQ(f.Current(), "ShopMenu");
    f.Press("UpgradeArmorButton");
    f.Press("BuyButton");
    EXPECT_EQ(f.TheShop()->currentStateArmor, 1);
    EXPECT_EQ(Shop::stars, 50);

    auto* bar = engine::FindObject("Scrollbar")->GetComponent<engine::Scrollbar>();
    const float top = bar->Value();
    f.Press("ScrollDownButton");
    EXPECT_LT(bar->Value(), top);
    f.Press("ScrollUpButton");
    EXPECT_FLOAT_EQ(bar->Value(), top);

    f.Press("BackButton");
    EXPECT_EQ(f.Current(), "MainMenu");
    EXPECT_EQ(f.Text("AvailablePurchases"), "0") << "the count follows the stars left";
    EXPECT_FALSE(
        engine::FindObject("ButtonShop")->Find("AnimationHolder")->GetComponent<engine::Animation>()->IsPlaying());
}

TEST(ShopScene, TheFreeStarsPanelShowsTheStarsAndTheExitPanelQuits) {
    MainScene f(1234);
    f.Press("ButtonFreeCoins");
    EXPECT_EQ(f.Current(), "FreeCoinsMenu");
    EXPECT_EQ(f.Text("StarsNumberFreeCoinsText"), "1234");
    f.Back();
    EXPECT_EQ(f.Current(), "MainMenu");
    f.Press("ButtonExit");
    EXPECT_EQ(f.device.quitRequests, 1);
}
