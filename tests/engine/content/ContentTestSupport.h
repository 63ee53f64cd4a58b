#pragma once
// Components the content tests configure from their fixture folders, and where those live.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace testing_content {

inline std::string Fixture(const std::string& name) {
    return std::string(MOKIRI_SOURCE_DIR) + "/tests/engine/content/fixtures/" + name;
}

/// Remembers what it saw in Awake, to show that fields and references are set before it.
class TestMover : public engine::Component {
public:
    float speed = 1;
    int hp = 10;
    std::string label;
    engine::Ref<engine::GameObject> target;

    bool awoken = false;
    float speedAtAwake = -1;
    engine::GameObject* targetAtAwake = nullptr;

protected:
    void Awake() override {
        awoken = true;
        speedAtAwake = speed;
        targetAtAwake = target.Get();
    }
};

/// A TestMover of another kind, with every field of TestMover and one more, for "as".
class TestFastMover : public TestMover {
public:
    float boost = 0;
};

class TestBox : public engine::Component {
public:
    engine::Vec2 size{1, 1};
};

/// Holds a component reference, which names the object that carries it.
class TestGun : public engine::Component {
public:
    engine::Ref<TestMover> owner;
};

}  // namespace testing_content
