/*
 * Serves one panel of the interface. Awake takes the panel's animator and canvas group and zeroes
 * its rect offsets. From then on the open state lives in the animator's flag alone, which IsOpen
 * reads and both SetIsOpen forms write, so no second copy can disagree with it. The other
 * operations deactivate objects or pass a scene name on to the loader.
 */
#include "game/meta/Menu.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SceneLoading.h"

namespace mokiri {

namespace {
const engine::Expected kIsOpen{engine::NameKind::Parameter, "IsOpen"};

const engine::Register<Menu> kRegister = engine::Register<Menu>("Menu")
                                             .Op("ResetObject", &Menu::ResetObject)
                                             .Op("LoadScene", &Menu::LoadScene)
                                             .Op("LoadSceneAsync", &Menu::LoadSceneAsync)
                                             .Op("DisableObject", &Menu::DisableObject)
                                             .Live("IsOpen", [](const Menu& m) { return m.IsOpen(); });

}  // namespace

void Menu::Awake() {
    engine::GameObject& self = gameObject();
    _animtor.Reset(self.GetComponent<engine::Animator>());
    _cancvasGroup.Reset(self.GetComponent<engine::CanvasGroup>());
    // A panel fills its parent whatever size it was laid out with.
    if (auto* rect = self.GetComponent<engine::RectTransform>()) {
        // Zero offsets put the rect's corners on its anchors, so the filling relies on anchors
        // stretched to the parent's corners.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

bool Menu::IsOpen() const {
    engine::Animator* animator = _animtor.Get();
    return animator && animator->GetBool(kIsOpen.Str());
}

void Menu::SetIsOpen(bool value) {
    // Before Awake has run, or on a panel without an animator, the request is dropped, not kept
    // for later.
    if (engine::Animator* animator = _animtor.Get()) SetIsOpen(*animator, value);
}

void Menu::SetIsOpen(engine::Animator& animator, bool value) { animator.SetBool(kIsOpen.Str(), value); }

void Menu::ResetObject() { gameObject().SetActive(false); }

void Menu::LoadScene(std::string levelName) { LoadSceneCaught(levelName, LoadMode::Now); }

void Menu::LoadSceneAsync(std::string levelName) { LoadSceneCaught(levelName, LoadMode::InBackground); }

void Menu::DisableObject(std::string objectName) {
    // Only the object FindObject returns is hidden, even if others share its name.
    engine::GameObject* object = engine::FindObject(objectName);
    if (object && object->ActiveSelf()) object->SetActive(false);
}

}  // namespace mokiri
