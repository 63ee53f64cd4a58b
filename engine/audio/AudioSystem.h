#pragma once
// The audio of one Engine: the clip library, the playback backend, the sources and the record of
// what they played.
//
/// Ownership and lifetime: construct one AudioSystem per Engine, after the engine, and destroy it
/// before the engine (a member declared after the Engine does both). It attaches itself to the
/// engine, adopts the sources that are already live, and lets go of every source when destroyed.
///
/// Output:
/// - Headless: plays nothing (tests, --headless runs), and makes no samples: clips are
///   measured, not synthesised (AudioClipLibrary::SetPrepareSamples).
/// - Device: SDL2_mixer. When no device opens, one log line ("Audio: no sound device (...): the
///   game goes on silent") and the system carries on headless. The game cannot tell the
///   difference: sources, IsPlaying and the record behave the same.
///
/// Per frame (phase 10) the system only passes on volumes written straight into source fields
/// and lets the backend start voices that waited for their samples (AudioBackend::Update); it
/// allocates nothing. Starting and stopping sounds happens in the calls themselves.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

enum class AudioOutput { Headless, Device };

class AudioSystem final : public EngineSystem {
public:
    AudioSystem(Engine& engine, std::filesystem::path contentRoot, AudioOutput output = AudioOutput::Headless);
    /// With a backend of the caller's (a test double).
    AudioSystem(Engine& engine, std::filesystem::path contentRoot, std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system of the running engine, or null when none was made.
    static AudioSystem* Current();

    AudioClipLibrary& Clips() { return clips_; }
    AudioBackend& Backend() { return *backend_; }
    /// True when nothing is heard: headless by choice, or no device.
    bool Silent() const { return backend_->Silent(); }

    /// Plays and stops so far (the most recent AudioRecord::kDefaultCapacity), oldest first.
    std::vector<AudioEvent> Record() const { return record_.Events(); }
    const AudioRecord& RecordLog() const { return record_; }
    void ClearRecord() { record_.Clear(); }

    /// Holds every sound where it is while the app is suspended; sounds resume where they were
    /// and their remaining time is kept.
    void SetPaused(bool paused);
    /// The app going to the background pauses every sound, and its return resumes them.
    void ApplicationPaused(bool paused) override { SetPaused(paused); }
    bool Paused() const { return paused_; }
    /// Stops every source (recorded like Stop()).
    void StopAll();
    std::size_t SourceCount() const { return sources_.size(); }

    // ---- EngineSystem
    void Render() override;

    // ---- used by AudioSource
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Start(AudioSource& source);
    void End(AudioSource& source, bool record);
    void ApplyVolume(AudioSource& source);
    /// Unscaled seconds a sound started at `startedAt` has been heard (paused time excluded).
    double Elapsed(double startedAt) const;
    /// Says once that a source is used with no audio system to play it.
    static void ReportMissing(const AudioSource& source);

private:
    void Attach();
    double Now() const { return engine_->clock.realtime; }

    Engine* engine_;
    AudioSystem* previous_;
    std::unique_ptr<AudioBackend> backend_;
    AudioClipLibrary clips_;
    AudioRecord record_;
    std::vector<AudioSource*> sources_;
    bool paused_ = false;
    double pausedAt_ = 0;
};

}  // namespace engine
