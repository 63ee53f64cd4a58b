#pragma once
// What the object model needs from the content module: the build list, scenes to load and
// templates to spawn. Kept as an interface so that core does not depend on file formats.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LayerRules.h"

namespace engine {

class GameObject;

struct PreparedScene {
    std::string name;
    int buildIndex = -1;
    std::vector<std::unique_ptr<GameObject>> roots;  // detached, fields set, references resolved
};

class ContentSource {
public:
    virtual ~ContentSource() = default;
    /// Scene names by build index.
    virtual const std::vector<std::string>& BuildList() const = 0;
    /// Builds a scene's objects, detached. On failure returns false with a message naming the
    /// file, the JSON pointer and the reason.
    virtual bool PrepareScene(std::string_view name, PreparedScene& out, std::string& error) = 0;
    /// Builds a copy of the template at `resourcePath` ("Bullets/BulletPool3"), detached; null
    /// with `error` set when it cannot.
    virtual std::unique_ptr<GameObject> Instantiate(std::string_view resourcePath, std::string& error) = 0;
    /// True when a template exists at `resourcePath`.
    virtual bool HasResource(std::string_view resourcePath) const = 0;
    /// The content's layer rules; none by default.
    virtual LayerRules Layers() const { return {}; }
};

}  // namespace engine
