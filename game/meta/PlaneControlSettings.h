#pragma once
// The settings buttons: finger or parallel steering, and the sound-effects and music switches.
//
/// Scene objects it reads: the scheme buttons "ButtonFingerControl" and "ButtonParallelControl"
/// (each with an Image, tinted to mark the chosen scheme) and the switches "SoundOnOff" and
/// "MusicOnOff", whose first child is the image shown while that sound is off. Any of them may be
/// missing from a scene; what is missing is left alone.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace mokiri {

class PlaneControlSettings : public engine::Component {
public:
    engine::Ref<engine::Image> FingerControl;
    engine::Ref<engine::Image> ParallelControl;
    engine::Color FullColor{1, 1, 1, 1};
    engine::Color HalfTransparentColor{1, 1, 1, 0.5f};

    void ActivateFingerControl();
    void ActivateParallelControl();
    void RefreshState();
    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

protected:
    void Start() override;

private:
    /// The scene's music this switch silenced, to start again when music comes back on. It is
    /// kept per component, so per scene: a stage loaded since brings its own music.
    std::array<bool, 3> silenced_{};

    void ChooseScheme(int controlType);
    void StopSceneMusic();
    void StartSceneMusic();
};

}  // namespace mokiri
