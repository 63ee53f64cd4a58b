// The slow-time screen of the popups: the four special weapons' holders, bought for stars and
// fired from there, with their counts, prices and the star counter.
#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/reflect/Expected.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flight/FlightFamilies.h"
#include "game/meta/Menu.h"
#include "game/meta/MenuManager.h"
#include "game/meta/PopUpHandler.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;
using engine::NameKind;

namespace {
// Both clips answer a refused press: this one plays on the first child of the star counter when
// Buy finds too few stars, the next one on the weapon's holder when Use finds no unit.
const engine::Expected kStarsCounterScale{NameKind::ClipName, "StarsCounterGamePlayScale"};
const engine::Expected kBuyButtonScale{NameKind::ClipName, "BuyButtonGamePlayScale"};

/// One weapon of the slow-time screen, in the order the screen refreshes them.
struct SlowTimeWeapon {
    SpecialWeapon weapon;
    Upgrade owned;  // bought in the shop: the weapon is on the screen only from level 1
    // Scene object names that Awake looks up once; the methods after it work through the stored
    // references and never search by these names again.
    std::string_view holder, numberText, priceText;
};

// The refresh loops walk this table, so a weapon without a row would get no price, count or button
// state.
constexpr std::array<SlowTimeWeapon, kSpecialWeaponCount> kSlowTimeWeapons = {{
    {SpecialWeapon::Tesla, Upgrade::Tesla, "PowerUpTeslaHolder", "TeslaNumberText", "TeslaWeaponPriceText"},
    {SpecialWeapon::Laser, Upgrade::Laser, "PowerUpLaserHolder", "LaserNumberText", "LaserWeaponPriceText"},
    {SpecialWeapon::Blades, Upgrade::Blades, "PowerUpBladesHolder", "BladesNumberText", "BladesWeaponPriceText"},
    {SpecialWeapon::Bomb, Upgrade::Bomb, "PowerUpBombHolder", "BombNumberText", "BombWeaponPriceText"},
}};

// Finds the row by its weapon and not by position, so the table may be reordered freely.
constexpr const SlowTimeWeapon& Row(SpecialWeapon weapon) {
    for (const SlowTimeWeapon& row : kSlowTimeWeapons)
        if (row.weapon == weapon) return row;
    // Reached only by a value that has no row; returning a row keeps the result a valid reference.
    return kSlowTimeWeapons[0];
}

engine::Text* TextOf(GameObject* o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

/// "ButtonBuy", "ButtonUse" or "PowerUpIcon" of a holder: the children of its first child.
GameObject* Part(GameObject* holder, std::string_view name) {
    // An absent holder, first child or part comes back as null, so callers can nest Holder and
    // Part and test only the final result.
    GameObject* first = holder ? holder->Child(0) : nullptr;
    return first ? first->Find(name) : nullptr;
}

template <class Plane>
bool Owned(const SlowTimeWeapon& row) {
    // Level 0 means not owned: the holder is hidden then, even if units of that weapon are left.
    return Plane::levels[row.owned] > 0;
}
}  // namespace

template <class F>
void PopUpHandlerOf<F>::Awake() {
    // Prices are written here once. The refresh methods below change counts, tints and button
    // pictures but not these texts, so a price changed later would need its own update.
    for (const SlowTimeWeapon& row : kSlowTimeWeapons)
        if (engine::Text* price = TextOf(Named(row.priceText)))
            price->SetText(std::to_string(F::Plane::weaponPrice[row.weapon]));
    // A name that is not in the scene leaves its reference empty. Holder and NumberText then
    // return null, and the methods that use them skip that weapon's picture or text.
    teslaWeapon.Reset(Named(Row(SpecialWeapon::Tesla).holder));
    laserWeapon.Reset(Named(Row(SpecialWeapon::Laser).holder));
    bladesWeapon.Reset(Named(Row(SpecialWeapon::Blades).holder));
    bombWeapon.Reset(Named(Row(SpecialWeapon::Bomb).holder));
    teslaWeaponNumberText.Reset(TextOf(Named(Row(SpecialWeapon::Tesla).numberText)));
    laserWeaponNumberText.Reset(TextOf(Named(Row(SpecialWeapon::Laser).numberText)));
    bladesWeaponNumberText.Reset(TextOf(Named(Row(SpecialWeapon::Blades).numberText)));
    bombWeaponNumberText.Reset(TextOf(Named(Row(SpecialWeapon::Bomb).numberText)));
    StarsNumberTextInSlowScreen.Reset(TextOf(Named("StarsNumberTextInSlowScreen")));
}

template <class F>
GameObject* PopUpHandlerOf<F>::Holder(SpecialWeapon weapon) const {
    switch (weapon) {
        case SpecialWeapon::Tesla: return teslaWeapon.Get();
        case SpecialWeapon::Laser: return laserWeapon.Get();
        case SpecialWeapon::Blades: return bladesWeapon.Get();
        case SpecialWeapon::Bomb: return bombWeapon.Get();
    }
    return nullptr;
}

template <class F>
engine::Text* PopUpHandlerOf<F>::NumberText(SpecialWeapon weapon) const {
    switch (weapon) {
        case SpecialWeapon::Tesla: return teslaWeaponNumberText.Get();
        case SpecialWeapon::Laser: return laserWeaponNumberText.Get();
        case SpecialWeapon::Blades: return bladesWeaponNumberText.Get();
        case SpecialWeapon::Bomb: return bombWeaponNumberText.Get();
    }
    return nullptr;
}

template <class F>
void PopUpHandlerOf<F>::ShowUnitCount(SpecialWeapon weapon) {
    // The count lives in the plane's static data and the text is only a copy, so this has to run
    // after each change of weaponNumber, as Buy and Use do.
    if (engine::Text* text = NumberText(weapon)) text->SetText(std::to_string(F::Plane::weaponNumber[weapon]));
}

template <class F>
void PopUpHandlerOf<F>::ShowStars() {
    if (engine::Text* text = StarsNumberTextInSlowScreen.Get()) text->SetText(std::to_string(F::Plane::stars));
}

template <class F>
void PopUpHandlerOf<F>::TintUseButton(SpecialWeapon weapon, engine::Color color) {
    if (GameObject* use = Part(Holder(weapon), "ButtonUse"))
        if (auto* image = use->GetComponent<engine::Image>()) image->color = color;
}

template <class F>
void PopUpHandlerOf<F>::ShowSlowTimeScreen() {
    // A plane without health must not reach the weapons, so the request ends in the game over
    // screen and the slow-time panel stays unopened.
    if (F::Plane::health <= 0) {
        ShowGameOverScreen();
        return;
    }
    Show(slowTimeMenu.Get());
    // The three refreshes rebuild the panel from the plane's current stars, counts and levels,
    // since these may have changed after it was last shown.
    UpdateStateOfWeaponsAndStars();
    UpdateStateOfBuyShopButtons();
    UpdateStateOfUseShopButtons();
    MenuManager::popupType = 1;
}

template <class F>
void PopUpHandlerOf<F>::UpdateStateOfWeaponsAndStars() {
    for (const SlowTimeWeapon& row : kSlowTimeWeapons) ShowUnitCount(row.weapon);
    ShowStars();
}

template <class F>
void PopUpHandlerOf<F>::UpdateStateOfBuyShopButtons() {
    const engine::Image* green = GreenButton.Get();
    const engine::Image* gray = GrayButton.Get();
    for (const SlowTimeWeapon& row : kSlowTimeWeapons) {
        // Uses the same comparison as Buy, so picture and outcome agree: with a price of 50, 50
        // stars give green and 49 give gray.
        const engine::Image* picture = F::Plane::weaponPrice[row.weapon] > F::Plane::stars ? gray : green;
        GameObject* buy = Part(Holder(row.weapon), "ButtonBuy");
        auto* image = buy ? buy->GetComponent<engine::Image>() : nullptr;
        // Without a configured picture the button keeps the one it has.
        if (image && picture) image->SetSprite(picture->Sprite());
    }
}

template <class F>
void PopUpHandlerOf<F>::ShowFlightOnlyParts(bool show) {
    if (!show) {
        // Before the flight there is nothing to fire yet: only what can be bought shows.
        for (const SlowTimeWeapon& row : kSlowTimeWeapons)
            if (GameObject* use = Part(Holder(row.weapon), "ButtonUse")) use->SetActive(false);
    } else {
        for (const SlowTimeWeapon& row : kSlowTimeWeapons)
            if (GameObject* use = Part(Holder(row.weapon), "ButtonUse")) use->SetActive(true);
    }
    // The first two children of the panel's first child follow the same flag as the use buttons.
    // They are reached by position, so their order in the scene matters.
    Menu* panel = slowTimeMenu.Get();
    GameObject* first = panel ? panel->gameObject().Child(0) : nullptr;
    for (std::size_t i = 0; first && i < 2; ++i)
        if (GameObject* part = first->Child(i)) part->SetActive(show);
}

template <class F>
void PopUpHandlerOf<F>::UpdateStateOfUseShopButtons() {
    using Plane = typename F::Plane;
    // With no weapon owned there is nothing to spend stars on here, so the star counter goes too.
    // This method does not bring it back.
    const bool anyOwned = std::any_of(kSlowTimeWeapons.begin(), kSlowTimeWeapons.end(),
                                      [](const SlowTimeWeapon& row) { return Owned<Plane>(row); });
    if (!anyOwned)
        if (GameObject* counter = starsCounter.Get()) counter->SetActive(false);
    for (const SlowTimeWeapon& row : kSlowTimeWeapons) {
        GameObject* holder = Holder(row.weapon);
        // Hides the whole holder, with its buy button; nothing in this method shows it again.
        if (!Owned<Plane>(row)) {
            if (holder) holder->SetActive(false);
            continue;
        }
        // This loop only switches things on. A weapon with no units keeps its present look, and
        // the return to the white tint happens in Use when the last unit goes.
        if (!gameStarted || Plane::weaponNumber[row.weapon] < 1) continue;
        TintUseButton(row.weapon, buttonUseActiveColor);
        if (GameObject* icon = Part(holder, "PowerUpIcon"))
            if (auto* button = icon->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
    // Runs after the loop, so a screen opened before the start has its use buttons hidden whatever
    // the counts are. Showing them again takes a call with true, which is not made here.
    if (!gameStarted) ShowFlightOnlyParts(false);
}

template <class F>
void PopUpHandlerOf<F>::Buy(SpecialWeapon weapon) {
    using Plane = typename F::Plane;
    // Read once, so the amount compared is the amount taken.
    const int price = Plane::weaponPrice[weapon];
    // A refusal leaves before any count or star changes. Having exactly the price is enough.
    if (price > Plane::stars) {
        if (GameObject* counter = starsCounter.Get())
            if (GameObject* first = counter->Child(0))
                if (auto* animation = first->GetComponent<engine::Animation>()) animation->Play(kStarsCounterScale);
        PlayCue(Cue::Play_NotEnoughStars);
        return;
    }
    ++Plane::weaponNumber[weapon];
    // With a plane in the scene the charge goes through its own method; without one the static
    // total is lowered directly, for example from 30 to 10 at a price of 20.
    if (auto* plane = Plane::Instance())
        plane->TakeAwayStars(price);
    else
        Plane::stars = std::max(0, Plane::stars - price);
    ShowUnitCount(weapon);
    ShowStars();
    // Only the step from 0 to 1 needs the tint; with more units the button already has it.
    if (Plane::weaponNumber[weapon] == 1) TintUseButton(weapon, buttonUseActiveColor);
    // Every weapon is checked again because the stars are shared: with 100 stars and two weapons
    // at 60, buying one leaves 40 and turns both buttons gray.
    UpdateStateOfBuyShopButtons();
    // A unit bought here can be fired at once, without opening the screen again.
    UpdateStateOfUseShopButtons();
    PlayCue(Cue::Play_UpgradePlane);
}

template <class F>
void PopUpHandlerOf<F>::Use(SpecialWeapon weapon) {
    using Plane = typename F::Plane;
    // Without a unit the press only plays the holder's animation and a sound; the count cannot
    // drop below 0 here.
    if (Plane::weaponNumber[weapon] < 1) {
        if (GameObject* holder = Holder(weapon))
            if (GameObject* first = holder->Child(0))
                if (auto* animation = first->GetComponent<engine::Animation>()) animation->Play(kBuyButtonScale);
        PlayCue(Cue::Play_NoMoreWeapons);
        return;
    }
    PlayCue(Cue::Play_ActivateWeapon);
    typename F::Controller* plane = F::Controller::Instance();
    // Comes before the weapon's start call below, so each weapon starts after the controller has
    // handled the end of slow time.
    if (plane) plane->NormalTimeAfterWeaponUse();
    --Plane::weaponNumber[weapon];
    ShowUnitCount(weapon);
    // Undoes the active tint with the last unit; the next purchase, from 0 to 1, sets it again.
    if (Plane::weaponNumber[weapon] <= 0) TintUseButton(weapon, engine::Color::White());
    if (!plane) return;
    switch (weapon) {
        case SpecialWeapon::Tesla: plane->StartTesla(); break;
        case SpecialWeapon::Laser:
            plane->StartLaser();
            PlayCue(Cue::Play_UpgradePlane);
            break;
        case SpecialWeapon::Blades: plane->StartBlades(); break;
        case SpecialWeapon::Bomb: plane->StartBomb(); break;
    }
}

// The class itself is instantiated in PopUpHandler.cpp, which covers only the members defined
// there; the ones defined here that other files reach are named one by one.
#define MOKIRI_POPUP_WEAPONS(Family)                                      \
    template void PopUpHandlerOf<Family>::Awake();                        \
    template void PopUpHandlerOf<Family>::ShowSlowTimeScreen();           \
    template void PopUpHandlerOf<Family>::UpdateStateOfWeaponsAndStars(); \
    template void PopUpHandlerOf<Family>::UpdateStateOfBuyShopButtons();  \
    template void PopUpHandlerOf<Family>::UpdateStateOfUseShopButtons();  \
    template void PopUpHandlerOf<Family>::Buy(SpecialWeapon);             \
    template void PopUpHandlerOf<Family>::Use(SpecialWeapon);
// Helpers such as Holder, ShowStars and TintUseButton need no line, as the listed members
// instantiate them. A member newly called from another file, or a new flight family, needs one
// here or the program will not link.
MOKIRI_POPUP_WEAPONS(MainFlight)
MOKIRI_POPUP_WEAPONS(TutorialFlight)
#undef MOKIRI_POPUP_WEAPONS

}  // namespace mokiri
