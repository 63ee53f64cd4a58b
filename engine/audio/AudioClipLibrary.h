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
/// - Single-threaded, like the engine.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentPaths.h"

namespace engine {

class AudioClipLibrary {
public:
    /// Turns a compressed file's bytes into a clip, or null with the reason.
    using Decoder = std::function<std::shared_ptr<AudioClip>(std::span<const std::uint8_t> fileBytes,
                                                             std::string name, std::string& error)>;

    /// Clips are synthesised at `sampleRate`; files keep their own rate.
    explicit AudioClipLibrary(std::filesystem::path contentRoot, int sampleRate = 44100);

    /// The clip at `resourcePath`, or null after logging why there is none.
    ClipPtr Load(std::string_view resourcePath);
    /// The same, with the reason handed back instead of logged (cached like Load).
    ClipPtr Load(std::string_view resourcePath, std::string& error);

    void SetDecoder(Decoder decoder) { decoder_ = std::move(decoder); }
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
    Entry MakeFromFile(const std::string& relativeFile, std::string_view resourcePath) const;

    ContentPaths paths_;
    int sampleRate_;
    Decoder decoder_;
    std::map<std::string, Entry, std::less<>> byRequest_;
    std::map<std::string, Entry, std::less<>> byFile_;  // by file relative to the root
};

}  // namespace engine
