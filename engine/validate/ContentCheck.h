#pragma once
// Private to the validate module: what the content holds beyond scenes and templates (clips,
// controllers, sounds), the problems found in them and in the objects that play them, and the
// names they offer the code (clip names, states, parameters).
#include <cstddef>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/ClipLibrary.h"
#include "engine/content/ContentLibrary.h"
#include "engine/reflect/Expected.h"

namespace engine {

class GameObject;

namespace validate {

class ContentCheck {
public:
    ContentCheck(ContentLibrary& content, std::vector<std::string>& problems);

    /// Every animation player in the tree: its clips load, bind to the object that plays them,
    /// and its default clip is one of them. `file` is the document the tree was built from.
    void Objects(const std::string& file, GameObject& root);
    /// Every file under clips/, animators/ and sounds/.
    void Clips();
    void Controllers();
    void Sounds();

    // What the content offers the code by name.
    std::set<std::string, std::less<>> clipNames;  // of the clips Animations list
    std::set<std::string, std::less<>> states, parameters;
    std::size_t clipFiles = 0, controllerFiles = 0, soundFiles = 0;

private:
    void Players(const std::string& file, GameObject& object);
    void BindClip(const std::string& where, const Clip& clip, GameObject& object);
    void StringKeys(const Clip& clip);
    void Problem(std::string line) { problems_.push_back(std::move(line)); }

    ContentLibrary& content_;
    ClipLibrary clips_;
    std::vector<std::string>& problems_;
    std::set<std::string> checkedClips_;
};

/// Every name the code declared, against the content and the component registry. Names marked
/// kNotYet that the content lacks go to `waiting`.
void CheckExpected(std::span<const Expectation> expected, const ContentLibrary& content, const ContentCheck& found,
                   std::vector<std::string>& problems, std::vector<std::string>& waiting);

}  // namespace validate
}  // namespace engine
