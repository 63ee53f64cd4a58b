/*
 * Holds raw pointers to the players that joined and advances the active ones in joining order. A
 * player knows its index in the list, so leaving blanks that entry without moving the others, and
 * the next pass closes the gaps before it advances anyone. The latest system made is the one
 * players find, provided that its engine is the current one.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
AnimationSystem* gCurrent = nullptr;
bool gMissingReported = false;
}  // namespace

AnimationSystem::AnimationSystem(Engine& engine, std::filesystem::path contentRoot)
    : engine_(&engine), previous_(gCurrent), library_(std::move(contentRoot)) {
    gCurrent = this;
    gMissingReported = false;
    players_.reserve(1024);
    engine.AddSystem(this);
    // Players that woke before the system existed have no clips yet; they load them on their
    // next use.
    for (GameObject* o : engine.AllObjects())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i)
            if (auto* p = dynamic_cast<AnimationPlayer*>(o->ComponentAt(i))) Add(*p);
}

AnimationSystem::~AnimationSystem() {
    if (Engine::HasCurrent() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
    // Runs before `library_` is destroyed, so players drop their pointers into it while it still
    // exists. Clearing `system_` keeps a player's own destructor from calling back into this
    // system.
    for (AnimationPlayer* p : players_) {
        if (!p) continue;
        p->ForgetSystem();
        p->system_ = nullptr;
        p->slot_ = -1;
    }
    if (gCurrent == this) gCurrent = previous_;
}

std::unique_ptr<AnimationSystem> AnimationSystem::Attach(Engine& engine, std::filesystem::path contentRoot) {
    return std::make_unique<AnimationSystem>(engine, std::move(contentRoot));
}

AnimationSystem* AnimationSystem::Current() {
    if (!gCurrent || !Engine::HasCurrent() || &Engine::Current() != gCurrent->engine_) return nullptr;
    return gCurrent;
}

std::size_t AnimationSystem::PlayerCount() const {
    return static_cast<std::size_t>(std::count_if(players_.begin(), players_.end(), [](auto* p) { return p; }));
}

void AnimationSystem::Add(AnimationPlayer& player) {
    if (player.system_ == this) return;
    player.system_ = this;
    player.slot_ = static_cast<int>(players_.size());
    players_.push_back(&player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
    if (player.system_ != this) return;
    if (player.slot_ >= 0 && player.slot_ < static_cast<int>(players_.size()) && players_[player.slot_] == &player) {
        players_[player.slot_] = nullptr;
        holes_ = true;
    }
    player.system_ = nullptr;
    player.slot_ = -1;
}

void AnimationSystem::ReportMissing(const GameObject& object) {
    if (gMissingReported) return;
    gMissingReported = true;
    Log("Animation: no animation system is running; '", object.Path(), "' and later players stay still");
}

void AnimationSystem::Animate(float dt) {
    if (holes_) {
        // Erasing shifts indexes: with A, null, C, player C moves from slot 2 to 1. The slots are
        // rewritten before any Advance, because an event may lead to Remove, which looks the
        // player up by slot.
        std::erase(players_, nullptr);
        for (std::size_t i = 0; i < players_.size(); ++i) players_[i]->slot_ = static_cast<int>(i);
        holes_ = false;
    }
    const float unscaled = engine_->clock.unscaledDeltaTime;
    // Players that join during the pass (spawned by an event) start next frame.
    const std::size_t count = players_.size();
    // Reads by index each round: a joining player can make the vector reallocate, and one removed
    // by an earlier event is met as null.
    for (std::size_t i = 0; i < count; ++i) {
        AnimationPlayer* p = players_[i];
        if (!p || !p->IsActiveAndEnabled()) continue;
        p->Advance(p->Mode() == UpdateMode::Unscaled ? unscaled : dt);
    }
}

}  // namespace engine
