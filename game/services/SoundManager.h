#pragma once
// The one place the game plays sounds through: every cue of SoundCues.h, gated by the player's
// sound and music switches. The manager's object survives scene loads; the first scene that holds
// one keeps it.
#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/SoundCues.h"

namespace engine {
class AudioSource;
}

namespace mokiri {

class SoundManager : public engine::Component {
public:
    static inline int musicOn = 1;
    static inline int soundOn = 1;
    static inline bool forceTurnOff = false;

    struct Played {
        int64_t frame;
        std::string_view cue;
    };
    static constexpr std::size_t kRecordCapacity = 256;

    /// The manager in use, or null when no scene holds one (callers then play nothing).
    static SoundManager* Instance();

    /// Runs a cue: nothing when its source has no clip or its switch is off.
    void Run(Cue cue);
    /// The cue of that name; false when there is none.
    bool Run(std::string_view cueName);
    /// Fades `source` out by `step` per frame, stops it and puts its volume back.
    engine::Routine FadeOut(engine::AudioSource* source, float step);

    engine::AudioSource* SourceOf(Source s) const { return sources[static_cast<std::size_t>(s)].Get(); }
    /// The cues that got past their gate, newest last (for the state dump and tests).
    static const std::deque<Played>& Record() { return record_; }
    static void ClearRecord() { record_.clear(); }

    std::array<engine::Ref<engine::AudioSource>, kSourceCount> sources;  // configured
    float initialGameplayMusicVolume = 1;
    float initialBossExplosionVolume = 1;

protected:
    void Start() override;

private:
    static inline std::deque<Played> record_;
};

/// Runs a cue on the manager in use, if there is one.
void PlayCue(Cue cue);

}  // namespace mokiri
