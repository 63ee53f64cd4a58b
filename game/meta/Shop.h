#pragma once
// The hangar of the main scene: twelve upgrades of ten levels each, bought one level at a time
// with stars. It keeps the menu copy of the profile (levels, stars, best score, unit counts),
// loads it when the main scene is created, saves it after every level bought, shows a row per
// upgrade (price or "FULL", level pips, colours that tell what is affordable), a showroom plane
// that changes look as levels rise, and an explanation popup that the first tap on an upgrade
// (other than health) opens instead of buying.
//
/// Scene objects it reads, by name (the rows are built from the upgrade table's object names,
/// shown here for health): "UpgradeHealthHolder" with "HeaderAndScaleHolder/Price" (a Text),
/// "HeaderAndScaleHolder/State" (ten pips), "UpgradeHealthButton" (a Button and an Image) with
/// its child "BuyPlus" (an Image), and "UpgradeNameHolder" (an Image). The rows are children 0 to
/// 11 of "ScollingHolder" in the hangar's order; in each, child 1 of child 1 is the marker of an
/// upgrade not yet explained. The popup: "ExplanationPopUp/AnimationHolder" (an Animation with the
/// clip "ExplanationPopUpArrival"), the texts "UpgradeTitleText", "UpgradePriceText",
/// "UpgradeDescriptionText", the picture "ExplanationImage" and one reference picture per upgrade,
/// "ReferenceImageExplanationArmor" ... "ReferenceImageExplanationBlades". The showroom: "MokiriPlane"
/// (children 0-2 the armor looks "MokiriPlaneArmorLvl1" to "...Lvl3"), the gun pictures "MainGun",
/// "WingGun", "SideGun", the reference pictures "GunLvl1Reference" to "GunLvl3Reference", and the
/// particle effects "ArmorParticles", "MainGunParticles", "WingGunParticles", "SideGunParticles"
/// (anywhere in the scene: they play in the world, over the canvas).
/// The header "HeaderShop/AnimationHolder" has an animator with the state "HangarNoStars".
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/flight/Upgrades.h"

namespace engine {
class Animation;
class Prefs;
class Image;
class Text;
}  // namespace engine

namespace mokiri {

class Shop : public engine::Component {
public:
    // The menu copy of the profile; it outlives the panel (the main scene's star rewards change
    // `stars` and save it through SaveStarsAndWeapons).
    static inline int stars = 0, highScore = 0;
    static inline int laserNumber = 0, teslaNumber = 0, bladesNumber = 0, bombNumber = 0;
    static inline int currentStateTesla = 0, currentStateBomb = 0, currentStateLaser = 0, currentStateBlades = 0;

    /// The explanation flags, by the hangar's index.
    static constexpr std::string_view kExplained = "1", kNotExplained = "0";

    engine::Ref<engine::Text> starsNumberTextShop;
    std::vector<std::string> upgradesStatesInfo;
    engine::Ref<engine::Text> UpgradeTitleText, UpgradeInfoPriceText, UpgradeDescriptionText;
    int availablePurchases = 0;
    int clickedUpgrade = 0;
    engine::Ref<engine::Image> ExplanationImage;
    engine::Ref<engine::Animation> ExplanationPopUp;
    engine::Ref<engine::Image> MainGun, SideGun, WingGun;
    int currentStateHealth = 0, currentStateArmor = 0, currentStateMainGun = 0, currentStateWingGun = 0,
        currentStateSideGun = 0, currentStateMagnet = 0, currentStateShield = 0, currentStateDoubleStars = 0;

    static constexpr engine::Color Blue{0.0f, 0.92549f, 1.0f, 1.0f};
    static constexpr engine::Color Green{0.63529f, 0.99216f, 0.36863f, 1.0f};
    static constexpr engine::Color Grey{0.8f, 0.8f, 0.8f, 1.0f};

    /// The hangar's row order: index 0 health, 1 armor ... 11 blades.
    static Upgrade AtIndex(int index);
    /// The level of an upgrade in the menu copy (an instance field or a class-wide one).
    int& Level(Upgrade upgrade);
    /// The stars the next level costs; 0 at the top level.
    int NextPrice(Upgrade upgrade);
    /// Below the top level and paid for by `stars`.
    bool Affordable(Upgrade upgrade);

    /// Buys the next level, or opens the explanation first (all but health).
    void Buy(Upgrade upgrade);
    void UpgradeHealth() { Buy(Upgrade::Health); }
    void UpgradeArmor() { Buy(Upgrade::Armor); }
    void UpgradeMainGun() { Buy(Upgrade::MainGun); }
    void UpgradeWingGun() { Buy(Upgrade::WingGun); }
    void UpgradeSideGun() { Buy(Upgrade::SideGun); }
    void UpgradeMagnet() { Buy(Upgrade::Magnet); }
    void UpgradeShield() { Buy(Upgrade::Shield); }
    void UpgradeDoubleStars() { Buy(Upgrade::DoubleStars); }
    void UpgradeBomb() { Buy(Upgrade::Bomb); }
    void UpgradeTesla() { Buy(Upgrade::Tesla); }
    void UpgradeLaser() { Buy(Upgrade::Laser); }
    void UpgradeBlades() { Buy(Upgrade::Blades); }

    void SetClickedUpgrade(int index);
    void ShowExplanationPopUp();
    void HideExplanationPopUp();
    void BuyFromInfoScreen();
    /// Counts the upgrades whose next level the stars pay for (0 to 12).
    int ShopNotification();
    void SetColorStateShop();
    void SavePlaneState();
    /// Records the first time any upgrade reaches `levelOfUpgrade`.
    void AnaliticForHangarUpgrades(int levelOfUpgrade, std::string nameOfUpgrade);

    /// Writes "Uzengije" from the menu copy and saves: every star change in the main scene.
    static void SaveStarsAndWeapons();
    static void WriteStarsAndWeapons(engine::Prefs& prefs);
    static Shop* Instance();
    void PlayMenuMusic();

protected:
    void Awake() override;

private:
    struct Row {
        engine::Ref<engine::Text> price;
        engine::Ref<engine::GameObject> pips;
        engine::Ref<engine::GameObject> button;
        engine::Ref<engine::Image> plus;
        engine::Ref<engine::Image> namePlate;
        engine::Ref<engine::GameObject> newMarker;
    };
    std::array<Row, kUpgradeCount> rows_;  // by the hangar's index
    std::string mainGunOwnSprite_;         // the showroom main gun below its first look

    void LoadProfile();
    void LoadExplanationFlags();
    void WriteExplanationFlags();
    void FindObjects();
    void ShowPrice(Upgrade upgrade);
    void ShowPips(Upgrade upgrade);
    void ShowStars();
    void ShowroomLook(Upgrade upgrade);
    void ShowroomBought(Upgrade upgrade, int level);
    void NoStars();
};

}  // namespace mokiri
