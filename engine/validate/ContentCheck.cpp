/*
 * Goes through clip, controller and sound files and through object trees, and adds a line to the
 * caller's list for each problem found. Clips and controllers are loaded through one shared
 * library. Load errors are reported by Clips and Controllers, while Players passes over them and
 * checks only what did load. Objects and Controllers also collect the names that CheckExpected
 * looks up, so they have to run before it.
 */
#include "engine/validate/ContentCheck.h"

#include <algorithm>
#include <system_error>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBinding.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::validate {

ContentCheck::ContentCheck(ContentLibrary& content, std::vector<std::string>& problems)
    : content_(content), clips_(content.Root()), problems_(problems) {}

// Visits the whole tree depth first, inactive objects included.
void ContentCheck::Objects(const std::string& file, GameObject& root) {
    Players(file, root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) Objects(file, *root.Child(i));
}

void ContentCheck::Players(const std::string& file, GameObject& object) {
    const std::string where = file + ": object '" + object.Path() + "'";
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (auto* animation = dynamic_cast<Animation*>(c)) {
            // An empty default clip means none was chosen, which is no problem.
            bool defaultFound = animation->defaultClip.empty();
            for (const std::string& path : animation->clips) {
                // The name is the part after the last slash: "ui/open" gives "open". Without a
                // slash, find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole
                // path.
                const std::string name = path.substr(path.find_last_of('/') + 1);
                // Recorded before loading, so a clip that fails to load still counts as an offered
                // name and is not reported a second time as missing.
                clipNames.insert(name);
                if (animation->defaultClip == name || animation->defaultClip == path) defaultFound = true;
                // A clip that is missing or broken is reported once, by its field or its own file.
                std::string error;
                if (const Clip* clip = clips_.LoadClip(path, error)) BindClip(where + ": Animation", *clip, object);
            }
            if (!defaultFound)
                Problem(where + ": Animation: defaultClip '" + animation->defaultClip + "' is not one of its clips");
        } else if (auto* animator = dynamic_cast<Animator*>(c)) {
            if (animator->controller.empty()) continue;
            std::string error;
            const AnimatorController* controller = clips_.LoadController(animator->controller, error);
            if (!controller) continue;  // as for clips
            for (const ControllerState& state : controller->states)
                if (state.clip) BindClip(where + ": Animator state '" + state.name + "'", *state.clip, object);
        }
    }
}

// The binding is a trial and is dropped on return; what counts are the lines it passes to the
// callback, each prefixed with the player and the clip.
void ContentCheck::BindClip(const std::string& where, const Clip& clip, GameObject& object) {
    ClipBinding binding;
    binding.Bind(clip, object,
                 [&](const std::string& line) { Problem(where + ": clip '" + clip.resourcePath + "': " + line); });
}

void ContentCheck::Clips() {
    for (const std::string& path : ListFiles(content_.Root() / "clips", ".json", false)) {
        ++clipFiles;
        std::string error;
        if (const Clip* clip = clips_.LoadClip(path, error))
            StringKeys(*clip);
        else
            Problem(error);
    }
}

// A sprite swap names sprites like the field it writes; a misspelt one would only show at run time.
void ContentCheck::StringKeys(const Clip& clip) {
    const std::string file = clips_.DisplayName("clips/" + clip.resourcePath + ".json");
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        const Curve& curve = clip.curves[i];
        // Only string curves whose field was resolved and holds a known kind of name can be
        // checked; other strings are free text.
        if (curve.channel != Channel::FieldString || !curve.field || curve.field->names == NameKind::None) continue;
        for (std::size_t k = 0; k < curve.strings.size(); ++k) {
            if (!curve.strings[k].is_string()) continue;
            // The message points into the document by index: the first key of the third curve
            // reads "/curves/2/keys/0/v".
            if (auto unknown = content_.CheckName(curve.field->names, curve.strings[k].get<std::string>()))
                Problem(file + ": /curves/" + std::to_string(i) + "/keys/" + std::to_string(k) + "/v: " + *unknown);
        }
    }
}

// States and parameters of all controllers go into shared sets, so a name counts as offered if any
// one controller has it. A controller that fails to load is counted as a file but offers no names.
void ContentCheck::Controllers() {
    for (const std::string& path : ListFiles(content_.Root() / "animators", ".json", false)) {
        ++controllerFiles;
        std::string error;
        const AnimatorController* controller = clips_.LoadController(path, error);
        if (!controller) {
            Problem(error);
            continue;
        }
        for (const ControllerState& s : controller->states) states.insert(s.name);
        for (const ControllerParameter& p : controller->parameters) parameters.insert(p.name);
    }
}

void ContentCheck::Sounds() {
    AudioClipLibrary sounds(content_.Root());
    // Each extension is a separate listing, so a .json and a .wav with the same base name are
    // checked and counted as two files.
    for (const char* extension : {".json", ".wav", ".ogg"}) {
        for (const std::string& path : ListFiles(content_.Root() / "sounds", extension, true)) {
            ++soundFiles;
            std::string error;
            if (!sounds.Check(path, error)) Problem(error);
        }
    }
}

}  // namespace engine::validate
