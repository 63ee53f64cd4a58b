/*
 * Sells upgrade levels for stars and shows the result in the shop's rows and on the showroom
 * plane. Awake loads the profile, then finds the scene objects, then draws from both, and needs
 * that order. Buy sends an upgrade that is not yet explained to the popup, where BuyFromInfoScreen
 * marks it explained and calls Buy again. Each completed purchase writes the whole profile. Rows,
 * explanation flags and texts are indexed by shop index, but levels and their stored form by the
 * Upgrade value, so the two must not be mixed.
 */
#include "game/meta/Shop.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flight/PlaneTables.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/meta/MenuManager.h"
#include "game/meta/ShopNotificationClass.h"
#include "game/meta/ShopTexts.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;

namespace {
const engine::Expected kHangarNoStars{engine::NameKind::State, "HangarNoStars"};
const engine::Expected kPopUpArrival{engine::NameKind::ClipName, "ExplanationPopUpArrival"};
// Awake invokes the operation by this name, so it has to match the string registered below.
const engine::ExpectedOperation<Shop> kPlayMenuMusic{"PlayMenuMusic"};

constexpr std::string_view kHeader = "HeaderShop/AnimationHolder";
constexpr std::string_view kStarsText = "StarsNumberShopText";
constexpr std::string_view kScrollingHolder = "ScollingHolder";
constexpr std::string_view kShowroomPlane = "MokiriPlane";
constexpr std::string_view kFull = "FULL";
constexpr std::string_view kUpgradeLevelKey = "UpgradeLevel";
constexpr int kTopLevel = kUpgradeLevels;
// "TutorialCompleted" once the main scene was reached: the shop's hint is still to come.
constexpr int kMainSceneReached = 1;
// The plain copy "HighScore" is not the best score but this mix, kept as the store has it.
constexpr int kHighScoreStarsFactor = 5;
// The main gun has no further picture for level 8 and up, so it grows instead.
constexpr float kBigMainGunScale = 1.3f;

using S = Shop;
engine::Register<S> Registration() {
    engine::Register<S> r("Shop");
    // These are static members and go through Static; the members of a single shop follow as
    // Field.
    for (auto [name, field] : {std::pair{"stars", &S::stars},
                               {"highScore", &S::highScore},
                               {"laserNumber", &S::laserNumber},
                               {"teslaNumber", &S::teslaNumber},
                               {"bladesNumber", &S::bladesNumber},
                               {"bombNumber", &S::bombNumber},
                               {"currentStateTesla", &S::currentStateTesla},
                               {"currentStateBomb", &S::currentStateBomb},
                               {"currentStateLaser", &S::currentStateLaser},
                               {"currentStateBlades", &S::currentStateBlades}})
        r.Static(name, field);
    r.Field("starsNumberTextShop", &S::starsNumberTextShop)
        .Field("upgradesStatesInfo", &S::upgradesStatesInfo)
        .Field("UpgradeTitleText", &S::UpgradeTitleText)
        .Field("UpgradeInfoPriceText", &S::UpgradeInfoPriceText)
        .Field("UpgradeDescriptionText", &S::UpgradeDescriptionText)
        .Field("availablePurchases", &S::availablePurchases)
        .Field("clickedUpgrade", &S::clickedUpgrade)
        .Field("ExplanationImage", &S::ExplanationImage)
        .Field("ExplanationPopUp", &S::ExplanationPopUp)
        .Field("MainGun", &S::MainGun)
        .Field("SideGun", &S::SideGun)
        .Field("WingGun", &S::WingGun)
        .Field("currentStateHealth", &S::currentStateHealth)
        .Field("currentStateArmor", &S::currentStateArmor)
        .Field("currentStateMainGun", &S::currentStateMainGun)
        .Field("currentStateWingGun", &S::currentStateWingGun)
        .Field("currentStateSideGun", &S::currentStateSideGun)
        .Field("currentStateMagnet", &S::currentStateMagnet)
        .Field("currentStateShield", &S::currentStateShield)
        .Field("currentStateDoubleStars", &S::currentStateDoubleStars)
        .Op("UpgradeHealth", &S::UpgradeHealth)
        .Op("UpgradeArmor", &S::UpgradeArmor)
        .Op("UpgradeMainGun", &S::UpgradeMainGun)
        .Op("UpgradeWingGun", &S::UpgradeWingGun)
        .Op("UpgradeSideGun", &S::UpgradeSideGun)
        .Op("UpgradeMagnet", &S::UpgradeMagnet)
        .Op("UpgradeShield", &S::UpgradeShield)
        .Op("UpgradeDoubleStars", &S::UpgradeDoubleStars)
        .Op("UpgradeBomb", &S::UpgradeBomb)
        .Op("UpgradeTesla", &S::UpgradeTesla)
        .Op("UpgradeLaser", &S::UpgradeLaser)
        .Op("UpgradeBlades", &S::UpgradeBlades)
        .Op("SetClickedUpgrade", &S::SetClickedUpgrade)
        .Op("ShowExplanationPopUp", &S::ShowExplanationPopUp)
        .Op("HideExplanationPopUp", &S::HideExplanationPopUp)
        .Op("BuyFromInfoScreen", &S::BuyFromInfoScreen)
        .Op("SetColorStateShop", &S::SetColorStateShop)
        .Op("SavePlaneState", &S::SavePlaneState)
        .Op("PlayMenuMusic", &S::PlayMenuMusic);
    return r;
}
const engine::Register<S> kRegister = Registration();

// Indexes by the enum value, so kUpgrades has to list its rows in the order of Upgrade.
const UpgradeRow& RowOf(Upgrade u) { return kUpgrades[static_cast<std::size_t>(u)]; }

// Inverts shopIndex: a row with shopIndex 3 lands in slot 3. The indexes must be unique and below
// kUpgradeCount. One out of range stops the build, but a duplicate would quietly leave another
// slot at the zero value.
constexpr std::array<Upgrade, kUpgradeCount> ByShopIndex() {
    std::array<Upgrade, kUpgradeCount> order{};
    for (const UpgradeRow& row : kUpgrades) order[static_cast<std::size_t>(row.shopIndex)] = row.upgrade;
    return order;
}
constexpr std::array<Upgrade, kUpgradeCount> kByShopIndex = ByShopIndex();

// Builds scene names around the row's objectName: one of "Armor" between "Upgrade" and "Holder"
// gives "UpgradeArmorHolder".
std::string Named(std::string_view before, Upgrade u, std::string_view after) {
    return std::string(before) + std::string(RowOf(u).objectName) + std::string(after);
}

// Null while no store exists; the shop then runs on defaults and saves nothing.
engine::Prefs* Store() { return engine::Prefs::HasCurrent() ? &engine::Prefs::Current() : nullptr; }

void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (engine::Text* t = text.Get()) t->SetText(std::string(value));
}

void Tint(engine::Image* image, engine::Color color) {
    if (image) image->color = color;
}

engine::Image* ImageOf(GameObject* object) { return object ? object->GetComponent<engine::Image>() : nullptr; }

// Skips objects already in the wanted state, so a redraw does not switch them again.
void SetActive(GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

/// The showroom's look of a gun at a level: 0 none, 1-3 the references "GunLvl1Reference" to
/// "GunLvl3Reference"; a main gun below its first look keeps its own picture (-1).
struct GunLook {
    int reference;  // 0: the picture is switched off; -1: the gun's own picture
    bool big;
};
// Guns change look at levels 1, 4 and 8. At level 5 a wing gun shows reference 2, while the main
// gun is already at 3.
GunLook LookOf(Upgrade gun, int level) {
    if (gun == Upgrade::MainGun) {
        if (level >= 8) return {3, true};
        if (level >= 4) return {3, false};
        if (level >= 1) return {2, false};
        return {-1, false};
    }
    // Wing and side guns have nothing to show at level 0, so their picture is switched off there.
    if (level >= 8) return {3, false};
    if (level >= 4) return {2, false};
    if (level >= 1) return {1, false};
    return {0, false};
}
// The result is a child position of the showroom plane: levels 0-3 give 0, 4-7 give 1, and 8 or
// more give 2.
std::size_t ArmorLookOf(int level) { return level >= 8 ? 2 : level >= 4 ? 1 : 0; }

/// A bought level changes the showroom (with a burst of particles) exactly when its look differs
/// from the level below: the plane shows the same whether a level was just bought or loaded.
bool ChangesShowroom(Upgrade u, int level) {
    switch (u) {
        // True at levels 4 and 8 only; a step from 4 to 5 keeps look 1.
        case Upgrade::Armor: return ArmorLookOf(level) != ArmorLookOf(level - 1);
        case Upgrade::MainGun:
        case Upgrade::WingGun:
        case Upgrade::SideGun: {
            const GunLook now = LookOf(u, level), before = LookOf(u, level - 1);
            // Both parts are needed: from level 7 to 8 the main gun keeps reference 3 and only its
            // size changes.
            return now.reference != before.reference || now.big != before.big;
        }
        default: return false;
    }
}
}  // namespace

Upgrade Shop::AtIndex(int index) {
    // Clamping makes every index usable: -1 gives the first upgrade and a too large one the last.
    return kByShopIndex[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kUpgradeCount) - 1))];
}

Shop* Shop::Instance() { return engine::Instance<Shop>(); }

// Returns a reference, so loading and buying write through it as well. A new upgrade needs a case
// here, or it would share the health level.
int& Shop::Level(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::Health: return currentStateHealth;
        case Upgrade::Armor: return currentStateArmor;
        case Upgrade::MainGun: return currentStateMainGun;
        case Upgrade::WingGun: return currentStateWingGun;
        case Upgrade::SideGun: return currentStateSideGun;
        case Upgrade::Magnet: return currentStateMagnet;
        case Upgrade::Shield: return currentStateShield;
        case Upgrade::DoubleStars: return currentStateDoubleStars;
        case Upgrade::Laser: return currentStateLaser;
        case Upgrade::Tesla: return currentStateTesla;
        case Upgrade::Blades: return currentStateBlades;
        case Upgrade::Bomb: return currentStateBomb;
    }
    return currentStateHealth;
}

int Shop::NextPrice(Upgrade upgrade) {
    // The current level is the index of the next price: level 0 pays prices[0], level 9 pays
    // prices[9]. The clamp keeps the index inside the table.
    const int level = tables::ClampLevel(Level(upgrade));
    return level < kTopLevel ? RowOf(upgrade).prices[static_cast<std::size_t>(level)] : 0;
}

// The level test has to come first: a full upgrade has a next price of 0, which would otherwise
// pass as affordable.
bool Shop::Affordable(Upgrade upgrade) { return Level(upgrade) < kTopLevel && stars >= NextPrice(upgrade); }

void Shop::Awake() {
    engine::Prefs* prefs = Store();
    // Written only when the key is absent, so a value stored by later progress is not set back.
    if (prefs && !prefs->HasKey(keys::kTutorialCompleted)) prefs->SetInt(keys::kTutorialCompleted, kMainSceneReached);
    // Clearing the flag makes this happen once; a later Awake leaves the sound switch as it is.
    if (SoundManager::forceTurnOff) {
        SoundManager::soundOn = 1;
        SoundManager::forceTurnOff = false;
    }
    // The menu music waits for the end of the first frame: a sound manager that starts in this
    // scene reads the stored switches only in its Start.
    Invoke(kPlayMenuMusic.Str(), 0);

    LoadProfile();
    // Has to run before ShowroomLook, which replaces the main gun's sprite: the original picture
    // is kept here for level 0.
    FindObjects();
    for (Upgrade u : {Upgrade::Armor, Upgrade::MainGun, Upgrade::WingGun, Upgrade::SideGun}) ShowroomLook(u);
    LoadExplanationFlags();
    ShowStars();
    SetColorStateShop();
    for (const UpgradeRow& row : kUpgrades) {
        ShowPrice(row.upgrade);
        ShowPips(row.upgrade);
    }
    ShopNotificationClass::numberNotification = ShopNotification();
}

void Shop::PlayMenuMusic() { PlayCue(Cue::Play_MenuMusic); }

void Shop::LoadProfile() {
    engine::Prefs* prefs = Store();
    // The levels key decides for the whole profile: without it the stars and weapon counts are
    // defaults too.
    if (!prefs || !prefs->HasKey(keys::kLevels)) {
        stars = MenuManager::defaultStarsNumber;
        // Listed in the order of the Upgrade values, by which the loop below indexes it. A change
        // to the enum has to be repeated here.
        const int defaults[] = {
            MenuManager::defaultHealthLvl,  MenuManager::defaultArmorLvl,       MenuManager::defaultMainGunLvl,
            MenuManager::defaultWingGunLvl, MenuManager::defaultSideGunLvl,     MenuManager::defaultMagnetLvl,
            MenuManager::defaultShieldLvl,  MenuManager::defaultDoubleStarsLvl, MenuManager::defaultLaserLvl,
            MenuManager::defaultTeslaLvl,   MenuManager::defaultBladesLvl,      MenuManager::defaultBombLvl};
        for (const UpgradeRow& row : kUpgrades) Level(row.upgrade) = defaults[static_cast<std::size_t>(row.upgrade)];
        laserNumber = MenuManager::defaultLaserWeaponNumber;
        teslaNumber = MenuManager::defaultTeslaWeaponNumber;
        bladesNumber = MenuManager::defaultBladesWeaponNumber;
        bombNumber = MenuManager::defaultBombWeaponNumber;
        highScore = 0;
        // Stores the defaults at once, so the next load finds the key and takes the other path.
        if (prefs) SavePlaneState();
        return;
    }
    const std::vector<int> levels = profile::ReadString(*prefs, keys::kLevels, profile::kLevelAddends);
    // Stored levels follow the Upgrade value, not the shop index.
    for (const UpgradeRow& row : kUpgrades) {
        const int stored = levels[static_cast<std::size_t>(row.upgrade)];
        // A level outside 0-10 (an edited store) would price past the tables' ends.
        Level(row.upgrade) = tables::ClampLevel(stored);
        // A stored 12 is reported and used as 10; the store keeps the 12 until SavePlaneState
        // writes the levels.
        if (Level(row.upgrade) != stored)
            engine::Log("Shop: the saved ", row.levelField, " ", stored, " is outside 0-", kTopLevel, "; it reads as ",
                        Level(row.upgrade));
    }
    const std::vector<int> s = profile::ReadString(*prefs, keys::kStarsAndWeapons, profile::kStarsAddends);
    // Same order as the values in WriteStarsAndWeapons; changing one without the other would swap
    // counts in existing profiles.
    int* counts[] = {&stars, &highScore, &laserNumber, &teslaNumber, &bladesNumber, &bombNumber};
    for (std::size_t i = 0; i < std::size(counts); ++i) *counts[i] = tables::AddCount(s[i], 0);
}

void Shop::FindObjects() {
    GameObject& self = gameObject();
    const auto deep = [&](std::string_view name) { return self.FindDeep(name); };
    const auto text = [&](std::string_view name) {
        GameObject* o = deep(name);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    starsNumberTextShop.Reset(text(kStarsText));
    UpgradeTitleText.Reset(text("UpgradeTitleText"));
    UpgradeInfoPriceText.Reset(text("UpgradePriceText"));
    UpgradeDescriptionText.Reset(text("UpgradeDescriptionText"));
    ExplanationImage.Reset(ImageOf(deep("ExplanationImage")));
    GameObject* popup = deep("ExplanationPopUp");
    GameObject* popupHolder = popup ? popup->Find("AnimationHolder") : nullptr;
    ExplanationPopUp.Reset(popupHolder ? popupHolder->GetComponent<engine::Animation>() : nullptr);
    MainGun.Reset(ImageOf(deep("MainGun")));
    SideGun.Reset(ImageOf(deep("SideGun")));
    WingGun.Reset(ImageOf(deep("WingGun")));
    // Kept for ShowroomLook, which gives it back to a main gun below level 1.
    if (engine::Image* own = MainGun.Get()) mainGunOwnSprite_ = own->sprite;

    GameObject* scrolling = deep(kScrollingHolder);
    for (const UpgradeRow& row : kUpgrades) {
        // Rows are stored by shop index, so a lookup by upgrade goes through RowOf first.
        Row& r = rows_[static_cast<std::size_t>(row.shopIndex)];
        GameObject* holder = deep(Named("Upgrade", row.upgrade, "Holder"));
        // A missing holder costs only its own row: the references stay empty and the drawing
        // methods skip them.
        if (!holder) {
            engine::Log("Shop: no row ", Named("Upgrade", row.upgrade, "Holder"));
            continue;
        }
        GameObject* price = holder->Find("HeaderAndScaleHolder/Price");
        r.price.Reset(price ? price->GetComponent<engine::Text>() : nullptr);
        r.pips.Reset(holder->Find("HeaderAndScaleHolder/State"));
        GameObject* button = holder->Find(Named("Upgrade", row.upgrade, "Button"));
        r.button.Reset(button);
        r.plus.Reset(ImageOf(button ? button->Find("BuyPlus") : nullptr));
        r.namePlate.Reset(ImageOf(holder->Find("UpgradeNameHolder")));
        // Found by position and not by name: the children of the scrolling holder have to stand in
        // shop index order, and the marker is the second child of each one's second child.
        GameObject* place = scrolling ? scrolling->Child(static_cast<std::size_t>(row.shopIndex)) : nullptr;
        GameObject* marked = place ? place->Child(1) : nullptr;
        r.newMarker.Reset(marked ? marked->Child(1) : nullptr);
    }
}

void Shop::LoadExplanationFlags() {
    engine::Prefs* prefs = Store();
    // Every flag starts as unexplained, so entries that the stored string lacks need no handling.
    upgradesStatesInfo.assign(kUpgradeCount, std::string(kNotExplained));
    if (!prefs) return;
    if (!prefs->HasKey(keys::kUpgradesStatesInfo)) {
        WriteExplanationFlags();
    } else {
        // A shorter or garbled string (an edited store) leaves the rest unexplained.
        const std::string stored = prefs->GetString(keys::kUpgradesStatesInfo);
        std::size_t index = 0, from = 0;
        // Each flag is closed by a '#'. For "a#b#" the first pass reads "a" and moves to 2, the
        // second reads "b" and moves to 4, the end of the string. Extra entries are ignored.
        while (index < kUpgradeCount && from < stored.size()) {
            const std::size_t hash = stored.find('#', from);
            const std::string_view flag = std::string_view(stored).substr(
                from, hash == std::string::npos ? std::string::npos : hash - from);
            // Anything other than the exact explained mark counts as not explained.
            upgradesStatesInfo[index++] = flag == kExplained ? kExplained : kNotExplained;
            // A last flag without its '#' has been read by now, and nothing follows it.
            if (hash == std::string::npos) break;
            from = hash + 1;
        }
    }
    // Index 0 is left out, as in SetClickedUpgrade, which accepts no index below 1.
    for (std::size_t i = 1; i < kUpgradeCount; ++i)
        if (upgradesStatesInfo[i] == kExplained) SetActive(rows_[i].newMarker.Get(), false);
}

void Shop::WriteExplanationFlags() {
    std::string text;
    for (const std::string& flag : upgradesStatesInfo) text += flag + "#";
    if (engine::Prefs* prefs = Store()) prefs->SetString(keys::kUpgradesStatesInfo, text);
}

void Shop::ShowStars() { SetText(starsNumberTextShop, std::to_string(stars)); }

void Shop::ShowPrice(Upgrade upgrade) {
    const Row& r = rows_[static_cast<std::size_t>(RowOf(upgrade).shopIndex)];
    // A full upgrade shows a word instead of its next price of 0, and its button stops taking
    // presses.
    const bool full = Level(upgrade) >= kTopLevel;
    SetText(r.price, full ? std::string(kFull) : std::to_string(NextPrice(upgrade)));
    if (GameObject* button = r.button.Get())
        if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(!full);
}

void Shop::ShowPips(Upgrade upgrade) {
    GameObject* pips = rows_[static_cast<std::size_t>(RowOf(upgrade).shopIndex)].pips.Get();
    if (!pips) return;
    // Pip i is lit while i is below the level: level 3 lights the children 0, 1 and 2 and darkens
    // the rest.
    for (int i = 0; i < kUpgradeLevels; ++i) SetActive(pips->Child(static_cast<std::size_t>(i)), i < Level(upgrade));
}

void Shop::Buy(Upgrade upgrade) {
    const std::size_t index = static_cast<std::size_t>(RowOf(upgrade).shopIndex);
    // Comes before the price check, so a player short of stars still gets the explanation. Health
    // needs none. The size test covers flags that are not loaded yet.
    if (upgrade != Upgrade::Health && upgradesStatesInfo.size() > index && upgradesStatesInfo[index] != kExplained) {
        SetClickedUpgrade(static_cast<int>(index));
        ShowExplanationPopUp();
        return;
    }
    if (!Affordable(upgrade)) {
        NoStars();
        return;
    }
    PlayCue(Cue::Play_UpgradePlane);
    // Has to precede the level step, because NextPrice depends on the level. Going from 4 to 5
    // costs prices[4]; one line later it would take prices[5].
    stars -= NextPrice(upgrade);
    ShowStars();
    const int level = ++Level(upgrade);
    AnaliticForHangarUpgrades(level, std::string(RowOf(upgrade).objectName));
    ShowPrice(upgrade);
    ShowPips(upgrade);
    // Recolours every row, since the stars just spent may have put other upgrades out of reach.
    SetColorStateShop();
    // Saved before the showroom effects, which change nothing that is stored.
    SavePlaneState();
    ShowroomBought(upgrade, level);
}

void Shop::NoStars() {
    if (GameObject* header = gameObject().Find(kHeader))
        if (auto* animator = header->GetComponent<engine::Animator>()) animator->Play(kHangarNoStars.Str());
    PlayCue(Cue::Play_NotEnoughStars);
}

void Shop::SetClickedUpgrade(int index) {
    // A refused index keeps the previous choice and its texts.
    if (index < 1 || index >= static_cast<int>(kUpgradeCount)) return;
    clickedUpgrade = index;
    const Upgrade upgrade = AtIndex(index);
    const ShopText& t = kShopTexts[static_cast<std::size_t>(index)];
    SetText(UpgradeTitleText, t.title);
    SetText(UpgradeDescriptionText, t.description);
    // The picture is copied from a reference object in the scene; if that is missing, the previous
    // picture stays.
    if (engine::Image* picture = ExplanationImage.Get())
        if (engine::Image* reference = ImageOf(gameObject().FindDeep(Named("ReferenceImageExplanation", upgrade, ""))))
            picture->SetSprite(reference->sprite);
    // A full upgrade has no next price to show (its explanation may still be unread when the
    // levels came from elsewhere).
    SetText(UpgradeInfoPriceText,
            Level(upgrade) >= kTopLevel ? std::string(kFull) : std::to_string(NextPrice(upgrade)));
}

void Shop::ShowExplanationPopUp() {
    PlayCue(Cue::Play_ButtonClick);
    if (engine::Animation* clip = ExplanationPopUp.Get())
        if (engine::AnimationState* state = clip->State(kPopUpArrival.Str())) {
            // Speed and time are set each time because HideExplanationPopUp leaves this same state
            // running backwards.
            state->SetSpeed(1);
            state->SetTime(0);
            clip->Play(kPopUpArrival.Str());
        }
    MenuManager::popupType = MenuManager::kExplanationShown;
}

void Shop::HideExplanationPopUp() {
    PlayCue(Cue::Play_ButtonClick);
    if (engine::Animation* clip = ExplanationPopUp.Get())
        if (engine::AnimationState* state = clip->State(kPopUpArrival.Str())) {
            // There is no separate closing clip: the arrival is played from its end back to the
            // start.
            state->SetSpeed(-1);
            state->SetTime(state->Length());
            clip->Play(kPopUpArrival.Str());
        }
    MenuManager::popupType = MenuManager::kPanelShown;
}

void Shop::BuyFromInfoScreen() {
    const Upgrade upgrade = AtIndex(clickedUpgrade);
    const bool full = Level(upgrade) >= kTopLevel;
    // Leaves before the flag is written, so the popup stays open and the upgrade still counts as
    // unexplained.
    if (!full && NextPrice(upgrade) > stars) {
        NoStars();
        return;
    }
    const std::size_t index = static_cast<std::size_t>(clickedUpgrade);
    // Has to be set before Buy, which would otherwise find the upgrade unexplained and open the
    // popup again.
    if (index < upgradesStatesInfo.size()) upgradesStatesInfo[index] = kExplained;
    WriteExplanationFlags();
    SetActive(rows_[index].newMarker.Get(), false);
    // A full upgrade is only marked as explained and the popup closed; nothing is charged.
    if (!full) Buy(upgrade);
    HideExplanationPopUp();
}

int Shop::ShopNotification() {
    // Counts anew on each call, so repeated calls do not add up. Each upgrade counts once, however
    // many levels the stars would cover, and full ones do not count.
    availablePurchases = 0;
    for (const UpgradeRow& row : kUpgrades) availablePurchases += Affordable(row.upgrade) ? 1 : 0;
    return availablePurchases;
}

void Shop::SetColorStateShop() {
    for (const UpgradeRow& row : kUpgrades) {
        const Row& r = rows_[static_cast<std::size_t>(row.shopIndex)];
        const bool affordable = Affordable(row.upgrade);
        Tint(ImageOf(r.button.Get()), affordable ? Green : Grey);
        Tint(r.plus.Get(), affordable ? Green : Grey);
        Tint(r.namePlate.Get(), affordable ? Blue : engine::Color::White());
    }
    // Refreshing the number here keeps it in step with purchases, since Buy calls this after
    // taking the stars.
    ShopNotificationClass::numberNotification = ShopNotification();
}

void Shop::WriteStarsAndWeapons(engine::Prefs& prefs) {
    // LoadProfile reads these values back by position, so the order is part of the stored format.
    const int values[] = {stars, highScore, laserNumber, teslaNumber, bladesNumber, bombNumber};
    prefs.SetString(keys::kStarsAndWeapons, profile::Encode(values, profile::kStarsAddends));
}

// Writes stars, score and weapon counts alone; the levels and the plain copies stay as last saved.
void Shop::SaveStarsAndWeapons() {
    if (engine::Prefs* prefs = Store()) {
        WriteStarsAndWeapons(*prefs);
        prefs->Save();
    }
}

void Shop::SavePlaneState() {
    engine::Prefs* prefs = Store();
    if (!prefs) return;
    UpgradeLevels levels;
    // Gathers the levels by upgrade, the order in which LoadProfile reads them.
    for (const UpgradeRow& row : kUpgrades) levels[row.upgrade] = Level(row.upgrade);
    prefs->SetString(keys::kLevels, profile::Encode(levels.values, profile::kLevelAddends));
    WriteStarsAndWeapons(*prefs);
    // These unencoded copies are written beside the encoded strings, but LoadProfile does not read
    // them, so changing one does not change the profile.
    for (const ShopPlainKey& plain : kShopPlainKeys) prefs->SetInt(plain.key, Level(plain.upgrade));
    prefs->SetInt(kPlainStarsKey, stars);
    // With 100 stars, shield 2 and magnet 3 this stores 5 * 100 + 2 * 3 = 506.
    prefs->SetInt(kPlainHighScoreKey, kHighScoreStarsFactor * stars + Level(Upgrade::Shield) * Level(Upgrade::Magnet));
    prefs->Save();
}

void Shop::AnaliticForHangarUpgrades(int levelOfUpgrade, std::string /*nameOfUpgrade*/) {
    if (levelOfUpgrade < 1 || levelOfUpgrade > kTopLevel) return;
    engine::Prefs* prefs = Store();
    const std::string key = std::string(kUpgradeLevelKey) + std::to_string(levelOfUpgrade);
    // Records the first time any upgrade reaches a level: the first one at level 3 writes
    // "UpgradeLevel3" as 3, and later ones find the key and write nothing.
    if (prefs && !prefs->HasKey(key)) prefs->SetInt(key, levelOfUpgrade);
}

void Shop::ShowroomLook(Upgrade upgrade) {
    const int level = Level(upgrade);
    if (upgrade == Upgrade::Armor) {
        GameObject* plane = gameObject().FindDeep(kShowroomPlane);
        if (!plane) return;
        const std::size_t look = ArmorLookOf(level);
        // Exactly one of the first three children is shown, so the previous look is switched off
        // in the same pass.
        for (std::size_t i = 0; i < 3; ++i) SetActive(plane->Child(i), i == look);
        return;
    }
    engine::Image* picture = upgrade == Upgrade::MainGun   ? MainGun.Get()
                             : upgrade == Upgrade::WingGun ? WingGun.Get()
                             : upgrade == Upgrade::SideGun ? SideGun.Get()
                                                           : nullptr;
    // Upgrades without a showroom picture end here, as does a gun whose image was not found.
    if (!picture) return;
    const GunLook look = LookOf(upgrade, level);
    // Set both ways, so a gun hidden at level 0 appears with its first level.
    picture->SetEnabled(look.reference != 0);
    if (look.reference < 0) {
        picture->SetSprite(mainGunOwnSprite_);
    } else if (look.reference > 0) {
        // Reference 2 takes the sprite of "GunLvl2Reference"; if that object is absent, the gun
        // keeps its current picture.
        const std::string reference = "GunLvl" + std::to_string(look.reference) + "Reference";
        if (engine::Image* source = ImageOf(gameObject().FindDeep(reference))) picture->SetSprite(source->sprite);
    }
    if (upgrade == Upgrade::MainGun) {
        // Below level 8 the scale is set to 1 and not left alone, so the size depends on the level
        // only.
        const float scale = look.big ? kBigMainGunScale : 1.0f;
        picture->gameObject().SetLocalScale({scale, scale, scale});
    }
}

void Shop::ShowroomBought(Upgrade upgrade, int level) {
    // Most levels leave the plane as it is, so they play no burst: armor reacts at 4 and 8, guns
    // at 1, 4 and 8.
    if (!ChangesShowroom(upgrade, level)) return;
    // The bursts play in the world over the canvas, so they are found in the scene.
    if (GameObject* particles = engine::FindObject(Named("", upgrade, "Particles")))
        if (auto* emitter = particles->GetComponent<engine::ParticleSystem>()) emitter->Play();
    // Reads the level through Level, which Buy has already raised, so it draws the new look.
    ShowroomLook(upgrade);
}

}  // namespace mokiri
