// Clip and controller files: what loads, and the message each kind of mistake gets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ClipParser.h"

using namespace testing_anim;
using nlohmann::json;

namespace {

// One row of the table below: a clip document with a mistake in it, and text that the resulting
// error has to contain.
struct BadClip {
    const char* doc;
    const char* message;  // a fragment of the error, after the file name
};

// Each row runs as a test of its own, so one failing row does not hide the others.
class ClipErrors : public ::testing::TestWithParam<BadClip> {};

TEST_P(ClipErrors, NameTheFilePointerAndReason) {
    engine::Clip clip;
    // json::parse throws on text that is not JSON, so every row has to be well formed and break a
    // clip rule by its content. A returned value means the clip was refused.
    auto error = engine::ParseClip(json::parse(GetParam().doc), "Test/Bad", "content/clips/Test/Bad.json", clip);
    ASSERT_TRUE(error.has_value()) << GetParam().doc;
    // Searching backwards from position 0 can match only at index 0, which makes this a
    // starts-with check.
    EXPECT_EQ(error->rfind("content/clips/Test/Bad.json: ", 0), 0u) << *error;
    EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
}

// Locations in the messages are JSON pointers and count from zero: with keys at 1 and 0.5, the one
// out of order is the second, reported as /curves/0/keys/1/t. Keep a single mistake in each row,
// or the result depends on the order in which the parser checks.
INSTANTIATE_TEST_SUITE_P(
    Clip, ClipErrors,
    ::testing::Values(
        BadClip{R"({"lenght": 1})", "/lenght: unknown key 'lenght'"},
        BadClip{R"({"wrap": "forever"})", "/wrap: unknown wrap mode 'forever'"},
        BadClip{R"({"curves": [{"property": "position.x", "keys": [{"t": 1, "v": 0}, {"t": 0.5, "v": 1}]}]})",
                "/curves/0/keys/1/t: keys must be in ascending time order"},
        BadClip{R"({"curves": [{"property": "position.x", "keys": []}]})",
                "/curves/0/keys: a curve needs at least one key"},
        BadClip{R"({"curves": [{"property": "colour", "keys": [{"t": 0, "v": 1}]}]})",
                "/curves/0/property: unknown property 'colour'"},
        BadClip{R"({"curves": [{"property": "Nope.glow", "keys": [{"t": 0, "v": 1}]}]})",
                "unknown component type 'Nope'"},
        BadClip{R"({"curves": [{"property": "Receiver.shine", "keys": [{"t": 0, "v": 1}]}]})",
                "Receiver has no field 'shine'"},
        BadClip{R"({"curves": [{"property": "Receiver.offset", "keys": [{"t": 0, "v": 1}]}]})",
                "curves animate float, int, bool, Color and string fields"},
        BadClip{R"({"curves": [{"property": "Receiver.glow.a", "keys": [{"t": 0, "v": 1}]}]})",
                "'.a' needs a Color field; glow is float"},
        BadClip{R"({"curves": [{"property": "active", "keys": [{"t": 0, "v": true, "interpolation": "linear"}]}]})",
                "/curves/0/keys/0/interpolation: active only takes constant keys"},
        BadClip{R"({"curves": [{"property": "position", "keys": [{"t": 0, "v": 3}]}]})",
                "/curves/0/keys/0/v: expected [x, y]"},
        BadClip{R"({"curves": [{"property": "scale", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": [1, 2]}]}]})",
                "/curves/0/keys/1/v: expected a number"},
        BadClip{R"({"curves": [{"path": "Up/../Down", "property": "position.x", "keys": [{"t": 0, "v": 1}]}]})",
                "/curves/0/path: '..' may only begin the path"},
        BadClip{R"({"curves": [{"path": "../", "property": "position.x", "keys": [{"t": 0, "v": 1}]}]})",
                "/curves/0/path: the path is empty"},
        BadClip{R"({"length": 1, "events": [{"t": 1.5, "op": "Boom"}]})",
                "/events/0/t: the event is after the clip's end"},
        BadClip{R"({"events": [{"t": 0, "op": "Boom", "arg": [1]}]})",
                "/events/0/arg: expected an int, float, string or bool"},
        BadClip{R"({"events": [{"t": 0}]})", "/events/0: 'op' is required"}));

// Without a "length" the clip runs to the later of its last key and last event: 0.75 and 1.25 give
// 1.25. A given length wins, so the second document stays at 3 although its only event is at 0.5.
TEST(ClipFile, LengthComesFromTheLastKeyOrEventUnlessGiven) {
    engine::Clip clip;
    ASSERT_FALSE(engine::ParseClip(
        json::parse(R"({"curves": [{"property": "position.x", "keys": [{"t": 0, "v": 0}, {"t": 0.75, "v": 1}]}],
                                               "events": [{"t": 1.25, "op": "Boom", "arg": 2}]})"),
        "Fx/Blast", "x", clip));
    EXPECT_FLOAT_EQ(clip.length, 1.25f);
    EXPECT_EQ(clip.name, "Blast");
    EXPECT_EQ(clip.events[0].arg.AsInt(), 2);
    // The same clip object is parsed into again, so the first document must leave nothing behind:
    // if events were appended, events[0] would still hold the int 2 and the Float check below
    // would fail.
    ASSERT_FALSE(engine::ParseClip(
        json::parse(R"({"length": 3, "wrap": "clampForever", "events": [{"t": 0.5, "op": "Boom", "arg": 0.5}]})"),
        "Blast", "x", clip));
    EXPECT_FLOAT_EQ(clip.length, 3.0f);
    EXPECT_EQ(clip.wrap, engine::WrapMode::ClampForever);
    EXPECT_EQ(clip.events[0].arg.Kind(), engine::ArgKind::Float);
}

// The index in the channels array is the number the parser has to store, so "Receiver.tint.b" must
// give 2.
TEST(ClipFile, EachColourChannelAnimatesItsOwnComponent) {
    const char* channels[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(channels[i]);
        // In nlohmann initializer lists, a list of pairs that each begin with a string becomes an
        // object, and extra braces around it make an array. This builds one curve with one key at
        // time 0; dropping a brace level changes the document's shape.
        const json doc = {
            {"curves",
             {{{"property", std::string("Receiver.tint.") + channels[i]}, {"keys", {{{"t", 0}, {"v", 0.5}}}}}}}};
        engine::Clip clip;
        ASSERT_FALSE(engine::ParseClip(doc, "Fx/Tint", "x", clip));
        EXPECT_EQ(clip.curves[0].channel, engine::Channel::FieldColorChannel);
        EXPECT_EQ(clip.curves[0].colorChannel, i);
    }
}

// FindClip returns null and puts the reason in the log, while LoadClip hands the reason to its
// caller through the string.
TEST(ClipLibrary, ReportsABrokenFileOnceAndRemembersIt) {
    AnimFixture f;
    engine::ClipLibrary& lib = f.anims.Library();
    EXPECT_EQ(lib.FindClip("Broken/Syntax"), nullptr);
    // The second lookup must be answered from the remembered failure; reporting the file again
    // would take the counts below to 2.
    EXPECT_EQ(lib.FindClip("Broken/Syntax"), nullptr);
    EXPECT_EQ(AnimFixture::LogCount("fixtures/clips/Broken/Syntax.json:3:"), 1);
    EXPECT_EQ(AnimFixture::LogCount("syntax error"), 1);

    std::string error;
    EXPECT_EQ(lib.LoadClip("Broken/BadKey", error), nullptr);
    EXPECT_EQ(error, "fixtures/clips/Broken/BadKey.json: /curves/0/keys/0/v: expected a number, found a string");
    // The string is reused, and comparing the whole of it shows that each call replaces the
    // earlier text instead of adding to it.
    EXPECT_EQ(lib.LoadClip("Test/Nope", error), nullptr);
    EXPECT_EQ(error, "fixtures/clips/Test/Nope.json: the file does not exist");
    EXPECT_EQ(lib.LoadClip("../secrets", error), nullptr);
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    const engine::Clip* laser = lib.FindClip("Boss/LaserLaunch");
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser, lib.FindClip("Boss/LaserLaunch"));  // read once
    EXPECT_EQ(laser->name, "LaserLaunch");
}

// The same pairing for controller files; the fragment may include the clip library's reason when a
// state's clip will not load.
struct BadController {
    const char* doc;
    const char* message;
};

class ControllerErrors : public ::testing::TestWithParam<BadController> {};

TEST_P(ControllerErrors, NameTheFilePointerAndReason) {
    AnimFixture f;
    engine::AnimatorController c;
    // States name clips by path, so the parser is given this lookup. It passes the error string on
    // to the library, which is how the library's own reason ends up inside the message for
    // 'Test/Nope'. It holds f by reference and is valid only while f lives.
    engine::ClipLookup clips = [&](std::string_view path, std::string& error) {
        return f.anims.Library().LoadClip(path, error);
    };
    auto error = engine::ParseController(json::parse(GetParam().doc), "Test/Bad", "content/animators/Test/Bad.json",
                                         clips, c);
    ASSERT_TRUE(error.has_value()) << GetParam().doc;
    EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
}

// A transition from "A" back to itself is accepted, so it can carry a bad condition without adding
// an unknown state. The 'Any' row has an exit time, which would satisfy the ordinary transition
// rule, and is still refused because that source needs conditions.
INSTANTIATE_TEST_SUITE_P(
    Controller, ControllerErrors,
    ::testing::Values(
        BadController{R"({"states": []})", "/states: a controller needs at least one state"},
        BadController{R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name: state 'A' is declared twice"},
        BadController{
            R"({"states": [{"name": "A", "clip": "Test/Nope"}]})",
            "/states/0/clip: clip 'Test/Nope' cannot be loaded: fixtures/clips/Test/Nope.json: the file does not exist"},
        BadController{R"({"states": [{"name": "A"}], "default": "B"})", "/default: unknown state 'B'"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
                      "/transitions/0/to: unknown state 'C'"},
        BadController{
            R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "Go"}]}]})",
            "/transitions/0/conditions/0/param: unknown parameter 'Go'"},
        BadController{R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "A"}],
                          "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "Go", "equals": true}]}]})",
                      "trigger 'Go' takes no comparison"},
        BadController{R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}],
                          "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "N"}]}]})",
                      "a number condition takes one of"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
                      "/transitions/0: a transition needs conditions or an exit time"},
        BadController{R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A", "exitTime": 1}]})",
                      "a transition from 'Any' needs conditions"},
        BadController{R"({"parameters": [{"name": "On", "type": "flag"}], "states": [{"name": "A"}]})",
                      "/parameters/0/type: unknown parameter type 'flag'"}));

}  // namespace
