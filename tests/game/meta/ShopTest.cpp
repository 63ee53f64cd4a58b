// The hangar on its shipped panel: a fresh profile, prices and colours, the explanation popup
// that comes before the first purchase of an upgrade, the top level, the saved profile with its
// plain copies and level records, the showroom, and a damaged store.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Spawn.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/meta/MenuManager.h"
#include "game/meta/Shop.h"
#include "game/meta/ShopNotificationClass.h"
#include "tests/game/menus/MetaFixture.h"

namespace {

using engine::GameObject;
using mokiri::Shop;
using mokiri::Upgrade;
using Levels = std::array<int, mokiri::profile::kLevelFields>;  // in the stored order

// One flag per upgrade, twelve in all, each closed by a '#'. Entry 1 is Armor's: buying it from
// the popup turns "0#0#0#..." into "0#1#0#...".
constexpr const char* kAllExplained = "1#1#1#1#1#1#1#1#1#1#1#1#";
constexpr const char* kNoneExplained = "0#0#0#0#0#0#0#0#0#0#0#0#";

// An aggregate filled by position, here and in WithStars, so the order of the fields matters.
struct Profile {
    Levels levels{};
    int stars = 0, highScore = 0;
    const char* flags = kAllExplained;  // null: no flags stored
};

// The shipped hangar panel under a canvas, over a store that holds `profile` (or nothing).
struct Hangar : metatest::MetaFixture {
    // The store is filled before the panel is spawned, because the tests expect the shop to come
    // up with these values already read. Without a profile nothing is written, and the shop meets
    // an empty store.
    explicit Hangar(std::optional<Profile> profile = std::nullopt) : MetaFixture("MainScene") {
        AddSource(mokiri::Source::upgradePlane, "upgradePlane");
        AddSource(mokiri::Source::notEnoughStars, "notEnoughStars");
        if (profile) {
            prefs->SetString(mokiri::keys::kLevels,
                             mokiri::profile::Encode(profile->levels, mokiri::profile::kLevelAddends));
            // Six numbers in the stored order: stars first, best score second, the other four
            // zero. StoredStars() returns them in the same order.
            const int stars[] = {profile->stars, profile->highScore, 0, 0, 0, 0};
            prefs->SetString(mokiri::keys::kStarsAndWeapons,
                             mokiri::profile::Encode(stars, mokiri::profile::kStarsAddends));
            if (profile->flags) prefs->SetString(mokiri::keys::kUpgradesStatesInfo, profile->flags);
        }
        canvas = Add("Canvas");
        engine::Spawn("Menus/ShopParticles");
        panel = engine::Spawn("Menus/ShopMenu", canvas);
        // Stays null when the panel could not be spawned, which the first test asserts on. The
        // lookups below go through `panel` and need it to exist.
        shop = panel ? panel->GetComponent<Shop>() : nullptr;
        Frames(1);
    }

    // Hangs a source under the sound manager's object and puts it in the slot numbered by the enum
    // value. Both sources share one clip, so the tests tell them apart by cue name and not by
    // clip.
    void AddSource(mokiri::Source s, const std::string& name) {
        auto* source = Add(name, &sounds->gameObject())->AddComponent<engine::AudioSource>();
        source->SetClip("ButtonClick");
        sounds->sources[static_cast<int>(s)].Reset(source);
    }
    GameObject* Named(std::string_view name) const { return panel->FindDeep(name); }
    // "Armor" gives "UpgradeArmorHolder", and BuyButton looks for "UpgradeArmorButton" inside it.
    // The row names must therefore match the panel's objects letter for letter.
    GameObject* Row(std::string_view name) const { return Named("Upgrade" + std::string(name) + "Holder"); }
    std::string Text(GameObject* o) const { return o->GetComponent<engine::Text>()->GetText(); }
    std::string Price(std::string_view row) const { return Text(Row(row)->Find("HeaderAndScaleHolder/Price")); }
    engine::Button* BuyButton(std::string_view row) const {
        return Row(row)->Find("Upgrade" + std::string(row) + "Button")->GetComponent<engine::Button>();
    }
    engine::Color ButtonTint(std::string_view row) const {
        return BuyButton(row)->gameObject().GetComponent<engine::Image>()->color;
    }
    engine::Color PlusTint(std::string_view row) const {
        return BuyButton(row)->gameObject().Find("BuyPlus")->GetComponent<engine::Image>()->color;
    }
    engine::Color PlateTint(std::string_view row) const {
        return Row(row)->Find("UpgradeNameHolder")->GetComponent<engine::Image>()->color;
    }
    // Counts the active children of the row's state bar. One pip stands for one level, so a full
    // row shows ten.
    int PipsShown(std::string_view row) const {
        GameObject* pips = Row(row)->Find("HeaderAndScaleHolder/State");
        int shown = 0;
        for (std::size_t i = 0; i < pips->ChildCount(); ++i) shown += pips->Child(i)->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Whether the row carries the mark of an upgrade not yet explained. The index is the row's
    // place in the hangar (shopIndex), not its Upgrade value, and the mark is found by child
    // order, so reordering the panel's children breaks this lookup.
    bool Marked(int index) const { return Named("ScollingHolder")->Child(index)->Child(1)->Child(1)->ActiveSelf(); }
    // Decodes straight from the store, past the shop, so a test sees what was really saved. The
    // addends must be the ones the string was encoded with.
    std::vector<int> Stored(std::string_view key, std::span<const int> addends) const {
        return mokiri::profile::Decode(prefs->GetString(key), addends).values;
    }
    std::vector<int> StoredLevels() const { return Stored(mokiri::keys::kLevels, mokiri::profile::kLevelAddends); }
    std::vector<int> StoredStars() const {
        return Stored(mokiri::keys::kStarsAndWeapons, mokiri::profile::kStarsAddends);
    }
    engine::CanvasGroup* Popup() const {
        return Named("ExplanationPopUp")->Find("AnimationHolder")->GetComponent<engine::CanvasGroup>();
    }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Shop* shop = nullptr;
};

// An Upgrade's value is its index in the stored levels, which differs from the row order that
// Marked() and the explanation flags use.
constexpr std::size_t At(Upgrade u) { return static_cast<std::size_t>(u); }

// Flags default to all explained, so that a tap buys at once; a test of the popup has to pass
// other flags. The best score is 0.
Profile WithStars(int stars, Levels levels = {}, const char* flags = kAllExplained) {
    return {levels, stars, 0, flags};
}

}  // namespace

TEST(Shop, AFreshProfileStartsEmptyGreyAndIsWrittenAtOnce) {
    Hangar f;
    ASSERT_NE(f.shop, nullptr);
    EXPECT_EQ(Shop::stars, 0);
    EXPECT_EQ(mokiri::ShopNotificationClass::numberNotification, 0);
    EXPECT_EQ(f.prefs->GetInt(mokiri::keys::kTutorialCompleted), 1);
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kUpgradesStatesInfo), kNoneExplained);
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kLevels),
              mokiri::profile::Encode(Levels{}, mokiri::profile::kLevelAddends));
    EXPECT_EQ(f.StoredStars(), std::vector<int>(6, 0));
    // HasKey tells a written zero from a key that is absent: the plain copies must exist before
    // anything has been bought.
    EXPECT_TRUE(f.prefs->HasKey("HealthLvl"));
    EXPECT_TRUE(f.prefs->HasKey("HighScore"));
    for (const mokiri::UpgradeRow& row : mokiri::kUpgrades) {
        SCOPED_TRACE(row.objectName);
        // Every row is at level 0 here, so the price shown is the one for reaching level 1.
        EXPECT_EQ(f.Price(row.objectName), std::to_string(row.prices[0]));
        EXPECT_EQ(f.ButtonTint(row.objectName), Shop::Grey);
        EXPECT_EQ(f.PlusTint(row.objectName), Shop::Grey);
        EXPECT_EQ(f.PlateTint(row.objectName), engine::Color::White());
        EXPECT_EQ(f.PipsShown(row.objectName), 0);
        EXPECT_TRUE(f.BuyButton(row.objectName)->IsInteractable());
        EXPECT_EQ(f.Marked(row.shopIndex), row.shopIndex > 0) << "health, never explained, is never new";
    }
    EXPECT_EQ(f.Text(f.Named("StarsNumberShopText")), "0");
    EXPECT_EQ(f.Cues("Play_MenuMusic"), 1);
}

// The first level of these three costs 150, so having exactly the price must count as enough.
// Buying one leaves 150 - 150 = 0 and has to turn the other two grey as well.
TEST(Shop, ExactlyOneHundredFiftyStarsAffordThePowerUpsUntilOneIsBought) {
    Hangar f(WithStars(150));
    // The number counts the rows that can be bought right now: the three at 150 and no others.
    EXPECT_EQ(mokiri::ShopNotificationClass::numberNotification, 3);
    for (const char* row : {"Magnet", "Shield", "DoubleStars"}) {
        EXPECT_EQ(f.ButtonTint(row), Shop::Green) << row;
        EXPECT_EQ(f.PlusTint(row), Shop::Green) << row;
        EXPECT_EQ(f.PlateTint(row), Shop::Blue) << row;
    }
    EXPECT_EQ(f.ButtonTint("Health"), Shop::Grey);

    f.shop->UpgradeMagnet();
    EXPECT_EQ(Shop::stars, 0);
    EXPECT_EQ(f.shop->currentStateMagnet, 1);
    EXPECT_EQ(mokiri::ShopNotificationClass::numberNotification, 0);
    // Shield was not touched, so this holds only if a purchase repaints every row and not just the
    // one bought.
    EXPECT_EQ(f.ButtonTint("Shield"), Shop::Grey);
    EXPECT_EQ(f.Price("Magnet"), "300");
    EXPECT_EQ(f.PipsShown("Magnet"), 1);
    EXPECT_EQ(f.Text(f.Named("StarsNumberShopText")), "0");
    EXPECT_EQ(f.Cues("Play_UpgradePlane"), 1);
    EXPECT_EQ(f.StoredLevels()[At(Upgrade::Magnet)], 1);
    EXPECT_EQ(f.StoredStars()[0], 0);

    // Nothing left to pay with: refused, with the header's shake and its sound.
    f.shop->UpgradeShield();
    EXPECT_EQ(f.shop->currentStateShield, 0);
    EXPECT_EQ(f.Cues("Play_NotEnoughStars"), 1);
    EXPECT_EQ(f.Named("HeaderShop")->Find("AnimationHolder")->GetComponent<engine::Animator>()->CurrentStateName(),
              "HangarNoStars");
}

// Two steps lead to a first purchase: UpgradeArmor sees the flag at 0 and opens the popup, then
// BuyFromInfoScreen pays, sets the flag and closes it. Later taps go straight to the purchase.
TEST(Shop, TheFirstTapOnAnUpgradeExplainsItAndOnlyThePopupBuysIt) {
    {
        // The block destroys this hangar before the second one is built, so the two never exist
        // together.
        Hangar f(WithStars(5000, {}, kNoneExplained));
        f.shop->UpgradeArmor();
        // Gives the popup's animation time to finish; the alpha of 1 below is its end value.
        f.Frames(30);
        EXPECT_EQ(f.shop->currentStateArmor, 0) << "the first tap buys nothing, whatever the stars";
        EXPECT_EQ(Shop::stars, 5000);
        EXPECT_EQ(mokiri::MenuManager::popupType, mokiri::MenuManager::kExplanationShown);
        EXPECT_EQ(f.Text(f.Named("UpgradeTitleText")), "Armor");
        EXPECT_EQ(f.Text(f.Named("UpgradePriceText")), "200");
        // Compared with the sprite of the upgrade's own reference object, so the test does not
        // have to name the picture.
        EXPECT_EQ(f.Named("ExplanationImage")->GetComponent<engine::Image>()->sprite,
                  f.Named("ReferenceImageExplanationArmor")->GetComponent<engine::Image>()->sprite);
        EXPECT_FLOAT_EQ(f.Popup()->alpha, 1.0f);
        EXPECT_TRUE(f.Popup()->blocksRaycasts);

        f.shop->BuyFromInfoScreen();
        f.Frames(30);
        EXPECT_EQ(f.shop->currentStateArmor, 1);
        // 5000 - 200, the price the popup showed.
        EXPECT_EQ(Shop::stars, 4800);
        EXPECT_EQ(f.prefs->GetString(mokiri::keys::kUpgradesStatesInfo), "0#1#0#0#0#0#0#0#0#0#0#0#");
        EXPECT_FALSE(f.Marked(1));
        EXPECT_TRUE(f.Marked(2));
        EXPECT_EQ(mokiri::MenuManager::popupType, mokiri::MenuManager::kPanelShown);
        EXPECT_FLOAT_EQ(f.Popup()->alpha, 0.0f);
        EXPECT_FALSE(f.Popup()->blocksRaycasts) << "a closed popup lets presses through to the rows";

        f.shop->UpgradeArmor();
        EXPECT_EQ(f.shop->currentStateArmor, 2) << "explained once, bought directly after";
        EXPECT_EQ(mokiri::MenuManager::popupType, mokiri::MenuManager::kPanelShown);

        // Health never explains itself; the flags outlive the panel.
        f.shop->UpgradeHealth();
        // Its flag is still 0, yet the first tap buys, unlike every other row this test touches.
        EXPECT_EQ(f.shop->currentStateHealth, 1);
    }
    // With no stars at all, the marks can only come from the stored flags: entry 1 is set, entry
    // 11, the last, is not.
    Hangar again(WithStars(0, {}, "0#1#0#0#0#0#0#0#0#0#0#0#"));
    EXPECT_FALSE(again.Marked(1));
    EXPECT_TRUE(again.Marked(11));
}

// At 100 stars against a price of 600, nothing may change: not the level, not the stars, not the
// flag. The popup stays up until HideExplanationPopUp is called, so the player can still read it.
TEST(Shop, ThePopupRefusesWhatTheStarsDoNotPayAndStaysOpen) {
    Hangar f(WithStars(100, {}, kNoneExplained));
    f.shop->UpgradeBomb();  // 600
    f.shop->BuyFromInfoScreen();
    EXPECT_EQ(f.shop->currentStateBomb, 0);
    EXPECT_EQ(Shop::stars, 100);
    EXPECT_EQ(f.Cues("Play_NotEnoughStars"), 1);
    EXPECT_EQ(mokiri::MenuManager::popupType, mokiri::MenuManager::kExplanationShown);
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kUpgradesStatesInfo), kNoneExplained);
    f.shop->HideExplanationPopUp();
    EXPECT_EQ(mokiri::MenuManager::popupType, mokiri::MenuManager::kPanelShown);
}

TEST(Shop, TheTenthLevelReadsFullAndCanBeBoughtNoFurther) {
    {
        Levels levels{};
        levels[At(Upgrade::Armor)] = 9;
        Hangar f(WithStars(20000, levels));
        // All twelve rows can be paid for, Armor's last level included.
        EXPECT_EQ(mokiri::ShopNotificationClass::numberNotification, 12);
        f.shop->UpgradeArmor();
        EXPECT_EQ(f.shop->currentStateArmor, 10);
        // The step from level 9 to 10 costs 6500, which leaves 13500.
        EXPECT_EQ(Shop::stars, 20000 - 6500);
        EXPECT_EQ(f.Price("Armor"), "FULL");
        EXPECT_FALSE(f.BuyButton("Armor")->IsInteractable());
        EXPECT_EQ(f.ButtonTint("Armor"), Shop::Grey);
        EXPECT_EQ(f.PlateTint("Armor"), engine::Color::White());
        EXPECT_EQ(f.PipsShown("Armor"), 10);
        // Armor drops out because it is full, not for want of stars: 13500 still pays for each of
        // the other eleven.
        EXPECT_EQ(mokiri::ShopNotificationClass::numberNotification, 11);

        // The call skips the disabled button, so the method itself has to refuse a level above 10.
        // It does so with the same sound as a lack of stars.
        f.shop->UpgradeArmor();
        EXPECT_EQ(f.shop->currentStateArmor, 10);
        EXPECT_EQ(Shop::stars, 20000 - 6500);
        EXPECT_EQ(f.Cues("Play_NotEnoughStars"), 1);
    }
    // Reopened, the row is still full.
    Hangar again(WithStars(20000, [] {
        Levels l{};
        l[At(Upgrade::Armor)] = 10;
        return l;
    }()));
    EXPECT_EQ(again.Price("Armor"), "FULL");
    EXPECT_FALSE(again.BuyButton("Armor")->IsInteractable());
}

TEST(Shop, SavingWritesBothStringsThePlainCopiesAndEachLevelRecordOnce) {
    Levels levels{};
    levels[At(Upgrade::Shield)] = 2;
    levels[At(Upgrade::Magnet)] = 3;
    levels[At(Upgrade::WingGun)] = 2;
    // Built by hand because WithStars fixes the best score at 0, and this test needs one that
    // would be noticed if it were overwritten.
    Hangar f(Profile{levels, 5000, 777, kAllExplained});
    f.shop->UpgradeHealth();  // 200
    EXPECT_EQ(f.StoredStars(), (std::vector<int>{4800, 777, 0, 0, 0, 0})) << "the best score is kept as it was";
    EXPECT_EQ(f.prefs->GetInt("Stars"), 4800);
    // Comes to 24006, while the encoded string above keeps the real 777. Code that wants the best
    // score must read the string.
    EXPECT_EQ(f.prefs->GetInt("HighScore"), 5 * 4800 + 2 * 3) << "the plain copy is not the best score";
    EXPECT_EQ(f.prefs->GetInt("HealthLvl"), 1);
    EXPECT_EQ(f.prefs->GetInt("MagnetLvl"), 3);
    EXPECT_EQ(f.prefs->GetInt("WingGunLvl"), 2);
    EXPECT_EQ(f.prefs->GetInt("UpgradeLevel1"), 1);
    // Shield and WingGun were loaded at 2 and Magnet at 3, yet no record exists for level 2: a
    // record is written when a purchase reaches a level, not when a level is loaded.
    EXPECT_FALSE(f.prefs->HasKey("UpgradeLevel2"));

    f.shop->UpgradeWingGun();  // to 3: the first upgrade at level 3
    EXPECT_EQ(f.prefs->GetInt("UpgradeLevel3"), 3);
    f.prefs->SetInt("UpgradeLevel3", 99);  // a second upgrade at 3 must not write it again
    // Health goes from 1 to 2 and then to 3. The first step writes UpgradeLevel2; the second would
    // replace the 99 with a 3 if records were not kept.
    f.shop->UpgradeHealth();
    f.shop->UpgradeHealth();
    EXPECT_EQ(f.shop->currentStateHealth, 3);
    EXPECT_EQ(f.prefs->GetInt("UpgradeLevel3"), 99);
    EXPECT_EQ(f.prefs->GetInt("UpgradeLevel2"), 2);
    EXPECT_FALSE(f.prefs->HasKey("UpgradeLevel4"));

    // The stored order of the levels string is not the hangar's order.
    const std::vector<int> stored = f.StoredLevels();
    EXPECT_EQ(stored[At(Upgrade::Health)], 3);
    EXPECT_EQ(stored[At(Upgrade::WingGun)], 3);
    EXPECT_EQ(stored[At(Upgrade::Magnet)], 3);
    EXPECT_EQ(stored[At(Upgrade::Bomb)], 0);
}

// Each level is reached in two ways: bought step by step in one hangar, and loaded into a new
// hangar from the store. Both must give the same look, so a change to how a purchase updates the
// showroom has to be matched on loading.
TEST(Shop, TheShowroomShowsALevelTheSameWhetherJustBoughtOrLoaded) {
    // A null `picture` means the look is not one image: Armor shows as parts of the plane instead.
    struct Gun {
        Upgrade upgrade;
        const char* row;
        const char* picture;
        const char* particles;
    };
    const Gun guns[] = {{Upgrade::Armor, "Armor", nullptr, "ArmorParticles"},
                        {Upgrade::MainGun, "MainGun", "MainGun", "MainGunParticles"},
                        {Upgrade::WingGun, "WingGun", "WingGun", "WingGunParticles"},
                        {Upgrade::SideGun, "SideGun", "SideGun", "SideGunParticles"}};
    struct Look {
        std::string sprite;
        bool enabled;
        float scale;
        bool operator==(const Look&) const = default;
    };
    // For Armor the look is the joined names of the plane's first three children that are active,
    // with `enabled` and `scale` held constant so that they never cause a difference. The guns use
    // their image's sprite, switch and scale.
    const auto look = [](Hangar& f, const Gun& g) {
        if (!g.picture) {
            GameObject* plane = f.Named("MokiriPlane");
            std::string shown;
            for (std::size_t i = 0; i < 3; ++i)
                if (plane->Child(i)->ActiveSelf()) shown += plane->Child(i)->Name();
            return Look{shown, true, 1};
        }
        auto* image = f.Named(g.picture)->GetComponent<engine::Image>();
        return Look{image->sprite, image->Enabled(), image->gameObject().LocalScale().x};
    };
    // Eleven entries for levels 0 to 10; index 0 is the look before any purchase.
    constexpr std::size_t kGuns = std::size(guns), kLevels = 11;
    std::array<std::array<Look, kLevels>, kGuns> bought{}, loaded{};
    std::array<std::array<bool, kLevels>, kGuns> burst{};
    {
        Hangar f(WithStars(1000000));
        for (std::size_t i = 0; i < kGuns; ++i) bought[i][0] = look(f, guns[i]);
        for (std::size_t level = 1; level < kLevels; ++level)
            for (std::size_t i = 0; i < kGuns; ++i) {
                auto* emitter = engine::FindObject(guns[i].particles)->GetComponent<engine::ParticleSystem>();
                // Stopped first, so that IsPlaying() afterwards speaks of this purchase and not of
                // a burst left from the level before.
                emitter->Stop();
                f.shop->Buy(guns[i].upgrade);
                bought[i][level] = look(f, guns[i]);
                // No frame runs between Buy and these two reads, so both the new look and the
                // burst must be in place when Buy returns.
                burst[i][level] = emitter->IsPlaying();
            }
    }
    for (std::size_t level = 0; level < kLevels; ++level) {
        Levels at{};
        for (const Gun& g : guns) at[At(g.upgrade)] = static_cast<int>(level);
        // No stars are needed, since nothing is bought. All four upgrades sit at the same level,
        // as they do after each round of purchases above.
        Hangar f(WithStars(0, at));
        for (std::size_t i = 0; i < kGuns; ++i) loaded[i][level] = look(f, guns[i]);
    }
    for (std::size_t i = 0; i < kGuns; ++i) {
        std::set<std::string> looks;
        for (std::size_t level = 0; level < kLevels; ++level) {
            SCOPED_TRACE(std::string(guns[i].row) + " level " + std::to_string(level));
            EXPECT_EQ(bought[i][level], loaded[i][level]);
            // Level 0 has no level before it to compare with, and its `burst` entry is never
            // filled.
            if (level > 0) {
                EXPECT_EQ(burst[i][level], !(bought[i][level] == bought[i][level - 1]))
                    << "particles mark exactly the levels that change the look";
            }
            const Look& l = bought[i][level];
            // Joins the three parts of the look into one key, so the set counts distinct looks
            // over the eleven levels.
            looks.insert(l.sprite + (l.enabled ? "" : " off") + std::to_string(l.scale));
        }
        EXPECT_GE(looks.size(), 3u) << guns[i].row << " changes look as it rises";
    }
    // Below its first upgrade a wing gun is not shown at all; the main gun keeps its own picture.
    Hangar fresh;
    EXPECT_FALSE(fresh.Named("WingGun")->GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(fresh.Named("SideGun")->GetComponent<engine::Image>()->Enabled());
    EXPECT_EQ(fresh.Named("MainGun")->GetComponent<engine::Image>()->sprite, "shop/GunOwn");
}

TEST(Shop, ADamagedStoreReadsSafelyAndAFullUnexplainedUpgradeOnlyExplains) {
    Levels levels{};
    levels[At(Upgrade::Armor)] = 15;   // past the top
    levels[At(Upgrade::Health)] = -3;  // below the bottom
    // Only the first flag can be read. It is kept, and the list is still filled up to twelve
    // entries, the rest counting as not explained.
    Hangar f(WithStars(1000, levels, "1#garbage"));
    // Levels are clamped to 0..10 on loading: 15 becomes 10 and -3 becomes 0.
    EXPECT_EQ(f.shop->currentStateArmor, 10);
    EXPECT_EQ(f.shop->currentStateHealth, 0);
    EXPECT_EQ(f.Price("Armor"), "FULL");
    EXPECT_EQ(f.shop->upgradesStatesInfo.size(), 12u);
    EXPECT_EQ(f.shop->upgradesStatesInfo[0], "1");
    EXPECT_EQ(f.shop->upgradesStatesInfo[1], "0");

    // Armor is full but never explained: the popup explains it and buys nothing.
    f.shop->UpgradeArmor();
    EXPECT_EQ(f.Text(f.Named("UpgradePriceText")), "FULL");
    // Unlike a refusal for lack of stars, which leaves the flag and the popup alone, confirming a
    // full upgrade sets its flag and closes the popup without spending anything.
    f.shop->BuyFromInfoScreen();
    EXPECT_EQ(f.shop->currentStateArmor, 10);
    EXPECT_EQ(Shop::stars, 1000);
    EXPECT_EQ(f.shop->upgradesStatesInfo[1], "1");
    EXPECT_EQ(mokiri::MenuManager::popupType, mokiri::MenuManager::kPanelShown);
}
