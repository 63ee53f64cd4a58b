/*
 * Builds JSON snapshots of the running engine and derives two things from them: StateDump, a full
 * report, and StateHash, a number for comparing runs. Both use ObjectsSnapshot and
 * StaticsSnapshot, which read values through the save functions of the registered types. The dump
 * adds preferences, log, sounds, seed, scene and real time, none of which the hash includes, so a
 * difference in those entries alone does not fail a replay check.
 */
#include "engine/replay/StateDump.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

nlohmann::ordered_json ComponentsOf(const GameObject& o) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component* c = o.ComponentAt(i);
        const TypeInfo* type = c->Type();
        if (!type) continue;  // helper classes nobody registered have no fields to show
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const FieldInfo* f : type->AllFields()) fields[f->name] = nlohmann::ordered_json(f->save(*c));
        // Live values share the object with the fields and are written second, so one with the
        // same name as a field would replace it.
        for (const LiveValueInfo* v : type->AllLive()) fields[v->name] = nlohmann::ordered_json(v->save(*c));
        // A second component of one type on one object keeps its own entry.
        std::string key = type->name;
        // Numbering starts at 2: three components of type Foo get the keys "Foo", "Foo (2)" and
        // "Foo (3)", in component order.
        for (int n = 2; out.contains(key); ++n) key = type->name + " (" + std::to_string(n) + ")";
        out[key] = std::move(fields);
    }
    return out;
}

nlohmann::ordered_json PrefsSnapshot() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!Prefs::HasCurrent()) return out;
    for (const auto& entry : Prefs::Current().All())
        std::visit([&](const auto& v) { out[entry.key] = v; }, entry.value);
    return out;
}

// Most simulation numbers are floats; shown as doubles they read 0.10000000149011612. A number
// that a float holds exactly is written in the float's shortest form (0.1), which reads back as
// the same float.
void TidyFloats(nlohmann::ordered_json& j) {
    if (j.is_structured()) {
        for (auto& child : j) TidyFloats(child);
        return;
    }
    if (!j.is_number_float()) return;
    const double d = j.get<double>();
    const float f = static_cast<float>(d);
    // Not exactly a float, so it stays as it is: the double 0.1 differs from 0.1f. NaN also leaves
    // here, since it equals nothing.
    if (static_cast<double>(f) != d) return;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double shortest = 0;
    std::from_chars(buf, res.ptr, shortest);
    j = shortest;
}

// The bytes are read as unsigned: a signed char above 0x7f would be sign-extended and change the
// upper bits of the hash.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

nlohmann::ordered_json ObjectsSnapshot(const Engine& engine) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const GameObject* o : engine.AllObjects()) {
        const Vec3 p = o->Position(), r = o->EulerAngles(), s = o->LossyScale();
        objects.push_back({{"path", o->Path()},
                           {"active", o->ActiveSelf()},
                           {"position", {p.x, p.y, p.z}},
                           {"rotation", {r.x, r.y, r.z}},
                           {"scale", {s.x, s.y, s.z}},
                           {"components", ComponentsOf(*o)}});
    }
    return objects;
}

nlohmann::ordered_json StaticsSnapshot() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const TypeInfo* type : Registry::Get().Types()) {
        // Types without class-wide fields get no key at all, rather than an empty object.
        if (type->statics.empty()) continue;
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const auto& s : type->statics) fields[s.name] = nlohmann::ordered_json(s.save());
        out[type->name] = std::move(fields);
    }
    return out;
}

// ordered_json keeps insertion order, so the order of these assignments is the order of keys in
// the output. Without an active scene the name is empty and the index is -1.
nlohmann::ordered_json StateDump(const Engine& engine, uint64_t seed, const std::vector<PlayedSound>& sounds) {
    const Scene* scene = engine.ActiveScene();
    nlohmann::ordered_json played = nlohmann::ordered_json::array();
    for (const auto& s : sounds) played.push_back({{"frame", s.frame}, {"cue", s.cue}});
    nlohmann::ordered_json dump;
    dump["frame"] = engine.clock.frame;
    dump["time"] = engine.clock.time;
    dump["realtime"] = engine.clock.realtime;
    dump["timeScale"] = engine.clock.timeScale;
    dump["seed"] = seed;
    dump["scene"] = {{"name", scene ? scene->Name() : std::string()}, {"index", scene ? scene->BuildIndex() : -1}};
    dump["objects"] = ObjectsSnapshot(engine);
    dump["statics"] = StaticsSnapshot();
    dump["prefs"] = PrefsSnapshot();
    dump["log"] = Logger::Get().Lines();
    dump["sounds"] = std::move(played);
    // Runs last so that it reaches every number in the dump. StateHash does not tidy, so its text
    // can show the same float with more digits.
    TidyFloats(dump);
    return dump;
}

uint64_t StateHash(const Engine& engine) {
    // The random source is summed up by the next draws of a copy: the run's own sequence is not
    // touched, and two sources that will draw differently hash differently.
    Random probe = Random::Game();
    // Elements of a braced list are evaluated left to right, so next[0] is always the first draw.
    const uint64_t next[2] = {probe.Next(), probe.Next()};
    nlohmann::ordered_json state = {{"frame", engine.clock.frame},         {"time", engine.clock.time},
                                    {"timeScale", engine.clock.timeScale}, {"random", {next[0], next[1]}},
                                    {"objects", ObjectsSnapshot(engine)},  {"statics", StaticsSnapshot()}};
    // The hash covers the JSON text itself. Renaming a key, reordering entries or registering
    // another field changes it, and check lines recorded earlier then stop matching.
    return Fnv1a(state.dump());
}

std::string StateHashText(const Engine& engine) {
    // 16 digits and the terminating zero. The padding matters because the parser accepts exactly
    // 16: 0x1a2b becomes "0000000000001a2b".
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(StateHash(engine)));
    return buf;
}

}  // namespace engine
