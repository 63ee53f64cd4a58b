/*
 * Turns resource paths into clips and remembers the outcome, failures included. Load() looks up
 * the path as asked in byRequest_, then has Locate() find the file, looks that up in byFile_, and
 * on a miss lets MakeFromFile() read and build it. The resulting Entry, a clip or an error, is
 * kept under the request and, once a file was found, under the file too. Check() takes the same
 * route without touching the maps. The background threshold, decoder and prepare flag are read
 * while a file is made, so set them before the first Load(); cached entries do not change.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/audio/PcmConvert.h"
#include "engine/audio/synth/MusicRenderer.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// The size test must come first: for "x.js" and ".json", 4 - 5 would wrap round and substr() would
// throw. The match is case-sensitive.
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// False when the file cannot be opened. An empty file reads as zero bytes and leaves it to the
// parsers to object.
bool ReadAll(const std::filesystem::path& file, std::vector<std::uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The sound tool tells music apart the same way, so a file measures as it plays.
bool IsMusic(std::string_view text) {
    // With exceptions off, malformed JSON gives a discarded value that is not an object, so broken
    // text counts as a sound and ParseSoundDefinition() reports the error.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    return root.is_object() && root.contains("patterns");
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(std::filesystem::path contentRoot, int sampleRate)
    : paths_(std::move(contentRoot)), sampleRate_(sampleRate) {}

ClipPtr AudioClipLibrary::Load(std::string_view resourcePath) {
    if (auto it = byRequest_.find(resourcePath); it != byRequest_.end()) return it->second.clip;
    std::string error;
    ClipPtr clip = Load(resourcePath, error);
    if (!clip) Log("Audio: ", error);
    return clip;
}

ClipPtr AudioClipLibrary::Load(std::string_view resourcePath, std::string& error) {
    if (auto it = byRequest_.find(resourcePath); it != byRequest_.end()) {
        error = it->second.error;
        return it->second.clip;
    }
    Entry entry;
    std::string file;
    if (Locate(resourcePath, file, entry.error)) {
        if (auto known = byFile_.find(file); known != byFile_.end()) {
            // The shared clip keeps the name of the path that first made it: after "Laser", a
            // request for "Laser.json" gets a clip named "Laser".
            entry = known->second;
        } else {
            entry = MakeFromFile(file, resourcePath, true);
            byFile_.emplace(file, entry);
        }
    }
    // Failures are stored as well, so a missing file is not searched for again.
    byRequest_.emplace(std::string(resourcePath), entry);
    error = entry.error;
    return entry.clip;
}

bool AudioClipLibrary::Locate(std::string_view resourcePath, std::string& relativeFile, std::string& error) const {
    auto found = paths_.FindFile(resourcePath, ResourceKind::Sound, error);
    if (found) relativeFile = std::move(*found);
    return found.has_value();
}

// Picks one of three ways: measured only, pending with the samples rendered by the queue, or
// rendered here before returning. Null comes with `reason` filled in.
std::shared_ptr<AudioClip> AudioClipLibrary::MakeMusic(std::string name, synth::MusicDefinition music,
                                                       std::string& reason) const {
    const std::size_t frames = synth::PassFrames(music, sampleRate_);
    const double seconds = static_cast<double>(frames) / sampleRate_;
    if (!prepareSamples_)
        return AudioClip::Pending(std::move(name), sampleRate_, 2, synth::MusicFrames(music, sampleRate_, 2), reason);
    // At 44100 Hz, 352800 frames are exactly 8 s and meet the default threshold; one frame fewer
    // renders here. An infinite threshold is met by no piece.
    if (music.loop && seconds >= backgroundSeconds_) {
        if (auto clip = AudioClip::Pending(name, sampleRate_, 2, frames, reason)) {
            try {
                // `music` is not moved, because the catch below renders from the same definition.
                queue_.Add(clip, music);
                return clip;
            } catch (const std::system_error&) {
                // No thread to be had: make it here after all.
                if (clip->Fulfil(synth::RenderMusicPcm16(music, sampleRate_, 2))) return clip;
                reason = "the piece renders to no samples";
                return nullptr;
            }
        }
        return nullptr;
    }
    return AudioClip::Create(std::move(name), sampleRate_, 2, synth::RenderMusicPcm16(music, sampleRate_, 2), reason);
}

bool AudioClipLibrary::Check(std::string_view resourcePath, std::string& error) const {
    std::string file;
    if (!Locate(resourcePath, file, error)) return false;
    // Success is judged by the empty error, since a definition that passes still comes back with a
    // null clip.
    error = MakeFromFile(file, resourcePath, false).error;
    return error.empty();
}

// Chooses the maker by file extension. With `makeSamples` false a definition is parsed but no clip
// is made from it; recorded files are decoded either way.
AudioClipLibrary::Entry AudioClipLibrary::MakeFromFile(const std::string& relativeFile, std::string_view resourcePath,
                                                       bool makeSamples) const {
    Entry entry;
    const std::string shown = paths_.DisplayName(relativeFile);
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(paths_.Root() / relativeFile, bytes)) {
        entry.error = shown + ": cannot be read";
        return entry;
    }
    std::string reason;
    std::string name(resourcePath);
    if (EndsWith(relativeFile, ".json")) {
        // A view into `bytes`, which must stay alive and unchanged until parsing is done.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (IsMusic(text)) {
            auto music = synth::ParseMusicDefinition(text, shown);
            if (!music) return Entry{nullptr, music.Error().ToString()};
            if (!makeSamples)
                return Entry{nullptr, synth::PassFrames(music.Value(), sampleRate_) > 0
                                          ? std::string()
                                          : shown + ": the piece renders to no samples"};
            entry.clip = MakeMusic(std::move(name), std::move(music).Value(), reason);
        } else {
            auto sound = synth::ParseSoundDefinition(text, shown);
            if (!sound) return Entry{nullptr, sound.Error().ToString()};
            // Null clip and empty error together mean "checked, nothing made"; Check() reads that
            // as success.
            if (!makeSamples) return entry;
            if (prepareSamples_) {
                const std::vector<float> pcm = synth::Synthesize(sound.Value(), sampleRate_);
                entry.clip = AudioClip::FromFloat(std::move(name), sampleRate_, 1, pcm, reason);
            } else {
                entry.clip = AudioClip::Pending(std::move(name), sampleRate_, 1,
                                                synth::SynthesizedLength(sound.Value(), sampleRate_), reason);
            }
        }
    } else if (EndsWith(relativeFile, ".wav")) {
        entry.clip = DecodeWav(bytes, std::move(name), reason);
    } else if (decoder_) {
        entry.clip = decoder_(bytes, std::move(name), reason);
    } else {
        reason = "compressed sounds need a sound device to decode; the clip is left out";
    }
    // Makers report failure by a null clip plus `reason`; the file's name is put in front here,
    // once for them all.
    if (!entry.clip) entry.error = shown + ": " + reason;
    return entry;
}

}  // namespace engine
