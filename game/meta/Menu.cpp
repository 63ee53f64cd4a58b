#include "game/meta/Menu.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace mokiri {

namespace {
const engine::Expected kIsOpen{engine::NameKind::Parameter, "IsOpen"};

const engine::Register<Menu> kRegister = engine::Register<Menu>("Menu")
                                             .Op("ResetObject", &Menu::ResetObject)
                                             .Op("LoadScene", &Menu::LoadScene)
                                             .Op("LoadSceneAsync", &Menu::LoadSceneAsync)
                                             .Op("DisableObject", &Menu::DisableObject)
                                             .Live("IsOpen", [](const Menu& m) { return m.IsOpen(); });

// A scene name from a button: a refused load is logged, the scene stays.
template <class Load>
void TryLoad(const std::string& levelName, Load load) {
    try {
        load(levelName);
    } catch (const std::exception& e) {
        engine::Log("Menu: can't load scene " + levelName + ": " + e.what());
    }
}
}  // namespace

void Menu::Awake() {
    engine::GameObject& self = gameObject();
    _animtor.Reset(self.GetComponent<engine::Animator>());
    _cancvasGroup.Reset(self.GetComponent<engine::CanvasGroup>());
    // A panel fills its parent whatever size it was laid out with.
    if (auto* rect = self.GetComponent<engine::RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

bool Menu::IsOpen() const {
    engine::Animator* animator = _animtor.Get();
    return animator && animator->GetBool(kIsOpen.Str());
}

void Menu::SetIsOpen(bool value) {
    if (engine::Animator* animator = _animtor.Get()) animator->SetBool(kIsOpen.Str(), value);
}

void Menu::ResetObject() { gameObject().SetActive(false); }

void Menu::LoadScene(std::string levelName) {
    TryLoad(levelName, [](const std::string& name) { engine::SceneManager::LoadScene(name); });
}

void Menu::LoadSceneAsync(std::string levelName) {
    TryLoad(levelName, [](const std::string& name) { engine::SceneManager::LoadSceneAsync(name); });
}

void Menu::DisableObject(std::string objectName) {
    engine::GameObject* object = engine::FindObject(objectName);
    if (object && object->ActiveSelf()) object->SetActive(false);
}

}  // namespace mokiri
