// The state dump's shape, and what the state hash does and does not depend on.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/replay/StateDump.h"
#include "engine/time/Time.h"
#include "tests/engine/replay/ReplayHarness.h"

using namespace testing_replay;
using Json = nlohmann::ordered_json;

// Sets up one value of every sort the dump can show, then checks the names, order and types of its
// keys. The JSON type keeps keys in the order they were added, so the key lists below pin that
// order too.
TEST(StateDump, HasEveryKeyWithItsType) {
    auto prefs = engine::Prefs::InMemory();
    // The current prefs are a plain pointer to this local object, so they are set back to null
    // below, before the object goes away.
    engine::Prefs::SetCurrent(prefs.get());
    prefs->SetInt("MaxStage", 3);
    prefs->SetFloat("Volume", 0.5f);
    prefs->SetString("Sarma", "x");
    engine::Log("StateDumpTest: a line");
    ReplayHarness h(7);
    // The child is made after the Button but must be listed before it, because objects are dumped
    // parent first, then children, then the next root.
    engine::GameObject* child = engine::GameObject::Create("Child", h.player);
    child->SetLocalPosition({0, 1, 0});
    child->SetLocalEulerAngles({0, 0, 30});
    h.player->SetLocalEulerAngles({0, 0, 60});
    h.player->SetLocalScale({2, 2, 1});
    // With the parent's scale of (2, 2, 1), this gives a world scale of (2, 1, 1), and the angles
    // 30 and 60 add up to 90.
    child->SetLocalScale({1, 0.5f, 1});
    // The press is never released, so the pointer stays held from frame 5 to frame 30: one press
    // is counted, and the Chaser has time to move.
    h.Run(30, Script("5 down 0.5 0.5\n"));

    // The seed and the list of sounds come from the caller, so frame 42 need not be a frame that
    // was run.
    const Json d = engine::StateDump(h.engine, 7, {{42, "Play_FireBullet"}});
    engine::Prefs::SetCurrent(nullptr);
    std::vector<std::string> keys;
    for (const auto& [k, v] : d.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "realtime", "timeScale", "seed", "scene", "objects",
                                              "statics", "prefs", "log", "sounds"}));
    EXPECT_EQ(d["frame"], 30);
    EXPECT_TRUE(d["time"].is_number_float());
    EXPECT_TRUE(d["realtime"].is_number_float());
    EXPECT_EQ(d["timeScale"], 1.0);
    EXPECT_EQ(d["seed"], 7);
    EXPECT_EQ(d["scene"], (Json{{"name", "ReplayTest"}, {"index", -1}}));

    ASSERT_TRUE(d["objects"].is_array());
    ASSERT_EQ(d["objects"].size(), 3u);
    const Json& player = d["objects"][0];
    EXPECT_EQ(player["path"], "Player");
    EXPECT_EQ(d["objects"][1]["path"], "Player/Child");
    EXPECT_EQ(d["objects"][2]["path"], "Button");
    EXPECT_EQ(player["active"], true);
    ASSERT_TRUE(player["position"].is_array());
    EXPECT_EQ(player["position"].size(), 3u);
    EXPECT_EQ(d["objects"][2]["position"], (Json{1.0, 2.0, 0.0}));
    // Rotation and scale are the world's, as the position is: the child's add up with its parent's.
    const Json& childDump = d["objects"][1];
    std::vector<std::string> objectKeys;
    for (const auto& [k, v] : childDump.items()) objectKeys.push_back(k);
    EXPECT_EQ(objectKeys, (std::vector<std::string>{"path", "active", "position", "rotation", "scale", "components"}));
    // Compared with a tolerance, because the world angle is worked out from two rotations and may
    // be off by rounding.
    EXPECT_NEAR(childDump["rotation"][2].get<double>(), 90.0, 1e-4);
    EXPECT_EQ(childDump["scale"], (Json{2.0, 1.0, 1.0}));
    EXPECT_EQ(d["objects"][2]["rotation"], (Json{0.0, 0.0, 0.0}));
    EXPECT_EQ(d["objects"][2]["scale"], (Json{1.0, 1.0, 1.0}));
    // Fields in registration order, live values after them.
    std::vector<std::string> chaserKeys;
    for (const auto& [k, v] : player["components"]["Chaser"].items()) chaserKeys.push_back(k);
    // The press count is missing here on purpose: a class-wide field is listed once under
    // "statics", not with each component.
    EXPECT_EQ(chaserKeys, (std::vector<std::string>{"speed", "score", "chased"}));
    EXPECT_TRUE(player["components"]["Chaser"]["score"].is_number_integer());
    EXPECT_EQ(player["components"]["Chaser"]["speed"], 2.0);
    EXPECT_GT(player["components"]["Chaser"]["chased"].get<double>(), 0.0);
    EXPECT_TRUE(d["objects"][2]["components"].is_object());
    // An object without components must still give an empty JSON object, so readers need no
    // special case for it.
    EXPECT_TRUE(d["objects"][2]["components"].empty());

    EXPECT_EQ(d["statics"]["Chaser"]["presses"], 1);
    // The keys come out sorted by name, although Volume was set before Sarma.
    EXPECT_EQ(d["prefs"], (Json{{"MaxStage", 3}, {"Sarma", "x"}, {"Volume", 0.5}}));
    ASSERT_TRUE(d["log"].is_array());
    // Searched for rather than compared, as the engine may have logged lines of its own.
    EXPECT_NE(std::find(d["log"].begin(), d["log"].end(), "StateDumpTest: a line"), d["log"].end());
    EXPECT_EQ(d["sounds"], (Json::array({{{"frame", 42}, {"cue", "Play_FireBullet"}}})));
}

// Plays the same run twice in one process. A hash that took in a pointer, a handle or anything
// left by the first run would differ the second time.
TEST(StateHash, SameStateSameHashWhateverTheAddresses) {
    std::string first;
    {
        ReplayHarness h(7);
        h.Run(60, Script("5 down 0.5 0.5\n"));
        first = engine::StateHashText(h.engine);
    }
    // Objects made and freed in between move the next run's objects to other addresses and
    // other handle slots.
    std::vector<std::unique_ptr<engine::GameObject>> ballast;
    // The ballast is kept until the test ends, so the second run cannot be given the memory it
    // takes up.
    for (int i = 0; i < 100; ++i) ballast.push_back(engine::GameObject::CreateDetached("ballast"));
    ReplayHarness h(7);
    h.Run(60, Script("5 down 0.5 0.5\n"));
    EXPECT_EQ(engine::StateHashText(h.engine), first);
    // Sixteen characters is the length a check line in a script demands.
    EXPECT_EQ(first.size(), 16u);
}

// Makes one small change at a time after a short run and expects another hash. State that could
// change without changing the hash would let a replay drift unnoticed.
TEST(StateHash, EveryPartOfTheSimulationCounts) {
    struct Change {
        const char* what;
        std::function<void(ReplayHarness&)> apply;
    };
    // The changes are kept small, such as 0.001 in z or one letter of a name, so that rounding in
    // the hash would show up. The random draw alters nothing in the scene, only the state of the
    // generator.
    const Change changes[] = {
        {"position",
         [](ReplayHarness& h) {
             h.button->Translate({0, 0, 0.001f});
         }},
        {"rotation",
         [](ReplayHarness& h) {
             h.button->SetLocalEulerAngles({0, 0, 1});
         }},
        {"scale",
         [](ReplayHarness& h) {
             h.button->SetLocalScale({1, 1.01f, 1});
         }},
        {"live value", [](ReplayHarness& h) { h.player->GetComponent<Chaser>()->chased += 0.5f; }},
        {"active flag", [](ReplayHarness& h) { h.button->SetActive(false); }},
        {"field", [](ReplayHarness& h) { h.player->GetComponent<Chaser>()->speed = 2.5f; }},
        {"class-wide field", [](ReplayHarness&) { ++Chaser::presses; }},
        {"object name", [](ReplayHarness& h) { h.button->SetName("Buttom"); }},
        {"new object", [](ReplayHarness&) { engine::GameObject::Create("Extra"); }},
        {"random draw", [](ReplayHarness&) { engine::Random::Game().Next(); }},
        {"time scale", [](ReplayHarness&) { engine::Time::SetTimeScale(0.1f); }},
        {"time", [](ReplayHarness& h) { h.engine.clock.time += 0.001; }},
    };
    for (const auto& c : changes) {
        // Each row gets its own harness and its own hash from before the change, so changes do not
        // add up from row to row.
        ReplayHarness h(7);
        h.Run(10, Script("5 down 0.5 0.5\n"));
        const std::string before = engine::StateHashText(h.engine);
        // Hashing must only read. If it altered the state, the comparison after the change would
        // pass for the wrong reason.
        EXPECT_EQ(engine::StateHashText(h.engine), before) << "hashing changed the state";
        c.apply(h);
        EXPECT_NE(engine::StateHashText(h.engine), before) << c.what;
    }
}
