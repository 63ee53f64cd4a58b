#pragma once
// A loaded scene: its name, build index and root objects.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    std::size_t RootCount() const { return roots_.size(); }
    GameObject* Root(std::size_t i) const { return roots_[i].get(); }
    /// Takes a detached object as the last root; it goes live (Awake, OnEnable) now.
    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    /// A root object by name, then the rest of the path below it.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
