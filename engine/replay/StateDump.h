#pragma once
// The simulation state as JSON: the state dump written at the end of a run, and the state hash
// that recordings and replays compare. Both read the same snapshot, so whatever the dump shows
// of the simulation is also covered by the hash.
//
/// Shape of the dump (docs/dump.md):
///   { "frame", "time", "realtime", "timeScale", "seed", "scene": {"name", "index"},
///     "objects": [ {"path", "active", "position": [x, y, z], "rotation": [x, y, z],
///                   "scale": [x, y, z], "components": {Type: {field: v, live value: v}}} ],
///     "statics": {Type: {field: v}}, "prefs": {key: v}, "log": [line], "sounds": [{"frame", "cue"}] }
/// Objects come in scene order (depth first, the active scene then the kept objects), keys in the
/// order above, fields in their registration order, types of "statics" and preference keys
/// sorted by name: nothing depends on pointer values or hash-map order.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Engine;

/// A sound cue that played, as the audio module reports it.
struct PlayedSound {
    int64_t frame = 0;
    std::string cue;
};

/// Every live object with its path, active flag, world position, rotation and scale, registered
/// fields and live values.
nlohmann::ordered_json ObjectsSnapshot(const Engine& engine);
/// Every registered class-wide field, by type.
nlohmann::ordered_json StaticsSnapshot();
/// The whole dump. `seed` is the seed the run started with.
nlohmann::ordered_json StateDump(const Engine& engine, uint64_t seed, const std::vector<PlayedSound>& sounds = {});

/// 64-bit hash of the simulation state: frame, scaled time, time scale, the game's random
/// source, every object and every class-wide field.
uint64_t StateHash(const Engine& engine);
/// StateHash as 16 lowercase hex digits, the form check lines use.
std::string StateHashText(const Engine& engine);

}  // namespace engine
