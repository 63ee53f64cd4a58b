#pragma once
// Private to the content module: builds detached objects from the parsed form. Fields are read
// by their registered loaders; object references are collected while building and resolved
// once the whole document exists, each against the root of the document that wrote it, so that
// every reference is set before any object goes live (and before any Awake runs).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ObjectSpec.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::content {

class SpecBuilder final : public FieldReader {
public:
    /// Problems are appended to `errors`, each naming the file and JSON pointer of the value.
    explicit SpecBuilder(std::vector<std::string>& errors) : errors_(errors) {}

    /// Every root of the scene (with their copies); empty problems list on success.
    std::vector<std::unique_ptr<GameObject>> BuildScene(const SceneSpec& scene);
    /// One copy of a template (its root's "count" does not apply).
    std::unique_ptr<GameObject> BuildTemplate(const ObjectSpec& root);

    void ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) override;
    void Error(const std::string& reason) override;

private:
    struct Pending {
        std::string path;
        std::function<void(GameObject*)> assign;
        const Origin* origin;
        GameObject* anchor;  // null: the path starts at a scene root
    };

    std::unique_ptr<GameObject> BuildOne(const ObjectSpec& parsed);
    void ResolveAll();
    GameObject* Lookup(const Pending& p, std::string& why) const;

    std::vector<std::string>& errors_;
    std::vector<GameObject*> stack_;  // the object being built and its ancestors in this build
    const Origin* current_ = nullptr;
    RefScope currentScope_;
    std::vector<Pending> pending_;
    const std::vector<std::unique_ptr<GameObject>>* sceneRoots_ = nullptr;
};

}  // namespace engine::content
