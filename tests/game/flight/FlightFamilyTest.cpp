// The two flight families keep their class-wide state apart: flying the tutorial never touches
// the player's profile or stage counters, and the other way round; each family is registered,
// dumped and reset under its own class names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "engine/reflect/TypeInfo.h"
#include "game/flight/FlightFamilies.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "tests/game/flight/FlightFixture.h"

namespace {

using namespace mokiri;

/// A stage scene of family F: the managers, and the scroll rig template with its camera, bounds
/// and the whole plane, enough for a flight to start, steer and fire.
template <class F>
struct FamilyFlight : flighttest::FlightFixture {
    FamilyFlight() : FlightFixture(false) {
        // Levels 3 everywhere: what each family derives from them tells the families apart.
        prefs->SetString(keys::kLevels, profile::Encode(std::vector<int>(12, 3), profile::kLevelAddends));
        prefs->SetString(keys::kStarsAndWeapons,
                         profile::Encode(std::vector<int>{50, 0, 1, 2, 3, 4}, profile::kStarsAddends));
        using engine::GameObject;
        engine.NewEmptyScene("Family", 1);
        GameObject* managers = GameObject::Create("Managers");
        managers->AddComponent<typename F::Popups>();
        managers->AddComponent<typename F::Hud>();
        managers->AddComponent<typename F::Level>();
        // Both families fly the stage scenes' rig; the tutorial's copy carries its own classes.
        GameObject* scroll = Load(std::is_same_v<F, TutorialFlight> ? "Flight/Tut_ScrollRig" : "Flight/ScrollRig");
        controller = scroll->Find("PlaneHolder")->GetComponent<typename F::Controller>();
        familyPlane = scroll->Find("PlaneHolder/PlaneBody/MokiriPlane")->GetComponent<typename F::Plane>();
        if (!controller || !familyPlane || !scroll->GetComponent<typename F::Scroll>())
            throw std::runtime_error("the rig template lacks this family's classes");
        Frames(1);
    }

    /// A flight: started, steered to the right for a second, a star's worth of score.
    void FlyAround() {
        controller->StartPlaying();
        Frames(31);
        Down(At(0.5f, 0.7f));
        Frames(2);
        for (int i = 0; i < 60; ++i) {
            Move(At(0.5f + 0.004f * static_cast<float>(i), 0.7f));
            Frames(1);
        }
        familyPlane->AddStars(7);
        familyPlane->AddScore(40);
        F::Level::currentStage = 4;
    }

    typename F::Controller* controller = nullptr;
    typename F::Plane* familyPlane = nullptr;
};

/// The class-wide state of one family, as the dump shows it.
template <class F>
nlohmann::json Statics() {
    nlohmann::json out;
    for (const engine::TypeInfo* type :
         {engine::TypeOf<typename F::Plane>::info, engine::TypeOf<typename F::Controller>::info,
          engine::TypeOf<typename F::Level>::info, engine::TypeOf<typename F::Scroll>::info,
          engine::TypeOf<typename F::Popups>::info}) {
        for (const engine::StaticFieldInfo& s : type->statics) out[type->name][s.name] = s.save();
    }
    return out;
}

template <class Flown, class Other>
void ExpectOtherFamilyUntouched() {
    engine::ProgramRun::Reset();
    const nlohmann::json before = Statics<Other>();
    FamilyFlight<Flown> f;
    f.FlyAround();
    EXPECT_EQ(Flown::Plane::health, Flown::Plane::healthStart);
    EXPECT_EQ(Flown::Plane::levels[Upgrade::MainGun], 3);
    EXPECT_EQ(Flown::Plane::stars, 57);
    EXPECT_EQ(Flown::Level::currentStage, 4);
    EXPECT_TRUE(Flown::Scroll::canMove);
    EXPECT_NE(Statics<Flown>(), Statics<Other>());
    EXPECT_EQ(Statics<Other>(), before) << "flying one family changed the other's class-wide fields";
}

TEST(FlightFamilies, FlyingOneFamilyLeavesTheOthersFieldsUntouched) {
    ExpectOtherFamilyUntouched<MainFlight, TutorialFlight>();
    ExpectOtherFamilyUntouched<TutorialFlight, MainFlight>();
}

TEST(FlightFamilies, TheTutorialPlaneDerivesItsProfileFromItsOwnTables) {
    struct Case {
        int level;
        int mainHealth, tutorialHealth, mainArmor, tutorialArmor, mainBomb, tutorialBomb;
    };
    for (const Case& c : {Case{0, 1000, 2000, 0, 0, 0, 500}, Case{3, 1300, 1300, 500, 650, 250, 450},
                          Case{10, 2000, 2000, 1200, 1000, 800, 1150}}) {
        MokiriPlane::levels = {};
        Tut_MokiriPlane::levels = {};
        for (Upgrade u : {Upgrade::Health, Upgrade::Armor, Upgrade::Bomb}) {
            MokiriPlane::levels[u] = c.level;
            Tut_MokiriPlane::levels[u] = c.level;
        }
        MokiriPlane::DeriveFromLevels();
        Tut_MokiriPlane::DeriveFromLevels();
        EXPECT_EQ(MokiriPlane::healthStart, c.mainHealth) << c.level;
        EXPECT_EQ(Tut_MokiriPlane::healthStart, c.tutorialHealth) << c.level;
        EXPECT_EQ(MokiriPlane::armorStart, c.mainArmor) << c.level;
        EXPECT_EQ(Tut_MokiriPlane::armorStart, c.tutorialArmor) << c.level;
        EXPECT_EQ(MokiriPlane::bombDamage, c.mainBomb) << c.level;
        EXPECT_EQ(Tut_MokiriPlane::bombDamage, c.tutorialBomb) << c.level;
    }
    engine::ProgramRun::Reset();
    // Unit prices: laser, tesla, blades, bomb.
    EXPECT_EQ(MokiriPlane::weaponPrice.values, (std::array<int, 4>{400, 400, 200, 600}));
    EXPECT_EQ(Tut_MokiriPlane::weaponPrice.values, (std::array<int, 4>{200, 100, 150, 300}));
}

TEST(FlightFamilies, EachFamilyIsRegisteredAndResetUnderItsOwnNames) {
    engine::ProgramRun::Reset();
    Tut_LevelGenerator::currentStage = 9;
    Tut_MokiriPlane::levels[Upgrade::Laser] = 6;
    PlaneManager::controlType = 2;
    const nlohmann::json statics = Statics<TutorialFlight>();
    EXPECT_EQ(statics["Tut_LevelGenerator"]["currentStage"], 9);
    EXPECT_EQ(statics["Tut_MokiriPlane"]["laserLvl"], 6);
    EXPECT_EQ(Statics<MainFlight>()["LevelGenerator"]["currentStage"], 1);
    for (const char* name :
         {"Tut_GameManager", "Tut_MokiriPlane", "Tut_PlaneManager", "Tut_Interface", "Tut_LevelGenerator",
          "Tut_PopUpHandler", "Tut_Enemy", "Tut_EnemyDamage", "Tut_Bullet", "Tut_SideBullet", "Tut_StarDestroyer"}) {
        const engine::TypeInfo* type = engine::Registry::Get().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->create) << name << " cannot be made from content";
    }
    engine::ProgramRun::Reset();
    EXPECT_EQ(Tut_LevelGenerator::currentStage, 1);
    EXPECT_EQ(Tut_MokiriPlane::levels[Upgrade::Laser], 0);
    EXPECT_EQ(PlaneManager::controlType, 1);
}

}  // namespace
