/*
 * Ties a player to the AnimationSystem: it joins on the first call that needs the system and
 * leaves when destroyed. The configured update-mode word is turned into the enum here, and
 * StillRunning lets a step notice that its play was overtaken.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

AnimationPlayer::~AnimationPlayer() {
    if (system_) system_->Remove(*this);
}

void AnimationPlayer::SetUpdateMode(UpdateMode mode) {
    mode_ = mode;
    updateMode = mode == UpdateMode::Unscaled ? "unscaled" : "scaled";
}

void AnimationPlayer::ReadUpdateMode() {
    if (updateMode == "unscaled") {
        mode_ = UpdateMode::Unscaled;
    } else {
        if (updateMode != "scaled")
            Log(Label(), ": unknown update mode '", updateMode, "' (scaled or unscaled); using scaled");
        mode_ = UpdateMode::Scaled;
    }
}

bool AnimationPlayer::StillRunning(uint32_t serial) const {
    return serial == serial_ && !Destroying() && IsActiveAndEnabled();
}

std::string AnimationPlayer::Label() const { return TypeName() + " on '" + gameObject().Path() + "'"; }

AnimationSystem* AnimationPlayer::System() {
    if (system_) return system_;
    if (AnimationSystem* s = AnimationSystem::Current()) {
        s->Add(*this);
        // Add has just stored the system in `system_`, so later calls return at the first line
        // without a new search.
        return system_;
    }
    AnimationSystem::ReportMissing(gameObject());
    return nullptr;
}

ClipLibrary* AnimationPlayer::Library() {
    AnimationSystem* s = System();
    return s ? &s->Library() : nullptr;
}

}  // namespace engine
