#pragma once
// Private to the content module: the parsed form of scenes and templates. Every name in it is
// already resolved (component types and fields point into the registry, templates are merged
// in), so building objects from it looks nothing up by name and never reads JSON text again.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
struct TypeInfo;
struct FieldInfo;
}  // namespace engine

namespace engine::content {

/// Where a value was written, for messages raised when it is applied.
struct Origin {
    std::shared_ptr<const std::string> file;  // display name
    std::string pointer;
};

/// Which object a reference path written next to a field starts from.
struct RefScope {
    /// True for values written in a scene: the path's first segment names a scene root.
    bool scene = false;
    /// Otherwise the root of the template that wrote the value: this many levels above the
    /// object carrying the field.
    int up = 0;
};

struct FieldSpec {
    const FieldInfo* field = nullptr;
    nlohmann::json value;
    Origin origin;
    RefScope scope;
};

struct ComponentSpec {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<FieldSpec> fields;
};

struct ObjectSpec {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    std::string layer = "Default";
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    int count = 1;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
};

struct SceneSpec {
    std::vector<ObjectSpec> roots;
};

}  // namespace engine::content
