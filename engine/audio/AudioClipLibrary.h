#pragma once
// The game's clips by resource path, made once. "FireBullet" is content/sounds/FireBullet.json, a
// sound definition synthesised at load; "music/GameplayMusic" is content/sounds/music/
// GameplayMusic.json, a music definition (a definition with "patterns") rendered in stereo, or a
// recorded music/GameplayMusic.wav or .ogg when there is no definition of that name.
//
/// Contract:
/// - Load() never throws and never crashes on bad content: a path that leaves the content root, a
///   missing file or a broken definition gives a null clip and one log line naming the file and
///   the reason. Asking again gives the same answer without touching the disk or logging again.
/// - Each file is made into a clip once; every path that names it ("Laser", "Laser.json") shares
///   that clip.
/// - WAV files are read here; compressed files (.ogg) need the decoder the playback backend gives
///   (SetDecoder). Without one they fail to load with a message saying so.
/// - Music that loops and lasts at least BackgroundSeconds() a pass (the game's pieces, not its
///   effects) is rendered on a worker thread (MusicRenderQueue): Load() returns at once a
///   pending clip whose length is already final, and its samples follow once the worker has
///   made them (AudioClip::Ready()), in the time the game's thread leaves idle. Sources decide
///   IsPlaying() from the length, so the game runs the same either way; a backend starts a
///   voice whose samples are not there yet as soon as they are. Everything else is made in
///   Load() itself.
/// - Called from one thread, like the engine; the worker only ever writes to pending clips.
///   Destroying the library drops what it has not begun rendering (those clips stay silent)
///   and waits for the piece under way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicRenderQueue.h"
#include "engine/content/ContentPaths.h"

namespace engine {

class AudioClipLibrary {
public:
    /// Turns a compressed file's bytes into a clip, or null with the reason.
    using Decoder = std::function<std::shared_ptr<AudioClip>(std::span<const std::uint8_t> fileBytes, std::string name,
                                                             std::string& error)>;

    /// Clips are synthesised at `sampleRate`; files keep their own rate.
    explicit AudioClipLibrary(std::filesystem::path contentRoot, int sampleRate = 44100);

    /// The clip at `resourcePath`, or null after logging why there is none.
    ClipPtr Load(std::string_view resourcePath);
    /// The same, with the reason handed back instead of logged (cached like Load).
    ClipPtr Load(std::string_view resourcePath, std::string& error);

    /// Reads and checks the sound as Load would, without making its samples (content checks):
    /// true, or false with the reason Load would give. Nothing is cached.
    bool Check(std::string_view resourcePath, std::string& error) const;

    void SetDecoder(Decoder decoder) { decoder_ = std::move(decoder); }
    /// Looping music at least this long a pass renders in the background (default 8 s; infinity
    /// makes every clip in Load(), as tools that want finished clips at once may prefer).
    void SetBackgroundSeconds(double seconds) { backgroundSeconds_ = seconds; }
    double BackgroundSeconds() const { return backgroundSeconds_; }
    /// With false, clips are measured but never made: each has its final length, shape and
    /// name and no samples (a run that plays nothing needs no more, and plays the same).
    void SetPrepareSamples(bool prepare) { prepareSamples_ = prepare; }
    bool PrepareSamples() const { return prepareSamples_; }
    /// Returns once every clip rendering in the background is ready.
    void WaitUntilReady() { queue_.WaitUntilIdle(); }
    const ContentPaths& Paths() const { return paths_; }
    int SampleRate() const { return sampleRate_; }
    /// Files read and made into clips (or failed) so far: each at most once.
    std::size_t FilesMade() const { return byFile_.size(); }

private:
    struct Entry {
        ClipPtr clip;
        std::string error;
    };

    /// The file (relative to the root) that holds `resourcePath`, or false with `error` set.
    bool Locate(std::string_view resourcePath, std::string& relativeFile, std::string& error) const;
    Entry MakeFromFile(const std::string& relativeFile, std::string_view resourcePath, bool makeSamples) const;
    std::shared_ptr<AudioClip> MakeMusic(std::string name, synth::MusicDefinition music, std::string& reason) const;

    ContentPaths paths_;
    int sampleRate_;
    double backgroundSeconds_ = 8.0;
    bool prepareSamples_ = true;
    Decoder decoder_;
    std::map<std::string, Entry, std::less<>> byRequest_;
    std::map<std::string, Entry, std::less<>> byFile_;  // by file relative to the root
    mutable MusicRenderQueue queue_;                    // last: its worker stops before the rest goes
};

}  // namespace engine
