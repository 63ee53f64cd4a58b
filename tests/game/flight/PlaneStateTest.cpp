// Health, armor, contacts, power-ups, the damaged look, destruction and revival of the plane.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "engine/physics/CircleCollider.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyDamage.h"
#include "game/combat/StarDestroyer.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/flight/Upgrades.h"

using flighttest::FlightFixture;
using mokiri::MokiriPlane;

namespace {
// Something that touches the plane: an object with a trigger collider, a layer and a tag.
engine::GameObject* Touch(FlightFixture& f, const std::string& name, const std::string& layer, const std::string& tag) {
    // Layer, tag and collider are set while the object is still detached, so it enters the scene
    // complete. AddRoot takes ownership and the returned pointer only refers to the object. A
    // contact needs a frame to be noticed, so callers can add components before it counts.
    auto owned = engine::GameObject::CreateDetached(name);
    owned->SetLayer(layer);
    owned->SetTag(tag);
    owned->SetLocalPosition(f.plane->gameObject().Position());
    owned->AddComponent<engine::CircleCollider>()->radius = 0.5f;
    return f.engine.ActiveScene()->AddRoot(std::move(owned));
}
/// An enemy unit on `toucher` with `health`: its life starts (which works its health out) away
/// from the plane, then it is put back where it touches.
mokiri::Enemy* Unit(FlightFixture& f, engine::GameObject& toucher, int health) {
    const engine::Vec3 at = toucher.Position();
    // Touch has already put the object on the plane, but no frame has run since. 30 units up is
    // far outside the reach of its 0.5 collider, so the frame that starts the enemy cannot count
    // as a ram.
    toucher.SetPosition(at + engine::Vec3{0, 30, 0});
    auto* enemy = toucher.AddComponent<mokiri::Enemy>();
    f.Frames(1);
    enemy->health = health;
    toucher.SetPosition(at);
    return enemy;
}
}  // namespace

TEST(PlaneState, DamageGoesThroughArmorFirst) {
    struct Case {
        int armor, health, damage;
        int armorAfter, healthAfter;
        bool destroyed;
        const char* what;
    };
    // A hit of 400 on 300 armor leaves 100 for health, 1000 - 100 = 900. A hit of 5000 ends at
    // exactly zero and not below it, so health never shows a negative rest.
    const Case cases[] = {
        {300, 1000, 300, 0, 1000, false, "a hit of exactly the armor leaves health alone"},
        {300, 1000, 400, 0, 900, false, "the rest goes to health"},
        {0, 1000, 250, 0, 750, false, "no armor: health"},
        {300, 1000, 1300, 0, 0, true, "exactly armor + health destroys"},
        {0, 1000, 1000, 0, 0, true, "exactly zero health destroys"},
        {300, 1000, 5000, 0, 0, true, "more than everything destroys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlightFixture f;
        f.Fly();
        MokiriPlane::armor = c.armor;
        MokiriPlane::armorStart = 300;
        MokiriPlane::health = c.health;
        f.mokiriPlane->TakeDamage(c.damage);
        EXPECT_EQ(MokiriPlane::armor, c.armorAfter);
        EXPECT_EQ(MokiriPlane::health, c.healthAfter);
        EXPECT_EQ(f.plane->gameActive, !c.destroyed);
        // numberOfKills goes up here with the plane's own destruction, once for each fatal hit.
        EXPECT_EQ(MokiriPlane::numberOfKills, c.destroyed ? 1 : 0);
    }
}

TEST(PlaneState, ContactsCostWhatTheirKindCarries) {
    struct Case {
        const char* layer;
        const char* tag;
        int enemyHealth;  // > 0: the toucher is an enemy unit with this health
        int carried;      // > 0: its EnemyDamage
        int stage;
        int cost;
    };
    // An enemy unit costs its own health up to 500, so 800 costs 500 and 120 costs 120. Meteor and
    // MineExplosion have fixed costs, and Mace costs 165 times the stage, 330 in stage 2. The last
    // two bullets cost the damage they carry, whatever their tag.
    const Case cases[] = {
        {"EnemyPlane", "Untagged", 800, 0, 1, 500},  // ramming is capped
        {"EnemyPlane", "Untagged", 120, 0, 1, 120},     {"EnemyPlane", "Meteor", 0, 0, 1, 750},
        {"EnemyBullet", "MineExplosion", 0, 0, 1, 100}, {"EnemyBullet", "Mace", 0, 0, 1, 165},
        {"EnemyBullet", "Mace", 0, 0, 2, 330},          {"EnemyBullet", "Untagged", 0, 40, 1, 40},
        {"EnemyBullet", "Blades", 0, 70, 1, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + "/" + c.tag + " stage " + std::to_string(c.stage));
        // The fixture is left unbuilt at first, because the stage has to be set before the scene
        // is built.
        FlightFixture f(false);
        mokiri::LevelGenerator::currentStage = c.stage;
        f.Build();
        f.Fly();
        // Without armor the whole cost shows up in health.
        MokiriPlane::armor = 0;
        MokiriPlane::health = 1000;
        engine::GameObject* toucher = Touch(f, "Thing", c.layer, c.tag);
        // The Ref reads as empty once its object is gone, so the checks below can ask first
        // whether the enemy still exists and not follow a dangling pointer.
        engine::Ref<mokiri::Enemy> enemy;
        if (c.enemyHealth > 0) enemy.Reset(Unit(f, *toucher, c.enemyHealth));
        if (c.carried > 0) toucher->AddComponent<mokiri::EnemyDamage>()->damage = c.carried;
        f.Frames(2);
        // The objects overlap for more than one frame, yet the contact may be charged only once. A
        // second charge would show up here.
        EXPECT_EQ(MokiriPlane::health, 1000 - c.cost);
        if (c.enemyHealth > 0) {
            ASSERT_TRUE(enemy);
            EXPECT_TRUE(enemy->dead);  // the rammed enemy dies whatever its health
            EXPECT_EQ(enemy->health, 0);
        }
    }
}

// Without the shield this ram would cost 300. The enemy still has to die, so the contact must be
// handled to the end and only the damage to the plane left out. The flag is set directly and no
// pickup is involved.
TEST(PlaneState, TheShieldStopsDamageButNotTheRam) {
    FlightFixture f;
    f.Fly();
    f.mokiriPlane->shieldActive = true;
    MokiriPlane::armor = 0;
    MokiriPlane::health = 1000;
    engine::GameObject* goblin = Touch(f, "Goblin", "EnemyPlane", "Untagged");
    engine::Ref<mokiri::Enemy> enemy(Unit(f, *goblin, 300));
    f.Frames(2);
    EXPECT_EQ(MokiriPlane::health, 1000);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->dead);
}

TEST(PlaneState, StarsCountDoubleUnderDoubleStars) {
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        FlightFixture f;
        f.Fly();
        f.mokiriPlane->doubleStarsActive = doubled;
        MokiriPlane::stars = 10;
        MokiriPlane::score = 0;
        // The star sits two levels below its holder, as in the real pickup, because the collected
        // star has to take the whole copy with it and not only the object that was touched.
        auto holder = engine::GameObject::Create("StarHolder");
        auto animated = engine::GameObject::Create("StarAnimated", holder);
        auto owned = engine::GameObject::CreateDetached("Star");
        owned->SetTag("Star");
        owned->SetLocalPosition(f.plane->gameObject().Position());
        owned->AddComponent<engine::CircleCollider>()->radius = 0.5f;
        owned->AddComponent<mokiri::StarDestroyer>()->dragging = true;
        animated->AddChild(std::move(owned));
        engine::Ref<engine::GameObject> whole(holder);
        f.Frames(2);
        // Double stars doubles both gains: 10 + 2 stars and 10 points, against 10 + 1 stars and 5
        // points without it.
        EXPECT_EQ(MokiriPlane::stars, doubled ? 12 : 11);
        EXPECT_EQ(MokiriPlane::score, doubled ? 10 : 5);
        // One frame more than a second leaves no doubt about a removal that falls exactly on the
        // limit.
        f.Frames(61);
        EXPECT_FALSE(whole);  // the star copy goes a second later
    }
}

TEST(PlaneState, PercentPickupsAreCappedAtTheLevelsFullValue) {
    FlightFixture f;
    f.Fly();
    // 25 % of the full 1000 is 250. From 900 that would make 1150, so it stops at 1000; from 500
    // it gives 750. The percentage is of the full value, not of the health that is left.
    MokiriPlane::health = 900;  // level 0: full is 1000
    f.mokiriPlane->AddHealthPercent(25);
    EXPECT_EQ(MokiriPlane::health, 1000);
    MokiriPlane::health = 500;
    f.mokiriPlane->AddHealthPercent(25);
    EXPECT_EQ(MokiriPlane::health, 750);
    f.mokiriPlane->AddArmorPercent(25);  // armor level 0: 25 % of nothing
    EXPECT_EQ(MokiriPlane::armor, 0);
    MokiriPlane::stars = 30;
    // The argument is a number of stars and not a percentage: taking 50 from 30 stops at 0 and
    // does not go negative.
    f.mokiriPlane->TakeAwayStars(50);
    EXPECT_EQ(MokiriPlane::stars, 0);
}

TEST(PlaneState, ShieldAtLevelZeroRunsFiveSecondsAndItsIndicatorLeavesAtThree) {
    FlightFixture f;
    f.Fly();
    // Layer and tag are the plain defaults, so the name is what makes this object a shield pickup.
    Touch(f, "PowerUp_Shield(Clone)", "Default", "Untagged")->AddChild(engine::GameObject::CreateDetached("Badge"));
    // The wait ends on the frame in which the shield goes on, so the frame counts below start from
    // there. The limit of five frames makes a missed contact fail the test instead of hanging it.
    int frames = 0;
    while (!f.mokiriPlane->shieldActive && frames++ < 5) f.Frames(1);
    ASSERT_TRUE(f.mokiriPlane->shieldActive);
    // Frame 179 is the last one before 3 s and the call is still pending; frame 180 runs it. In
    // the same way the shield holds through frame 299 and goes off on frame 300, at 5 s.
    f.Frames(60 * 3 - 1);
    EXPECT_TRUE(f.mokiriPlane->IsInvoking("TurnOffShieldAnimation"));
    f.Frames(1);
    EXPECT_FALSE(f.mokiriPlane->IsInvoking("TurnOffShieldAnimation"));  // the indicator starts leaving at 3 s
    f.Frames(60 * 2 - 1);
    EXPECT_TRUE(f.mokiriPlane->shieldActive);
    f.Frames(1);
    EXPECT_FALSE(f.mokiriPlane->shieldActive);  // and the shield is gone at 5 s
}

TEST(PlaneState, DamagedLookFollowsTheHealthFill) {
    struct Case {
        int health;  // of 1000
        int stage;
        int shown;  // damage effects visible after the change from full health; -1: all of them
    };
    // Each stage covers a tenth of full health, and its lower edge still belongs to the milder
    // stage: 900 is stage 0 and 899 stage 1, 100 is stage 8 and 99 stage 9. The last stage shows
    // all the effects, however many the holder has.
    const Case cases[] = {{1000, 0, 0}, {900, 0, 0}, {899, 1, 1}, {800, 1, 1},
                          {799, 2, 2},  {150, 8, 8}, {100, 8, 8}, {99, 9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        FlightFixture f;
        // Health falls in one step from full, so several stages can be skipped at once. At 150 the
        // effects of all eight stages have to be visible, not just the latest one.
        MokiriPlane::health = c.health;
        f.mokiriPlane->SetHealthBar();
        EXPECT_EQ(f.mokiriPlane->damagedState, c.stage);
        engine::GameObject* holder = engine::FindObject("DamagedPlaneLV1");
        ASSERT_NE(holder, nullptr);
        int shown = 0;
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) shown += holder->Child(i)->ActiveSelf();
        // With more than eight effects, showing all of them at stage 9 differs from showing eight
        // at stage 8, so the two cases can be told apart.
        ASSERT_GT(holder->ChildCount(), 8u);  // the plane's damage look has an effect per stage
        EXPECT_EQ(shown, c.shown < 0 ? static_cast<int>(holder->ChildCount()) : c.shown);
    }
}

TEST(PlaneState, DestructionThenRevivalRestoresHealthNotArmorAndTheColliderLater) {
    FlightFixture f;
    f.Fly();
    // A starting armor above zero makes the later check mean something: if revival refilled armor,
    // it would read 300 and not 0.
    MokiriPlane::armorStart = 300;
    MokiriPlane::armor = 0;
    f.mokiriPlane->TakeDamage(5000);
    auto* collider = f.plane->gameObject().GetComponent<engine::Collider>();
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(MokiriPlane::health, 0);
    EXPECT_EQ(mokiri::PopUpHandler::popupType, 3);  // the continue offer
    f.Frames(40);                                   // the scroll has slowed to a stop
    EXPECT_FLOAT_EQ(mokiri::GameManager::Instance()->speed, 0);

    f.mokiriPlane->NewPlane();
    EXPECT_EQ(MokiriPlane::health, MokiriPlane::healthStart);
    EXPECT_EQ(MokiriPlane::armor, 0);
    // The two extra frames put the checks just past the end of the fly-in. From there the plane
    // can be flown, but its collider stays off for about another second, so it cannot be hit right
    // after coming back.
    f.Frames(60 * 3 + 2);  // the fly-in: 3 s
    EXPECT_TRUE(f.plane->gameActive);
    EXPECT_FALSE(collider->Enabled());
    f.Frames(60);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_FLOAT_EQ(mokiri::GameManager::Instance()->speed, 3);

    // A second destruction in the flight goes to game over.
    f.mokiriPlane->TakeDamage(5000);
    // The first destruction gave popup type 3 and this one gives 4, so the flight has to remember
    // across NewPlane that its continue offer is used up.
    EXPECT_EQ(mokiri::PopUpHandler::popupType, 4);
}

TEST(PlaneState, FirstRunWritesBothProfileStrings) {
    FlightFixture f;
    EXPECT_TRUE(f.prefs->HasKey(mokiri::keys::kLevels));
    EXPECT_TRUE(f.prefs->HasKey(mokiri::keys::kStarsAndWeapons));
    EXPECT_EQ(MokiriPlane::health, 1000);
    // Each of the twelve upgrades counts at least one towards this index, so a profile with all
    // levels at 0 gives 12.
    EXPECT_EQ(MokiriPlane::enemyLevelIndex, 12);
    EXPECT_EQ(MokiriPlane::collectables, (std::vector<int>{1, 2, 3, 4}));
    // The number is not a fixed one, so only its range is checked, with both ends allowed.
    EXPECT_GE(MokiriPlane::collectableNumber, 8);
    EXPECT_LE(MokiriPlane::collectableNumber, 15);
}

TEST(PlaneState, StoredProfileIsReadAndABrokenOneIsKeptAside) {
    FlightFixture f(false);
    // Levels 4 (health) and 8 (armor) and 5 main gun; a stars string with a broken field.
    const int levels[] = {4, 8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The strings have to be stored before Build, because the profile is read while the scene is
    // being built.
    f.prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons, "7451#x#913#5127#384#6690");
    f.Build();
    EXPECT_EQ(MokiriPlane::healthStart, 1400);
    EXPECT_EQ(MokiriPlane::armorStart, 1000);
    EXPECT_EQ(MokiriPlane::mainGunDamage, 175);
    // The first field can still be read although the second is broken, so one bad field does not
    // cost the player the others.
    EXPECT_EQ(MokiriPlane::stars, 100);  // what could be read is used
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kUnreadableStarsAndWeapons), "7451#x#913#5127#384#6690");
    // The damaged string stays in its own place as well as in the kept copy; loading alone must
    // not replace it.
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kStarsAndWeapons), "7451#x#913#5127#384#6690");  // not rewritten
    EXPECT_EQ(MokiriPlane::enemyLevelIndex, 12 + 1 + 2 + 1);  // tiers 2, 3, 2 for levels 4, 8, 5
}

TEST(PlaneState, TheSavedProfileStringsAreTheOnesEarlierVersionsWrote) {
    FlightFixture f;
    using mokiri::SpecialWeapon;
    using mokiri::Upgrade;
    // Nearly every upgrade gets a level of its own, so two fields that changed places would show
    // up in the saved string.
    const std::pair<Upgrade, int> levels[] = {{Upgrade::Health, 1},  {Upgrade::Armor, 2},       {Upgrade::MainGun, 3},
                                              {Upgrade::WingGun, 4}, {Upgrade::SideGun, 5},     {Upgrade::Magnet, 6},
                                              {Upgrade::Shield, 7},  {Upgrade::DoubleStars, 8}, {Upgrade::Laser, 9},
                                              {Upgrade::Tesla, 10},  {Upgrade::Blades, 0},      {Upgrade::Bomb, 10}};
    for (auto [u, level] : levels) MokiriPlane::levels[u] = level;
    MokiriPlane::stars = 1234;
    MokiriPlane::highScore = 56789;
    MokiriPlane::weaponNumber[SpecialWeapon::Laser] = 1;
    MokiriPlane::weaponNumber[SpecialWeapon::Tesla] = 2;
    MokiriPlane::weaponNumber[SpecialWeapon::Blades] = 3;
    MokiriPlane::weaponNumber[SpecialWeapon::Bomb] = 4;
    f.mokiriPlane->SavePlaneState();
    // Written by the game before its upgrades became one table: the stored format.
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kLevels), "418#1295#89#2745#363#911#1569#81#3328#650#1187#2064");
    // The expected strings are written out and not built with Encode. A change to the encoding or
    // to the order of the fields would otherwise alter both sides together, and stored profiles
    // would stop reading correctly with no test failing.
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kStarsAndWeapons), "8585#59257#914#5129#387#6694");
    // ...and the dump names each level as before.
    const auto& statics = engine::TypeOf<MokiriPlane>::info->statics;
    auto saved = [&](std::string_view name) {
        for (const auto& st : statics)
            if (st.name == name) return st.save();
        // An unknown name gives a null value, which equals no number, so a renamed or dropped
        // entry fails the checks below.
        return nlohmann::json();
    };
    EXPECT_EQ(saved("teslaLvl"), 10);
    EXPECT_EQ(saved("doubleStarsLvl"), 8);
    EXPECT_EQ(saved("bombWeaponNumber"), 4);
}

TEST(PlaneState, EditedCountsAreClampedAndSumsSaturate) {
    FlightFixture f(false);
    // Level 40 is brought down to 10 and -3 up to 0, while the valid 5 between the zeros needs no
    // change. Among the counts, the huge first one is cut to kMaxCount and the negative second one
    // becomes 0.
    const int levels[] = {40, -3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    f.prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    const int counts[] = {2147483000, -5, 0, 0, 0, 7};
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons, mokiri::profile::Encode(counts, mokiri::profile::kStarsAddends));
    f.Build();
    EXPECT_EQ(MokiriPlane::levels[mokiri::Upgrade::Health], 10);
    EXPECT_EQ(MokiriPlane::levels[mokiri::Upgrade::Armor], 0);
    EXPECT_EQ(MokiriPlane::stars, mokiri::tables::kMaxCount);
    EXPECT_EQ(MokiriPlane::highScore, 0);
    EXPECT_TRUE(engine::Logger::Get().Contains("MokiriPlane: the saved healthLvl 40 is outside 0-10; it reads as 10"));
    f.mokiriPlane->AddStars(5);  // would overflow an int without the cap
    f.mokiriPlane->AddScore(2147483000);
    // The first addition already takes the score to the cap. The two together are about twice what
    // an int can hold, so the sum has to be limited before it is stored.
    f.mokiriPlane->AddScore(2147483000);
    EXPECT_EQ(MokiriPlane::stars, mokiri::tables::kMaxCount);
    EXPECT_EQ(MokiriPlane::score, mokiri::tables::kMaxCount);
}

TEST(PlaneState, EveryDifferentDamageOfAProfileStringIsKept) {
    FlightFixture f(false);
    f.prefs->SetInt(mokiri::keys::kLevels, 77);  // a value of another type keeps its text
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons, "first#damage");
    f.Build();
    // The keys are spelled out so that the test fixes the names under which damaged text is kept:
    // the stored key with a suffix, and a number added from the second copy on.
    EXPECT_EQ(f.prefs->GetString("Sarma.unreadable"), "77");
    EXPECT_EQ(f.prefs->GetString("Uzengije.unreadable"), "first#damage");
    // The first run's save would overwrite both; a second, different damage is kept beside the first.
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons, "second#damage");
    mokiri::MokiriPlane::ResetProfile();
    f.mokiriPlane->InitialisePlaneState();
    f.mokiriPlane->InitialisePlaneState();  // the same damage again is not kept twice
    EXPECT_EQ(f.prefs->GetString("Uzengije.unreadable"), "first#damage");
    EXPECT_EQ(f.prefs->GetString("Uzengije.unreadable.2"), "second#damage");
    // The repeated load met text that was already kept. A third copy here would mean that each
    // start with the same damage adds another.
    EXPECT_FALSE(f.prefs->HasKey("Uzengije.unreadable.3"));
}

// The second Build stands for the scene of the next stage in the same flight. Health is static and
// outlives the first scene, and the stage is set before Build so that the new scene does not
// refill 420 to the full 1000.
TEST(PlaneState, NextStageSceneKeepsTheFlightsHealth) {
    FlightFixture f;
    MokiriPlane::health = 420;
    mokiri::LevelGenerator::currentStage = 2;
    f.Build();
    EXPECT_EQ(MokiriPlane::health, 420);
}
