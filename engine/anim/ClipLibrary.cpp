/*
 * Loads clips and animator controllers from JSON below a content root and caches each outcome by
 * resource path. A load checks the path, reads the file and parses it; either the result or the
 * error text is stored, so a failure is remembered and not tried again. The Load methods hand the
 * error to the caller, while the Find methods log it once for each path. Clips that a controller's
 * states ask for come through the same clip cache.
 */
#include "engine/anim/ClipLibrary.h"

#include "engine/anim/AnimJson.h"
#include "engine/anim/ClipParser.h"
#include "engine/log/Log.h"

namespace engine {

// Messages show only the root's last folder: /data/content and /data/content/ both give "content",
// and so does a root with no name of its own, such as /.
ClipLibrary::ClipLibrary(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {
    std::filesystem::path label = root_.filename();
    if (label.empty()) label = root_.parent_path().filename();  // "content/" ends with a slash
    rootLabel_ = label.empty() ? "content" : label.string();
}

std::string ClipLibrary::DisplayName(std::string_view relativeFile) const {
    return rootLabel_ + "/" + std::string(relativeFile);
}

const Clip* ClipLibrary::LoadClip(std::string_view resourcePath, std::string& error) {
    auto it = clips_.find(resourcePath);
    if (it == clips_.end()) {
        Entry<Clip> entry;
        const std::string relative = "clips/" + std::string(resourcePath) + ".json";
        if (auto bad = anim::CheckResourcePath(resourcePath)) {
            entry.error = "clip path '" + std::string(resourcePath) + "' is refused: " + *bad;
        } else {
            anim::Json doc;
            if (auto readError = anim::ReadJsonFile(root_ / relative, DisplayName(relative), doc)) {
                entry.error = *readError;
            } else {
                // Parsed into a fresh object that is stored only on success, so a half-filled clip
                // is never handed out.
                auto clip = std::make_unique<Clip>();
                if (auto parseError = ParseClip(doc, resourcePath, DisplayName(relative), *clip))
                    entry.error = *parseError;
                else
                    entry.value = std::move(clip);
            }
        }
        it = clips_.emplace(std::string(resourcePath), std::move(entry)).first;
    }
    // Assigned on success too, which clears any old text in the caller's string.
    error = it->second.error;
    return it->second.value.get();
}

const AnimatorController* ClipLibrary::LoadController(std::string_view resourcePath, std::string& error) {
    auto it = controllers_.find(resourcePath);
    if (it == controllers_.end()) {
        Entry<AnimatorController> entry;
        const std::string relative = "animators/" + std::string(resourcePath) + ".json";
        if (auto bad = anim::CheckResourcePath(resourcePath)) {
            entry.error = "controller path '" + std::string(resourcePath) + "' is refused: " + *bad;
        } else {
            anim::Json doc;
            if (auto readError = anim::ReadJsonFile(root_ / relative, DisplayName(relative), doc)) {
                entry.error = *readError;
            } else {
                auto controller = std::make_unique<AnimatorController>();
                // Uses LoadClip rather than FindClip, so a clip's error goes back to the parser
                // and isn't logged here; states naming the same clip share one object.
                ClipLookup lookup = [this](std::string_view clipPath, std::string& clipError) {
                    return LoadClip(clipPath, clipError);
                };
                if (auto parseError = ParseController(doc, resourcePath, DisplayName(relative), lookup, *controller))
                    entry.error = *parseError;
                else
                    entry.value = std::move(controller);
            }
        }
        it = controllers_.emplace(std::string(resourcePath), std::move(entry)).first;
    }
    error = it->second.error;
    return it->second.value.get();
}

const Clip* ClipLibrary::FindClip(std::string_view resourcePath) {
    std::string error;
    const Clip* clip = LoadClip(resourcePath, error);
    // LoadClip leaves an entry even when it fails, so this lookup always finds one; the flag then
    // keeps repeated requests from logging again.
    auto& entry = clips_.find(resourcePath)->second;
    if (!clip && !entry.reported) {
        entry.reported = true;
        Log("Animation: ", error);
    }
    return clip;
}

const AnimatorController* ClipLibrary::FindController(std::string_view resourcePath) {
    std::string error;
    const AnimatorController* controller = LoadController(resourcePath, error);
    auto& entry = controllers_.find(resourcePath)->second;
    if (!controller && !entry.reported) {
        entry.reported = true;
        Log("Animation: ", error);
    }
    return controller;
}

}  // namespace engine
