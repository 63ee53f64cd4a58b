#pragma once
// The main scene's panels as the game ships them, each spawned from its template under an
// overlay canvas laid out by the interface system, with the loading curtain and a main-menu star
// counter: the menu fixture plus what the panels look for by name.
#include <string>

#include "engine/core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/meta/Shop.h"
#include "tests/game/menus/MetaFixture.h"

namespace metatest {

struct MainMenuFixture : MetaFixture {
    explicit MainMenuFixture(const std::string& scene = "MainScene") : MetaFixture(scene) {
        engine.input.SetScreenSize({540, 960});
        canvas = Add("Canvas");
        canvas->AddComponent<engine::Canvas>();
        curtain = engine::Spawn("Stage/LoadingHolder");
        curtain->SetName("LoadingHolder");
    }

    /// A panel template under the canvas.
    engine::GameObject* Panel(std::string_view path) { return engine::Spawn(path, canvas); }

    /// The stored stars-and-weapons string as numbers (stars, best score, laser, tesla, blades, bomb).
    std::vector<int> Stored() const {
        return mokiri::profile::Decode(prefs->GetString(mokiri::keys::kStarsAndWeapons), mokiri::profile::kStarsAddends)
            .values;
    }
    std::string TextOf(std::string_view name) const {
        engine::GameObject* o = engine::FindObject(name);
        return o ? o->GetComponent<engine::Text>()->GetText() : std::string("(no ") + std::string(name) + ")";
    }

    engine::HeadlessBackend backend;
    engine::RenderSystem render{engine, backend, ContentRoot()};
    engine::UiSystem ui{engine, &render};
    engine::GameObject* canvas = nullptr;
    engine::GameObject* curtain = nullptr;
};

}  // namespace metatest
