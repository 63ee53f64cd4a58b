#pragma once
// A headless engine with an animation system reading the fixture clips, and a component that
// records the animation events it receives and carries one field of each animatable kind.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace testing_anim {

/// Every event a Receiver got this test, as "ARG@FRAME".
std::vector<std::string>& Journal();

class Receiver : public engine::Component {
public:
    float glow = 0;
    engine::Color tint;
    engine::Color shade;
    bool lit = false;
    int frame = 0;
    std::string sprite = "none";
    engine::Vec3 offset;  // a kind of field curves do not animate

    void Mark(std::string what);
    void Count(int n);
    void DestroySelf();
    void HideSelf();
};

/// The fixture clips and controllers live in tests/engine/anim/fixtures.
std::string FixtureRoot();

struct AnimFixture {
    AnimFixture();
    void Frames(int n);
    /// A root object with a Receiver and an Animation that lists `clips` and does not play by
    /// itself.
    engine::GameObject* Animated(const std::string& name, std::vector<std::string> clips);
    /// How many kept log lines contain `fragment`.
    static int LogCount(const std::string& fragment);

    engine::Engine engine;
    engine::AnimationSystem anims{engine, FixtureRoot()};
};

}  // namespace testing_anim
