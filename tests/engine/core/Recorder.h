/*
 * Gives the core tests an engine to step and a record of what its components were called for.
 * Recorder adds "label.Callback" to the shared journal on each call, and a test compares the whole
 * list, so both order and absence are checked. An EngineFixture has to come first in a test: it
 * empties the journal and makes the scene that new objects join.
 */
#pragma once
// A component that writes every callback it gets into one shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace testing_core {

inline std::vector<std::string>& Journal() {
    // Built on first use and shared by all source files that include this header, so a test sees
    // the entries of every Recorder in the program.
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    std::string label = "r";
    void Ping() { Journal().push_back(label + ".Ping"); }
    void Count(int n) { Journal().push_back(label + ".Count" + std::to_string(n)); }
    engine::Routine Tick() {
        for (;;) {
            Journal().push_back(label + ".Tick");
            co_await engine::NextFrame();
        }
    }

protected:
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void FixedUpdate() override { Journal().push_back(label + ".FixedUpdate"); }
    void Update() override { Journal().push_back(label + ".Update"); }
    void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

/// A fresh engine with an empty scene and an empty journal.
struct EngineFixture {
    EngineFixture() {
        Journal().clear();
        engine.NewEmptyScene("Test");
    }
    void Frames(int n) {
        // The step is fixed, so a test can count time in frames: 30 of them are half a second.
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    engine::Engine engine;
};

}  // namespace testing_core
