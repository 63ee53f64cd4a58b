#pragma once
// Clips and animator controllers by resource path, read from a content root:
//   ROOT/clips/PATH.json      clips      ("Popups/ExplanationPopUpArrival")
//   ROOT/animators/PATH.json  controllers ("Menus/Panel")
//
/// Each file is read once. The library owns what it loaded for its whole lifetime, so the
/// pointers it hands out stay valid until it is destroyed. A file that is missing or broken is
/// reported once, and the failure is remembered: asking again gives null without a new message.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"

namespace engine {

class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path contentRoot);
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    /// The clip or controller, or null after one log line naming the file, the JSON pointer and
    /// the reason.
    const Clip* FindClip(std::string_view resourcePath);
    const AnimatorController* FindController(std::string_view resourcePath);

    /// The same, with the reason in `error` instead of the log (content checks, tests).
    const Clip* LoadClip(std::string_view resourcePath, std::string& error);
    const AnimatorController* LoadController(std::string_view resourcePath, std::string& error);

    /// How messages name a file under the root: "content/clips/Boss/Arrival.json".
    std::string DisplayName(std::string_view relativeFile) const;

private:
    template <typename T>
    struct Entry {
        std::unique_ptr<T> value;
        std::string error;
        bool reported = false;
    };

    std::filesystem::path root_;
    std::string rootLabel_;
    std::map<std::string, Entry<Clip>, std::less<>> clips_;
    std::map<std::string, Entry<AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine
