#pragma once
// A small simulated game for the replay tests: a Chaser that follows the pointer, draws from
// the game's random source on each press, counts presses in a class-wide field and shows how far
// it moved as a live value, driven by
// the same feed / step / check / record sequence the app's frame loop uses.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/replay/InputFeeder.h"
#include "engine/replay/InputScript.h"

namespace testing_replay {

class Chaser : public engine::Component {
public:
    static inline int presses = 0;
    float speed = 2;  // world units per second
    int score = 0;
    float chased = 0;  // world units moved: no field, a live value

protected:
    void Update() override;
};

struct RunResult {
    int64_t frames = 0;
    std::string error;
    int checksPassed = 0;
};

/// A fresh engine with a scene holding "Player" (a Chaser) and "Button" at world (1, 2).
class ReplayHarness {
public:
    explicit ReplayHarness(uint64_t seed = 7);
    ~ReplayHarness();

    /// Runs `frames` frames with `script` fed (and checked), recording to `record` when given.
    /// `afterFrame` runs after each frame's step, before its checks (to break determinism).
    RunResult Run(int64_t frames, const engine::InputScript& script,
                  const std::optional<std::filesystem::path>& record = std::nullopt,
                  const std::function<void(int64_t)>& afterFrame = {});

    engine::Engine engine;
    engine::InputFeeder feeder{engine};
    engine::GameObject* player = nullptr;
    engine::GameObject* button = nullptr;
};

/// Parses `text` as a script; fails the current test on a parse error.
engine::InputScript Script(const std::string& text);
/// The check lines of a recorded file.
std::vector<std::string> CheckLines(const std::filesystem::path& file);
/// A file path in the test's own temporary folder.
std::filesystem::path TempFile(const std::string& name);

}  // namespace testing_replay
