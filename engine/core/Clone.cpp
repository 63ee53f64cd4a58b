#include "engine/core/Clone.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

// A type's fields with its bases', listed once: a game clones a shot with each turret's burst.
const std::vector<const FieldInfo*>& FieldsOf(const TypeInfo& type) {
    static std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> fields;
    auto it = fields.find(&type);
    if (it == fields.end()) it = fields.emplace(&type, type.AllFields()).first;
    return it->second;
}

// Fields are copied through their own content readers, so a copy is exactly what the same
// values written in content would give; references come back as paths and are mapped here.
class CopyReader final : public FieldReader {
public:
    void ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) override {
        pending_.push_back({path, std::move(assign)});
    }
    void Error(const std::string& reason) override { Log("Clone: ", reason); }

    std::unique_ptr<GameObject> Copy(const GameObject& o, const std::string& path) {
        std::unique_ptr<GameObject> copy = GameObject::CreateDetached(o.Name());
        copies_.emplace(path, copy.get());  // the first of a name wins, as in content paths
        copy->SetTag(o.Tag());
        copy->SetLayer(o.Layer());
        copy->SetLocalPosition(o.LocalPosition());
        copy->SetLocalEulerAngles(o.LocalEulerAngles());
        copy->SetLocalScale(o.LocalScale());
        copy->SetActive(o.ActiveSelf());
        for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
            const Component& c = *o.ComponentAt(i);
            const TypeInfo* type = c.Type();
            if (!type || !type->create) {
                Log("Clone: ", o.Name(), " has a component that was not registered; the copy goes without it");
                continue;
            }
            Component* made = copy->AddComponent(type->name);
            if (!made) continue;
            if (!c.Enabled()) made->SetEnabled(false);
            for (const FieldInfo* f : FieldsOf(*type)) f->load(*made, f->save(c), *this);
        }
        for (std::size_t i = 0; i < o.ChildCount(); ++i) {
            const GameObject& child = *o.Child(i);
            copy->AddChild(Copy(child, path + "/" + child.Name()));
        }
        return copy;
    }

    void ResolveAll() {
        for (Pending& p : pending_) {
            auto it = copies_.find(p.path);
            p.assign(it != copies_.end() ? it->second : FindPath(p.path));
        }
        pending_.clear();
    }

private:
    struct Pending {
        std::string path;
        std::function<void(GameObject*)> assign;
    };
    std::vector<Pending> pending_;
    std::map<std::string, GameObject*> copies_;  // by the path of their original
};

}  // namespace

GameObject* Clone(const GameObject& original, GameObject* parent) {
    CopyReader reader;
    std::unique_ptr<GameObject> copy = reader.Copy(original, original.Path());
    reader.ResolveAll();
    return PlaceLive(std::move(copy), original.Position(), original.EulerAngles(), parent);
}

}  // namespace engine
